#pragma once
// The scoring editor "League Scoring": the scoring rules of the league model
// in boxes and two typed grids, loaded from and saved to scoring files.
#include "configuration/ScoringForm.h"
#include "configuration/gui/EditorParts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TypedGrid;

class frmScoring : public EditorDialog {
    Q_OBJECT
public:
    explicit frmScoring(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click(int Index);   // 0 OK, 1 Cancel
    void cmdLoadScoring_Click();
    void cmdSaveScoring_Click();
    void flbScoringFiles_DblClick();

    ScoringForm readForm() const;
    void showForm(const ScoringForm& form);

private:
    QTabWidget* SSTab1;
    QPushButton* cmdOK[2];
    QLabel* Image1;
    QLineEdit* txtScoringFile;
    QListWidget* flbScoringFiles;
    QPushButton* cmdLoadScoring;
    QPushButton* cmdSaveScoring;
    QLineEdit* txtOffUnitName;
    QLineEdit* txtOffUnitCode;
    QLineEdit* txtDefUnitName;
    QLineEdit* txtDefUnitCode;
    QCheckBox* chkIP;
    TypedGrid* grdOffPlays;
    TypedGrid* grdDefPlays;
    QLineEdit* txtOffBench;
    QLineEdit* txtDefBench;
};
