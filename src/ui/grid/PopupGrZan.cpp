// The lesson popup menu pmGrZan of the groups view: fixing, unplacing and
// marking the selected lesson, its room and its teacher. The room and
// teacher submenus are built each time the menu opens, every item showing
// whether its room or teacher is taken at that hour by another lesson.

#include "edit/Commands.h"
#include "engine/Occupancy.h"
#include "model/Cp1251.h"
#include "model/TextUtil.h"
#include "ui/main/Ras1.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <optional>

namespace {

// A caption shown as it is: an '&' is doubled so that no accelerator is made.
QString Caption(const std::string& cp1251) {
    return QString::fromStdString(U8(cp1251)).replace('&', "&&");
}

// The mark of a room or teacher busy at that hour: a small red clock.
QIcon BusyIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 20, 20), 1.5));
    p.setBrush(QColor(230, 60, 50));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::white, 1.6));
    p.drawLine(QPointF(8, 8), QPointF(8, 4));
    p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    return QIcon(pm);
}

void ClearMenu(QMenu* m) {
    for (QAction* a : m->actions())
        delete a;
    m->clear();
}

// Taken at the lesson's time by another lesson than the lesson itself.
bool RoomBusy(const TRaspisaniy& ras, const TZanRec& lesson, const TStr<10>& aud) {
    const int own = aud == lesson.Aud ? 1 : 0;
    return CellAudCount(ras, aud, lesson.Time, 1 + own) - own >= 1;
}

bool PrepBusy(const TRaspisaniy& ras, const TZanRec& lesson, const TStr<14>& kod) {
    const int own = kod == lesson.Prep ? 1 : 0;
    return CellPrepCount(ras, kod, lesson.Time, 1 + own) - own >= 1;
}

// The teacher lists the cell's subject: by its full name or by its key. The
// subject is the cell's, not the selected lesson's: on a later hour of a lesson that is
// an empty record, and the menu still offers the lesson's lists.
bool TeachesSubject(const TCellGr& c, const TPrepRec& p) {
    const std::string name = c.PredName.Str();
    return (!name.empty() && InTextList(p.Preds, name, ",")) ||
           (!c.Pred.Empty() && InTextList(p.Preds, c.Pred, ","));
}

// The window's current lesson follows the lesson a command changed.
void Follow(TSelection& sel, const std::optional<TZanRec>& changed) {
    if (changed)
        sel.Lesson = *changed;
}

} // namespace

// The check marks have already turned over when these commands run, so each
// is the opposite of the mark the menu showed.
void TfRas::FixLessonCommand() {
    Follow(Sel, Command::SetFixed(R1(), Sel.Lesson, Action("pmGrZan_Direct")->isChecked()));
}

void TfRas::ConductedLessonCommand() {
    Follow(Sel, Command::SetConducted(R1(), Sel.Lesson, Action("pmGrZan_History")->isChecked()));
}

void TfRas::UnplaceLessonCommand() {
    Follow(Sel, Command::Unplace(R1(), Sel.Lesson));
}

void TfRas::ClearLessonRoomCommand() {
    Follow(Sel, Command::ClearRoom(R1(), Sel.Lesson));
}

void TfRas::AssignLessonRoomCommand() {
    Follow(Sel, Command::AssignRoom(R1(), Sel.Lesson));
}

void TfRas::FillPopupGrZan() {
    const TRaspisaniy& ras = R1();
    const TCellGr c = GetCellGr(ras, Sel.Lesson.Gr, Sel.Lesson.Time);
    QMenu* pos = Menu("pmGrZan_DetAud_Pos");
    QMenu* all = Menu("pmGrZan_DetAud_All");
    QMenu* prepAll = Menu("pmGrZan_DetPrep_All");
    QMenu* prepPos = Menu("pmGrZan_DetPrep_Pos");
    for (QMenu* sub : {pos, all, prepAll, prepPos})
        ClearMenu(sub);

    // A room item stores its room in the selected lesson, a teacher item the teacher it
    // names (its key travels with the item, not its place in the list).
    auto roomItem = [this, &ras](QMenu* menu, const TStr<10>& kod) {
        QAction* a = menu->addAction(Caption(kod.Str()));
        a->setData(QString::fromStdString(U8(kod.Str())));
        if (RoomBusy(ras, Sel.Lesson, kod))
            a->setIcon(BusyIcon());
        const TStr<10> room = kod;
        connect(a, &QAction::triggered, this, [this, room] { SetAudZan(room); });
    };
    auto prepItem = [this, &ras](QMenu* menu, const TPrepRec& p) {
        QAction* a = menu->addAction(Caption(ras.PrepFIO(p.Kod)));
        a->setData(QString::fromStdString(U8(p.Kod.Str())));
        if (PrepBusy(ras, Sel.Lesson, p.Kod))
            a->setIcon(BusyIcon());
        const TStr<14> kod = p.Kod;
        connect(a, &QAction::triggered, this, [this, kod] { SetPrepZan(kod); });
    };

    const bool lesson = !c.Pred.Empty();
    if (lesson) {
        TPosAudRec key;
        key.Owner = c.Gr.View();
        key.Pred = c.Pred;
        key.Num = c.Num;
        for (const TStr<10>& kod : ras.PosAudList(key))
            roomItem(pos, kod);
        for (int a = 1; a <= ras.AudCount; ++a)
            roomItem(all, ras.Aud[static_cast<size_t>(a)].KodAud);
        for (int p = 1; p <= ras.PrepCount; ++p) {
            const TPrepRec& t = ras.Prep[static_cast<size_t>(p)];
            prepItem(prepAll, t);
            if (TeachesSubject(c, t))
                prepItem(prepPos, t);
        }
    }
    Action("pmGrZan_Direct")->setChecked(c.Fix[1]);
    Action("pmGrZan_History")->setChecked(c.History[1]);
    EnableCommands(TWhenSubject::Lesson);
}

void TfRas::SetAudZan(const TStr<10>& room) {
    RunCommand([&] { Follow(Sel, Command::SetRoom(R1(), Sel.Lesson, room)); }, true);
}

void TfRas::SetPrepZan(const TStr<14>& kod) {
    RunCommand([&] { Follow(Sel, Command::SetTeacher(R1(), Sel.Lesson, kod)); }, true);
}
