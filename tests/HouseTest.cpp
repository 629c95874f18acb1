// The program's folders stand as floors: core at the ground, then output,
// configuration, processing, and reports and communications side by side on
// top. A file may include files of its own folder and of the folders below
// it, never of one above it nor of its neighbour on the same floor; the
// composition root (core/frmKVR.cpp, which opens every window, and
// core/main.cpp) alone may reach up. This check reads every include of the
// program's sources and names each one that breaks the rule.
#include <map>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
const std::map<QString, int> kFloors = {
    {QStringLiteral("core"), 1},       {QStringLiteral("output"), 2},  {QStringLiteral("configuration"), 3},
    {QStringLiteral("processing"), 4}, {QStringLiteral("reports"), 5}, {QStringLiteral("communications"), 5},
};

bool mayReachUp(const QString& file) {
    return file == QLatin1String("core/frmKVR.cpp") || file == QLatin1String("core/main.cpp");
}

// "file:line includes folder/name" for every include that looks up a floor
// or across to the neighbouring folder, in file and line order.
QStringList floorViolations(const QString& root) {
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*["<]([A-Za-z_]+)/([^">]*)[">])"));
    QStringList out;
    for (const auto& [folder, floor] : kFloors) {
        QStringList files;
        QDirIterator it(root + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
        files.sort();
        for (const QString& file : files) {
            if (mayReachUp(file)) continue;
            QFile f(root + QLatin1Char('/') + file);
            if (!f.open(QIODevice::ReadOnly)) {
                out << file + QStringLiteral(": cannot be read");
                continue;
            }
            int lineNo = 0;
            while (!f.atEnd()) {
                const QString line = QString::fromUtf8(f.readLine());
                ++lineNo;
                const auto m = include.match(line);
                if (!m.hasMatch()) continue;
                const auto to = kFloors.find(m.captured(1));
                if (to == kFloors.end() || to->first == folder) continue;
                if (to->second >= floor)
                    out << QStringLiteral("%1:%2 includes %3/%4").arg(file).arg(lineNo).arg(to->first, m.captured(2));
            }
        }
    }
    return out;
}

void writeFile(const QString& root, const QString& path, const QByteArray& text) {
    const QString full = root + QLatin1Char('/') + path;
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
}
}  // namespace

TEST(House, EveryFolderIncludesOnlyTheFoldersBelowIt) {
    const QStringList found = floorViolations(QStringLiteral(KVR_SOURCE_DIR));
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(House, TheRuleOnASmallTree) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    writeFile(root, "core/Points.h", "#pragma once\n#include <vector>\n#include \"core/Model.h\"\n#include \"processing/PlayerFiles.h\"\n");
    writeFile(root, "core/frmKVR.cpp", "#include \"reports/frmReportMenu.h\"\n#include \"communications/frmComm.h\"\n");
    writeFile(root, "core/main.cpp", "#include \"processing/frmRosters.h\"\n");
    writeFile(root, "output/gui/PrintTarget.cpp", "#include \"core/Screen.h\"\n  #  include \"configuration/X.h\"\n");
    writeFile(root, "processing/RosterOutput.h",
              "#include \"output/TextTarget.h\"\n// #include \"reports/ReportText.h\"\n#include \"reports/ReportText.h\"\n");
    writeFile(root, "reports/frmA.cpp", "#include \"communications/Download.h\"\n#include \"reports/gui/ReportList.h\"\n");
    writeFile(root, "communications/B.h", "#include \"reports/ReportText.h\"\n#include \"pathpick/GetFolder.h\"\n");
    writeFile(root, "configuration/C.cpp", "#include \"core/Model.h\"\n#include \"output/Spreadsheet.h\"\n");
    writeFile(root, "tests/core/T.cpp", "#include \"reports/ReportText.h\"\n");

    const QStringList want = {
        "communications/B.h:1 includes reports/ReportText.h",
        "core/Points.h:4 includes processing/PlayerFiles.h",
        "output/gui/PrintTarget.cpp:2 includes configuration/X.h",
        "processing/RosterOutput.h:3 includes reports/ReportText.h",
        "reports/frmA.cpp:1 includes communications/Download.h",
    };
    QStringList found = floorViolations(root);
    found.sort();
    EXPECT_EQ(found, want) << found.join(QLatin1Char('\n')).toStdString();
}
