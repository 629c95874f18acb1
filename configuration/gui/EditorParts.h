#pragma once
// Pieces the three configuration editors build alike: the tool-window
// border, captions, boxes, buttons and file lists at their twips places, the
// program picture, and the keys that must not close an editor.
#include <functional>
#include <initializer_list>
#include <optional>

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;
class TypedGrid;

// The editor's name and title, and a fixed tool-window border without
// minimise and maximise buttons and without a task-bar entry, width by
// height twips.
void setEditorWindow(QDialog* dialog, const QString& name, const QString& title, double width, double height);

// Where the tab control's own strip of one row of tabs stands above its
// pages: places inside the tab control are counted from its top edge.
constexpr double kTabStrip = 360;

// Widens the control to its text when this system's font needs more room
// than its place.
void widenToFit(QWidget* control);

// A caption, widened when this system's font needs more room than its place.
QLabel* editorLabel(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
                    double height);
QLineEdit* editorBox(QWidget* parent, const char* name, double left, double top, double width, double height);
QPushButton* editorButton(QWidget* parent, const QString& name, const QString& text, double left, double top,
                          double width, double height);
QCheckBox* editorCheck(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
                       double height);
// A list of every file in the sub-folder of the program directory, by name.
QListWidget* editorFileList(QWidget* parent, const char* name, double left, double top, double width, double height);
void fillFileList(QListWidget* list, const QString& subFolder);
// The list's selected name, nothing when no entry is selected.
std::optional<QString> selectedName(QListWidget* list);

// The editor's tab control "SSTab1" with one empty page a caption, in order.
// Its tabs all stand in view, in rows of `tabsPerRow` (0: all in one row).
QTabWidget* editorTabs(QWidget* parent, const QStringList& captions, double left, double top, double width,
                       double height, int tabsPerRow = 0);

// The pair "cmdOK(0)" OK and "cmdOK(1)" Cancel on one row, each click
// handed to `click` with its index.
void editorOkCancel(QWidget* parent, QPushButton* (&buttons)[2], double okLeft, double cancelLeft, double top,
                    const std::function<void(int)>& click);

// Puts the list's selected name into the box; a list without a selected
// entry leaves the box as it is.
void copySelectedName(QListWidget* list, QLineEdit* box);

// The picture "kvr.ico" of the working directory, stretched into its place;
// empty when the file cannot be loaded.
QLabel* editorPicture(QWidget* parent, double left, double top, double width, double height);

// A typed grid named `name` with its rows, columns and heading row.
TypedGrid* editorGrid(QWidget* parent, const char* name, int rows, int cols, const QStringList& headings,
                      double left, double top, double width, double height);

// The grid's columns from the left, one width in twips each.
void setColWidths(TypedGrid* grid, std::initializer_list<double> widths);

// Widens column `col` to what its heading needs in the grid's font, when
// its width does not, taking the room from column `giver`.
void fitColumnToHeading(TypedGrid* grid, int col, int giver);

// Makes the grid no higher than its heading and the whole rows it shows,
// so that its last row in view is not cut.
void fitWholeRows(TypedGrid* grid);

// The editors' dialog base: Enter and Esc press no button (in a grid they
// are typing), and the close box is Cancel. Its places were set for an 8
// point font, which it uses.
class EditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit EditorDialog(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
