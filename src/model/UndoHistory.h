#pragma once
// The undo history: the steps made, newest last, and the steps undone, the
// last undone last. A step is what one outermost edit scope changed: the
// journals of the two lesson lists and, when it changed reference data, a
// copy of that data from the other side of the step (before it while it is
// done, after it once it is undone). The history is bounded by a number of
// steps and by the bytes its steps hold; at either cap the oldest steps go.

#include "model/RasChange.h"
#include "model/RasData.h"
#include "model/ZanJournal.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

struct TUndoStep {
    std::string Name; // Russian, UTF-8
    unsigned Kinds = 0;
    TZanJournal Zan, DopZan;
    std::unique_ptr<TRasData> Data;

    size_t Bytes() const;
    size_t Counted = 0; // the bytes the history counted for it
};

// What a step changed, as the host is told it.
TRasChange StepChange(const TUndoStep& step, TRasChangeCause cause);

class TUndoHistory {
public:
    static constexpr size_t DefaultMaxSteps = 100;
    static constexpr size_t DefaultMaxBytes = size_t(256) << 20;

    // At least one step; a byte cap of 0 keeps no step at all.
    void SetLimits(size_t maxSteps, size_t maxBytes);
    size_t MaxSteps() const { return StepCap; }
    size_t MaxBytes() const { return ByteCap; }

    // A new step: the undone steps are dropped, then the oldest steps until
    // both caps hold (a step larger than the byte cap is not kept either).
    void Push(std::unique_ptr<TUndoStep> step);
    void Clear();

    bool CanUndo() const { return !Done.empty(); }
    bool CanRedo() const { return !Undone.empty(); }
    std::string UndoName() const { return CanUndo() ? Done.back()->Name : std::string(); }
    std::string RedoName() const { return CanRedo() ? Undone.back()->Name : std::string(); }
    size_t UndoCount() const { return Done.size(); }
    size_t RedoCount() const { return Undone.size(); }
    size_t Bytes() const { return Total; }

    // The step an undo (redo) takes, moved to the other side by the caller
    // through the two calls below.
    std::unique_ptr<TUndoStep> TakeUndo();
    std::unique_ptr<TUndoStep> TakeRedo();
    void PutUndone(std::unique_ptr<TUndoStep> step);
    void PutDone(std::unique_ptr<TUndoStep> step);

private:
    void Trim();
    void Count(TUndoStep& step);
    void Uncount(const TUndoStep& step) { Total -= step.Counted; }

    std::deque<std::unique_ptr<TUndoStep>> Done;
    std::vector<std::unique_ptr<TUndoStep>> Undone;
    size_t StepCap = DefaultMaxSteps;
    size_t ByteCap = DefaultMaxBytes;
    size_t Total = 0;
};
