/*
 * Drives the schedule window with synthetic mouse, key and drag events sent straight to its
 * widgets. SetUp makes the window and a builder that fills its document; Ready then sizes and
 * shows it, so that cells have visible places. RowOf turns a time into a row and At turns a cell
 * into a point, which the click and drag helpers send to the viewport. Popups and started drags
 * are read back from lists on the window, which RightClick and the two drag starters clear first.
 */
#include "MouseFixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

void MouseTest::SetUp() {
    UiTest::SetUp();
    Win.reset();
    auto d = std::make_unique<TScriptedDialogs>();
    // Dlg and M are taken before the moves, which leave d and w empty; M is valid only while Win
    // holds this window.
    Dlg = d.get();
    auto w = std::make_unique<TMouseWindow>(std::move(d));
    M = w.get();
    Win = std::move(w);
    Win->FirstActivate = false;
    Ras = &Win->R1();
    B.emplace(*Ras);
    B->LessonDefaults("", "", 1, "Л");
}

void MouseTest::Group(const std::string& name) {
    B->Group({.Name = name});
}

void MouseTest::Teacher(const std::string& kod, const std::string& fam, const std::string& preds) {
    B->Teacher(
        {.Kod = kod, .Fam = fam, .Imya = "Иван", .Otch = "Петрович", .Alias = kod, .Preds = preds});
}

void MouseTest::Room(const std::string& kod, const std::string& name) {
    B->Room({.Kod = kod, .Name = name, .Alias = kod});
}

void MouseTest::Subject(const std::string& gr, const std::string& kod, const std::string& name) {
    B->Subject({.Gr = gr, .Kod = kod, .Name = name, .Alias = kod, .Ned = 1});
}

TZanRec MouseTest::Lesson(const TLesson& l) {
    return B->Place(l);
}

TZanRec MouseTest::Stored(const TLesson& l) {
    const TZanRec key = B->Record(l);
    // A missing lesson is recorded as a failure but does not stop here: the call below then
    // returns an empty record.
    EXPECT_GE(Ras->FindZan(key), 1)
        << "no lesson " << U8(key.Gr) << " " << U8(key.Pred) << " " << l.Num;
    return B->Stored(key);
}

void MouseTest::BasicData(const std::string& preds1, const std::string& preds2) {
    Group("ИС-11");
    Group("ИС-12");
    Teacher("T1", "Иванов", preds1);
    Teacher("T2", "Петров", preds2);
    Room("101");
    Room("102");
}

void MouseTest::Ready() {
    Win->resize(1000, 900);
    Win->show();
    Win->setAll();
    QApplication::processEvents();
}

int MouseTest::RowOf(const TTimePos& pos) {
    // The search skips row 0; a time without a row gives a failure and -1.
    for (int r = 1; r < Grid().RowCount(); ++r)
        if (Grid().RowToTime(r) == pos)
            return r;
    ADD_FAILURE() << "no row for " << pos.Ned << "," << pos.Day << "," << pos.Hour;
    return -1;
}

// An offset that falls below the cell moves to its middle: with a height of 12, a y of 15 becomes
// 6, so the point still hits the row.
QPoint MouseTest::At(int c, int r, QPoint offset) {
    const QRect rect = Grid().CellRect(c, r);
    EXPECT_FALSE(rect.isEmpty()) << "cell " << c << "," << r << " not visible";
    // A day separator row is only 12 pixels high.
    if (offset.y() >= rect.height())
        offset.setY(rect.height() / 2);
    return rect.topLeft() + offset;
}

void MouseTest::Key(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&Grid(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&Grid(), &release);
}

void MouseTest::MakeCurrent(int col, int row) {
    Grid().SetCol(col);
    Grid().SetRow(row);
}

namespace {

void SendMouse(QWidget* target, QEvent::Type type, QPoint p, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(p), QPointF(target->mapToGlobal(p)), button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

} // namespace

void MouseTest::Press(QWidget* target, QPoint p, Qt::MouseButton button) {
    SendMouse(target, QEvent::MouseButtonPress, p, button, button);
}

// No button causes a move, yet the left one counts as held, as it does during a real drag.
void MouseTest::Move(QWidget* target, QPoint p) {
    SendMouse(target, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}

void MouseTest::Release(QWidget* target, QPoint p, Qt::MouseButton button) {
    SendMouse(target, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
}

QString MouseTest::RightClick(int c, int r, QPoint offset) {
    // Cleared first, so the last entry can only come from this click; an empty result means no
    // popup was recorded.
    M->Popups.clear();
    const QPoint p = At(c, r, offset);
    Press(Grid().viewport(), p, Qt::RightButton);
    Release(Grid().viewport(), p, Qt::RightButton);
    return M->Popups.isEmpty() ? QString() : M->Popups.back();
}

bool MouseTest::StartGridDrag(int c, int r) {
    M->Drags.clear();
    const QPoint p = At(c, r);
    Press(Grid().viewport(), p, Qt::LeftButton);
    // The pointer has to travel past the start distance; with a distance of 10 the move is 12
    // pixels.
    Move(Grid().viewport(), p + QPoint(QApplication::startDragDistance() + 2, 0));
    return M->Drags.size() == 1 && M->Drags[0] == TfRas::TDragFrom::Grid;
}

bool MouseTest::StartBufDrag() {
    M->Drags.clear();
    const QPoint p(10, 10);
    Press(Buf()->viewport(), p, Qt::LeftButton);
    Move(Buf()->viewport(), p + QPoint(0, QApplication::startDragDistance() + 2));
    return M->Drags.size() == 1 && M->Drags[0] == TfRas::TDragFrom::Buf;
}

// Plays the order of a real drag: enter, move, then drop. The drop is sent only when both earlier
// events were accepted, and the result tells that acceptance, not what the drop did. The payload
// in data outlives all three events.
bool MouseTest::DragEvents(QWidget* target, TfRas::TDragFrom from, QPoint p, bool drop) {
    std::unique_ptr<QMimeData> data(LessonDragData(from));
    QDragEnterEvent enter(p, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(p, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    const bool accepted = enter.isAccepted() && move.isAccepted();
    if (drop && accepted) {
        QDropEvent d(QPointF(p), Qt::MoveAction, data.get(), Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &d);
    }
    return accepted;
}

bool MouseTest::DragOverGrid(TfRas::TDragFrom from, int c, int r, bool drop) {
    return DragEvents(Grid().viewport(), from, At(c, r), drop);
}

bool MouseTest::DragOverBuf(TfRas::TDragFrom from, bool drop) {
    return DragEvents(Buf()->viewport(), from, QPoint(10, 10), drop);
}
