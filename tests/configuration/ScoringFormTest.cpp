// The scoring editor's contents: what it shows of the scoring rules, what
// OK stores, and Load and Save of scoring files.
#include <gtest/gtest.h>

#include "configuration/ScoringForm.h"
#include "configuration/Unwritable.h"
#include "core/LeagueFiles.h"
#include "support/FakeScreen.h"
#include "support/SampleLeague.h"
#include "support/TempAppDir.h"

TEST(ScoringForm, ShowsTheRules) {
    ScoringRecord r;
    r.LoadedScoringFile = "Rules";
    r.OffUnitName = " Games ";
    r.OffPlays[0].Name = "Singles";
    r.OffPlays[0].Code = "1B";
    r.OffPlays[0].Value = 1.5f;
    r.DefPlays[3].Value = 0;
    r.DefPlays[4].Value = 0.1f;
    r.OffBenchFactor = 0;
    r.DefBenchFactor = 0.25f;
    const ScoringForm f = scoringFormFromRules(r);
    EXPECT_EQ(f.scoringFile, "Rules");
    EXPECT_EQ(f.texts.offUnitName, " Games ");
    EXPECT_EQ(f.texts.offPlays[0].name, QString("Singles").leftJustified(25));
    EXPECT_EQ(f.texts.offPlays[0].code, "1B  ");
    EXPECT_EQ(f.texts.offPlays[0].value, "1.5");
    EXPECT_EQ(f.texts.defPlays[3].value, "");   // a Value of 0 shows empty
    EXPECT_EQ(f.texts.defPlays[4].value, "0.1");
    EXPECT_EQ(f.texts.offBench, "0");            // a bench factor always shows
    EXPECT_EQ(f.texts.defBench, "0.25");
}

TEST(ScoringForm, OkStoresNumbersByTheirLeadingValue) {
    ScoringForm f;
    f.scoringFile = " Trailing  ";
    f.texts.offUnitName = " Off ";
    f.texts.offPlays[0] = {"A play name longer than twenty-five", "CODES", "1.5 pts"};
    f.texts.offPlays[1] = {"", "", "abc"};
    f.texts.defPlays[19] = {"Last", "L", "-0.5"};
    f.texts.inningsPitchedRule = true;
    f.texts.offBench = "0.5";
    f.texts.defBench = "";
    ScoringRecord r;
    r.OffPlays[20].Value = 9;
    r.OffPlays[1].Value = 3;
    ASSERT_TRUE(applyScoringForm(f, r));
    EXPECT_EQ(r.LoadedScoringFile, " Trailing  ");
    EXPECT_EQ(r.OffUnitName, " Off ");
    EXPECT_EQ(r.OffPlays[0].Name.str(), "A play name longer than t");
    EXPECT_EQ(r.OffPlays[0].Code.str(), "CODE");
    EXPECT_EQ(r.OffPlays[0].Value, 1.5f);
    EXPECT_EQ(r.OffPlays[1].Value, 0.0f);
    EXPECT_EQ(r.DefPlays[19].Value, -0.5f);
    EXPECT_TRUE(r.InningsPitchedRule);
    EXPECT_EQ(r.OffBenchFactor, 0.5f);
    EXPECT_EQ(r.DefBenchFactor, 0.0f);
    EXPECT_EQ(r.OffPlays[20].Value, 9.0f);
}

TEST(ScoringForm, ANumberBeyondSinglePrecisionIsRefusedByOkAndSave) {
    // Stored, it would be infinite: the editor would show it as 0 while a
    // player with one such play scored infinite points.
    struct Case {
        const char* what;
        void (*set)(ScoringTexts&);
        const char* named;
    } cases[] = {
        {"an offensive value", [](ScoringTexts& t) { t.offPlays[2].value = "1e39"; }, "The Value of offensive play row 3"},
        {"a defensive value below the range", [](ScoringTexts& t) { t.defPlays[19].value = "-4e38 pts"; },
         "The Value of defensive play row 20"},
        {"the offensive bench factor", [](ScoringTexts& t) { t.offBench = "1e39"; }, "The offensive Bench Factor"},
        {"the defensive bench factor", [](ScoringTexts& t) { t.defBench = "1E400"; }, "The defensive Bench Factor"},
    };
    for (const Case& c : cases) {
        TempAppDir app;
        FakeScreen fake;
        ScoringForm f;
        f.scoringFile = "Rules";
        f.texts.offPlays[0].value = "2";
        c.set(f.texts);
        ScoringRecord r;
        r.LoadedScoringFile = "Before";
        r.OffPlays[0].Value = 7;
        EXPECT_FALSE(applyScoringForm(f, r)) << c.what;
        EXPECT_EQ(r.LoadedScoringFile, "Before") << c.what;
        EXPECT_EQ(r.OffPlays[0].Value, 7.0f) << c.what;
        EXPECT_FALSE(saveScoringForm(f)) << c.what;
        EXPECT_FALSE(QFile::exists(app.file("Scoring/Rules"))) << c.what;
        ASSERT_EQ(fake.messages.size(), 2u) << c.what;
        for (const auto& m : fake.messages) {
            EXPECT_EQ(m.text, QString::fromLatin1(c.named) + " must be a number from -3.4E+38 to 3.4E+38.") << c.what;
            EXPECT_EQ(m.title, "Tallyforge");
            EXPECT_EQ(m.icon, Icon::Exclamation);
        }
    }
    // the largest single-precision values themselves are taken
    TempAppDir app;
    FakeScreen fake;
    ScoringForm f;
    f.scoringFile = "Rules";
    f.texts.offPlays[0].value = "3.4e38";
    f.texts.defBench = "-3.4e38";
    ScoringRecord r;
    ASSERT_TRUE(applyScoringForm(f, r));
    EXPECT_EQ(r.OffPlays[0].Value, 3.4e38f);
    EXPECT_EQ(r.DefBenchFactor, -3.4e38f);
    EXPECT_TRUE(saveScoringForm(f));
    EXPECT_TRUE(fake.messages.empty());
}

TEST(ScoringForm, LoadThenSaveUnchangedGivesTheSameFile) {
    TempAppDir app;
    FakeScreen fake;
    copySampleLeague(app);
    const QByteArray before = app.read("Scoring/Sample Scoring");
    ScoringForm f;
    ASSERT_TRUE(loadScoringForm(QString("Sample Scoring"), f));
    EXPECT_EQ(f.texts.offPlays[0].name, "Singles");
    EXPECT_EQ(f.texts.offBench, "0.5");
    f.scoringFile = "Copy ";   // saved under the trimmed name
    ASSERT_TRUE(saveScoringForm(f));
    EXPECT_EQ(app.read("Scoring/Copy"), before);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(fake.statuses, (QStringList{"Loading Scoring File...", "", "Saving Scoring File...", ""}));
}

TEST(ScoringForm, ALongNameIsSavedWhole) {
    TempAppDir app;
    FakeScreen fake;
    ScoringForm f;
    f.scoringFile = "Long";
    f.texts.offPlays[0] = {"A play name longer than twenty-five", "CODES", ""};
    ASSERT_TRUE(saveScoringForm(f));
    const auto back = parseScoringTexts(app.read("Scoring/Long"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->offPlays[0].name, "A play name longer than twenty-five");
    EXPECT_EQ(back->offPlays[0].code, "CODES");
    EXPECT_EQ(back->offPlays[0].value, "");
}

TEST(ScoringForm, RefusedAndFailedSaves) {
    struct Case {
        const char* name;
        const char* title;
        const char* text;
    } cases[] = {
        {"  ", "Tallyforge", "Scoring File Must Have a Name!"},
        {"../Rules", "File Name Error", "../Rules"},
        {"a\\b", "File Name Error", "a\\b"},
    };
    for (const Case& c : cases) {
        TempAppDir app;
        FakeScreen fake;
        ScoringForm f;
        f.scoringFile = c.name;
        EXPECT_FALSE(saveScoringForm(f)) << c.name;
        ASSERT_EQ(fake.messages.size(), 1u) << c.name;
        EXPECT_EQ(fake.messages[0].title, c.title);
        EXPECT_TRUE(fake.messages[0].text.contains(c.text));
        EXPECT_TRUE(QDir(app.file("Scoring")).isEmpty());
        EXPECT_FALSE(QFile::exists(app.file("Rules")));
    }
    TempAppDir app;
    FakeScreen fake;
    app.write("Scoring/Rules", "old bytes");
    ScoringForm f;
    f.scoringFile = "Rules";
    {
        Unwritable locked(app.file("Scoring"));
        if (!locked.works()) GTEST_SKIP() << "no folder can be made to refuse files here";
        EXPECT_FALSE(saveScoringForm(f));
    }
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_TRUE(fake.messages[0].text.contains(app.file("Scoring/Rules")));
    EXPECT_EQ(app.read("Scoring/Rules"), "old bytes");
}

TEST(ScoringForm, LoadFailuresKeepTheForm) {
    TempAppDir app;
    FakeScreen fake;
    app.write("Scoring/Short", "\"u\"\r\n\"c\"\r\n");
    struct Case {
        std::optional<QString> selected;
        const char* title;
        QString text;
    } cases[] = {
        {std::nullopt, "Tallyforge", "Cannot Find Scoring File\r\n"},
        {QString("Gone"), "Tallyforge", "Cannot Find Scoring File\r\n" + app.file("Scoring/Gone")},
        {QString("Short"), "File Load Error", "The Scoring File cannot be loaded:\r\n" + app.file("Scoring/Short")},
    };
    for (const Case& c : cases) {
        fake.messages.clear();
        ScoringForm f;
        f.scoringFile = "Typed";
        f.texts.offUnitName = "Kept";
        EXPECT_FALSE(loadScoringForm(c.selected, f));
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].title, c.title);
        EXPECT_EQ(fake.messages[0].text.left(c.text.size()), c.text);
        EXPECT_EQ(f.texts.offUnitName, "Kept");
        EXPECT_EQ(f.scoringFile, c.selected.value_or("Typed"));
        EXPECT_EQ(fake.busyDepth, 0);
    }
}
