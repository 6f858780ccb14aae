// The popup menus of the grid: the lesson popup with its room and teacher
// submenus built on opening (contents, busy images, the item that assigns the
// teacher it names), its commands, and the group and teacher header popups.

#include "MouseFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

const std::string G1 = "ИС-11", G2 = "ИС-12";

// Separators are left out here but kept by Images below, where one would appear as an extra false.
// Where both lists have the same length, a position among the captions is also a valid index into
// actions().
QStringList Captions(QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions())
        if (!a->isSeparator())
            out << a->text();
    return out;
}

// Which items of a menu carry an image.
std::vector<bool> Images(QMenu* m) {
    std::vector<bool> out;
    for (QAction* a : m->actions())
        out.push_back(!a->icon().isNull());
    return out;
}

// The tests share one small timetable. A and Y stand at the same hour in different groups, which
// makes room 102 and teacher T2 busy from A's point of view, while L2 covers (1, 3) and (1, 4) and
// has no room. Changes are made through the window and read back with Stored, which still finds a
// lesson after its time, room or teacher has changed.
class MousePopup : public MouseTest {
protected:
    const TLesson A{G1, "МАТ", 1, 1, "T1", "101", T(1, 1)};
    const TLesson Y{G2, "ИНФ", 1, 1, "T2", "102", T(1, 1)};
    const TLesson L2{G1, "МАТ", 2, 1, "T1", "", T(1, 3), 2};

    void SetUp() override {
        MouseTest::SetUp();
        Group(G1);
        Group(G2);
        // For A's subject, T2 and T4 match by the full name and T3 by the lower-case key in its
        // list. T1 matches neither, although it holds the lesson, so the submenu of matching
        // teachers is expected without it.
        Teacher("T1", "Иванов", "Физика");
        Teacher("T2", "Петров", "Математика");
        Teacher("T3", "Сидоров", "Химия,мат");
        Teacher("T4", "Кузнецов", "Математика");
        Room("101");
        Room("102");
        Room("103");
        Subject(G1, "МАТ", "Математика");
        Subject(G2, "ИНФ", "Информатика");
        // The possible rooms are entered as 103, then 101, against the order of the room table, so
        // a submenu that lost the entered order would be noticed.
        for (const char* aud : {"103", "101"}) {
            TPosAudRec e;
            e.Owner = Cp(G1);
            e.Pred = Cp("МАТ");
            e.Num = 1;
            e.Aud = Cp(aud);
            Ras->AddPosAud(e);
        }
        Lesson(A);
        Lesson(Y);
        Lesson(L2);
        Ready();
    }

    // A right click on the cell, then the offered menu opened for real.
    QMenu* Open(int c, int r) {
        // RightClick gives the name of the menu offered for the cell. popup returns at once, where
        // exec would wait for a choice, and it still emits aboutToShow, on which contents can be
        // built. Hiding the menu leaves its actions in place, so the tests can read and trigger
        // them afterwards.
        const QString name = RightClick(c, r);
        QMenu* m = Win->Menu(name);
        EXPECT_NE(m, nullptr) << name.toStdString();
        m->popup(Win->mapToGlobal(QPoint(100, 100)));
        QApplication::processEvents();
        m->hide();
        return m;
    }
    QMenu* OpenLesson(const TTimePos& t, int c = 1) {
        QMenu* m = Open(c, RowOf(t));
        EXPECT_EQ(m->objectName(), "pmGrZan");
        return m;
    }
    QMenu* Sub(const char* name) { return Win->Menu(name); }
    // Expected captions come from PrepFIO instead of literals, so the tests check which teachers
    // are listed and not how a name is formatted.
    QString Fio(const char* kod) { return QString::fromStdString(U8(Ras->PrepFIO(Cp(kod)))); }
};

} // namespace

TEST_F(MousePopup, LessonPopupItems) {
    QMenu* m = OpenLesson(T(1, 1));
    EXPECT_EQ(Captions(m), QStringList({"Фиксировать занятие во времени",
                                        "Удалить занятие из расписания", "Место проведения занятия",
                                        "Преподаватель", "Отметка о проведении", "Буфер обмена"}));
    EXPECT_EQ(Captions(Sub("pmGrZan_DetAud")),
              QStringList({"Очистить", "Автоматически", "Возможные", "Все"}));
    EXPECT_EQ(Captions(Sub("pmGrZan_DetPrep")),
              QStringList({"Все преподаватели", "Преподающие данный предмет"}));
    EXPECT_EQ(Captions(Sub("pmBuf")),
              QStringList({"Копировать занятие в буфер", "Удалить занятие в буфер",
                           "Обменять занятие с буфером"}));
    for (const char* n : {"pmCopyZanToBuf", "pmCutZanToBuf", "pmChangBuf"})
        EXPECT_FALSE(Win->Action(n)->isEnabled()) << n;
    // Clearing the room is enabled because A has room 101; RoomItemsAndAutomaticRoom finds it
    // disabled once the room is gone.
    for (const char* n : {"pmGrZan_Direct", "pmGrZan_Del", "pmGrZan_DetPrep", "pmGrZan_DetAud",
                          "pmGrZan_History", "pmGrZan_DetAud_Clear"})
        EXPECT_TRUE(Win->Action(n)->isEnabled()) << n;
}

TEST_F(MousePopup, RoomSubmenusWithBusyImages) {
    OpenLesson(T(1, 1));
    // The possible rooms in their order; the own room shows no image when
    // only the lesson itself is in it.
    EXPECT_EQ(Captions(Sub("pmGrZan_DetAud_Pos")), QStringList({"103", "101"}));
    EXPECT_EQ(Images(Sub("pmGrZan_DetAud_Pos")), (std::vector<bool>{false, false}));
    // Room 102 is taken by the other group's lesson at that hour.
    EXPECT_EQ(Captions(Sub("pmGrZan_DetAud_All")), QStringList({"101", "102", "103"}));
    EXPECT_EQ(Images(Sub("pmGrZan_DetAud_All")), (std::vector<bool>{false, true, false}));

    // Another lesson in the room makes it busy, the own one included.
    Lesson({G2, "ИНФ", 2, 1, "T3", "101", T(1, 1)});
    // The fixture added the lesson, not a window command, so the window is refreshed by hand. G2
    // now also has a lesson in 101 at A's hour, which turns the second flag to true while 103
    // stays free.
    Win->setAll();
    OpenLesson(T(1, 1));
    EXPECT_EQ(Images(Sub("pmGrZan_DetAud_Pos")), (std::vector<bool>{false, true}));
}

TEST_F(MousePopup, TeacherSubmenusAndTheItemAssignsTheTeacherItNames) {
    OpenLesson(T(1, 1));
    EXPECT_EQ(Captions(Sub("pmGrZan_DetPrep_All")),
              QStringList({Fio("T1"), Fio("T2"), Fio("T3"), Fio("T4")}));
    // T2 is busy with Y at this hour. T1 shows no image, because its only lesson then is A itself.
    EXPECT_EQ(Images(Sub("pmGrZan_DetPrep_All")), (std::vector<bool>{false, true, false, false}));
    // By the subject's full name, or by its key in any case.
    EXPECT_EQ(Captions(Sub("pmGrZan_DetPrep_Pos")), QStringList({Fio("T2"), Fio("T3"), Fio("T4")}));
    EXPECT_EQ(Images(Sub("pmGrZan_DetPrep_Pos")), (std::vector<bool>{true, false, false}));

    // Index 2 is T4 in this submenu but T3 in the full list, so the result shows that an item is
    // tied to its own menu's list.
    Sub("pmGrZan_DetPrep_Pos")->actions()[2]->trigger();
    EXPECT_EQ(Stored(A).Prep, Cp("T4"));
    // The submenus were rebuilt for the next opening: T4's item no longer
    // counts the lesson as another one's.
    OpenLesson(T(1, 1));
    EXPECT_EQ(Images(Sub("pmGrZan_DetPrep_All")), (std::vector<bool>{false, true, false, false}));
}

TEST_F(MousePopup, RoomItemsAndAutomaticRoom) {
    OpenLesson(T(1, 1));
    // Room 102 carries the busy image, yet choosing it still assigns it: the image informs and
    // does not block.
    Sub("pmGrZan_DetAud_All")->actions()[1]->trigger();
    EXPECT_EQ(Stored(A).Aud, Cp("102"));
    OpenLesson(T(1, 1));
    // The automatic choice replaces the room the lesson already has. With A in 102 both 103 and
    // 101 are free, so 103 wins by its place in the possible list.
    Win->Action("pmGrZan_DetAud_Auto")->trigger();
    EXPECT_EQ(Stored(A).Aud, Cp("103")); // the first free possible room
    OpenLesson(T(1, 1));
    Win->Action("pmGrZan_DetAud_Clear")->trigger();
    EXPECT_TRUE(Stored(A).Aud.Empty());
    OpenLesson(T(1, 1));
    EXPECT_FALSE(Win->Action("pmGrZan_DetAud_Clear")->isEnabled());
}

TEST_F(MousePopup, FixAndConductedMarksToggleWithTheirCheckMarks) {
    for (const char* item : {"pmGrZan_Direct", "pmGrZan_History"}) {
        // The lesson is read afresh at each call, since a copy taken before the trigger would hold
        // the old mark. Each pass goes from off to on and back, so it leaves the lesson unmarked.
        auto flag = [&] {
            const TZanRec z = Stored(A);
            return std::string(item) == "pmGrZan_Direct" ? z.Fix : z.History;
        };
        OpenLesson(T(1, 1));
        EXPECT_FALSE(Win->Action(item)->isChecked()) << item;
        Win->Action(item)->trigger();
        EXPECT_TRUE(flag()) << item;
        OpenLesson(T(1, 1));
        EXPECT_TRUE(Win->Action(item)->isChecked()) << item;
        Win->Action(item)->trigger();
        EXPECT_FALSE(flag()) << item;
    }
}

TEST_F(MousePopup, RemoveFromTheTimetableAndRefresh) {
    // The name is set directly on the data, so finding it in the title afterwards shows that the
    // command refreshed the window.
    Ras->FileName = "/tmp/removed.rsp";
    OpenLesson(T(1, 1));
    Win->Action("pmGrZan_Del")->trigger();
    // Removal makes the time undefined but keeps the lesson, which Stored still finds.
    EXPECT_FALSE(Stored(A).Time.Defined());
    EXPECT_TRUE(Win->windowTitle().contains("/tmp/removed.rsp"));
}

TEST_F(MousePopup, EmptyCellAndLaterHourOfALesson) {
    // G1 has nothing at (1, 6). The submenus must be empty as well, not merely out of reach behind
    // disabled items.
    OpenLesson(T(1, 6));
    for (const char* n : {"pmGrZan_Direct", "pmGrZan_Del", "pmGrZan_DetPrep", "pmGrZan_DetAud",
                          "pmGrZan_History", "pmGrZan_DetAud_Clear"})
        EXPECT_FALSE(Win->Action(n)->isEnabled()) << n;
    for (const char* n :
         {"pmGrZan_DetAud_Pos", "pmGrZan_DetAud_All", "pmGrZan_DetPrep_All", "pmGrZan_DetPrep_Pos"})
        EXPECT_TRUE(Sub(n)->actions().isEmpty()) << n;

    // The second hour of a two-hour lesson offers the lesson's items, but the
    // commands act only on a lesson that starts at the clicked row.
    OpenLesson(T(1, 4));
    EXPECT_TRUE(Win->Action("pmGrZan_Del")->isEnabled());
    EXPECT_EQ(Captions(Sub("pmGrZan_DetAud_All")).size(), 3);
    Win->Action("pmGrZan_Del")->trigger();
    Sub("pmGrZan_DetAud_All")->actions()[0]->trigger();
    // L2 starts at (1, 3), not at the clicked (1, 4), so both triggers must leave it in place and
    // without a room, with A, Y and L2 all still present.
    EXPECT_EQ(Stored(L2).Time, T(1, 3));
    EXPECT_TRUE(Stored(L2).Aud.Empty());
    EXPECT_EQ(Ras->ZanCount(), 3);
}

TEST_F(MousePopup, GroupHeaderPopup) {
    QMenu* m = Open(1, 0);
    EXPECT_EQ(m->objectName(), "pmGr0");
    EXPECT_EQ(Captions(m),
              QStringList({"Добавить группу", "Удалить группу", "Редактировать  учебный план",
                           "Оптимизировать расписание группы", "Определить аудитории",
                           "Очистить расписание группы", "Печать расписания группы",
                           "Экспорт расписания группы в Excel..."}));
    // The group and curriculum editors, printing and the export are wired.
    EXPECT_TRUE(Win->Action("pmGr0_AddGr")->isEnabled());
    EXPECT_TRUE(Win->Action("pmGr0_Print")->isEnabled());
    EXPECT_TRUE(Win->Action("pmGr0_Export")->isEnabled());
    EXPECT_TRUE(Win->Action("pmGr0_UP")->isEnabled());

    std::string editedGroup;
    // The hook records the group it is given instead of opening an editor. Column 1 was opened
    // before, so getting G2 shows that the latest click decides the group.
    Win->SetUpEditor = [&](const std::string& gr) { editedGroup = U8(gr); };
    Open(2, 0);
    ASSERT_TRUE(Win->Action("pmGr0_UP")->isEnabled());
    Win->Action("pmGr0_UP")->trigger();
    EXPECT_EQ(editedGroup, G2);
}

TEST_F(MousePopup, AddingAGroupNeedsRoomInTheList) {
    int opened = 0;
    Win->WireCommand({"pmGr0_AddGr"}, [&] { ++opened; });
    Open(1, 0);
    ASSERT_TRUE(Win->Action("pmGr0_AddGr")->isEnabled());
    Win->Action("pmGr0_AddGr")->trigger();
    EXPECT_EQ(opened, 1);
    // GrCount starts at 2 and supplies the number in each name, giving Г-2, Г-3 and so on without
    // duplicates until MaxGr is reached.
    while (Ras->GrCount < MaxGr)
        Group("Г-" + std::to_string(Ras->GrCount));
    Win->setAll();
    Open(1, 0);
    EXPECT_FALSE(Win->Action("pmGr0_AddGr")->isEnabled());
    // Qt ignores trigger on a disabled action, so the counter must stay at 1.
    Win->Action("pmGr0_AddGr")->trigger();
    EXPECT_EQ(opened, 1);
}

TEST_F(MousePopup, GroupHeaderCommands) {
    Open(1, 0);
    // Clearing comes first because it gives the optimization below two lessons without a time to
    // place.
    Win->Action("pmGr0_ClearRas")->trigger();
    EXPECT_FALSE(Stored(A).Time.Defined());
    EXPECT_FALSE(Stored(L2).Time.Defined());
    EXPECT_EQ(Stored(Y).Time, T(1, 1)); // another group's lesson stays

    Open(1, 0);
    Win->Action("pmGr0_Optim")->trigger();
    EXPECT_TRUE(Stored(A).Time.Defined());
    EXPECT_TRUE(Stored(L2).Time.Defined());

    // z is a copy, so the emptied room has to be written back with SetZan. Without this step the
    // check could pass on a room the lesson already had.
    TZanRec z = Stored(A);
    z.Aud.Clear();
    Ras->SetZan(z);
    Open(1, 0);
    Win->Action("pmGr0_Aud")->trigger();
    EXPECT_FALSE(Stored(A).Aud.Empty());
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("\n").toStdString();
}

TEST_F(MousePopup, DeletingAGroupAsksFirst) {
    Open(1, 0);
    Win->Action("pmGr0_DelGr")->trigger(); // no answer: cancelled
    EXPECT_EQ(Ras->GrCount, 2);
    EXPECT_EQ(Dlg->Errors, QStringList({"Удаление группы из расписания отменено"}));
    Dlg->OkCancel.push_back(true);
    Open(1, 0);
    Win->Action("pmGr0_DelGr")->trigger();
    // Group indices start at 1 and close up after a deletion, so G2 moves from 2 to 1. The grid
    // has a heading column and one per group, here 1 + 1 = 2.
    EXPECT_EQ(Ras->GrCount, 1);
    EXPECT_EQ(Ras->Gr[1].Name, Cp(G2));
    EXPECT_EQ(Grid().ColCount(), 2);
}

TEST_F(MousePopup, TeacherPopup) {
    // View mode 1 puts the teachers in the columns, so the header of column 2 belongs to T2.
    Ras->SetViewMode(1);
    Win->setAll();
    QMenu* m = Open(2, 0);
    EXPECT_EQ(m->objectName(), "pmPrep0");
    EXPECT_EQ(Captions(m),
              QStringList({"Добавить преподавателя", "Удалить преподавателя",
                           "Редактировать преподавателя", "Печать расписания преподавателя",
                           "Экспорт расписания преподавателя в Excel..."}));
    // The teacher items open the teacher dialog; printing and the export are wired.
    for (const char* n : {"pmPrep0_AddPrep", "pmPrep0_"})
        EXPECT_TRUE(Win->Action(n)->isEnabled()) << n;
    EXPECT_TRUE(Win->Action("pmPrep0_Print")->isEnabled());
    EXPECT_TRUE(Win->Action("pmPrep0_Export")->isEnabled());
    // No answer is queued, unlike for a group, and the teacher is still removed. FindPrep gives a
    // negative index for a missing key, Y remains with an empty teacher, and the grid has 1 + 3 =
    // 4 columns.
    Win->Action("pmPrep0_DelPrep")->trigger();
    EXPECT_EQ(Ras->PrepCount, 3);
    EXPECT_LT(Ras->FindPrep(Cp("T2")), 0);
    EXPECT_TRUE(Stored(Y).Prep.Empty());
    EXPECT_EQ(Grid().ColCount(), 4);
}

TEST_F(MousePopup, DoubleClickRefreshesTheInformationPanel) {
    Press(Grid().viewport(), At(2, RowOf(T(1, 1))), Qt::LeftButton);
    // A press alone leaves the panel as the last refresh made it.
    EXPECT_EQ(Label("lGroup"), QString::fromStdString(G1));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(At(2, RowOf(T(1, 1)))),
                    QPointF(Grid().viewport()->mapToGlobal(At(2, RowOf(T(1, 1))))), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the label can be read on the next line.
    QApplication::sendEvent(Grid().viewport(), &dbl);
    EXPECT_EQ(Label("lGroup"), QString::fromStdString(G2));
}
