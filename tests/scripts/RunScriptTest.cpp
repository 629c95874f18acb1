// scripts/run.sh on a machine where everything is installed: it builds only
// the program and its folder picker library (the suite and the benchmarks
// are the test command's), lays out the program directory and starts the
// program there. cmake and dpkg-query are stand-ins that write down how
// they were called; the "program" they build says where it started.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
void writeScript(const QString& path, const QByteArray& body) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}
}  // namespace

TEST(RunScript, BuildsOnlyTheProgramAndItsLibraryThenStartsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath("bin"), build = dir.filePath("build"), app = dir.filePath("app");
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("home")));
    const QByteArray log = dir.filePath("cmake.log").toUtf8();
    writeScript(bin + "/dpkg-query", "echo 'install ok installed'\n");
    writeScript(bin + "/apt-get", "echo apt-get \"$@\" >> '" + log + "'\n");
    // the build step leaves a program that says where it runs, and the library
    writeScript(bin + "/cmake", "echo \"$@\" >> '" + log + "'\n"
                                "if [ \"$1\" = --build ]; then\n"
                                "  mkdir -p \"$2\"\n"
                                "  printf '#!/bin/sh\\necho started in \"$(pwd)\" \"$@\"\\n' > \"$2/KVR32\"\n"
                                "  chmod +x \"$2/KVR32\"\n"
                                "  echo library > \"$2/libPathpick.so\"\n"
                                "fi\n");
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", bin + ":/usr/bin:/bin");
    env.insert("KVR_BUILD_DIR", build);
    env.insert("KVR_APPDIR", app);
    env.insert("HOME", dir.filePath("home"));
    env.remove("KVR_JOBS");
    run.setProcessEnvironment(env);
    run.start("bash", {QStringLiteral(KVR_SOURCE_DIR) + "/scripts/run.sh", "--first"});
    if (!run.waitForFinished(20000)) run.kill();
    run.waitForFinished(5000);
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();

    QFile calls(QString::fromUtf8(log));
    ASSERT_TRUE(calls.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << lines.join(" | ").toStdString();   // no apt-get: all is installed
    EXPECT_TRUE(lines[0].startsWith("-S " + QStringLiteral(KVR_SOURCE_DIR) + " -B " + build)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("--build " + build + " -j")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" --target KVR32 Pathpick")) << lines[1].toStdString();

    // started in the program directory with its arguments, beside its library and the Sample league
    EXPECT_EQ(out.trimmed(), "started in " + app + " --first");
    EXPECT_TRUE(QFile::exists(app + "/libPathpick.so"));
    EXPECT_TRUE(QFile::exists(app + "/Leagues/Setup/Sample"));
}
