#pragma once
// The main window driven by the mouse: presses, moves and drag events sent to
// the viewports of the grid R1 and the buffer memo mBuf at the points of grid
// cells. Popups and drags go through the window's seams, which this window
// records instead of running their event loops; a test then delivers the drag
// events a real drag would bring.

#include "UiSupport.h"
#include "model/Cp1251.h"
#include "support/RasBuilder.h"
#include "ui/grid/GridDrag.h"
#include "view/RaspGrid.h"

#include <QMimeData>
#include <QPlainTextEdit>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TMouseWindow : public TfRas {
public:
    using TfRas::TfRas;
    QStringList Popups;
    std::vector<TDragFrom> Drags;
    // The change reports the document made (each one refreshes the window).
    std::vector<TRasChange> Reports;
    void Changed(const TRasChange& change) override {
        Reports.push_back(change);
        TfRas::Changed(change);
    }
    void ShowPopup(QMenu* menu, const QPoint&) override { Popups << menu->objectName(); }
    void StartDrag(TDragFrom from) override { Drags.push_back(from); }
};

class MouseTest : public UiTest {
protected:
    void SetUp() override;

    // Reference data and lessons, texts in UTF-8, appended as given.
    void Group(const std::string& name);
    void Teacher(const std::string& kod, const std::string& fam, const std::string& preds = "");
    void Room(const std::string& kod, const std::string& name = "");
    void Subject(const std::string& gr, const std::string& kod, const std::string& name);
    TZanRec Lesson(const TLesson& l);
    // The stored lesson with the key of l (group, subject, number, subgroup).
    TZanRec Stored(const TLesson& l);
    // The reference data most of these tests start from: groups ИС-11 and
    // ИС-12, teachers T1 Иванов and T2 Петров (with the subjects they may
    // teach, when given), rooms 101 and 102.
    void BasicData(const std::string& preds1 = "", const std::string& preds2 = "");

    // Shows the window with the document as it is now.
    void Ready();

    TRaspGrid& Grid() { return *static_cast<TRaspGrid*>(Win->Grid()); }
    QPlainTextEdit* Buf() { return W<QPlainTextEdit>("mBuf"); }
    // The grid row that shows pos (day 1 hour 1 of week 1 is row 2).
    int RowOf(const TTimePos& pos);
    // A point inside cell (c, r), offset from the cell's top left corner.
    QPoint At(int c, int r, QPoint offset = QPoint(20, 20));

    // A key pressed and released on the grid.
    void Key(int key);
    // Makes cell (col, row) of the grid the current one.
    void MakeCurrent(int col, int row);

    void Press(QWidget* target, QPoint p, Qt::MouseButton button);
    void Move(QWidget* target, QPoint p);
    void Release(QWidget* target, QPoint p, Qt::MouseButton button);
    // A right click on the grid; answers the popup offered.
    QString RightClick(int c, int r, QPoint offset = QPoint(20, 20));
    // Presses the left button on the cell and moves on far enough to start a
    // drag; answers whether one started.
    bool StartGridDrag(int c, int r);
    bool StartBufDrag();
    // The events of a drag over and onto a target: answers whether the target
    // accepted the move; the drop is delivered only when asked.
    bool DragOverGrid(TfRas::TDragFrom from, int c, int r, bool drop);
    bool DragOverBuf(TfRas::TDragFrom from, bool drop);

    TMouseWindow* M = nullptr;
    TRaspisaniy* Ras = nullptr;
    // Builds into the window's document; lessons of the type "Л" and one hour.
    std::optional<TRasBuilder> B;

private:
    bool DragEvents(QWidget* target, TfRas::TDragFrom from, QPoint p, bool drop);
};

inline TTimePos T(int day, int hour) {
    return TTimePos{1, day, hour};
}
