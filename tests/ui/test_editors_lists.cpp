// The groups list and the new-group dialog, the streams list and the stream
// editor, and the main window's commands that open them.

#include "EditorsFixture.h"
#include "ui/editors/EditPotok.h"
#include "ui/editors/InputNewGr.h"
#include "ui/editors/SetGroups.h"
#include "ui/editors/SetPotok.h"
#include "ui/editors/SetUp.h"
#include "ui/widgets/TwoListChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Exercises the group and stream dialogs on a schedule of three groups, both by working the
// dialogs directly and by triggering the window's commands. Answers to questions and prompts are
// queued in Dlg beforehand, and Next queues a handler that acts inside a dialog opened by another
// one, so both must be set before the click or trigger that needs them. Results are read back from
// the widgets, from the shared schedule Ras and from the messages Dlg recorded.
class Lists : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Group("ИС-11", "Информатика");
        // This specialty differs from the one above by the case of its first letter, which lets
        // the new-group dialog show that it merges such names.
        Group("ИС-12", "информатика");
        Group("ЭК-21", "Экономика");
        TeachersAndRooms();
        Subject("ИС-11", "МАТ", "Математика", 2);
        // One lesson is placed and the other is not, so a copied curriculum can be checked for
        // both the number of lessons and the kept time.
        Lesson({.Num = 1, .Prep = "П1", .Aud = "101", .Time = {1, 1, 1}});
        Lesson({.Num = 2, .Prep = "П1"});
    }
    static QStringList Items(const QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    static QStringList Items(const QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
};

} // namespace

// ---- groups ------------------------------------------------------------------------

TEST_F(Lists, GroupsListShowsTheCurriculumSummaries) {
    TfSetGroups d(*Ras, *Dlg, Win.get());
    EXPECT_EQ(d.windowTitle(), "ТАВРИЛО - Расписание - Редактирование списка групп");
    EXPECT_EQ(d.lAllGr->text(), "Всего учебных групп: 3");
    ASSERT_EQ(Rows(d, "sgGrRas"), 3);
    EXPECT_EQ(Cell(d, "sgGrRas", 1, 0), "ИС-11");
    EXPECT_EQ(Cell(d, "sgGrRas", 1, 1), "1");
    EXPECT_EQ(Cell(d, "sgGrRas", 1, 2), "4");
    EXPECT_EQ(Cell(d, "sgGrRas", 1, 4), "Информатика");
    EXPECT_TRUE(d.sbNew->isEnabled());
    EXPECT_TRUE(d.sbEdit->isEnabled());
    EXPECT_FALSE(d.sbImport->isEnabled());
}

TEST_F(Lists, GroupsListEnablingAtTheEdges) {
    // Building each name from the current count keeps the names distinct, from Г-3 on, while the
    // schedule fills up to MaxGr. A full schedule shuts both ways of adding a group.
    while (Ras->GrCount < MaxGr)
        Group("Г-" + std::to_string(Ras->GrCount));
    {
        TfSetGroups d(*Ras, *Dlg, Win.get());
        EXPECT_FALSE(d.sbNew->isEnabled());
        EXPECT_FALSE(d.sbImport->isEnabled());
    }
    // Setting the count to 0 empties the list at once, without the deletion questions. A new
    // dialog is built afterwards to start from the empty state.
    Ras->GrCount = 0;
    TfSetGroups d(*Ras, *Dlg, Win.get());
    EXPECT_EQ(Rows(d, "sgGrRas"), 0);
    EXPECT_TRUE(d.sbNew->isEnabled());
    for (const char* n : {"sbEdit", "sbDel", "sbClear"})
        EXPECT_FALSE(d.findChild<QPushButton*>(n)->isEnabled()) << n;
}

TEST_F(Lists, CurriculumOfTheSelectedGroupOrOfTheFirst) {
    TfSetGroups d(*Ras, *Dlg, Win.get());
    std::vector<std::string> opened;
    // Two handlers are queued because the curriculum editor opens twice, once by the button and
    // once by the double click.
    for (int i = 0; i < 2; ++i)
        Next<TfSetUp>([&](TfSetUp& e) { opened.push_back(U8(e.Group())); });
    // Without a current row the button falls back to the first group, ИС-11.
    d.sgGrRas->setCurrentIndex({});
    Click(d, "sbEdit");
    // SelectItem counts rows from 1 and the model from 0, so 3 and index(2, 0) are the same row,
    // ЭК-21.
    d.sgGrRas->SelectItem(3);
    emit d.sgGrRas->doubleClicked(d.sgGrRas->model()->index(2, 0));
    EXPECT_EQ(opened, (std::vector<std::string>{"ИС-11", "ЭК-21"}));
    EXPECT_EQ(Dlg->Executed, QStringList({"fSetUp", "fSetUp"}));
    EXPECT_TRUE(Win->Selection().Lesson.Gr.Empty()) << "the window's selection is not the way in";
}

TEST_F(Lists, DeleteAndClearAskForEachGroup) {
    TfSetGroups d(*Ras, *Dlg, Win.get());
    d.sgGrRas->SelectItem(2);
    // OkCancel is the queue of answers for the questions to come; this one confirms the deletion
    // of ИС-12, leaving ИС-11 and ЭК-21.
    Dlg->OkCancel = {true};
    Click(d, "sbDel");
    EXPECT_EQ(Ras->GrCount, 2);
    EXPECT_EQ(Rows(d, "sgGrRas"), 2);
    // The clearing question cancelled: nothing happens.
    Dlg->Questions.clear();
    Dlg->OkCancel = {false};
    Click(d, "sbClear");
    EXPECT_EQ(Dlg->Questions,
              QStringList{"Своим резким движением Вы удаляете прямо всех и всюду? Круто!"});
    EXPECT_EQ(Ras->GrCount, 2);
    // Confirmed, then the last group's deletion confirmed and the next one's
    // cancelled: the clearing stops with the last group gone.
    Dlg->OkCancel = {true, true, false};
    Click(d, "sbClear");
    EXPECT_EQ(Ras->GrCount, 1);
    EXPECT_EQ(T8(Ras->Gr[1].Name), "ИС-11");
    // The message list is not cleared in this test, so a size of 1 also means that the clearing
    // cancelled at its first question reported no error.
    EXPECT_EQ(Dlg->Errors.size(), 1);
    EXPECT_EQ(Rows(d, "sgGrRas"), 1);
}

TEST_F(Lists, NewGroupDialogFillsItsLists) {
    TfInputNewGr d(*Ras, *Dlg, Win.get());
    EXPECT_EQ(d.windowTitle(), "ТАВРИЛО - Расписание - Создание новой группы");
    EXPECT_EQ(d.eGr->text(), "Новая");
    EXPECT_EQ(d.eGr->maxLength(), 7);
    EXPECT_EQ(d.cbSuz->currentText(), "Новая");
    // The two spellings of the specialty collapse into one entry, the first one stored, while the
    // source list below keeps each group with its own spelling.
    EXPECT_EQ(Items(d.cbSuz), QStringList({"Информатика", "Экономика"}));
    EXPECT_EQ(Items(d.cbUp),
              QStringList({"ИС-11 (Информатика)", "ИС-12 (информатика)", "ЭК-21 (Экономика)"}));
    EXPECT_FALSE(d.cbYes->isChecked());
    EXPECT_FALSE(d.cbUp->isEnabled());
    EXPECT_FALSE(d.lUp->isEnabled());
    d.cbYes->click();
    EXPECT_TRUE(d.cbUp->isEnabled());
    EXPECT_TRUE(d.lUp->isEnabled());
}

TEST_F(Lists, NewGroupWithAndWithoutInheritance) {
    struct TCase {
        const char* Name;
        bool Tick;
        int Source; // index in the source list, -1 none
        int Lessons;
    };
    // Copying needs both the tick and a source: ИС-13 has a source without the tick, ИС-14 the
    // tick without a source, and both end with 0 lessons. ИС-15 has both and gets the 2 lessons of
    // ИС-11, which stays at index 0 because the groups added earlier sort after it.
    for (const TCase& c :
         {TCase{"ИС-13", false, 0, 0}, TCase{"ИС-14", true, -1, 0}, TCase{"ИС-15", true, 0, 2}}) {
        SCOPED_TRACE(c.Name);
        TfInputNewGr d(*Ras, *Dlg, Win.get());
        d.eGr->setText(c.Name);
        d.cbSuz->setEditText("Программирование");
        d.cbYes->setChecked(c.Tick);
        d.cbUp->setCurrentIndex(c.Source);
        Click(d, "sbOk");
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // Groups are numbered from 1, so a result below 1 means the group was not added, and
        // indexing Gr with it must be avoided.
        const int g = Ras->FindGr(Cp(c.Name));
        ASSERT_GE(g, 1);
        EXPECT_EQ(T8(Ras->Gr[g].SuzName), "Программирование");
        // The code is turned into a QString before the cut, so that left(3) counts letters; in
        // UTF-8 each of these Cyrillic letters takes two bytes.
        EXPECT_EQ(QString::fromStdString(T8(Ras->Gr[g].SuzKod)).left(3), "Про");
        EXPECT_EQ(Ras->GrUpSum(Cp(c.Name)).KolZan, c.Lessons);
    }
    // The copy keeps the placement.
    EXPECT_EQ(Stored("ИС-15", "МАТ", 1, 1).Time, (TTimePos{1, 1, 1}));
    // The busy state is counted, and a depth of 0 shows that every start in the loop was matched
    // by an end.
    EXPECT_EQ(Win->BusyDepth(), 0);
}

TEST_F(Lists, ADuplicateGroupClosesTheDialogWithTheMessage) {
    TfInputNewGr d(*Ras, *Dlg, Win.get());
    d.eGr->setText("ИС-11");
    Click(d, "sbOk");
    EXPECT_EQ(d.result(), QDialog::Accepted) << "the dialog closes";
    EXPECT_EQ(Dlg->Errors, QStringList{"Группа ИС-11 уже есть в списке"});
    EXPECT_EQ(Ras->GrCount, 3);
    // The refused addition must release the busy state just as a successful one does, or the
    // window would stay busy after the message.
    EXPECT_EQ(Win->BusyDepth(), 0);
}

TEST_F(Lists, AnEmptyGroupNameAddsNothing) {
    TfInputNewGr d(*Ras, *Dlg, Win.get());
    // An empty name is dropped silently: the dialog closes as accepted, with no new group and no
    // message.
    d.eGr->clear();
    Click(d, "sbOk");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Ras->GrCount, 3);
    EXPECT_TRUE(Dlg->Errors.isEmpty());
}

// ---- streams ---------------------------------------------------------------------

TEST_F(Lists, NewStreamNames) {
    struct TCase {
        QString Answer; // null: the box cancelled
        std::string Stored, Alias;
        QString Error;
    };
    // The answers split into three outcomes. A cancelled box and the text "New" add nothing and
    // say nothing; a single letter and a string of blanks get this refusal; other names are
    // trimmed and stored.
    const QString refusal = "Не буду создавать поток для человека, не могущего придумать название";
    const TCase cases[] = {
        {QString(), "", "", ""},
        {"New", "", "", ""},
        {"N", "", "", refusal},
        {"    ", "", "", refusal},
        {"  ПОТ-1 ", "ПОТ-1", "ПОТ-1", ""},
        {"Поток-ИС-1234", "Поток-ИС-1", "Поток", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Answer.toStdString());
        // The streams and the recorded messages outlive one pass of the loop, so they are reset
        // here to let each case count from zero.
        Ras->PotokCount = 0;
        Dlg->Errors.clear();
        Dlg->Prompts.clear();
        TfSetPotoks d(*Ras, *Dlg, Win.get());
        Dlg->Inputs = {c.Answer};
        Click(d, "sbNew");
        EXPECT_EQ(Dlg->Prompts, QStringList{"Создание нового учебного потока|Введите название "
                                            "потока (до 10 символов)"});
        EXPECT_EQ(Dlg->Errors, c.Error.isEmpty() ? QStringList() : QStringList{c.Error});
        if (c.Stored.empty()) {
            EXPECT_EQ(Ras->PotokCount, 0);
            continue;
        }
        ASSERT_EQ(Ras->PotokCount, 1);
        // The name is cut to 10 characters and the alias to 5: "Поток-ИС-1234" is stored as
        // "Поток-ИС-1" with the alias "Поток", whereas "ПОТ-1" fits both limits whole.
        EXPECT_EQ(T8(Ras->Potok[1].Name), c.Stored);
        EXPECT_EQ(T8(Ras->Potok[1].Alias), c.Alias);
        EXPECT_EQ(d.LZagl->text(), "Всего потоков в расписании: 1");
        EXPECT_EQ(Cell(d, "sgPot", 1, 0), QString::fromStdString(c.Stored));
    }
}

TEST_F(Lists, StreamsListRowsAndItsButtons) {
    {
        TfSetPotoks d(*Ras, *Dlg, Win.get());
        EXPECT_EQ(d.windowTitle(), "Редактирование учебных потоков");
        EXPECT_FALSE(d.sgPot->isEnabled());
        EXPECT_FALSE(d.sbEdit->isEnabled());
        EXPECT_FALSE(d.sbClear->isEnabled());
    }
    Stream("ПОТ-1", "П2");
    Stream("ПОТ-2");
    // Rooms of a stream live in the same table as those of lessons, with the stream's name as the
    // owner. They are added as 102, then 101, and the cell keeps that order with a comma after
    // each room.
    Ras->AddPosAud({Cp("ПОТ-1"), "", 0, Cp("102")});
    Ras->AddPosAud({Cp("ПОТ-1"), "", 0, Cp("101")});
    TfSetPotoks d(*Ras, *Dlg, Win.get());
    ASSERT_EQ(Rows(d, "sgPot"), 2);
    EXPECT_EQ(Cell(d, "sgPot", 1, 2), QString::fromStdString(U8(Ras->PrepFIO(Cp("П2")))));
    EXPECT_EQ(Cell(d, "sgPot", 1, 3), "102,101,");
    d.sgPot->SelectItem(2);
    EXPECT_TRUE(d.sbDel->isEnabled());
    Dlg->OkCancel = {true};
    Click(d, "sbDel");
    EXPECT_EQ(Ras->PotokCount, 1);
    EXPECT_EQ(T8(Ras->Potok[1].Name), "ПОТ-1");
    // "Свойства" on the selected row; double click the same.
    d.sgPot->SelectItem(1);
    int editorOf = 0;
    // The list tells the editor which stream to open through Ras->CurPotok, so the handler reads
    // it while the editor is open.
    Next<TfEditPotok>([&](TfEditPotok&) { editorOf = Ras->CurPotok; });
    Click(d, "sbEdit");
    EXPECT_EQ(editorOf, 1);
    // "Очистить" asks once; a Cancel keeps the streams.
    Dlg->OkCancel = {false};
    Click(d, "sbClear");
    EXPECT_EQ(Ras->PotokCount, 1);
    EXPECT_EQ(Dlg->Errors.size(), 1);
}

TEST_F(Lists, StreamEditorShowsGroupsTeacherAndRooms) {
    Stream("ПОТ-1", "П2");
    Stream("ПОТ-2");
    // Group ИС-12 has two lessons in the stream yet is named once, and it stands before ИС-11
    // because its lesson was added first; the groups are not sorted by name.
    Lesson({.Gr = "ИС-12", .Num = 3, .Potok = "ПОТ-1"});
    Lesson({.Num = 3, .Potok = "ПОТ-1"});
    Lesson({.Gr = "ИС-12", .Num = 4, .Potok = "ПОТ-1"});
    Ras->AddPosAud({Cp("ПОТ-1"), "", 0, Cp("103")});
    // The editor takes its stream from CurPotok, counted from 1, so it must be set before the
    // dialog is built.
    Ras->CurPotok = 1;
    {
        TfEditPotok d(*Ras, *Dlg, Win.get());
        EXPECT_EQ(d.windowTitle(), "Редактирование свойств потока");
        EXPECT_EQ(d.lbName->text(), "ПОТ-1");
        EXPECT_EQ(d.meAlias->text(), "ПОТ-1");
        EXPECT_EQ(d.stGrPot->text(), "ИС-12, ИС-11, ");
        EXPECT_EQ(d.cbFamily->currentIndex(), 1);
        EXPECT_EQ(d.lbKat->text(), "Категория: Бк");
        EXPECT_EQ(d.lbIO->text(), "Иван Петрович");
        EXPECT_EQ(Items(d.Rooms->SrcList), QStringList{"103"});
        EXPECT_EQ(Items(d.Rooms->DstList), QStringList({"101", "102"}));
        // Index -1 means no teacher chosen, and both labels must drop the details of the previous
        // one at once.
        d.cbFamily->setCurrentIndex(-1);
        EXPECT_EQ(d.lbKat->text(), "?");
        EXPECT_EQ(d.lbIO->text(), "Преподаватель потока не назначен");
    }
    Ras->CurPotok = 2;
    TfEditPotok d(*Ras, *Dlg, Win.get());
    EXPECT_EQ(d.stGrPot->text(), "Группы в поток пока не включены");
    EXPECT_EQ(d.lbIO->text(), "Преподаватель потока не назначен");
    // With no rooms in the stream there is nothing to move up, but all the rooms can still be
    // brought in.
    EXPECT_FALSE(d.Rooms->sbUp->isEnabled());
    EXPECT_TRUE(d.Rooms->ExAllBtn->isEnabled());
}

TEST_F(Lists, StreamEditorOkStoresTheRecordTeacherAndRooms) {
    Stream("ПОТ-1");
    Lesson({.Num = 3, .Potok = "ПОТ-1"});
    for (const char* r : {"101", "102", "103"})
        Ras->AddPosAud({Cp("ПОТ-1"), "", 0, Cp(r)});
    // Collects the rooms owned by ПОТ-1 in the order of the stored table, so a changed order of
    // entries would show as well as a missing room.
    auto rooms = [&] {
        std::vector<std::string> out;
        for (int e = 1; e <= Ras->PosAudCount; ++e)
            if (Ras->PosAud[e].Owner == Cp("ПОТ-1"))
                out.push_back(T8(Ras->PosAud[e].Aud));
        return out;
    };
    Ras->CurPotok = 1;
    {
        // Reordering alone changes no stored entry.
        TfEditPotok d(*Ras, *Dlg, Win.get());
        // ClearAndSelect leaves a single row selected, so the button moves 103 alone: 101, 102,
        // 103 becomes 101, 103, 102 in the list while the stored entries keep their order. The
        // lesson editor, by contrast, returns the order of its list.
        d.Rooms->SrcList->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
        Click(d, "sbUp");
        ASSERT_EQ(Items(d.Rooms->SrcList), QStringList({"101", "103", "102"}));
        Click(d, "sbOk");
        EXPECT_EQ(rooms(), (std::vector<std::string>{"101", "102", "103"}));
    }
    {
        TfEditPotok d(*Ras, *Dlg, Win.get());
        d.meAlias->setText("ПТ");
        d.cbFamily->setCurrentIndex(0); // Иванов
        // The list goes from 101, 102, 103 to 102, 103 and then to 102, 103, 101, which makes row
        // 1 the room 103. After OK that entry alone is gone; 101 left and came back before OK, so
        // its entry keeps its old place ahead of 102.
        d.Rooms->SrcList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        Click(d, "IncludeBtn"); // 101 leaves
        d.Rooms->DstList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        Click(d, "ExcludeBtn"); // 101 comes back, at the end
        d.Rooms->SrcList->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
        Click(d, "IncludeBtn"); // 103 leaves
        Click(d, "sbOk");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(T8(Ras->Potok[1].Alias), "ПТ");
    EXPECT_EQ(T8(Ras->Potok[1].Prep), "П1");
    EXPECT_EQ(rooms(), (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(T8(Stored("ИС-11", "МАТ", 3, 1).Prep), "П1") << "the teacher reaches the lessons";
}

// ---- the main window's commands ------------------------------------------------------

TEST_F(Lists, WindowCommandsOpenTheEditors) {
    struct TCase {
        const char* Action;
        QString Dialog;
    };
    // The main menu, the button and the popup menu must lead to the same list dialog, hence three
    // names for groups and three for streams.
    for (const TCase& c :
         {TCase{"mSetGroups", "fSetGroups"}, TCase{"btSetGroups", "fSetGroups"},
          TCase{"pmBeginData_Gr", "fSetGroups"}, TCase{"mSetPotoks", "fSetPotoks"},
          TCase{"btSetPotoks", "fSetPotoks"}, TCase{"pmBeginData_Potok", "fSetPotoks"},
          TCase{"pmGr0_AddGr", "fInputNewGr"}, TCase{"pmGr0_UP", "fSetUp"}}) {
        SCOPED_TRACE(c.Action);
        // Emptying the record before each command makes the comparison below prove that one
        // trigger opened exactly one dialog.
        Dlg->Executed.clear();
        Win->Selection().SelectGroup(Cp("ИС-12"));
        ASSERT_TRUE(A(c.Action)->isEnabled());
        A(c.Action)->trigger();
        EXPECT_EQ(Dlg->Executed, QStringList{c.Dialog});
    }
}

TEST_F(Lists, CurriculumSubmenuOpensTheEditorOfTheGroupNamed) {
    // The menu is not popped up here, so its signal is emitted by hand before the submenu is read.
    // The submenu then has one action per group, including ЭК-21, which has no subjects yet.
    emit Win->Menu("mBeginData")->aboutToShow();
    QMenu* up = Win->Menu("mSetUP");
    ASSERT_EQ(up->actions().size(), 3);
    ASSERT_TRUE(up->actions()[2]->isEnabled());
    // The grid has another group selected; the editor is given its group
    // without touching the window's selection.
    Win->Selection().SelectGroup(Cp("ЭК-21"));
    std::string group;
    // Starting at -1 keeps a handler that did not run from looking like an editor with no
    // subjects.
    int subjects = -1;
    Next<TfSetUp>([&](TfSetUp& d) {
        group = U8(d.Group());
        subjects = Rows(d, "sgPred");
    });
    up->actions()[0]->trigger();
    EXPECT_EQ(group, "ИС-11");
    EXPECT_EQ(subjects, 1);
    EXPECT_EQ(U8(Win->Selection().Lesson.Gr), "ЭК-21");
}

TEST_F(Lists, AGroupAddedFromThePopupReachesTheGrid) {
    // The handler is queued before the trigger because the dialog opens and closes within that
    // call; it plays the user who types the name and presses OK.
    Next<TfInputNewGr>([&](TfInputNewGr& d) {
        d.eGr->setText("НОВ-1");
        Click(d, "sbOk");
    });
    A("pmGr0_AddGr")->trigger();
    EXPECT_GE(Ras->FindGr(Cp("НОВ-1")), 1);
    EXPECT_TRUE(Dlg->Errors.isEmpty());
}

TEST_F(Lists, NewGroupFromTheListAppearsInIt) {
    TfSetGroups d(*Ras, *Dlg, Win.get());
    Next<TfInputNewGr>([&](TfInputNewGr& n) {
        n.eGr->setText("АБ-01");
        Click(n, "sbOk");
    });
    // The inner dialog finishes within this click, after which the open list must already show
    // four rows. АБ-01 sorts ahead of the ИС groups and so takes row 1.
    Click(d, "sbNew");
    ASSERT_EQ(Rows(d, "sgGrRas"), 4);
    EXPECT_EQ(Cell(d, "sgGrRas", 1, 0), "АБ-01") << "the list is kept in name order";
    EXPECT_EQ(d.lAllGr->text(), "Всего учебных групп: 4");
}

TEST_F(Lists, DoubleClickOnAStreamOpensItsEditor) {
    Stream("ПОТ-1");
    Stream("ПОТ-2");
    TfSetPotoks d(*Ras, *Dlg, Win.get());
    d.sgPot->SelectItem(2);
    int editorOf = 0;
    Next<TfEditPotok>([&](TfEditPotok& e) {
        editorOf = Ras->CurPotok;
        e.meAlias->setText("П2");
        Click(e, "sbOk");
    });
    // The emitted signal names model row 1, the same stream as SelectItem(2) above, so CurPotok is
    // 2. The alias saved in the editor must then appear in the list without reopening it.
    emit d.sgPot->doubleClicked(d.sgPot->model()->index(1, 0));
    EXPECT_EQ(editorOf, 2);
    EXPECT_EQ(Cell(d, "sgPot", 2, 1), "П2");
}
