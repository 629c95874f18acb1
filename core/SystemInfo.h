#pragma once
// Where the desktop's system information tool lives.
#include <QString>
#include <QStringList>

// The programs looked for as the system information tool `name` ("MSInfo"),
// in order of preference.
QStringList systemInfoPrograms(const QString& name);

// The full path of the first of those programs found on the search path,
// or "False" when none is there.
QString ReadSystemInfoPath(const QString& name);
