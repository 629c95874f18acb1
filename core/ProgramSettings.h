#pragma once
// The program's own settings (as opposed to the league's) in the per-user
// settings store of application "KVR32": the report style slots, the
// default league, the external programs' paths, the download folder, the
// web site address, and the main window's colour and placement.
#include <cstdint>

#include <QSizeF>
#include <QString>
#include <QVariant>

// The main window's part of the settings: colour as a 32-bit colour number
// (0x00BBGGRR, or 0x80000000 | n for system colour n), place and size in twips.
struct MainWindowSettings {
    int32_t color = 0;
    double top = 0, left = 0, width = 0, height = 0;
};

// The system button-face colour, the main window's default background.
constexpr int32_t kButtonFaceColor = static_cast<int32_t>(0x8000000FU);  // -2147483633

// What the settings need of the main window. The main window installs
// itself; without one the placement is kept here only.
class SettingsWindow {
public:
    virtual ~SettingsWindow() = default;
    // The screen's full size in twips (for the default placement).
    virtual QSizeF screenSizeTwips() const = 0;
    // Colour first, then top, left, width and height.
    virtual void applySettings(const MainWindowSettings& s) = 0;
    virtual MainWindowSettings currentSettings() const = 0;
};
void setSettingsWindow(SettingsWindow* w);
SettingsWindow* settingsWindow();

// The main window's colour and placement as last read or written.
extern MainWindowSettings MainWindowPlacement;

// Section and key names of the store.
inline QString reportsSection() { return QStringLiteral("Reports"); }
inline QString settingsSection() { return QStringLiteral("Settings"); }
// WebSiteAddress stands in a section of its own.
inline QString webSection() { return QStringLiteral("Web"); }
// The address used until the store says otherwise: a reserved name that
// leads nowhere, so that nothing is fetched from a stranger's host before
// the real address has been put into the store.
inline QString defaultWebSiteAddress() { return QStringLiteral("http://www.tallyforge.example"); }

// The store's location: the per-user INI file of application "KVR32".
QString settingsOrganization();
QString settingsApplication();

// The text a style slot's value is stored as: a truth value "True" or
// "False", a number in decimal with a point, a text as it stands.
QString settingText(const QVariant& value);

// Reads every program setting; missing keys take their defaults, and the
// main window (when installed) takes its colour and placement at once.
void LoadProgramSettings();
// Writes every program setting, the main window's current colour and
// placement included.
void SaveProgramSettings();
