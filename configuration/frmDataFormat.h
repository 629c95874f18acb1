#pragma once
// The data format editor "Data File Format": the model's data format in nine
// typed grids and the General tab, loaded from and saved to data format files.
#include "configuration/DataFormatForm.h"
#include "configuration/gui/EditorParts.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TypedGrid;

class frmDataFormat : public EditorDialog {
    Q_OBJECT
public:
    explicit frmDataFormat(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click(int Index);   // 0 OK, 1 Cancel
    void cmdLoadFormat_Click();
    void cmdSaveFormat_Click();
    void flbFileFormats_Click();

    DataFormatForm readForm() const;
    void showForm(const DataFormatForm& form);

private:
    QTabWidget* SSTab1;
    QPushButton* cmdOK[2];
    QLabel* Image1;
    QLineEdit* txtFileFormat;
    QListWidget* flbFileFormats;
    QPushButton* cmdLoadFormat;
    QPushButton* cmdSaveFormat;
    QPlainTextEdit* txtHeaderLines;
    QGroupBox* Frame1;
    QButtonGroup* positionMethod;
    QRadioButton* optPositionMethod[3];
    QGroupBox* Frame2;
    QLineEdit* txtFixedPos[4];
    // In file order: grdOffFormat, grdDefFormat, grdSTDOffFormat,
    // grdSTDDefFormat, grdOff2Format, grdDef2Format, grdSTDOff2Format, grdSTDDef2Format.
    TypedGrid* layoutGrids[kLayouts];
    TypedGrid* grdEligibility;
};
