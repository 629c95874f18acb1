#include "core/frmTextEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Model.h"
#include "core/Screen.h"
#include "core/gui/WindowHelpers.h"

frmTextEditor::frmTextEditor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTextEditor"));
    setWindowTitle(QStringLiteral("Text Editor"));
    setFixedToolWindow(this);
    setFixedSize(twipsToPixelsX(5400), twipsToPixelsY(1500));

    Label1 = new QLabel(QStringLiteral("Enter Full Path of Text Editor:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeTwips(Label1, 120, 120, 5100, 255);
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    placeTwips(txtPath, 120, 375, 5100, 315);

    auto button = [this](const char* name, const char* caption, double left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        placeTwips(b, left, 900, 1215, 375);
        return b;
    };
    cmdBrowse = button("cmdBrowse", "Browse...", 120);
    Command1 = button("Command1", "Cancel", 2760);
    Command2 = button("Command2", "OK", 4005);
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Form_Load();
}

void frmTextEditor::Form_Load() { txtPath->setText(TextEditor); }

void frmTextEditor::cmdBrowse_Click() {
    const std::optional<QString> file = ::screen().openProgramName(QStringLiteral("Select Text Editor"), AppDir);
    if (file) txtPath->setText(*file);  // Cancel keeps the text
}

void frmTextEditor::Command2_Click() {
    TextEditor = txtPath->text();  // as typed
    accept();
}

void frmTextEditor::Command1_Click() { reject(); }
