/*
 * Moves the program's settings between global variables, the main window and a per-user INI file.
 * Loading reads the sections in turn, gathers colour and placement in a local struct, then
 * publishes it to MainWindowPlacement and the window. Saving goes the other way, asking the window
 * for its current state first. Numbers are stored as text and checked when read, so a damaged
 * entry falls back to its default.
 */
#include "core/ProgramSettings.h"

#include <cmath>
#include <limits>
#include <optional>

#include <QSettings>

#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Paths.h"

MainWindowSettings MainWindowPlacement;

namespace {
// Not owned. Whoever installs a window must put back nullptr before destroying it, because loading
// and saving call through this pointer.
SettingsWindow* g_window = nullptr;

// One report style property: its key stem, the slot table it fills and the text used for a missing
// key. Loading and saving walk the same list, so a new row is both read and written.
struct Stem {
    const char* name;
    std::array<QVariant, kStyleSlots>* table;
    const char* defaultText;
};
const Stem kStems[] = {
    {"ReportColor", &ReportColor, "16777215"},  {"ReportFontName", &ReportFontName, "Arial"},
    {"ReportFontBold", &ReportFontBold, "False"}, {"ReportFontItalic", &ReportFontItalic, "False"},
    {"ReportFontSize", &ReportFontSize, "8.25"},  {"ReportFontColor", &ReportFontColor, "0"},
    {"ReportColWidth", &ReportColWidth, "500"},
};
constexpr int kStoredSlots = 9;  // slots 0..8; slot 9 is not stored

QSettings openStore() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, settingsOrganization(), settingsApplication());
}

// The default applies to a missing key only; a stored empty text comes back empty.
QString readText(QSettings& s, const QString& key, const QString& def) { return s.value(key, def).toString(); }

// The window's place and size lie well within this many twips of 0 on any
// screen (ten million twips are some 175 metres); beyond it a value is no
// placement, and its conversion to screen pixels would overflow.
constexpr double kPlacementLimitTwips = 1.0e7;

// A stored number, or the fallback when the text holds no number or one no
// window can take: a hand-edited store never moves the window off into
// nowhere.
double readNumber(QSettings& s, const QString& key, double fallback) {
    const QVariant v = s.value(key);
    if (!v.isValid()) return fallback;
    const std::optional<double> n = numberValue(v.toString());
    // Exactly 10000000 in either direction is still accepted; 10000001 or an overflowing "1e999"
    // gives the fallback.
    if (!n || !std::isfinite(*n) || std::fabs(*n) > kPlacementLimitTwips) return fallback;
    return static_cast<double>(static_cast<float>(*n));  // read as 32-bit floats
}

int32_t readColor(QSettings& s, const QString& key, int32_t fallback) {
    const QVariant v = s.value(key);
    if (!v.isValid()) return fallback;
    const std::optional<double> n = numberValue(v.toString());
    if (!n) return fallback;
    // Rounding comes before the range test, and the test before the cast, because casting a double
    // outside the int32_t range is undefined. "8.5" becomes 8; "4294967295" gives the fallback.
    const double r = roundHalfEven(*n);
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max()) return fallback;
    return static_cast<int32_t>(r);
}
}  // namespace

void setSettingsWindow(SettingsWindow* w) { g_window = w; }
SettingsWindow* settingsWindow() { return g_window; }

QString settingsOrganization() { return QStringLiteral("Tallyforge"); }
QString settingsApplication() { return QStringLiteral("KVR32"); }

// QVariant would spell a truth value "true"; the explicit texts match the spelling of the defaults
// in kStems. A double gets 15 digits and a float 7, in line with their precision.
QString settingText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float: return formatNumber(value.toFloat(), 7);
    case QMetaType::Double: return formatNumber(value.toDouble(), 15);
    default: return value.toString();  // whole numbers in decimal, texts as they stand
    }
}

void LoadProgramSettings() {
    QSettings s = openStore();
    s.beginGroup(reportsSection());
    for (int i = 0; i < kStoredSlots; ++i)
        for (const Stem& st : kStems) {
            // The slot number is appended to the stem, giving keys such as ReportColor0 to
            // ReportColor8.
            const QString key = QLatin1String(st.name) + QString::number(i);
            (*st.table)[static_cast<size_t>(i)] = readText(s, key, QLatin1String(st.defaultText));
        }
    s.endGroup();

    s.beginGroup(settingsSection());
    DefaultLeague = readText(s, QStringLiteral("DefaultLeague"), QStringLiteral("Sample"));
    TextEditor = readText(s, QStringLiteral("TextEditor"), QString());
    CommPath = readText(s, QStringLiteral("CommPath"), QString());
    // This default is built from AppDir, so AppDir must be set before the settings are loaded.
    DownloadDirectory = readText(s, QStringLiteral("DownloadDirectory"), appPath(QStringLiteral("\\Receive Files\\")));
    ZipPath = readText(s, QStringLiteral("ZipPath"), QString());
    EmailPath = readText(s, QStringLiteral("EmailPath"), QString());

    // The screen size feeds only the defaults: on a screen 28800 twips wide, a missing Width
    // becomes 28790.
    const QSizeF screenSize = g_window ? g_window->screenSizeTwips() : QSizeF();
    MainWindowSettings m;
    m.color = readColor(s, QStringLiteral("Color"), kButtonFaceColor);
    m.top = readNumber(s, QStringLiteral("Top"), 5);
    m.left = readNumber(s, QStringLiteral("Left"), 5);
    m.width = readNumber(s, QStringLiteral("Width"), screenSize.width() - 10);
    m.height = readNumber(s, QStringLiteral("Height"), screenSize.height() - 10);
    s.endGroup();

    s.beginGroup(webSection());
    WebSiteAddress = readText(s, QStringLiteral("WebSiteAddress"), defaultWebSiteAddress());
    s.endGroup();

    // The global is set first, so code reached from applySettings already sees the new placement.
    MainWindowPlacement = m;
    if (g_window) g_window->applySettings(m);
}

void SaveProgramSettings() {
    // Fetched before anything is written; without a window the placement last held is saved again.
    if (g_window) MainWindowPlacement = g_window->currentSettings();
    const MainWindowSettings& m = MainWindowPlacement;

    QSettings s = openStore();
    s.beginGroup(reportsSection());
    for (int i = 0; i < kStoredSlots; ++i)
        for (const Stem& st : kStems)
            s.setValue(QLatin1String(st.name) + QString::number(i), settingText((*st.table)[static_cast<size_t>(i)]));
    s.endGroup();

    s.beginGroup(settingsSection());
    s.setValue(QStringLiteral("Sound"), QStringLiteral("False"));
    s.setValue(QStringLiteral("TextEditor"), TextEditor);
    s.setValue(QStringLiteral("CommPath"), CommPath);
    s.setValue(QStringLiteral("DownloadDirectory"), DownloadDirectory);
    s.setValue(QStringLiteral("ZipPath"), ZipPath);
    s.setValue(QStringLiteral("EmailPath"), EmailPath);
    // Written as a signed decimal, so the button-face colour is stored as -2147483633, which
    // readColor takes back unchanged.
    s.setValue(QStringLiteral("Color"), QString::number(m.color));
    s.setValue(QStringLiteral("DefaultLeague"), DefaultLeague);
    s.setValue(QStringLiteral("Top"), formatNumber(m.top));
    s.setValue(QStringLiteral("Left"), formatNumber(m.left));
    s.setValue(QStringLiteral("Width"), formatNumber(m.width));
    s.setValue(QStringLiteral("Height"), formatNumber(m.height));
    s.endGroup();

    // WebSiteAddress is only read: nothing in the program changes it, and
    // the store holds exactly the two sections' keys after a save.
    s.sync();
}
