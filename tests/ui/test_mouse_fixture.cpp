/*
 * Sets up a window with scripted dialogs for the mouse tests, fills its timetable with small
 * records, and plays mouse and drag events on its widgets. Records must be added and Ready called
 * before a cell is aimed at, because At needs a visible rectangle. The click and drag-start
 * helpers empty the lists kept by M before sending, so their results describe just the events they
 * sent.
 */
#include "test_mouse_fixture.h"

#include "support/LessonKey.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>

// Win owns the window, which takes over the dialogs, so Dlg, M and Ras are plain pointers that
// hold only while Win keeps this window. Dlg and M are taken before the moves that empty d and w.
void MouseTest::SetUp() {
    UiTest::SetUp();
    Win.reset();
    auto d = std::make_unique<TScriptedDialogs>();
    Dlg = d.get();
    auto w = std::make_unique<TMouseWindow>(std::move(d));
    M = w.get();
    Win = std::move(w);
    Win->FirstActivate = false;
    Ras = &Win->R1();
}

// Records count from 1: the counter is raised first and then used as the index, so from a count of
// 0 the first group goes to Gr[1]. Assigning a blank record clears whatever the slot held.
void MouseTest::Group(const std::string& name) {
    TGrRec& g = Ras->Gr[static_cast<size_t>(++Ras->GrCount)];
    g = TGrRec{};
    g.Name = Cp(name);
}

void MouseTest::Teacher(const std::string& kod, const std::string& fam, const std::string& preds) {
    TPrepRec& p = Ras->Prep[static_cast<size_t>(++Ras->PrepCount)];
    p = TPrepRec{};
    p.Kod = Cp(kod);
    p.Fam = Cp(fam);
    p.Imya = Cp("Иван");
    p.Otch = Cp("Петрович");
    p.Alias = Cp(kod);
    p.Preds = Cp(preds);
}

void MouseTest::Room(const std::string& kod, const std::string& name) {
    TAudRec& a = Ras->Aud[static_cast<size_t>(++Ras->AudCount)];
    a = TAudRec{};
    a.KodAud = Cp(kod);
    a.Alias = Cp(kod);
    a.Name = Cp(name);
}

void MouseTest::Subject(const std::string& gr, const std::string& kod, const std::string& name) {
    TPredRec& p = Ras->Pred[static_cast<size_t>(++Ras->PredCount)];
    p = TPredRec{};
    p.Gr = Cp(gr);
    p.Kod = Cp(kod);
    p.Alias = Cp(kod);
    p.Name = Cp(name);
    p.Ned = 1;
}

TZanRec MouseTest::Lesson(const TLesson& l) {
    TZanRec z = LessonKey(l.Gr, l.Pred, l.Num, l.Pg);
    z.Hours = l.Hours;
    z.TZ = Cp("Л");
    z.Prep = Cp(l.Prep);
    z.Aud = Cp(l.Aud);
    z.Potok = Cp(l.Potok);
    z.Time = l.Time;
    Ras->SetZan(z);
    return z;
}

// The key has no time in it, so a lesson is still found after it was moved or unplaced. The result
// is a copy; a change to it needs SetZan.
TZanRec MouseTest::Stored(const TLesson& l) {
    const int k = Ras->FindZan(LessonKey(l.Gr, l.Pred, l.Num, l.Pg));
    EXPECT_GE(k, 1) << "no lesson " << l.Gr << " " << l.Pred << " " << l.Num;
    return k >= 1 ? Ras->Zan[k] : TZanRec{};
}

void MouseTest::Ready() {
    Win->resize(1000, 900);
    Win->show();
    Win->setAll();
    QApplication::processEvents();
}

int MouseTest::RowOf(const TTimePos& pos) {
    // Row 0 is the header, so the search starts at 1.
    for (int r = 1; r < Grid().RowCount(); ++r)
        if (Grid().RowToTime(r) == pos)
            return r;
    ADD_FAILURE() << "no row for " << pos.Ned << "," << pos.Day << "," << pos.Hour;
    return -1;
}

QPoint MouseTest::At(int c, int r, QPoint offset) {
    const QRect rect = Grid().CellRect(c, r);
    EXPECT_FALSE(rect.isEmpty()) << "cell " << c << "," << r << " not visible";
    // A day separator row is only 12 pixels high.
    if (offset.y() >= rect.height())
        offset.setY(rect.height() / 2);
    // An offset y of 20 in a 12 pixel row becomes 6; x is used as given.
    return rect.topLeft() + offset;
}

namespace {

// Qt separates the button that caused an event from the buttons held after it: a press names its
// button in both, a move has no causing button, and a release leaves none held.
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

// The left button is reported as held even after a right press or a release, so refusing a drag
// then depends on what the earlier events left behind.
void MouseTest::Move(QWidget* target, QPoint p) {
    SendMouse(target, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}

void MouseTest::Release(QWidget* target, QPoint p, Qt::MouseButton button) {
    SendMouse(target, QEvent::MouseButtonRelease, p, button, Qt::NoButton);
}

QString MouseTest::RightClick(int c, int r, QPoint offset) {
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
    // Two pixels beyond the platform's threshold, so the move counts as a drag and not as a shaky
    // click.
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

// The drop is sent only if both the enter and the move were accepted. The result tells of that
// acceptance, not of the drop's effect: a drop may be let in and still change nothing.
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
