#include <gtest/gtest.h>

#include "core/FixedText.h"
#include "core/LeagueText.h"
#include "core/Numbers.h"

#include <cmath>
#include <cstring>
#include "support/TempAppDir.h"

TEST(LeagueText, ReadsValuesInOrder) {
    // quoted text keeps trailing blanks; bare numbers lose blanks; commas split;
    // an empty line is an empty text or 0; CR LF, LF and a last line without end.
    LeagueTextReader r(QByteArray("\"Sample League   \"\r\n  42  \r\n#TRUE#,#FALSE#\r\n\r\n\r\n"
                                  "\"a,b\",.5,-2.5E1\n\"tail\""));
    QString s;
    double d = -1;
    bool b = false;
    ASSERT_TRUE(r.text(s));
    EXPECT_EQ(s, QStringLiteral("Sample League   "));
    ASSERT_TRUE(r.number(d));
    EXPECT_EQ(d, 42);
    ASSERT_TRUE(r.truth(b));
    EXPECT_TRUE(b);
    ASSERT_TRUE(r.truth(b));
    EXPECT_FALSE(b);
    ASSERT_TRUE(r.text(s));
    EXPECT_EQ(s, QString());
    ASSERT_TRUE(r.number(d));
    EXPECT_EQ(d, 0);
    ASSERT_TRUE(r.text(s));
    EXPECT_EQ(s, QStringLiteral("a,b"));
    ASSERT_TRUE(r.number(d));
    EXPECT_EQ(d, 0.5);
    ASSERT_TRUE(r.number(d));
    EXPECT_EQ(d, -25);
    ASSERT_TRUE(r.text(s));
    EXPECT_EQ(s, QStringLiteral("tail"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.text(s));
    EXPECT_EQ(r.status(), LeagueTextReader::Status::EndOfFile);
}

TEST(LeagueText, WrongKindsAreReported) {
    LeagueTextReader r(QByteArray("abc\r\n\"yes\"\r\n40000\r\n\"1,5\"\r\n\"  7 \"\r\n"));
    double d = 0;
    bool b = false;
    int16_t i = 0;
    EXPECT_FALSE(r.number(d));
    EXPECT_EQ(r.status(), LeagueTextReader::Status::WrongKind);
    EXPECT_FALSE(r.truth(b));
    EXPECT_EQ(r.status(), LeagueTextReader::Status::WrongKind);
    EXPECT_FALSE(r.int16(i));  // out of the 16-bit range
    EXPECT_EQ(r.status(), LeagueTextReader::Status::WrongKind);
    EXPECT_TRUE(r.textLeading(d));  // "1,5" by its leading number
    EXPECT_EQ(d, 1);
    EXPECT_TRUE(r.textNumber(d));
    EXPECT_EQ(d, 7);
}

TEST(LeagueText, WriterRoundTrip) {
    LeagueTextWriter w;
    FixedText<20> name("Smith");
    w.rawText(name.bytes());
    w.text(QStringLiteral("He said \"hi\"\r\nthen left"));
    w.number(13.5);
    w.number(double(0.1f));
    w.integer(-7);
    w.truth(true);
    w.truth(false);
    EXPECT_EQ(w.bytes(), QByteArray("\"Smith               \"\r\n\"He said 'hi' then left\"\r\n13.5\r\n0.1\r\n"
                                    "-7\r\n#TRUE#\r\n#FALSE#\r\n"));
    LeagueTextReader r(w.bytes());
    QString s;
    ASSERT_TRUE(r.text(s));
    EXPECT_EQ(s.size(), 20);
    ASSERT_TRUE(r.text(s));
    EXPECT_EQ(s, QStringLiteral("He said 'hi' then left"));
}

TEST(LeagueText, SaveReplacesWholeFileOrLeavesOldOne) {
    TempAppDir app;
    const QString path = app.file(QStringLiteral("Scoring/x"));
    app.write(QStringLiteral("Scoring/x"), "old");
    LeagueTextWriter w;
    w.integer(1);
    QString err;
    ASSERT_TRUE(w.save(path, &err)) << err.toStdString();
    EXPECT_EQ(app.read(QStringLiteral("Scoring/x")), QByteArray("1\r\n"));
    // a folder that does not exist: the write fails and says why
    EXPECT_FALSE(w.save(app.file(QStringLiteral("Nowhere/x")), &err));
    EXPECT_FALSE(err.isEmpty());
}

TEST(FixedText, PadsAndCuts) {
    FixedText<4> code;
    EXPECT_EQ(code.bytes(), QByteArray("    "));
    code = QStringLiteral("ABCDE");
    EXPECT_EQ(code.bytes(), QByteArray("ABCD"));
    code = QStringLiteral("QB");
    EXPECT_EQ(code.bytes(), QByteArray("QB  "));
    EXPECT_EQ(code.trimmed(), QStringLiteral("QB"));
    FixedText<5> accented(QString::fromUtf8("José€"));
    EXPECT_EQ(accented.bytes(), QByteArray("Jos\xE9\x80"));
    EXPECT_EQ(accented.str(), QString::fromUtf8("José€"));
}

TEST(LeagueText, NumbersAgreeWithTheGeneralConversion) {
    // Plain integers take a shorter way than other numbers; every value must
    // read as the general conversion of its text reads it, to the bit.
    const char* const cases[] = {
        "0", "-0", "+0", "7", "007", "-12", "+12", "32767", "-32768", "65536",
        "999999999999999", "-999999999999999", "1000000000000000", "12345678901234567890",
        "1.5", "-2.5", ".5", "5.", "1e3", "1E-2", "2e", "1,5", "12a", "-", "+", "--1", "+-1",
        " 3", "4 ", "\t5", "\xA0" "6", "7\xA0", "0x10", "1e400", "-1e400", "1e-400"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        for (const bool quoted : {false, true}) {
            if (!quoted && std::strchr(text, ',')) continue;   // a bare comma separates two values
            const QByteArray line = quoted ? '"' + QByteArray(text) + '"' : QByteArray(text);
            LeagueTextReader r(line + "\r\n");
            double d = -99;
            const bool read = r.number(d);
            const auto expected = numberValue(QString::fromLatin1(text));
            if (QString::fromLatin1(text).trimmed().isEmpty()) {
                EXPECT_TRUE(read);
                EXPECT_EQ(d, 0.0);
            } else if (!expected) {
                EXPECT_FALSE(read);
                EXPECT_EQ(r.status(), LeagueTextReader::Status::WrongKind);
            } else {
                ASSERT_TRUE(read);
                EXPECT_EQ(std::signbit(d), std::signbit(*expected));
                EXPECT_EQ(d, *expected);
            }
        }
    }
}
