/*
 * Keeps the done and undone steps together with a running total of their bytes. An undo is
 * TakeUndo followed by PutUndone, a redo TakeRedo followed by PutDone. The caps are enforced in
 * Push and SetLimits, through Trim.
 */
#include "model/UndoHistory.h"

#include <algorithm>

size_t TUndoStep::Bytes() const {
    return sizeof(*this) + Name.capacity() + Zan.Bytes() + DopZan.Bytes() +
           (Data ? ContentBytes(*Data) : 0);
}

void TUndoHistory::SetLimits(size_t maxSteps, size_t maxBytes) {
    StepCap = std::max<size_t>(1, maxSteps);
    ByteCap = maxBytes;
    Trim();
}

// The size is remembered so that Uncount subtracts the same amount even if the step has changed
// since.
void TUndoHistory::Count(TUndoStep& step) {
    step.Counted = step.Bytes();
    Total += step.Counted;
}

void TUndoHistory::Push(std::unique_ptr<TUndoStep> step) {
    for (const auto& s : Undone)
        Uncount(*s);
    Undone.clear();
    Count(*step);
    Done.push_back(std::move(step));
    Trim();
}

void TUndoHistory::Trim() {
    while (!Done.empty() && (Done.size() > StepCap || Total > ByteCap)) {
        Uncount(*Done.front());
        Done.pop_front();
    }
    // The undone steps are newer than every done one: they go only when the
    // bytes still do not fit.
    while (!Undone.empty() && Total > ByteCap) {
        // The front step was undone first and would be redone last, so the nearer redos stay
        // usable.
        Uncount(*Undone.front());
        Undone.erase(Undone.begin());
    }
}

void TUndoHistory::Clear() {
    Done.clear();
    Undone.clear();
    Total = 0;
}

std::unique_ptr<TUndoStep> TUndoHistory::TakeUndo() {
    // Requires CanUndo(): back() on an empty list is undefined.
    auto s = std::move(Done.back());
    Done.pop_back();
    Uncount(*s);
    return s;
}

std::unique_ptr<TUndoStep> TUndoHistory::TakeRedo() {
    auto s = std::move(Undone.back());
    Undone.pop_back();
    Uncount(*s);
    return s;
}

void TUndoHistory::PutUndone(std::unique_ptr<TUndoStep> step) {
    Count(*step);
    Undone.push_back(std::move(step));
}

void TUndoHistory::PutDone(std::unique_ptr<TUndoStep> step) {
    Count(*step);
    Done.push_back(std::move(step));
}
