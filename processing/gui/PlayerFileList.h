#pragma once
// The two lists that the player pickers share: the file list of the
// league's player folder and the sorted list of a chosen file's players.
#include <QListView>
#include <QString>

#include "processing/PlayerList.h"

class QLabel;
class QListWidget;
class QWidget;
class PlayerLinesModel;

// The list of a player file's players: one picker line per listed player,
// in the list's order. The lines are made from the records as the list
// shows them; nothing is built or sorted as text beforehand.
class PlayerLineList : public QListView {
    Q_OBJECT
public:
    explicit PlayerLineList(QWidget* parent = nullptr);
    ~PlayerLineList() override;

    // Lists these players (the current line and the selection go).
    void setLines(PlayerLines lines);
    // Lists nobody.
    void clear();

    int count() const;
    // The line of a row; empty outside the list.
    QString lineText(int row) const;
    // The current line's row, -1 when there is none.
    int currentRow() const;
    // Makes a row current and chooses it alone; -1 leaves no current line.
    void setCurrentRow(int row);

private:
    PlayerLinesModel* lines_;
};

// The folder the pickers list: AppDir/Leagues/Player Files.
QString playerFilesFolder();

// Fills the file list with the player files of the folder, sorted by name
// (the eligibility files left out).
void fillPlayerFileList(QListWidget* files, const QString& folder);

// Lists the players of the file chosen in `files` into `players`, under the
// busy pointer. A file that cannot be read is reported with its path and
// leaves the player list empty.
void listChosenPlayerFile(QListWidget* files, const QString& folder, PlayerLineList* players);

// The font of lists and labels that show picker lines, whose columns line
// up only in a fixed-pitch font.
void usePickerLineFont(QWidget* w);

// A list of picker lines: the fixed-pitch font, and one line height for all.
void preparePickerList(QListView* list);

// Shows in `label` the line chosen in `list`. A click makes the line current
// before it chooses it, a key chooses it before it makes it current: the line
// counts once it is both. Tabbing into the list makes its first line current
// without choosing it; only a chosen line is the pick.
void showChosenLine(QListView* list, QLabel* label);
