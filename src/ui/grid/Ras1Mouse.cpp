// The mouse on the grid R1 and on the buffer memo mBuf: which popup menu a
// press offers, the current lesson or teacher under the point, the hit-zone
// diagnostics, and the press that may start dragging a lesson.

#include "engine/Occupancy.h"
#include "ui/grid/DropHints.h"
#include "ui/grid/GridDrag.h"
#include "ui/grid/GridKeys.h"
#include "ui/main/Ras1.h"
#include "view/RaspGrid.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

// The cast is unchecked, so the widget passed in must really be a TRaspGrid, as GridWidget is
// expected to be.
TRaspGrid& GridOf(QWidget* w) {
    return *static_cast<TRaspGrid*>(w);
}

// The hidden diagnostic labels of the hit zones.
void ShowHitDiagnostics(QWidget& win, const TGridHitDiag& d) {
    // A label that the window does not have is skipped, so the labels are optional.
    auto set = [&win](const char* name, const std::string& text) {
        if (auto* l = win.findChild<QLabel*>(name))
            l->setText(QString::fromStdString(text));
    };
    // Each group of labels is written only when the hit carries its values; otherwise the labels
    // keep the text of an earlier press.
    if (d.HasOffsets) {
        set("lx", d.X);
        set("ly", d.Y);
        set("lleftcol", d.LeftCol);
        set("lCol", d.Col);
        set("lw", d.CellLeft);
        set("lwn", d.Dx);
    }
    if (d.HasZone)
        set("ln", d.Zone);
}

} // namespace

void TfRas::BuildMouseWork() {
    // The popups' items are enabled for the group or lesson they open on.
    connect(Menu("pmGr0"), &QMenu::aboutToShow, this,
            [this] { EnableCommands(TWhenSubject::GroupColumn); });
    // aboutToShow comes before the menu is drawn, so its room and teacher items are rebuilt from
    // the Sel.Lesson that the press has just set.
    connect(Menu("pmGrZan"), &QMenu::aboutToShow, this, [this] { FillPopupGrZan(); });

    TRaspGrid& g = GridOf(GridWidget);
    connect(&g, &TRaspGrid::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
                GridMouseDown(button, pos);
            });
    DragHints = new TDropHints(*this);
    new TGridKeys(*this);
    BuildSearch();
    // Each router watches a viewport, because a scroll area receives its mouse events there; press
    // positions are in viewport coordinates too.
    GridDragRouter = new TDragRouter(*this, g.viewport(), TDragFrom::Grid);
    BufDragRouter = new TDragRouter(*this, mBuf->viewport(), TDragFrom::Buf);
}

void TfRas::ShowPopup(QMenu* menu, const QPoint& globalPos) {
    // popup() returns at once, unlike exec(), so the press handler has finished before an item is
    // chosen.
    menu->popup(globalPos);
}

void TfRas::GridMouseDown(Qt::MouseButton button, const QPoint& pos) {
    Guarded(Dialogs(), [&] {
        TRaspGrid& g = GridOf(GridWidget);
        TRaspisaniy& ras = R1();
        // Each press starts disarmed, so a drag prepared by an earlier press cannot carry over;
        // only the conditions at the end arm it again.
        GridDragRouter->Disarm();
        const TGridHit h = g.HitTest(pos);
        const int c = h.Col;
        const auto col = static_cast<size_t>(c);
        QMenu* popup = Menu("pmBeginData");
        switch (h.Region) {
        case TGridRegion::Outside:
            break;
        case TGridRegion::Corner:
            popup = Menu("pm00");
            break;
        case TGridRegion::RowHeader:
            popup = Menu("pmSetka");
            break;
        case TGridRegion::ColHeader:
        case TGridRegion::Content:
            // Columns are numbered from 1 like the records: with 12 groups, column 12 still
            // indexes ras.Gr, and column 13 must not.
            if (ras.ViewMode == 0 && c <= ras.GrCount) {
                if (h.Region == TGridRegion::ColHeader) {
                    Sel.SelectGroup(ras.Gr[col].Name);
                    popup = Menu("pmGr0");
                } else {
                    const TGridHitDiag d = HitDiagnostics(h, ras.ViewMode);
                    ShowHitDiagnostics(*this, d);
                    // The selection changes on any button and before the popup opens, since
                    // FillPopupGrZan and the menu's commands work on Sel.Lesson.
                    Sel.Lesson = FindZanAt(ras, ras.Gr[col].Name, h.Zone, g.RowToTime(h.Row));
                    popup = Menu("pmGrZan");
                }
            } else if (ras.ViewMode == 1 && c <= ras.PrepCount) {
                // DeleteColumnTeacherCommand takes its teacher from CurPrep, so it has to be set
                // before pmPrep0 is shown.
                ras.SetCurPrep(ras.Prep[col].Kod);
                popup = Menu("pmPrep0");
            } else {
                popup = Menu("pmAud0");
            }
            break;
        }

        // A press on column 0 or past the last column leaves the grid's current column alone.
        // DownRow and DownCol are read afterwards, so they hold the grid's position after the
        // move.
        if (c > 0 && c < g.ColCount())
            g.SetCol(c);
        DownRow = g.Row();
        DownCol = g.Col();

        // Only a left press in the groups view can arm a drag, and only off the headers, on a row
        // whose time has an hour above 0.
        if (DownCol > 0 && h.Row > 0 && g.RowToTime(DownRow).Hour > 0 && ras.ViewMode == 0 &&
            button == Qt::LeftButton)
            GridDragRouter->Arm(pos);
        if (button == Qt::RightButton)
            ShowPopup(popup, g.viewport()->mapToGlobal(pos));
    });
}

void TfRas::BufMouseDown(Qt::MouseButton button, const QPoint& pos) {
    BufDragRouter->Disarm();
    // An empty group marks an empty buffer, which has nothing to drag.
    if (button == Qt::LeftButton && !R1().BufZan.Gr.Empty())
        BufDragRouter->Arm(pos);
}
