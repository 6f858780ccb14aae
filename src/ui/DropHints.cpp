/*
 * Turns each mouse position of a drag into a grid cell and the cell into a check code, from which
 * the outline, the status text and the column tints all follow. Over looks the dragged lesson up
 * once, on the first event, and keeps it with the last cell until End resets them. End therefore
 * has to come between two drags, or the second would be judged by the first one's lesson.
 * PcUndefined means that there is nothing to show.
 */
#include "ui/DropHints.h"

#include "engine/Occupancy.h"
#include "engine/OwnCheckReadOnly.h"
#include "engine/Placement.h"
#include "engine/PosAudIndex.h"
#include "view/RaspGrid.h"

#include <QAction>
#include <QStatusBar>

namespace {

TRaspGrid& GridOf(TfRas& win) {
    return *static_cast<TRaspGrid*>(win.Grid());
}

// The lesson in the cell's highest subgroup slot (the one a move takes), 0 for none.
int CellLesson(const TRaspisaniy& ras, const TCellGr& c) {
    // MaxPg indexes ZanIndex below, so it has to lie in 1..CellSlots-1.
    if (c.MaxPg < 1 || c.MaxPg >= CellSlots)
        return 0;
    const int k = c.ZanIndex[c.MaxPg];
    return k >= 1 && k <= ras.ZanCount() ? k : 0;
}

} // namespace

TDropVerdict DropVerdictOf(int code) {
    switch (code) {
    case PcOk:
        return TDropVerdict::Free;
    case PcNoFreeAud:
        return TDropVerdict::NoRoom;
    case PcPrepBusy:
        return TDropVerdict::TeacherBusy;
    case PcOrder:
        return TDropVerdict::Order;
    case PcDayLimit:
    case PcWeekLimit:
    case PcNoRoomInDay:
        return TDropVerdict::Limits;
    case PcCellTaken:
        return TDropVerdict::Taken;
    // A code without a case of its own counts as NoCell and is shown in grey.
    default:
        return TDropVerdict::NoCell;
    }
}

QColor DropVerdictColor(TDropVerdict verdict) {
    switch (verdict) {
    case TDropVerdict::Free:
        return QColor(0, 160, 0); // green: drop here
    case TDropVerdict::NoRoom:
        return QColor(0, 120, 215); // blue: fits, the room is to be found
    case TDropVerdict::TeacherBusy:
        return QColor(255, 140, 0); // orange
    case TDropVerdict::Order:
        return QColor(150, 60, 200); // violet
    case TDropVerdict::Limits:
        return QColor(139, 90, 43); // brown
    case TDropVerdict::Taken:
        return QColor(220, 0, 0); // red
    case TDropVerdict::NoCell:
        break;
    }
    return QColor(128, 128, 128);
}

QString DropHintText(int code) {
    return QString::fromStdString(PlaceCheckText(code));
}

// Returns 0 when no lesson can be named. A drag from the grid is identified by the cell where the
// button went down, not by the one under the cursor.
int TDropHints::DraggedLesson(TfRas::TDragFrom from) const {
    TRaspisaniy& ras = Win.R1();
    if (from == TfRas::TDragFrom::Buf)
        return ras.BufZan.Gr.Empty() ? 0 : ras.FindZan(ras.BufZan);
    if (ras.ViewMode != 0 || Win.DownCol < 1 || Win.DownCol > ras.GrCount)
        return 0;
    const TRaspGrid& g = GridOf(Win);
    const TTimePos pos = g.RowToTime(Win.DownRow);
    return CellLesson(ras, GetCellGr(ras, ras.Gr[static_cast<size_t>(Win.DownCol)].Name, pos));
}

int TDropHints::CodeAt(int lesson, int col, int row) const {
    const TRaspisaniy& ras = Win.R1();
    // The order matters: the bounds are tested before Gr and Zan are indexed. Only the column of
    // the lesson's own group gets a verdict.
    if (lesson < 1 || col < 1 || col > ras.GrCount ||
        !(ras.Gr[static_cast<size_t>(col)].Name == ras.Zan[lesson].Gr))
        return PcUndefined;
    return MovedPlaceCheckReadOnly(ras, lesson, GridOf(Win).RowToTime(row));
}

void TDropHints::TintColumn(int lesson, int col) {
    TRaspGrid& g = GridOf(Win);
    // Every cell's check asks for the lesson's possible rooms: from an index
    // of the list while the column is checked (nothing changes the list then).
    const TPosAudScope rooms(Win.R1());
    std::vector<TDropMark> tints;
    // Starts below the fixed rows at the first scrolled row and stops at the first cell without a
    // visible rectangle, so hidden rows cost no check.
    for (int r = g.TopRow(); r < g.RowCount(); ++r) {
        if (g.CellRect(col, r).isEmpty())
            break;
        const int code = CodeAt(lesson, col, r);
        if (code != PcUndefined)
            tints.push_back({col, r, DropVerdictColor(DropVerdictOf(code))});
    }
    // Handed over even when empty, as over another group's column, so the tints of the column just
    // left are not simply kept.
    g.SetDropTints(std::move(tints));
}

void TDropHints::Over(TfRas::TDragFrom from, const QPoint& pos) {
    TRaspGrid& g = GridOf(Win);
    int c = -1, r = -1;
    g.MouseToCell(pos, c, r);
    if (!Active)
        Lesson = DraggedLesson(from);
    // Worked out before Col is overwritten. Going from column 3, row 5 to row 6 renews only the
    // outline; going on to column 4 checks the whole column again.
    const bool newColumn = !Active || c != Col;
    if (Active && c == Col && r == Row)
        return;
    Active = true;
    Col = c;
    Row = r;
    const int code = CodeAt(Lesson, c, r);
    if (code == PcUndefined) {
        g.SetDropOutline(TDropMark{});
        Win.statusBar()->clearMessage();
    } else {
        g.SetDropOutline({c, r, DropVerdictColor(DropVerdictOf(code))});
        Win.statusBar()->showMessage(DropHintText(code));
    }
    QAction* column = Win.Action("mDropHintColumn");
    if (column && column->isChecked() && newColumn)
        TintColumn(Lesson, c);
}

void TDropHints::End() {
    // Without a tracked drag the status bar is left alone, so a repeated call does not wipe
    // another message.
    if (!Active)
        return;
    Active = false;
    Col = Row = -1;
    Lesson = 0;
    GridOf(Win).ClearDropMarks();
    Win.statusBar()->clearMessage();
}
