// Runs the suite with a QApplication on the offscreen platform, so that
// window tests need no display. Started as "--child <role> <args...>", it
// runs that role of a test instead (support/ChildProcess.h).
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include "support/ChildProcess.h"

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--child") {
        const auto role = childRoles().find(argv[2]);
        if (role == childRoles().end()) return 2;
        QCoreApplication app(argc, argv);
        QStringList args;
        for (int i = 3; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
        return role->second(args);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
