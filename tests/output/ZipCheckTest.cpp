// Reading a written workbook back, and what it takes for it to fail.
#include <gtest/gtest.h>

#include <QFile>

#include "output/Spreadsheet.h"
#include "output/ZipCheck.h"
#include "support/TempAppDir.h"

TEST(ZipCheck, AWholeWorkbookReadsBackADamagedOneDoesNot) {
    TempAppDir app;
    Spreadsheet sheet;
    for (int r = 1; r <= 50; ++r) sheet.setFormula(r, 1, QStringLiteral("row %1").arg(r));
    const QString path = app.file("book.xlsx");
    ASSERT_TRUE(sheet.saveAs(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    QString why;
    ASSERT_TRUE(zipReadsBack(path, &why)) << why.toStdString();

    // the first member's packed data begins after its 30-byte header and
    // name; the directory's entry for it (its CRC 16 bytes in) where the end
    // record says the directory starts
    const int firstData = 30 + int(uchar(whole[26]) | uchar(whole[27]) << 8);
    const char* end = whole.constData() + whole.size() - 22;
    const int directory = int(uchar(end[16]) | uchar(end[17]) << 8 | uchar(end[18]) << 16 | uchar(end[19]) << 24);
    const auto changed = [&](int at) {
        QByteArray b = whole;
        b[at] = char(b[at] ^ 0x55);
        return b;
    };
    struct Case { const char* what; QByteArray bytes; } cases[] = {
        {"nothing", {}},
        {"the last byte cut off", whole.left(whole.size() - 1)},
        {"half of it", whole.left(whole.size() / 2)},
        {"a byte more", whole + 'x'},
        {"a byte of packed data changed", changed(firstData + 2)},
        {"a member's CRC in the directory changed", changed(directory + 16)},
    };
    for (const Case& c : cases) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        why.clear();
        EXPECT_FALSE(zipReadsBack(path, &why)) << c.what;
        EXPECT_FALSE(why.isEmpty()) << c.what;
    }
    EXPECT_FALSE(zipReadsBack(app.file("missing.xlsx")));
}
