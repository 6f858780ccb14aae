// TfRas: the problems panel dkProblems (its menu item, placement, refresh and
// the jump to a lesson) and the status-bar messages after file commands and
// runs.

#include "ui/main/Ras1.h"

#include "engine/Occupancy.h"
#include "model/Cp1251.h"
#include "ui/grid/GridSeam.h"
#include "ui/problems/ProblemsDrag.h"
#include "ui/problems/ProblemsPanel.h"

#include <QAction>
#include <QStatusBar>

namespace {

// How long a status message stays.
constexpr int MessageMs = 5000;

int PlacedCount(const TRaspisaniy& ras) {
    int n = 0;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        n += ras.Zan[k].Time.Defined();
    return n;
}

} // namespace

void TfRas::BuildProblemsPanel() {
    ProblemsDock = new TProblemsPanel(*Ras, this);
    ProblemsDock->hide();
    ProblemsDock->OnJump = [this](int k) { Guarded(Dialogs(), [&] { JumpToLesson(k); }); };
    // An unplaced lesson dragged out of the panel goes into the buffer and on
    // from there, as if dragged from the buffer memo.
    new TProblemsDragStarter(*ProblemsDock->Tree(), *Ras, [this](int k) {
        if (Guarded(Dialogs(), [&] { JumpToLesson(k); }) && !R1().BufZan.Gr.Empty())
            StartDrag(TDragFrom::Buf);
    });
    ProblemsDock->OnJumpToDay = [this](int mode, const std::string& name, const TTimePos& day) {
        Guarded(Dialogs(), [&] { JumpToDay(mode, name, day); });
    };
    // The filter and the grid's current cell only choose what the built list
    // shows: the problems are not found again for them.
    ProblemsDock->OnFilterChanged = [this] {
        Guarded(Dialogs(), [&] { ProblemsDock->ShowFor(R1().ViewMode, ProblemsFilterName()); });
    };
    GridOnCurrentChanged(GridWidget, this, [this] {
        Guarded(Dialogs(),
                [&] { ProblemsDock->FollowCurrent(R1().ViewMode, ProblemsFilterName()); });
    });
    ProblemsDock->OnClosed = [this] { Action("mViewProblems")->setChecked(false); };
    ProblemsDock->LoadPlacement(*this);
    // The check mark is the panel's visibility; it is stored with the others.
    connect(Action("mViewProblems"), &QAction::toggled, this, [this](bool on) {
        ProblemsDock->setVisible(on);
        if (on)
            Guarded(Dialogs(), [&] { RefreshProblems(); });
    });
}

void TfRas::RefreshProblems() {
    if (!ProblemsDock || ProblemsDock->isHidden())
        return;
    ProblemsDock->Refresh(R1().ViewMode, ProblemsFilterName());
}

std::string TfRas::ProblemsFilterName() const {
    const TRaspisaniy& ras = *Ras;
    const int col = GridCurrentCol(GridWidget);
    if (ras.ViewMode == 0 && col >= 1 && col <= ras.GrCount)
        return ras.Gr[static_cast<size_t>(col)].Name.Str();
    if (ras.ViewMode == 1 && col >= 1 && col <= ras.PrepCount)
        return ras.Prep[static_cast<size_t>(col)].Kod.Str();
    if (ras.ViewMode == 2 && col >= 1 && col <= ras.AudCount)
        return ras.Aud[static_cast<size_t>(col)].KodAud.Str();
    return {};
}

void TfRas::NoteProblemsChange(const TRasChange& change) {
    if (ProblemsDock)
        ProblemsDock->NoteChange(change.Kinds);
}

void TfRas::JumpToLesson(int k) {
    TRaspisaniy& ras = R1();
    const TZanRec z = ras.Zan[k];
    // The column of the lesson in the current view; the group view when the
    // lesson has no column there (no teacher or room, or an unplaced lesson).
    int col = 0;
    if (z.Time.Defined() && ras.ViewMode == 1)
        col = ras.FindPrep(z.Prep);
    else if (z.Time.Defined() && ras.ViewMode == 2)
        col = ras.FindAud(z.Aud);
    if (col < 1) {
        if (ras.ViewMode != 0)
            ras.SetViewMode(0);
        col = ras.FindGr(z.Gr);
    }
    if (col < 1)
        return;
    GridGoTo(GridWidget, col, z.Time);
    Sel.Lesson = z;
    if (!z.Time.Defined()) {
        // From the buffer the lesson can be dragged into the grid.
        ras.ClearBuf();
        ras.PutBuf(z);
    }
    GridWidget->setFocus();
    RequestRefresh();
}

void TfRas::JumpToDay(int mode, const std::string& name, const TTimePos& day) {
    TRaspisaniy& ras = R1();
    const int col = mode == 1 ? ras.FindPrep(name) : ras.FindGr(name);
    if (col < 1)
        return;
    if (ras.ViewMode != mode)
        ras.SetViewMode(mode);
    GridGoTo(GridWidget, col, day);
    GridWidget->setFocus();
    RequestRefresh();
}

void TfRas::StatusMessage(const QString& text) {
    sbRas->showMessage(text, MessageMs);
}

void TfRas::ReportPlaced() {
    const int placed = PlacedCount(R1());
    const int total = R1().ZanCount();
    StatusMessage(QStringLiteral("Размещено %1 из %2 занятий").arg(placed).arg(total));
    OfferProblems(placed, total);
}

void TfRas::ReportRooms() {
    const TRaspisaniy& ras = R1();
    int placed = 0, withRoom = 0;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        placed += z.Time.Defined();
        withRoom += z.Time.Defined() && !z.Aud.Empty();
    }
    StatusMessage(
        QStringLiteral("Аудитории есть у %1 из %2 размещённых занятий").arg(withRoom).arg(placed));
}

void TfRas::OfferProblems(int placed, int total) {
    if (placed >= total || !ProblemsDock->isHidden())
        return;
    const QString text =
        QStringLiteral("Не размещено занятий: %1. Открыть список проблем?").arg(total - placed);
    if (Dialogs().ConfirmOkCancel(text))
        Action("mViewProblems")->setChecked(true);
}
