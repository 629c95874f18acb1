#pragma once
// Makes a folder refuse new files for the life of the object, also for the
// super-user (the immutable flag where the file system has it, else the
// permissions). works() says whether the folder really refuses them.
#include <QFile>
#include <QProcess>
#include <QString>

class Unwritable {
public:
    explicit Unwritable(QString folder) : folder_(std::move(folder)) {
        immutable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder_}) == 0;
        if (!immutable_) QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QFile probe(folder_ + QStringLiteral("/.probe"));
        works_ = !probe.open(QIODevice::WriteOnly);
        if (!works_) probe.remove();
    }
    ~Unwritable() {
        if (immutable_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder_});
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool works() const { return works_; }

private:
    QString folder_;
    bool immutable_ = false;
    bool works_ = false;
};
