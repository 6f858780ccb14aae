#include "ui/grid/DropHints.h"

#include "engine/Moves.h"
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
    case PcPrepOff:
    case PcGrOff:
    case PcAudOff:
    case PcPrepDayMax:
    case PcGrOwnLimit:
        return TDropVerdict::Unavailable;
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
    case TDropVerdict::Unavailable:
        return QColor(200, 0, 130); // magenta: the planner closed the cell
    case TDropVerdict::NoCell:
        break;
    }
    return QColor(128, 128, 128);
}

QString DropHintText(int code) {
    return QString::fromStdString(PlaceCheckText(code));
}

QString DropHintText(const TDropHint& hint) {
    return (hint.Swap ? QStringLiteral("Обмен: ") : QString()) + DropHintText(hint.Code);
}

int TDropHints::BufferedLesson() const {
    const TRaspisaniy& ras = Win.R1();
    return ras.BufZan.Gr.Empty() ? 0 : ras.FindZan(ras.BufZan);
}

int TDropHints::CodeAt(int lesson, int col, int row) const {
    const TRaspisaniy& ras = Win.R1();
    if (lesson < 1 || col < 1 || col > ras.GrCount ||
        !(ras.Gr[static_cast<size_t>(col)].Name == ras.Zan[lesson].Gr))
        return PcUndefined;
    return MovedPlaceCheckReadOnly(ras, lesson, GridOf(Win).RowToTime(row));
}

TDropHint TDropHints::GridMoveAt(int col, int row) const {
    const TRaspisaniy& ras = Win.R1();
    const TRaspGrid& g = GridOf(Win);
    // The drop moves within the pressed group's column only, as the grid's
    // drop does.
    if (ras.ViewMode != 0 || col != Win.DownCol || col < 1 || col > ras.GrCount || row < 0 ||
        g.RowToTime(row).Hour == 0)
        return {};
    const TStr<7>& gr = ras.Gr[static_cast<size_t>(col)].Name;
    const TCellGr a = DropCellGr(ras, gr.View(), g.RowToTime(Win.DownRow));
    const TCellGr b = DropCellGr(ras, gr.View(), g.RowToTime(row));
    const TMoveCheck check = MoveCheckReadOnly(ras, a, b);
    return {check.Code, check.Swap};
}

TDropHint TDropHints::HintAt(TfRas::TDragFrom from, int col, int row) const {
    // A lesson of the grid dropped on another one trades places with it: the
    // hint is the check of that exchange, for both lessons. A buffered lesson
    // goes only into a free cell.
    if (from == TfRas::TDragFrom::Grid)
        return GridMoveAt(col, row);
    return {CodeAt(Lesson, col, row), false};
}

void TDropHints::TintColumn(TfRas::TDragFrom from, int col) {
    TRaspGrid& g = GridOf(Win);
    // Every cell's check asks for the lesson's possible rooms: from an index
    // of the list while the column is checked (nothing changes the list then).
    const TPosAudScope rooms(Win.R1());
    std::vector<TDropMark> tints;
    for (int r = g.TopRow(); r < g.RowCount(); ++r) {
        if (g.CellRect(col, r).isEmpty())
            break;
        const int code = HintAt(from, col, r).Code;
        if (code != PcUndefined)
            tints.push_back({col, r, DropVerdictColor(DropVerdictOf(code))});
    }
    g.SetDropTints(std::move(tints));
}

void TDropHints::Over(TfRas::TDragFrom from, const QPoint& pos) {
    TRaspGrid& g = GridOf(Win);
    int c = -1, r = -1;
    g.MouseToCell(pos, c, r);
    if (!Active)
        Lesson = from == TfRas::TDragFrom::Buf ? BufferedLesson() : 0;
    const bool newColumn = !Active || c != Col;
    if (Active && c == Col && r == Row)
        return;
    Active = true;
    Col = c;
    Row = r;
    const TDropHint hint = HintAt(from, c, r);
    if (hint.Code == PcUndefined) {
        g.SetDropOutline(TDropMark{});
        Win.statusBar()->clearMessage();
    } else {
        g.SetDropOutline({c, r, DropVerdictColor(DropVerdictOf(hint.Code))});
        Win.statusBar()->showMessage(DropHintText(hint));
    }
    QAction* column = Win.Action("mDropHintColumn");
    if (column && column->isChecked() && newColumn)
        TintColumn(from, c);
}

void TDropHints::End() {
    if (!Active)
        return;
    Active = false;
    Col = Row = -1;
    Lesson = 0;
    GridOf(Win).ClearDropMarks();
    Win.statusBar()->clearMessage();
}
