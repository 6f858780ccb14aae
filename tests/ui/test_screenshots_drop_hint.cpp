// A lesson dragged over its group's column with the column hints on: the
// cell under the cursor outlined by the placement check's verdict, the
// column tinted, the check's text in the status bar.

#include "Generator.h"
#include "ScreenshotSupport.h"
#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "engine/OwnCheck.h"
#include "engine/Placement.h"
#include "ui/grid/DropHints.h"
#include "view/RaspGrid.h"

#include <QAction>
#include <QApplication>
#include <QStatusBar>

TEST_F(Screenshots, DISABLED_DragHint) {
    TRaspisaniy& ras = Generated();
    OptimRasAll(ras);
    Win->resize(1100, 720);
    Win->setAll();
    Win->show();
    QApplication::processEvents();
    auto& g = *static_cast<TRaspGrid*>(Win->Grid());

    // The first lesson of the first group outside a stream within the rows in
    // view, dragged over the first empty hour cell of its column.
    auto lessonAt = [&](int r) {
        const TCellGr c = GetCellGr(ras, ras.Gr[1].Name, g.RowToTime(r));
        return c.MaxPg > 0 && c.MaxPg < CellSlots ? c.ZanIndex[c.MaxPg] : 0;
    };
    int from = 0, to = 0;
    for (int r = 1; r < g.RowCount() && !g.CellRect(1, r).isEmpty(); ++r) {
        if (g.RowToTime(r).Hour == 0)
            continue;
        const int k = lessonAt(r);
        if (from == 0 && k > 0 && ras.Zan[k].Potok.Empty())
            from = r;
        else if (to == 0 && k == 0)
            to = r;
    }
    ASSERT_GT(from, 0);
    ASSERT_GT(to, 0);

    Win->Action("mDropHintColumn")->trigger();
    Win->DownCol = 1;
    Win->DownRow = from;
    Win->DragHints->Over(TfRas::TDragFrom::Grid, g.CellRect(1, to).center());
    QApplication::processEvents();

    EXPECT_EQ(g.DropOutline().Col, 1);
    EXPECT_EQ(g.DropOutline().Row, to);
    EXPECT_NE(g.DropOutline().Color, DropVerdictColor(TDropVerdict::NoCell));
    EXPECT_GT(g.DropTints().size(), 5u);
    EXPECT_FALSE(Win->statusBar()->currentMessage().isEmpty());
    SaveShot(*Win, "drag_hint.png");
}

TEST_F(Screenshots, DISABLED_DragHintUnavailable) {
    TRaspisaniy& ras = Generated();
    OptimRasAll(ras);
    Win->resize(1100, 720);
    Win->setAll();
    Win->show();
    QApplication::processEvents();
    auto& g = *static_cast<TRaspGrid*>(Win->Grid());

    // A lesson of the first group with a teacher, outside a stream, and the
    // first empty hour cell of its column where that lesson may go.
    int from = 0, to = 0, k = 0;
    for (int r = 1; r < g.RowCount() && !g.CellRect(1, r).isEmpty() && from == 0; ++r) {
        const TCellGr c = GetCellGr(ras, ras.Gr[1].Name, g.RowToTime(r));
        const int z = c.MaxPg > 0 && c.MaxPg < CellSlots ? c.ZanIndex[c.MaxPg] : 0;
        if (g.RowToTime(r).Hour > 0 && z > 0 && ras.Zan[z].Potok.Empty() &&
            !ras.Zan[z].Prep.Empty()) {
            from = r;
            k = z;
        }
    }
    ASSERT_GT(from, 0);
    for (int r = 1; r < g.RowCount() && !g.CellRect(1, r).isEmpty() && to == 0; ++r) {
        const TTimePos t = g.RowToTime(r);
        if (t.Hour > 0 && GetCellGr(ras, ras.Gr[1].Name, t).MaxPg == 0 &&
            MovedPlaceCheck(ras, k, t) <= PcNoFreeAud)
            to = r;
    }
    ASSERT_GT(to, 0);
    // The lesson's teacher is unavailable at that hour.
    const TTimePos at = g.RowToTime(to);
    ras.Constraints.PrepOff[ras.Zan[k].Prep.Str()].Set(0, at.Day, at.Hour, true);

    Win->Action("mDropHintColumn")->trigger();
    Win->DownCol = 1;
    Win->DownRow = from;
    Win->DragHints->Over(TfRas::TDragFrom::Grid, g.CellRect(1, to).center());
    QApplication::processEvents();

    EXPECT_EQ(g.DropOutline().Row, to);
    EXPECT_EQ(g.DropOutline().Color, DropVerdictColor(TDropVerdict::Unavailable));
    EXPECT_EQ(Win->statusBar()->currentMessage(), "преподаватель недоступен в эти часы");
    SaveShot(*Win, "drag_hint_unavailable.png");
}
