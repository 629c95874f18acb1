#include "reports/gui/ReportAppearance.h"

#include <QPalette>
#include <QWidget>

#include "core/ReportMenuItems.h"
#include "core/Screen.h"
#include "core/gui/WindowHelpers.h"
#include "reports/gui/ReportList.h"

namespace {
ReportList* listOf(QWidget* window, const char* name) {
    return window ? window->findChild<ReportList*>(QLatin1String(name)) : nullptr;
}

QColor backgroundOf(const QWidget* w) { return w->palette().color(QPalette::Base); }

void setPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

void applyFont(ReportList* list, const FontChoice& choice) {
    QFont f = list->font();
    if (!choice.name.isEmpty()) f.setFamily(choice.name);
    if (choice.size > 0) f.setPointSizeF(choice.size);
    f.setBold(choice.bold);
    f.setItalic(choice.italic);
    list->setFont(f);
    setPaletteColor(list, QPalette::Text, colorFromNumber(choice.color));
}
}  // namespace

void ChangeReportFonts(QWidget* window) {
    ReportList* first = listOf(window, "ListView1");
    if (!first) return;
    const QFont f = first->font();
    FontChoice preset;
    preset.name = f.family();
    preset.size = f.pointSizeF();
    preset.bold = f.bold();
    preset.italic = f.italic();
    preset.color = numberFromColor(first->palette().color(QPalette::Text));
    const std::optional<FontChoice> chosen = screen().chooseFont(preset);
    if (!chosen) return;
    applyFont(first, *chosen);
    if (ReportList* second = listOf(window, "ListView2")) applyFont(second, *chosen);
}

void ChangeReportColor(QWidget* window) {
    ReportList* first = listOf(window, "ListView1");
    if (!first) return;
    const std::optional<int32_t> chosen = screen().chooseColor(numberFromColor(backgroundOf(first)));
    if (!chosen) return;
    const QColor c = colorFromNumber(*chosen);
    setPaletteColor(first, QPalette::Base, c);
    if (ReportList* second = listOf(window, "ListView2")) setPaletteColor(second, QPalette::Base, c);
    QWidget* files = window->findChild<QWidget*>(QStringLiteral("File1"));
    if (files) setPaletteColor(files, QPalette::Base, c);
    // the position list follows the file list
    if (QWidget* positions = window->findChild<QWidget*>(QStringLiteral("lstPositions")); positions && files)
        setPaletteColor(positions, QPalette::Base, backgroundOf(files));
}

void SetReportColumnWidths(QWidget* window, double widthTwips) {
    if (!window) return;
    const QString caption = window->windowTitle();
    for (const char* name : {"ListView1", "ListView2"}) {
        ReportList* list = listOf(window, name);
        if (!list) continue;
        for (int c = 2; c <= list->columnCount(); ++c)
            list->setColumnWidthTwips(c, widthCommandColumnWidth(caption, c, widthTwips));
    }
}
