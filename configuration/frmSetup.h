#pragma once
// The league setup editor "League Setup": the league model's name, numbers,
// teams, positions, file names, options and team codes, loaded from and
// saved to league setup files.
#include <functional>

#include "configuration/SetupForm.h"
#include "configuration/gui/EditorParts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TypedGrid;

class frmSetup : public EditorDialog {
    Q_OBJECT
public:
    explicit frmSetup(QWidget* parent = nullptr);

    void Form_Load();
    void cmdOK_Click(int Index);   // 0 OK, 1 Cancel
    void cmdLoadSetup_Click();
    void cmdSaveSetup_Click();
    void cmdViewScoring_Click();
    void cmdViewFormats_Click();
    void flbSetupFiles_Click();
    void flbSetupFiles_DblClick();
    void flbScoringFiles_DblClick();
    void flbFileFormats_Click();
    void List1_DblClick();
    void Check1_Click();

    SetupForm readForm() const;
    void showForm(const SetupForm& form);

private:
    // Loads an editor, puts it 350 twips below and 750 twips right of this
    // dialog's corner and shows it modally.
    void showOnTop(const QString& loadingText, const std::function<QDialog*()>& load);

    QTabWidget* SSTab1;
    QPushButton* cmdOK[2];
    QLabel* Image1;
    QLineEdit* txtLeagueName;
    QLineEdit* txtLeagueID;
    QListWidget* flbSetupFiles;
    QPushButton* cmdLoadSetup;
    QPushButton* cmdSaveSetup;
    QLineEdit* txtNumPlayers;
    QLineEdit* txtNumActivePlayers;
    QLineEdit* txtNumWeeks;
    QLineEdit* txtNumIR;
    QCheckBox* chkHeadToHead;
    QCheckBox* chkDefaultSetup;
    TypedGrid* grdTeams;
    TypedGrid* grdOffense;
    TypedGrid* grdDefense;
    QLineEdit* txtScoringFile;
    QPushButton* cmdViewScoring;
    QListWidget* flbScoringFiles;
    QLineEdit* txtDataDirectory;
    QListWidget* List1;
    QLineEdit* txtFileFormat;
    QListWidget* flbFileFormats;
    QPushButton* cmdViewFormats;
    QCheckBox* Check1;
    TypedGrid* grdTeamNames;
};
