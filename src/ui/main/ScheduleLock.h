#pragma once
// The mark a running program leaves beside the schedule file it has open: a
// small file ".~NAME.lock" in the schedule's folder (".~Вар1.rsp.lock" for
// "Вар1.rsp") holding the process number and the computer's name. Another
// copy of the program opening the same schedule finds it and tells the user
// that the schedule is already open elsewhere, so that the two do not write
// over each other's work unawares.
//
// A mark left by a program that no longer runs (its process number is not
// alive on this computer) is stale and is taken over. A mark of another
// computer cannot be checked and counts as alive. The mark is only a notice:
// it never stops a load or a save.

#include <QString>

// Who holds a schedule's mark.
struct TLockOwner {
    qint64 Pid = 0;
    QString Host;
};

class TScheduleLock {
public:
    // Takes the mark of the schedule file at path. When another running
    // program holds it, the mark is left to it and Other() names that
    // program. A folder that cannot take the mark leaves the schedule
    // unmarked, silently.
    explicit TScheduleLock(const QString& schedulePath);
    // Removes the mark when it is this program's.
    ~TScheduleLock();
    TScheduleLock(const TScheduleLock&) = delete;
    TScheduleLock& operator=(const TScheduleLock&) = delete;

    const QString& SchedulePath() const { return Schedule; }
    // Whether this program holds the mark.
    bool Held() const { return Own; }
    // The other running program that holds it, when one does.
    const TLockOwner* Other() const { return HasOther ? &OtherOwner : nullptr; }

    // The mark's file of a schedule file.
    static QString LockPathOf(const QString& schedulePath);
    // This program's own entry.
    static TLockOwner Self();
    // Whether the owner may still be running: on this computer whether its
    // process lives; on another, always.
    static bool Alive(const TLockOwner& owner);

private:
    bool TryCreate();
    QString Schedule;
    QString Path;
    bool Own = false;
    bool HasOther = false;
    TLockOwner OtherOwner;
};

// The Russian notice that the schedule is open in another program.
QString OpenElsewhereText(const QString& schedulePath, const TLockOwner& owner);
