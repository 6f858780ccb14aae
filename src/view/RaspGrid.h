#pragma once
// The timetable grid widget: shows the schedule document with one column per
// group, teacher or room (by the document's view mode) and one row per hour of
// the hour grid. Row 0 and, with more than one column, column 0 stay fixed
// while the rest scrolls by whole cells. Only visible cells are painted, each
// from the document through the cell painter; the statistics of the column
// headers and the corner are kept from paint to paint until the document's
// lessons change or the grid is rebuilt, so that scrolling does not count
// every group's, teacher's or room's lessons again.
//
// The widget does not own the document. The main window calls RebuildGrid
// whenever the document announces a rebuild.

#include "view/CellPainter.h"
#include "view/GridFonts.h"
#include "view/GridHit.h"
#include "view/GridLayout.h"

#include <QAbstractScrollArea>
#include <QColor>

#include <vector>

class TRaspisaniy;

// A cell marked while a lesson is dragged over the grid, and its colour.
struct TDropMark {
    int Col = -1;
    int Row = -1;
    QColor Color;
};

// How the marks of a drag are painted over a cell (the legend shows them the
// same way): a tint that leaves the cell's texts readable, and an outline.
void PaintDropTint(QPainter& p, const QRect& cell, QColor colour);
void PaintDropOutline(QPainter& p, const QRect& cell, const QColor& colour);

class TRaspGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TRaspGrid(TRaspisaniy& ras, QWidget* parent = nullptr);

    TRaspisaniy& Ras() { return Doc; }
    const TGridLayout& Layout() const { return Grid; }

    // Recomputes counts, sizes and the row map from the document and repaints.
    void RebuildGrid();
    // Stores the view mode (0 groups, 1 teachers, 2 rooms) and rebuilds.
    void SetViewMode(int mode);
    // The zoom in percent (100: the standard sizes); columns, rows and the
    // cells' contents scale together. Emits ZoomChanged.
    void SetZoom(int percent);
    int Zoom() const { return Grid.Zoom(); }
    TTimePos RowToTime(int row) const { return Grid.RowToTime(row); }

    int ColCount() const { return Grid.ColCount(); }
    int RowCount() const { return Grid.RowCount(); }
    int FixedCols() const { return Grid.FixedCols(); }
    int FixedRows() const { return Grid.FixedRows(); }
    int ColWidth(int c) const { return Grid.ColWidth(c); }
    int RowHeight(int r) const { return Grid.RowHeight(r); }

    // The first visible scrolled column and row.
    int LeftCol() const { return Scroll().LeftCol; }
    int TopRow() const { return Scroll().TopRow; }
    void SetLeftCol(int c);
    void SetTopRow(int r);

    // The current cell (the last clicked scrolled cell). A move of it by a
    // click, a key or these setters emits CurrentChanged; a rebuild keeping it
    // inside a smaller grid does not (the window refreshes after a rebuild).
    int Col() const { return CurCol; }
    int Row() const { return CurRow; }
    void SetCol(int c);
    void SetRow(int r);
    // Scrolls so that cell (c, r) is fully in view.
    void ScrollToCell(int c, int r);

    // Cells and hits in viewport coordinates.
    void MouseToCell(const QPoint& p, int& c, int& r) const;
    QRect CellRect(int c, int r) const; // empty when the cell is not visible
    TGridHit HitTest(const QPoint& p) const;

    // The marks of a drag: the outline of the cell under the cursor and the
    // tints of other cells, painted over the cells until cleared.
    void SetDropOutline(const TDropMark& mark);
    void SetDropTints(std::vector<TDropMark> tints);
    void ClearDropMarks();
    const TDropMark& DropOutline() const { return Outline; }
    const std::vector<TDropMark>& DropTints() const { return Tints; }

    // The colour coding of the lesson cells (None: the plain look).
    void SetColouring(TCellColouring colouring);
    TCellColouring Colouring() const { return CellColours; }

    // The week of date shown "as changed" (view/ChangeMarks.h); 0: as planned.
    // The marks follow the document at every rebuild.
    void SetChangesDate(int date);
    int ChangesDate() const { return ChangedDate; }
    const TChangedWeek& ChangedWeek() const { return Changes; }

    // Cell painting runs only while default drawing is on.
    void SetDefaultDrawing(bool on);

    // Paints the grid as the viewport of `size` shows it at the current scroll
    // position (the paint event, and rendering into images); with `exposed`
    // only the cells that meet it.
    void PaintGrid(QPainter& p, const QSize& size, const QRect& exposed = QRect()) const;

signals:
    // Any mouse button pressed on the grid, after the current cell moved.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void DoubleClicked(QPoint pos);
    // The current cell moved to (col, row).
    void CurrentChanged(int col, int row);
    void ZoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Recomputes counts and sizes, keeping the statistics (a zoom).
    void Relayout();
    // Makes (c, r) the current cell; emits CurrentChanged when it moved.
    void MoveCurrent(int c, int r);
    TGridScroll Scroll() const;
    void UpdateScrollBars();
    int FixedWidth() const;
    int FixedHeight() const;
    void PaintDropMarks(QPainter& p) const;
    // The week shown as changed, or null.
    const TChangedWeek* ShownChanges() const { return Changes.Week() != 0 ? &Changes : nullptr; }
    void PaintOneCell(QPainter& p, const QPalette& pal, TPaintStats& stats, int c, int r, int cx,
                      int ry) const;

    TRaspisaniy& Doc;
    TGridLayout Grid;
    TGridFonts Fonts;
    mutable TGridTextCache TextCache;
    mutable TPaintStats Stats;
    mutable unsigned long long StatsZanVersion = 0;
    int LineWidth = 1;
    int CurCol = 1;
    int CurRow = 1;
    bool DrawCells = true;
    TCellColouring CellColours = TCellColouring::None;
    int ChangedDate = 0;
    TChangedWeek Changes;
    TDropMark Outline;
    std::vector<TDropMark> Tints;
    // The scroll position last painted, to move the pixels on a scroll.
    int ShownLeftCol = 1;
    int ShownTopRow = 1;
};
