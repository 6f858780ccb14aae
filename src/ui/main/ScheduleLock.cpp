#include "ui/main/ScheduleLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/types.h>

namespace {

// A mark is two short lines; anything longer is no mark of this program.
constexpr qint64 MaxLockBytes = 512;

QByteArray Encode(const TLockOwner& owner) {
    return QByteArray::number(owner.Pid) + '\n' + owner.Host.toUtf8() + '\n';
}

// The owner written in the mark; nothing when it cannot be read as one.
std::optional<TLockOwner> ReadOwner(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = f.read(MaxLockBytes).split('\n');
    if (lines.size() < 2)
        return std::nullopt;
    bool ok = false;
    TLockOwner owner;
    owner.Pid = lines[0].trimmed().toLongLong(&ok);
    owner.Host = QString::fromUtf8(lines[1].trimmed());
    if (!ok || owner.Pid <= 0)
        return std::nullopt;
    return owner;
}

bool SameOwner(const TLockOwner& a, const TLockOwner& b) {
    return a.Pid == b.Pid && a.Host == b.Host;
}

} // namespace

QString TScheduleLock::LockPathOf(const QString& schedulePath) {
    const QFileInfo info(schedulePath);
    return info.absolutePath() + "/.~" + info.fileName() + ".lock";
}

TLockOwner TScheduleLock::Self() {
    return {QCoreApplication::applicationPid(), QSysInfo::machineHostName()};
}

bool TScheduleLock::Alive(const TLockOwner& owner) {
    if (owner.Host != QSysInfo::machineHostName())
        return true;
    const auto pid = static_cast<pid_t>(owner.Pid);
    if (pid <= 0 || pid != owner.Pid)
        return false;
    // Signal 0 only asks whether the process exists; a process of another
    // user answers "not permitted", and lives.
    return kill(pid, 0) == 0 || errno == EPERM;
}

TScheduleLock::TScheduleLock(const QString& schedulePath)
    : Schedule(schedulePath), Path(LockPathOf(schedulePath)) {
    if (TryCreate())
        return;
    const std::optional<TLockOwner> owner = ReadOwner(Path);
    if (owner && SameOwner(*owner, Self())) {
        Own = true; // this program's own mark, from an earlier load
        return;
    }
    if (owner && Alive(*owner)) {
        HasOther = true;
        OtherOwner = *owner;
        return;
    }
    // Stale, or no mark of this program at all: taken over. A mark that is
    // no regular file (a folder, a link) is left alone.
    const QFileInfo info(Path);
    if (!info.isFile() || info.isSymLink())
        return;
    if (QFile::remove(Path))
        TryCreate();
}

TScheduleLock::~TScheduleLock() {
    if (!Own)
        return;
    // Only a mark still holding this program's entry is removed.
    const std::optional<TLockOwner> owner = ReadOwner(Path);
    if (owner && SameOwner(*owner, Self()))
        QFile::remove(Path);
}

bool TScheduleLock::TryCreate() {
    // Created exclusively: of two programs opening the schedule at once, one
    // makes the mark and the other finds it.
    QFile f(Path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray data = Encode(Self());
    Own = f.write(data) == data.size() && f.flush();
    f.close();
    if (!Own)
        QFile::remove(Path);
    return Own;
}

QString OpenElsewhereText(const QString& schedulePath, const TLockOwner& owner) {
    const QString where = owner.Host == QSysInfo::machineHostName()
                              ? QStringLiteral("на этом компьютере")
                              : QStringLiteral("на компьютере ") + owner.Host;
    return "Файл расписания - " + schedulePath + " уже открыт в другой копии программы (процесс " +
           QString::number(owner.Pid) + " " + where +
           "). Изменения, записанные одной копией, другая при сохранении затрёт: "
           "работайте с расписанием в одной копии программы.";
}
