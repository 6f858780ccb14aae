// Undo and redo of the steps of the history (UndoHistory.h).

#include "model/ERasError.h"
#include "model/Raspisaniy.h"

namespace {

// Plays a step back (undo) or forward (redo). The copy of the reference data
// changes sides: it holds what the document held before the call.
void Replay(TRaspisaniy& ras, TUndoStep& step, bool undo) {
    ras.Zan.Replay(step.Zan, undo);
    ras.DopZan.Replay(step.DopZan, undo);
    if (step.Data) {
        auto other = std::make_unique<TRasData>(CompactCopy(ras));
        RestoreContent(ras, *step.Data);
        step.Data = std::move(other);
    }
}

} // namespace

void TRaspisaniy::Undo() {
    if (Editing())
        throw ERasError("Нельзя отменять, пока расписание изменяется");
    if (!History.CanUndo())
        return;
    if (!HistoryInStep()) {
        History.Clear();
        MarkHistoryInStep();
        throw ERasError("Отменить нельзя: расписание изменено помимо истории изменений");
    }
    std::unique_ptr<TUndoStep> step = History.TakeUndo();
    Replay(*this, *step, true);
    const TRasChange ch = StepChange(*step, TRasChangeCause::Undo);
    History.PutUndone(std::move(step));
    MarkHistoryInStep();
    Notify(ch);
}

void TRaspisaniy::Redo() {
    if (Editing())
        throw ERasError("Нельзя повторять, пока расписание изменяется");
    if (!History.CanRedo())
        return;
    if (!HistoryInStep()) {
        History.Clear();
        MarkHistoryInStep();
        throw ERasError("Повторить нельзя: расписание изменено помимо истории изменений");
    }
    std::unique_ptr<TUndoStep> step = History.TakeRedo();
    Replay(*this, *step, false);
    const TRasChange ch = StepChange(*step, TRasChangeCause::Redo);
    History.PutDone(std::move(step));
    MarkHistoryInStep();
    Notify(ch);
}
