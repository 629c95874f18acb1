#include <map>

#include <gtest/gtest.h>

#include <QFile>

#include "core/Model.h"
#include "reports/ReportText.h"
#include "support/FakeReportSource.h"
#include "support/FakeScreen.h"
#include "support/ReportTables.h"
#include "support/TempAppDir.h"

namespace {
QString reportText(FakeSource& s, int16_t limit = 0) {
    ReportFileTarget f;
    WriteReportText(s, f, limit, QStringLiteral("Friday, 4 September 1998"));
    return text(f);
}
}  // namespace

TEST(RecordsPrompt, AnswersGiveTheLimit) {
    struct Case { std::optional<QString> answer; std::optional<int16_t> want; } cases[] = {
        {QString("0"), 0},   {QString("abc"), 0}, {QString("   "), 0}, {QString("3"), 3},
        {QString("30"), 30}, {QString("-1"), -1}, {QString("2.5"), 2}, {QString("3.5"), 4},
        {QString("40000"), std::nullopt}, {QString(""), std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        FakeScreen fake;
        fake.inputAnswers.push_back(c.answer);
        EXPECT_EQ(AskRecordLimit(kPlayerStatisticsCaption, RecordVerb::Print), c.want) << c.answer.value_or("<cancel>").toStdString();
        ASSERT_EQ(fake.dialogs, QStringList{"Player Statistics"});
        EXPECT_EQ(fake.prompts.front(), "Enter number of records to print:\r\n\r\n(enter 0 to print all)|25");
    }
    FakeScreen fake;
    fake.inputAnswers.push_back(QString("7"));
    EXPECT_EQ(AskRecordLimit(kPlayerStatisticsCaption, RecordVerb::Write), 7);
    EXPECT_TRUE(fake.prompts.front().startsWith("Enter number of records to write:\r\n"));
    EXPECT_EQ(AskRecordLimit(kWeeklyTeamCaption, RecordVerb::Print), 0);
    EXPECT_EQ(fake.dialogs.size(), 1);   // no prompt for other windows
}

TEST(ReportTextHeader, WeeklyTeamReport) {
    FakeSource s;
    s.cap = kWeeklyTeamCaption;
    s.l1 = oneRowList("Off", "o1");
    s.l2 = oneRowList("Def", "d1");
    s.texts = {{"cboTeam", "Eagles"}, {"cboWeek", "Week 2"}, {"txtScore(0)", "10.00"}, {"txtScore(1)", "5.50"},
               {"txtScore(2)", "15.50"}};
    const QString off = "Off" + blanks(116) + "\r\n\r\no1\r\n";
    const QString def = "Def" + blanks(116) + "\r\n\r\nd1\r\n";
    EXPECT_EQ(reportText(s), "Team:   Eagles     Week:   Week 2\r\n"
                             "Total Score:  15.50     Offense:   10.00     Defense:   5.50\r\n\r\n" +
                                 off + "\r\n\r\n" + def);
    // The caption is compared exactly.
    s.cap = "Weekly team report";
    EXPECT_EQ(reportText(s), "\r\n\r\n" + off + "\r\n\r\n" + def);
    s.cap = "Weekly Team Report ";
    EXPECT_EQ(reportText(s), "\r\n\r\n" + off + "\r\n\r\n" + def);
}

TEST(ReportTextHeader, OtherCaptions) {
    const QString l1 = "L" + blanks(118) + "\r\n\r\nx\r\n";
    FakeSource s;
    s.l1 = oneRowList("L", "x");
    s.texts = {{"cboTeam", "Hawks"}, {"cboWeek", "Week 3"}, {"File1", "Week 1"}};

    s.cap = kPlayerStatisticsCaption;
    s.positions = std::vector<std::pair<QString, bool>>{{"QB", true}, {"RB", false}, {"WR", true}};
    EXPECT_EQ(reportText(s), "Player File:  Week 1\r\nPositions:    QB  WR  \r\n\r\n" + l1 + "\r\n\r\n");
    s.positions = std::vector<std::pair<QString, bool>>{{"QB", false}};
    EXPECT_EQ(reportText(s), "Player File:  Week 1\r\nPositions:    \r\n\r\n" + l1 + "\r\n\r\n");

    s.cap = kTeamStatisticsCaption;
    EXPECT_EQ(reportText(s), "Team:   Hawks\r\n\r\n" + l1 + "\r\n\r\n");

    s.cap = kPlayerComparisonsCaption;
    EXPECT_EQ(reportText(s), "Team:   Hawks     Status Shown for Week:   Week 3\r\n\r\n\r\n" + l1 + "\r\n\r\n");

    s.cap = "Eligibility Report";
    EXPECT_EQ(reportText(s), "\r\n\r\n" + l1 + "\r\n\r\n");

    s.cap = "Player History Graph";
    s.l1.reset();
    EXPECT_EQ(reportText(s), QString());
}

TEST(ReportTextHeader, RecordLimitReachesBothLists) {
    FakeSource s;
    s.cap = "League History Report";
    s.l1 = threeColumns(10);
    s.l2 = threeColumns(10);
    const QStringList l = lines(reportText(s, 3));
    // two empty lines, heading, empty, 3 rows, two empty lines, heading, empty, 3 rows, and the rest
    ASSERT_EQ(l.size(), 2 + 5 + 2 + 5 + 1);
    EXPECT_TRUE(l[6].startsWith("P3 "));
    EXPECT_TRUE(l[13].startsWith("P3 "));
}

TEST(ReportTextHeader, MissingControlEndsTheText) {
    FakeSource s;
    s.cap = kWeeklyTeamCaption;
    s.l1 = oneRowList("Off", "o1");
    s.texts = {{"cboTeam", "Eagles"}, {"cboWeek", "Week 2"}};
    ReportFileTarget f;
    EXPECT_FALSE(WriteReportText(s, f, 0, QString()));
    EXPECT_EQ(text(f), "Team:   Eagles     Week:   Week 2\r\n");
}

TEST(HeadToHeadText, GridsLaidOutInColumns) {
    FakeSource s;
    s.cap = kHeadToHeadCaption;
    s.texts = {{"cboWeek", "Week 1"}};
    const QString t29(29, 'a'), t30(30, 'b');
    s.grids.emplace("Grid3", TableGrid({{"Team", "W", "L", "T"}, {t29, "1", "0", "0"}, {"", "x"}, {t30, "0", "1", "0"}}));
    s.grids.emplace("Grid2", TableGrid({{"Home", "Pts", "Away", "Pts"}, {"A&B", "10", "C", "20"}, {"", ""}}));
    s.grids.emplace("Grid1", TableGrid({{"", "1", "2", ""}, {"A&B", "C", "", "D"}, {"", "", "", ""}}, 4));
    const QString want =
        "Standings Friday, 4 September 1998\r\n\r\n"
        "Team" + blanks(25) + "W" + blanks(9) + "L" + blanks(9) + "T\r\n" +
        t29 + "1" + blanks(9) + "0" + blanks(9) + "0\r\n" +
        t30 + "\r\n" + blanks(29) + "0" + blanks(9) + "1" + blanks(9) + "0\r\n"
        "\r\n"
        "Matchups for Week 1\r\n\r\n"
        "Home" + blanks(25) + "Pts" + blanks(7) + "Away" + blanks(26) + "Pts\r\n"
        "A&B" + blanks(26) + "10" + blanks(8) + "C" + blanks(29) + "20\r\n"
        "\r\n"
        "Head-to-Head Schedule\r\n\r\n"
        "Week" + blanks(25) + " 1 " + blanks(2) + " 2 \r\n"
        "A&B" + blanks(26) + "C" + blanks(9) + "D\r\n"
        "\r\n";
    EXPECT_EQ(reportText(s), want);
}

TEST(ReportFiles, TextFileAndHtmlPageLines) {
    FakeSource s;
    s.cap = "Eligibility Report";
    s.l1 = oneRowList("Name", "Tom & <Jerry>");
    const QString list = "Name" + blanks(115) + "\r\n\r\nTom & <Jerry>\r\n";
    EXPECT_EQ(QString::fromLatin1(buildTextReportFile(s, 0, "A&B League", QString())),
              "Tallyforge\r\nEligibility Report - A&B League\r\n\r\n\r\n\r\n" + list + "\r\n\r\n");
    const QString html = QString::fromLatin1(buildHtmlReportFile(s, 0, "A&B <League>", QString()));
    EXPECT_EQ(html,
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\" > \r\n\r\n<HTML>\r\n\r\n<HEAD>\r\n"
              "<TITLE>Tallyforge Report</TITLE>\r\n<META NAME=\"GENERATOR\" CONTENT=\"Tallyforge\">\r\n"
              "<META NAME=\"FORMATTER\" CONTENT=\"Tallyforge\">\r\n</HEAD>\r\n"
              "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000080\" >\r\n\r\n<H3><FONT FACE=\"Arial\" Color=\"#800000\" > \r\n"
              "Eligibility Report - A&amp;B &lt;League&gt;</FONT></H3>\r\n<HR Color=\"#800000\" > \r\n\r\n<PRE>\r\n"
              "\r\n\r\nName" + blanks(115) + "\r\n\r\nTom &amp; &lt;Jerry&gt;\r\n\r\n\r\n"
              "</PRE>\r\n<HR Color=\"#800000\" > \r\n<I>This report created by Tallyforge software.</I>\r\n"
              "</BODY>\r\n</HTML>\r\n");
    // A window without a list: the closing lines follow the opening of the block.
    s.l1.reset();
    EXPECT_TRUE(QString::fromLatin1(buildHtmlReportFile(s, 0, "L", QString())).contains("<PRE>\r\n</PRE>\r\n"));
}

TEST(ReportFiles, AFailedReportTextEndsThePageWithoutItsClosingLines) {
    FakeSource s;
    s.cap = kWeeklyTeamCaption;
    s.l1 = oneRowList("Off", "o1");
    s.texts = {{"cboTeam", "Eagles"}, {"cboWeek", "Week 2"}};   // the score boxes are missing
    const QString html = QString::fromLatin1(buildHtmlReportFile(s, 0, "L", QString()));
    EXPECT_TRUE(html.endsWith("<PRE>\r\nTeam:   Eagles     Week:   Week 2\r\n")) << html.toStdString();
    EXPECT_FALSE(html.contains("</PRE>"));
    EXPECT_FALSE(html.contains("</HTML>"));
    // with the box there the page is whole
    for (const char* box : {"txtScore(0)", "txtScore(1)", "txtScore(2)"}) s.texts[box] = "1";
    EXPECT_TRUE(QString::fromLatin1(buildHtmlReportFile(s, 0, "L", QString())).endsWith("</BODY>\r\n</HTML>\r\n"));
}

TEST(ReportFileCommands, WritesTheChosenFileFromSendFiles) {
    TempAppDir app;
    League.LeagueName = "Sample League";
    FakeSource s;
    s.cap = "Eligibility Report";
    s.l1 = oneRowList("Name", "x");
    const QString path = app.file("Send Files/report");   // no extension added
    app.write("Send Files/report", QByteArray(5000, 'z'));
    FakeScreen fake;
    fake.fileAnswers.push_back(path);
    PrintReportToTextFile(&s);
    EXPECT_EQ(fake.dialogFolders, QStringList{app.file("Send Files")});
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(app.read("Send Files/report"), QByteArray("Tallyforge\r\nEligibility Report - Sample League\r\n\r\n\r\n\r\nName") +
                                                 QByteArray(115, ' ') + "\r\n\r\nx\r\n\r\n\r\n");
    fake.fileAnswers.push_back(app.file("Send Files/page.htm"));
    SaveReportAsHtmlFile(&s);
    EXPECT_TRUE(app.read("Send Files/page.htm").endsWith("</BODY>\r\n</HTML>\r\n"));
}

TEST(ReportFileCommands, CancelAndFailures) {
    TempAppDir app;
    League.LeagueName = "Sample League";
    FakeSource s;
    s.cap = "Eligibility Report";
    s.l1 = oneRowList("Name", "x");
    FakeScreen fake;
    // No window: nothing at all.
    PrintReportToTextFile(nullptr);
    EXPECT_TRUE(fake.dialogs.empty());
    // Cancelled dialog: the idle status text, no file.
    SaveReportAsHtmlFile(&s);
    EXPECT_EQ(fake.lastStatus(), "Sample League");
    // A path that cannot be written is reported with its path.
    const QString bad = app.file("No Such Folder/report.txt");
    fake.fileAnswers.push_back(bad);
    PrintReportToTextFile(&s);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].title, "File Error");
    EXPECT_TRUE(fake.messages[0].text.contains(bad));
    EXPECT_FALSE(QFile::exists(bad));
    // The player statistics prompt cancelled: no dialog, no file.
    s.cap = kPlayerStatisticsCaption;
    fake.dialogs.clear();
    fake.inputAnswers.push_back(std::nullopt);
    fake.fileAnswers.push_back(app.file("Send Files/never.txt"));
    PrintReportToTextFile(&s);
    EXPECT_EQ(fake.dialogs, QStringList{"Player Statistics"});
    EXPECT_FALSE(QFile::exists(app.file("Send Files/never.txt")));
}
