#include "core/SystemInfo.h"

#include <QStandardPaths>

QStringList systemInfoPrograms(const QString& name) {
    if (name.compare(QLatin1String("MSInfo"), Qt::CaseInsensitive) != 0) return {};
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("lshw-gtk")};
}

QString ReadSystemInfoPath(const QString& name) {
    for (const QString& program : systemInfoPrograms(name)) {
        const QString found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty()) return found;
    }
    return QStringLiteral("False");
}
