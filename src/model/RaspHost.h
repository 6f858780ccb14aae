#pragma once
// Everything the core needs from a user interface. The desktop program answers
// with message boxes and cursors, tests with scripted answers, the command line
// with its flags. The default host answers nothing destructive: a confirmation
// it cannot ask is a Cancel. All texts are UTF-8.

#include "model/RasChange.h"

#include <string>

enum class TAnswer { Yes, No, Cancel };

class TRaspHost {
public:
    virtual ~TRaspHost() = default;

    // OK/Cancel confirmation; true for OK.
    virtual bool ConfirmOkCancel(const std::string& /*text*/) { return false; }
    // Yes/No/Cancel question.
    virtual TAnswer AskYesNoCancel(const std::string& /*text*/) { return TAnswer::Cancel; }

    virtual void BusyBegin() {}
    virtual void BusyEnd() {}

    virtual void ProgressStart(int /*max*/) {}
    virtual void ProgressStep() {}
    virtual void ProgressFinish() {}

    // The document changed: one report per step, undo or redo, load or new
    // schedule, and per change of the view. The grid rebuilds from it.
    virtual void Changed(const TRasChange& /*change*/) {}
    // The settings file records the last schedule file (UTF-8 path).
    virtual void SaveLastFile(const std::string& /*path*/) {}

    // A warning that is no error: the operation went through, but the user
    // must know (for example a schedule file that ended early).
    virtual void Warn(const std::string& /*text*/) {}
    // Asked by long runs between two steps (the optimizer between two
    // lessons); true ends the run there, leaving a consistent schedule.
    virtual bool StopRequested() { return false; }
};

// Shows the busy cursor for the lifetime of the guard, also when an error leaves.
class TBusyGuard {
public:
    explicit TBusyGuard(TRaspHost& host) : Host(host) { Host.BusyBegin(); }
    ~TBusyGuard() { Host.BusyEnd(); }
    TBusyGuard(const TBusyGuard&) = delete;
    TBusyGuard& operator=(const TBusyGuard&) = delete;

private:
    TRaspHost& Host;
};
