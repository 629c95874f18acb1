#include "configuration/gui/EditorParts.h"

#include <algorithm>

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include "configuration/gui/TabRows.h"
#include "configuration/gui/TypedGrid.h"
#include "core/Paths.h"
#include "core/gui/WindowHelpers.h"

void setEditorWindow(QDialog* dialog, const QString& name, const QString& title, double width, double height) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    setFixedToolWindow(dialog);
    dialog->setFixedSize(twipsToPixelsX(width), twipsToPixelsY(height));
}

void widenToFit(QWidget* control) {
    if (control->sizeHint().width() > control->width())
        control->resize(control->sizeHint().width(), control->height());
}

QLabel* editorLabel(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
                    double height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTwips(l, left, top, width, height);
    widenToFit(l);
    return l;
}

QLineEdit* editorBox(QWidget* parent, const char* name, double left, double top, double width, double height) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    placeTwips(b, left, top, width, height);
    return b;
}

QPushButton* editorButton(QWidget* parent, const QString& name, const QString& text, double left, double top,
                          double width, double height) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    placeTwips(b, left, top, width, height);
    return b;
}

QCheckBox* editorCheck(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
                       double height) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    placeTwips(c, left, top, width, height);
    widenToFit(c);
    return c;
}

QListWidget* editorFileList(QWidget* parent, const char* name, double left, double top, double width,
                            double height) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTwips(l, left, top, width, height);
    return l;
}

void fillFileList(QListWidget* list, const QString& subFolder) {
    list->clear();
    const QDir dir(appPath(subFolder));
    list->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

std::optional<QString> selectedName(QListWidget* list) {
    QListWidgetItem* item = list->currentItem();
    if (!item || !item->isSelected()) return std::nullopt;
    return item->text();
}

namespace {
// A tab control whose strip is the editors' own (TabRows).
class EditorTabWidget : public QTabWidget {
public:
    EditorTabWidget(int tabsPerRow, QWidget* parent) : QTabWidget(parent) { setTabBar(new TabRows(tabsPerRow, this)); }
};
}  // namespace

QTabWidget* editorTabs(QWidget* parent, const QStringList& captions, double left, double top, double width,
                       double height, int tabsPerRow) {
    auto* tabs = new EditorTabWidget(tabsPerRow, parent);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    placeTwips(tabs, left, top, width, height);
    for (const QString& caption : captions) tabs->addTab(new QWidget, caption);
    return tabs;
}

void editorOkCancel(QWidget* parent, QPushButton* (&buttons)[2], double okLeft, double cancelLeft, double top,
                    const std::function<void(int)>& click) {
    const char* captions[2] = {"OK", "Cancel"};
    const double lefts[2] = {okLeft, cancelLeft};
    for (int i = 0; i < 2; ++i) {
        buttons[i] = editorButton(parent, QStringLiteral("cmdOK(%1)").arg(i), QString::fromLatin1(captions[i]),
                                  lefts[i], top, 1215, 375);
        QObject::connect(buttons[i], &QPushButton::clicked, parent, [click, i] { click(i); });
    }
}

void copySelectedName(QListWidget* list, QLineEdit* box) {
    if (const auto name = selectedName(list)) box->setText(*name);
}

QLabel* editorPicture(QWidget* parent, double left, double top, double width, double height) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setScaledContents(true);
    placeTwips(picture, left, top, width, height);
    const QPixmap icon(QStringLiteral("kvr.ico"));
    if (!icon.isNull()) picture->setPixmap(icon);
    return picture;
}

TypedGrid* editorGrid(QWidget* parent, const char* name, int rows, int cols, const QStringList& headings,
                      double left, double top, double width, double height) {
    auto* g = new TypedGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGridCols(cols);
    g->setGridRows(rows);
    for (int c = 0; c < cols && c < headings.size(); ++c) g->setCellText(0, c, headings[c]);
    placeTwips(g, left, top, width, height);
    return g;
}

void fitColumnToHeading(TypedGrid* grid, int col, int giver) {
    const int wanted = grid->horizontalHeader()->sectionSizeHint(col);
    const int more = wanted - grid->columnWidth(col);
    if (more <= 0) return;
    grid->setColumnWidth(col, wanted);
    grid->setColumnWidth(giver, std::max(grid->columnWidth(giver) - more, 0));
}

void fitWholeRows(TypedGrid* grid) {
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    const int around = 2 * grid->frameWidth() + grid->horizontalHeader()->sizeHint().height();
    const int rows = (grid->height() - around) / rowHeight;
    if (rows > 0) grid->resize(grid->width(), around + rows * rowHeight);
}

void setColWidths(TypedGrid* grid, std::initializer_list<double> widths) {
    int c = 0;
    for (const double w : widths) grid->setColWidthTwips(c++, w);
}

EditorDialog::EditorDialog(QWidget* parent) : QDialog(parent) {
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
}

void EditorDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
