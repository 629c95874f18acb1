/*
 * Checks how files are split into lines and into fixed-size records. The line cases write exact
 * bytes to a temporary file, read them back through readAll and compare the whole list of lines.
 * Failures come back as marker strings in that same list, so one comparison covers both content
 * and errors. The record test calls forEachRecord directly with a callback.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "processing/LineReader.h"
#include "support/TempAppDir.h"

namespace {

std::vector<std::string> readAll(const QString& path, int keep) {
    LineReader r(path, keep);
    std::vector<std::string> out;
    // The marker keeps a file that cannot be opened apart from an empty one, which gives an empty
    // list.
    if (!r.open()) return {"<cannot open>"};
    const char* d;
    int n;
    while (r.next(d, n)) out.emplace_back(d, static_cast<size_t>(n));
    // Added after the loop, so a read error cannot pass for a normal end of file.
    if (r.failed()) out.emplace_back("<failed>");
    return out;
}

}  // namespace

// The reader takes 64 KiB at a time; the cases put line ends on both sides
// of that boundary and lines longer than what is kept.
TEST(LineReader, LinesAndTheirEnds) {
    const int block = 1 << 16;
    // With 65535 letters, a following CR is byte 65535, the last of the first block, and an LF
    // after it opens the second.
    const std::string a(block - 1, 'a');   // ends just before the boundary
    struct Case {
        const char* what;
        std::string bytes;
        int keep;
        std::vector<std::string> want;
    } cases[] = {
        {"CR LF, lone CR, lone LF, a last line without an end", "ab\r\ncd\ref\ngh", 10, {"ab", "cd", "ef", "gh"}},
        {"empty lines", "\r\n\r\r\n\n", 10, {"", "", "", ""}},
        {"empty file", "", 10, {}},
        {"cut at keep", "abcdef\r\nxy\r\n", 3, {"abc", "xy"}},
        {"keep 0", "abc\r\n\r\n", 0, {"", ""}},
        {"CR at the end of a block, LF at the start of the next", a + "\r\nz", 1 << 17, {a, "z"}},
        {"lone CR at the end of a block", a + "\rz", 1 << 17, {a, "z"}},
        {"a line across the boundary", std::string(block + 10, 'b') + "\r\nz", 1 << 17,
         {std::string(block + 10, 'b'), "z"}},
        {"a long line cut at keep, its rest passed over", std::string(3 * block, 'c') + "\nz", 5, {"ccccc", "z"}},
        {"a long last line without an end", std::string(2 * block + 1, 'd'), 4, {"dddd"}},
    };
    for (const auto& c : cases) {
        TempAppDir dir(false);
        dir.write("in.txt", QByteArray::fromStdString(c.bytes));
        EXPECT_EQ(readAll(dir.file("in.txt"), c.keep), c.want) << c.what;
    }
}

TEST(LineReader, MissingFileCannotBeOpened) {
    TempAppDir dir(false);
    LineReader r(dir.file("none.txt"), 10);
    EXPECT_FALSE(r.open());
    EXPECT_TRUE(r.failed());
}

TEST(LineReader, RecordsInBlocksWithoutTheTrailingBytes) {
    TempAppDir dir(false);
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i) bytes += QByteArray(7, static_cast<char>('0' + i % 10));
    // 7003 bytes make 1000 records of 7, and the 3 left over must not reach the callback.
    dir.write("recs", bytes + "xyz");
    std::vector<char> firsts;
    ASSERT_TRUE(forEachRecord(dir.file("recs"), 7, [&](const char* r) { firsts.push_back(r[0]); }));
    // Must stop the test on a wrong count, since the loop below indexes firsts up to 999.
    ASSERT_EQ(firsts.size(), 1000u);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(firsts[static_cast<size_t>(i)], '0' + i % 10) << i;
    EXPECT_FALSE(forEachRecord(dir.file("none"), 7, [](const char*) {}));
}
