#include <gtest/gtest.h>

#include <memory>
#include <set>

#include <QSettings>

#include "core/Model.h"
#include "core/ProgramSettings.h"
#include "support/TempAppDir.h"
#include "support/TempSettings.h"

namespace {
// Stands in for the main window: a screen of 19200 by 12000 twips.
class FakeSettingsWindow : public SettingsWindow {
public:
    FakeSettingsWindow() { setSettingsWindow(this); }
    ~FakeSettingsWindow() override { setSettingsWindow(nullptr); }
    QSizeF screenSizeTwips() const override { return {19200, 12000}; }
    void applySettings(const MainWindowSettings& s) override {
        current = s;
        ++applied;
    }
    MainWindowSettings currentSettings() const override { return current; }
    MainWindowSettings current;
    int applied = 0;
};

const char* const kStems[] = {"ReportColor",    "ReportFontName", "ReportFontBold", "ReportFontItalic",
                              "ReportFontSize", "ReportFontColor", "ReportColWidth"};

std::set<QString> keysOf(QSettings& s, const QString& group) {
    s.beginGroup(group);
    const QStringList keys = s.childKeys();
    s.endGroup();
    return {keys.begin(), keys.end()};
}
}  // namespace

TEST(ProgramSettings, EmptyStoreGivesTheDefaults) {
    TempAppDir app(false);
    TempSettings store;
    FakeSettingsWindow window;
    LoadProgramSettings();

    const char* want[] = {"16777215", "Arial", "False", "False", "8.25", "0", "500"};
    const std::array<QVariant, kStyleSlots>* tables[] = {&ReportColor,    &ReportFontName,  &ReportFontBold,
                                                         &ReportFontItalic, &ReportFontSize, &ReportFontColor,
                                                         &ReportColWidth};
    for (int t = 0; t < 7; ++t)
        for (int i = 0; i <= 8; ++i) {
            const QVariant& v = (*tables[t])[static_cast<size_t>(i)];
            EXPECT_EQ(v.typeId(), QMetaType::QString) << kStems[t] << i;
            EXPECT_EQ(v.toString(), QLatin1String(want[t])) << kStems[t] << i;
        }
    EXPECT_FALSE(ReportColor[9].isValid());  // slot 9 is not stored and not read

    EXPECT_EQ(DefaultLeague, QStringLiteral("Sample"));
    EXPECT_EQ(DownloadDirectory, app.path() + QStringLiteral("/Receive Files/"));
    EXPECT_TRUE(TextEditor.isEmpty());
    EXPECT_TRUE(CommPath.isEmpty());
    EXPECT_TRUE(ZipPath.isEmpty());
    EXPECT_TRUE(EmailPath.isEmpty());

    ASSERT_EQ(window.applied, 1);
    EXPECT_EQ(window.current.color, -2147483633);
    EXPECT_EQ(window.current.top, 5);
    EXPECT_EQ(window.current.left, 5);
    EXPECT_EQ(window.current.width, 19190);
    EXPECT_EQ(window.current.height, 11990);
    EXPECT_FALSE(store.exists());  // reading creates nothing
}

TEST(ProgramSettings, SaveWritesExactly63ReportKeysAnd12Settings) {
    TempAppDir app(false);
    TempSettings store;
    FakeSettingsWindow window;
    LoadProgramSettings();
    SaveProgramSettings();

    std::unique_ptr<QSettings> s(store.open());
    std::set<QString> wantReports;
    for (const char* stem : kStems)
        for (int i = 0; i <= 8; ++i) wantReports.insert(QLatin1String(stem) + QString::number(i));
    ASSERT_EQ(wantReports.size(), 63u);
    EXPECT_EQ(keysOf(*s, QStringLiteral("Reports")), wantReports);

    const std::set<QString> wantSettings = {
        QStringLiteral("DefaultLeague"), QStringLiteral("TextEditor"), QStringLiteral("CommPath"),
        QStringLiteral("DownloadDirectory"), QStringLiteral("ZipPath"), QStringLiteral("EmailPath"),
        QStringLiteral("Color"), QStringLiteral("Top"), QStringLiteral("Left"), QStringLiteral("Width"),
        QStringLiteral("Height"), QStringLiteral("Sound")};
    EXPECT_EQ(keysOf(*s, QStringLiteral("Settings")), wantSettings);
    EXPECT_EQ(s->allKeys().size(), 75);   // nothing beside the two sections

    // every value is plain text in the file
    const QByteArray text = store.bytes();
    for (const char* line : {"Color=-2147483633", "Top=5", "Left=5", "Width=19190", "Height=11990", "Sound=False",
                             "DefaultLeague=Sample", "ReportFontSize4=8.25", "ReportColor8=16777215",
                             "ReportFontBold0=False", "ReportFontName3=Arial", "ReportColWidth5=500"})
        EXPECT_TRUE(text.contains(line)) << line;
}

TEST(ProgramSettings, TypedSlotValuesAreStoredAsText) {
    TempAppDir app(false);
    TempSettings store;
    FakeSettingsWindow window;
    LoadProgramSettings();
    // the values a report window leaves in its slot when it closes
    ReportFontBold[2] = true;
    ReportFontItalic[2] = false;
    ReportFontSize[2] = 9.75;
    ReportFontSize[3] = 8.25f;
    ReportColor[2] = 255;
    ReportFontColor[2] = static_cast<qint64>(8421504);
    ReportColWidth[2] = 450.0;
    ReportFontName[2] = QStringLiteral("Courier New");
    SaveProgramSettings();

    std::unique_ptr<QSettings> s(store.open());
    struct Case { const char* key; const char* want; } cases[] = {
        {"Reports/ReportFontBold2", "True"},  {"Reports/ReportFontItalic2", "False"},
        {"Reports/ReportFontSize2", "9.75"},  {"Reports/ReportFontSize3", "8.25"},
        {"Reports/ReportColor2", "255"},      {"Reports/ReportFontColor2", "8421504"},
        {"Reports/ReportColWidth2", "450"},   {"Reports/ReportFontName2", "Courier New"},
    };
    for (const auto& c : cases) EXPECT_EQ(s->value(QLatin1String(c.key)).toString(), QLatin1String(c.want)) << c.key;
}

TEST(ProgramSettings, RoundTripThroughTheStore) {
    TempAppDir app(false);
    TempSettings store;
    {
        FakeSettingsWindow window;
        LoadProgramSettings();
        DefaultLeague = QStringLiteral("Hockey 99");
        TextEditor = QStringLiteral("/usr/bin/editor");
        CommPath = QStringLiteral("/opt/comm, v2");  // a comma must survive
        ZipPath = QStringLiteral("@zip");              // so must a leading @
        EmailPath = QStringLiteral("/usr/bin/mail");
        DownloadDirectory = QStringLiteral("/srv/in/");
        ReportFontName[6] = QStringLiteral("Times New Roman");
        window.current = {8421376, 300, 450, 9000, 7000.5};
        SaveProgramSettings();
    }
    resetModel();
    AppDir = app.path();
    FakeSettingsWindow window;
    LoadProgramSettings();
    EXPECT_EQ(DefaultLeague, QStringLiteral("Hockey 99"));
    EXPECT_EQ(TextEditor, QStringLiteral("/usr/bin/editor"));
    EXPECT_EQ(CommPath, QStringLiteral("/opt/comm, v2"));
    EXPECT_EQ(ZipPath, QStringLiteral("@zip"));
    EXPECT_EQ(EmailPath, QStringLiteral("/usr/bin/mail"));
    EXPECT_EQ(DownloadDirectory, QStringLiteral("/srv/in/"));
    EXPECT_EQ(ReportFontName[6].toString(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(ReportFontName[5].toString(), QStringLiteral("Arial"));
    EXPECT_EQ(window.current.color, 8421376);
    EXPECT_EQ(window.current.top, 300);
    EXPECT_EQ(window.current.left, 450);
    EXPECT_EQ(window.current.width, 9000);
    EXPECT_EQ(window.current.height, 7000.5);
}

TEST(ProgramSettings, SoundIsWrittenButNeverRead) {
    TempAppDir app(false);
    TempSettings store;
    FakeSettingsWindow window;
    store.put({{"Settings/Sound", QStringLiteral("True")}});
    LoadProgramSettings();
    SaveProgramSettings();
    std::unique_ptr<QSettings> s(store.open());
    EXPECT_EQ(s->value(QStringLiteral("Settings/Sound")).toString(), QStringLiteral("False"));
}

TEST(ProgramSettings, PlacementTextThatIsNoNumberKeepsItsDefault) {
    TempAppDir app(false);
    TempSettings store;
    FakeSettingsWindow window;
    store.put({
        {"Settings/Top", QStringLiteral("high")},
        {"Settings/Left", QStringLiteral(" 120 ")},
        {"Settings/Width", QStringLiteral("")},
        {"Settings/Height", QStringLiteral("4.5E3")},
        {"Settings/Color", QStringLiteral("99999999999")},  // beyond 32 bits
    });
    LoadProgramSettings();
    EXPECT_EQ(window.current.top, 5);
    EXPECT_EQ(window.current.left, 120);
    EXPECT_EQ(window.current.width, 19190);
    EXPECT_EQ(window.current.height, 4500);
    EXPECT_EQ(window.current.color, -2147483633);
}

TEST(ProgramSettings, PlacementNoWindowCanTakeKeepsItsDefault) {
    struct Case { const char* text; double want; } cases[] = {
        {"1e12", 5}, {"-1e12", 5}, {"1e39", 5}, {"10000001", 5}, {"1E-400", 0}, {"-9999999", -9999999},
        {"10000000", 10000000},
    };
    for (const auto& c : cases) {
        TempAppDir app(false);
        TempSettings store;
        FakeSettingsWindow window;
        store.put({{"Settings/Top", QString::fromLatin1(c.text)}, {"Settings/Width", QString::fromLatin1(c.text)}});
        LoadProgramSettings();
        EXPECT_EQ(window.current.top, c.want) << c.text;
        EXPECT_EQ(window.current.width, c.want == 5 ? 19190 : c.want) << c.text;
    }
}

TEST(ProgramSettings, WebSiteAddressStandsOutsideTheTwoSections) {
    TempAppDir app(false);
    TempSettings store;
    FakeSettingsWindow window;
    LoadProgramSettings();
    EXPECT_EQ(WebSiteAddress, defaultWebSiteAddress());
    EXPECT_FALSE(WebSiteAddress.endsWith(QLatin1Char('/')));
    // the commissioner sets the address in the store's own section
    store.put({{"Web/WebSiteAddress", QStringLiteral("http://league.example.org/kvr")}});
    LoadProgramSettings();
    EXPECT_EQ(WebSiteAddress, QStringLiteral("http://league.example.org/kvr"));
    // a save writes the two sections only and leaves the address as it stands
    WebSiteAddress = QStringLiteral("http://changed.example.org");
    SaveProgramSettings();
    std::unique_ptr<QSettings> s(store.open());
    EXPECT_EQ(s->value(QStringLiteral("Web/WebSiteAddress")).toString(), QStringLiteral("http://league.example.org/kvr"));
    EXPECT_EQ(keysOf(*s, QStringLiteral("Reports")).count(QStringLiteral("WebSiteAddress")), 0u);
    EXPECT_EQ(keysOf(*s, QStringLiteral("Settings")).count(QStringLiteral("WebSiteAddress")), 0u);
}
