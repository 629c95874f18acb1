#pragma once
// Printouts on the program's printer caught in a PDF file for the life of
// the object, and read back as laid-out text (pdftotext) and as the fonts
// the pages use (pdffonts). Both tools come with poppler-utils.
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "core/gui/SharedPrinter.h"
#include "support/FakeScreen.h"

struct PrintedPages {
    FakeScreen& fake;
    QString pdf;
    QPrinter::OutputFormat format;
    QString file;

    // The printer writes a PDF file, as the printer setup leaves it when it
    // chose one; the user names `path` when the printout begins. An empty
    // path: a PDF printer with no file, as where none is installed, and no
    // name given.
    PrintedPages(FakeScreen& screen, QString path) : fake(screen), pdf(std::move(path)) {
        QPrinter& p = Printer();
        format = p.outputFormat();
        file = p.outputFileName();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        if (!pdf.isEmpty()) fake.fileAnswers.push_back(pdf);
    }
    ~PrintedPages() {
        QPrinter& p = Printer();
        p.setOutputFileName(file);
        p.setOutputFormat(format);
        // a printout that never began leaves its name to no later dialog
        const auto unused = std::find(fake.fileAnswers.begin(), fake.fileAnswers.end(), std::optional<QString>(pdf));
        if (!pdf.isEmpty() && unused != fake.fileAnswers.end()) fake.fileAnswers.erase(unused);
    }
    static bool toolsPresent() {
        return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
               !QStandardPaths::findExecutable("pdffonts").isEmpty();
    }
    static QString run(const QString& tool, const QStringList& args) {
        QProcess p;
        p.start(QStandardPaths::findExecutable(tool), args);
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    bool printed() const { return QFile::exists(pdf); }
    // The pages' lines as pdftotext lays them out; pages end in a form feed.
    // Ligatures are spelled out as their letters.
    QStringList lines() const {
        QString text = run("pdftotext", {"-layout", pdf, "-"});
        const std::pair<QChar, const char*> ligatures[] = {
            {QChar(0xFB00), "ff"}, {QChar(0xFB01), "fi"}, {QChar(0xFB02), "fl"}, {QChar(0xFB03), "ffi"}, {QChar(0xFB04), "ffl"}};
        for (const auto& [ligature, letters] : ligatures) text.replace(ligature, QLatin1String(letters));
        return text.split('\n');
    }
    // The lines with their runs of blanks squeezed, empty ones left out.
    QStringList words() const {
        QStringList out;
        for (const QString& l : lines())
            if (!l.simplified().isEmpty()) out << l.simplified();
        return out;
    }
    // Where each word stands on its page, in points from the paper's left
    // edge (pdftotext's bounding boxes); pages one after another.
    struct Word {
        QString text;
        double left, right;
    };
    std::vector<Word> words(double* paperWidth) const {
        std::vector<Word> out;
        const QString html = run("pdftotext", {"-bbox", pdf, "-"});
        const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
        if (const auto m = page.match(html); m.hasMatch() && paperWidth) *paperWidth = m.captured(1).toDouble();
        const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" "
                                                     "xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            out.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
        }
        return out;
    }
    // The font names the document uses (pdffonts' first column).
    QStringList fonts() const {
        QStringList out;
        const QStringList rows = run("pdffonts", {pdf}).split('\n');
        for (int i = 2; i < rows.size(); ++i)
            if (!rows[i].trimmed().isEmpty()) out << rows[i].section(' ', 0, 0);
        return out;
    }
};
