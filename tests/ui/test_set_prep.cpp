// The teachers list behind "Список преподавателей" and the teacher dialog.

#include "UiSupport.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/RasEdit.h"
#include "model/TextUtil.h"
#include "ui/editors/EditPrep.h"
#include "ui/editors/SetPrep.h"
#include "ui/widgets/RasListModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Covers the window that lists the teachers and the dialog for a single teacher opened from it or
// from the popup menu. TfEditPrep works on the schedule's CurPrep, and an empty one stands for a
// new teacher. The dialog runs inside the click that opens it, so a test queues a script with
// NextTeacher first, and the script fills the fields and presses the buttons. Teachers are stored
// sorted by code, and the code identifies the record when it is written back.
TPrepRec Teacher(const char* kod, const char* fam, const char* imya = "", const char* otch = "",
                 const char* kat = "1") {
    TPrepRec p;
    p.Kod = Cp(kod);
    p.Fam = Cp(fam);
    p.Imya = Cp(imya);
    p.Otch = Cp(otch);
    p.Kat = Cp(kat);
    return p;
}

// The fields differ in capacity, hence the template on N; the text goes through UTF-8 to become a
// QString.
template <int N> QString S(const TStr<N>& s) {
    return QString::fromStdString(U8(s.View()));
}

} // namespace

class SetPrepTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        NewWindow();
        // Added in the opposite order to the sorted one: in the list Белов is item 1 and Иванов is
        // item 2.
        Ras().SetPrepRec(Teacher("Ива0001", "Иванов", "Пётр", "Ильич"));
        Ras().SetPrepRec(Teacher("Бел0002", "Белов"));
    }
    TRaspisaniy& Ras() { return Win->R1(); }
    // The teacher dialog run from the list: fills it with a script.
    void NextTeacher(std::function<void(TfEditPrep&)> script) {
        // The script is copied into the queued lambda because it runs after this function has
        // returned. A dialog of another type makes the cast throw.
        Dlg->Scripts.push_back([script](QDialog& d) { script(dynamic_cast<TfEditPrep&>(d)); });
    }
};

TEST_F(SetPrepTest, ListsTheTeachersInListOrder) {
    TfSetPrep d(Ras(), Win->Dialogs(), Win.get());
    EXPECT_EQ(d.windowTitle(), "ТАВРИЛО - Расписание - Редактирование списка преподавателей");
    EXPECT_EQ(d.LPrep->text(), "Всего преподавателей: 2");
    TRasListModel* m = d.sgPrep->List();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Ф И О");
    EXPECT_EQ(d.sgPrep->columnWidth(3), 2);
    // Sorted by code: Бел0002 before Ива0001.
    EXPECT_EQ(m->Text(1, 0), "Белов ..");
    EXPECT_EQ(m->Text(2, 0), "Иванов П.И.");
    EXPECT_EQ(m->Text(2, 3), "Ива0001");
    EXPECT_EQ(m->Text(2, 1), "Ива00"); // the alias from the code
    EXPECT_TRUE(d.sbEdit->isEnabled());
    EXPECT_FALSE(d.sbImport->isEnabled());
}

TEST_F(SetPrepTest, NewTeacherGetsACodeFromTheSurnameAndTheTimeAndItsAlias) {
    TfSetPrep d(Ras(), Win->Dialogs(), Win.get());
    NextTeacher([](TfEditPrep& e) {
        EXPECT_TRUE(e.IsNew());
        EXPECT_TRUE(e.LZagl->isVisibleTo(&e));
        EXPECT_EQ(e.LZagl->text(), "Ввод НОВОГО  преподавателя");
        EXPECT_TRUE(e.Ef->text().isEmpty());
        EXPECT_EQ(e.Ef->maxLength(), 25);
        EXPECT_EQ(e.Ep->maxLength(), 5);
        EXPECT_EQ(e.ePred->maxLength(), 50);
        e.Ef->setText("  Сидоров ");
        e.Ei->setText("Олег");
        e.CB->setCurrentText("нет такой");
        e.sbOk->click();
        EXPECT_EQ(e.result(), QDialog::Accepted);
    });
    d.sbNew->click();
    ASSERT_EQ(Ras().PrepCount, 3);
    int k = 1;
    // The search is by the stored surname, which also shows that the blanks typed around it were
    // cut off. The assertion above ends the test earlier if no teacher was added.
    while (Ras().Prep[k].Fam != Cp("Сидоров"))
        ++k;
    const TPrepRec& p = Ras().Prep[k];
    const QString kod = S(p.Kod);
    // Three letters of the surname and four more characters make seven. The alias is the first
    // five of them, as "Ива0001" gives "Ива00".
    EXPECT_EQ(kod.size(), 7);
    EXPECT_TRUE(kod.startsWith("Сид"));
    EXPECT_EQ(S(p.Alias), kod.left(5));
    // A category that is not in the list: the first of the list.
    EXPECT_EQ(p.Kat, Ras().Kat[1].Name);
    EXPECT_EQ(d.LPrep->text(), "Всего преподавателей: 3");
}

TEST_F(SetPrepTest, ANewTeacherNeverTakesTheCodeOfAnother) {
    // The codes of the next 150 seconds are taken already.
    const double now = NowDateTime();
    // Times are counted in days, so s / 86400.0 moves on by s seconds. Taking the codes of 150
    // seconds ahead means the dialog meets an occupied code even when the test runs slowly.
    for (int s = 0; s < 150; ++s) {
        const std::string code = MakeCodeAt(Cp("Сидоров"), now + s / 86400.0);
        TPrepRec p = Teacher("", "Занят");
        // The last four characters of the generated code depend on the time; joined to "Сид" they
        // form the code a Сидоров would get in that second.
        p.Kod = Cp("Сид") + code.substr(code.size() - 4);
        Ras().SetPrepRec(p);
    }
    const int before = Ras().PrepCount;
    TfEditPrep e(Ras(), Win->Dialogs(), Win.get());
    e.Ef->setText("Сидоров");
    e.sbOk->click();
    EXPECT_EQ(Ras().PrepCount, before + 1);
    int taken = 0;
    for (int k = 1; k <= Ras().PrepCount; ++k)
        taken += Ras().Prep[k].Fam == Cp("Занят") ? 1 : 0;
    // Writing a record under an existing code replaces it, so a clash would cost one of these
    // teachers. All but the two from the fixture must still be there.
    EXPECT_EQ(taken, before - 2);
}

TEST_F(SetPrepTest, AOneLetterSurnameIsNotAccepted) {
    TfEditPrep e(Ras(), Win->Dialogs(), Win.get());
    e.Ef->setText(" Я ");
    e.sbOk->click();
    // The blanks do not count towards the length, so " Я " is one letter. A result of 0 is also
    // what Rejected means and what an untouched dialog returns, so the teacher count is what shows
    // that nothing was stored.
    EXPECT_EQ(e.result(), 0);
    EXPECT_EQ(Ras().PrepCount, 2);
}

TEST_F(SetPrepTest, DataEditsTheSelectedTeacherUnderItsCode) {
    TfSetPrep d(Ras(), Win->Dialogs(), Win.get());
    d.sgPrep->SelectItem(2);
    NextTeacher([](TfEditPrep& e) {
        EXPECT_FALSE(e.IsNew());
        EXPECT_FALSE(e.LZagl->isVisibleTo(&e));
        EXPECT_EQ(e.Ef->text(), "Иванов");
        EXPECT_EQ(e.Eo->text(), "Ильич");
        EXPECT_EQ(e.CB->currentText(), "1");
        // An emptied alias is filled again from the code, which gives "Ива00" below.
        e.Ep->setText("");
        e.ePred->setText("Физика");
        e.sbOk->click();
    });
    d.sbEdit->click();
    EXPECT_EQ(Ras().PrepCount, 2);
    const TPrepRec& p = Ras().Prep[Ras().FindPrep(Cp("Ива0001"))];
    EXPECT_EQ(S(p.Preds), "Физика");
    EXPECT_EQ(S(p.Alias), "Ива00");
    EXPECT_EQ(d.sgPrep->List()->Text(2, 4), "Физика");
}

TEST_F(SetPrepTest, CancelOfTheTeacherDialogChangesNothing) {
    TfEditPrep e(Ras(), Win->Dialogs(), Win.get());
    e.Ef->setText("Петров");
    e.sbCancel->click();
    EXPECT_EQ(e.result(), QDialog::Rejected);
    EXPECT_EQ(Ras().PrepCount, 2);
}

TEST_F(SetPrepTest, DoubleClickOnAnEmptyListOpensANewTeacher) {
    Ras().DelPrep(Cp("Ива0001"));
    Ras().DelPrep(Cp("Бел0002"));
    // The current teacher is deliberately one who is not in the list. The double click must not
    // open this leftover record but start an empty one.
    Ras().CurPrep = Teacher("X", "Старый");
    TfSetPrep d(Ras(), Win->Dialogs(), Win.get());
    EXPECT_FALSE(d.sbEdit->isEnabled());
    bool isNew = false;
    NextTeacher([&isNew](TfEditPrep& e) { isNew = e.IsNew(); });
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5),
                    QPointF(d.sgPrep->viewport()->mapToGlobal(QPoint(5, 5))), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.sgPrep->viewport(), &dbl);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(Dlg->Executed, QStringList({"fEditPrep"}));
}

TEST_F(SetPrepTest, DeleteAsksAndRemovesTheSelectedTeacherOnOk) {
    TfSetPrep d(Ras(), Win->Dialogs(), Win.get());
    d.sgPrep->SelectItem(1);
    d.sbDel->click(); // Cancel
    EXPECT_EQ(Dlg->Questions,
              QStringList({"Вы удаляете этого преподавателя? Вы что, его не любите?"}));
    EXPECT_EQ(Ras().PrepCount, 2);
    // With no answer queued the question counts as cancelled, as the first click showed; a queued
    // true answers OK.
    Dlg->OkCancel = {true};
    d.sbDel->click();
    EXPECT_EQ(Ras().PrepCount, 1);
    EXPECT_LT(Ras().FindPrep(Cp("Бел0002")), 0);
    EXPECT_EQ(d.LPrep->text(), "Всего преподавателей: 1");
}

TEST_F(SetPrepTest, ClearAsksAndRemovesEveryTeacherOnOk) {
    TfSetPrep d(Ras(), Win->Dialogs(), Win.get());
    d.sbClear->click();
    EXPECT_EQ(Dlg->Questions, QStringList({"Вы готовы ответить за безответственное удаление всех "
                                           "преподавателей? Вы что, начальник?"}));
    EXPECT_EQ(Ras().PrepCount, 2);
    Dlg->OkCancel = {true};
    d.sbClear->click();
    // Confirming once removes all teachers, after which there is nothing to delete but a new one
    // can still be entered.
    EXPECT_EQ(Ras().PrepCount, 0);
    EXPECT_FALSE(d.sbDel->isEnabled());
    EXPECT_TRUE(d.sbNew->isEnabled());
}

TEST_F(SetPrepTest, TheTeacherPastTheCapacityIsRefusedAndTheDialogStaysOpen) {
    {
        // Filled in one step: a step per record would refresh the window each time.
        TRasEdit fill(Ras(), "");
        // Two teachers exist already, so counting from 3 to MaxPrep with a different code each
        // time fills the list exactly.
        for (int k = 3; k <= MaxPrep; ++k)
            Ras().SetPrepRec(Teacher(("K" + std::to_string(k)).c_str(), "Фамилия"));
    }
    ASSERT_EQ(Ras().PrepCount, MaxPrep);
    TfSetPrep list(Ras(), Win->Dialogs(), Win.get());
    EXPECT_FALSE(list.sbNew->isEnabled());
    // The button for a new teacher is disabled on a full list, so the dialog is built directly.
    // The empty current teacher makes it treat the entry as a new one.
    Ras().CurPrep = TPrepRec{};
    TfEditPrep e(Ras(), Win->Dialogs(), Win.get());
    e.Ef->setText("Лишний");
    e.sbOk->click();
    EXPECT_EQ(Dlg->Errors, QStringList({"Количество преподавателей НЕ может превышать 2000"}));
    // The refusal neither closes the dialog nor loses the text typed in it.
    EXPECT_EQ(e.result(), 0);
    EXPECT_EQ(e.Ef->text(), "Лишний");
}

TEST_F(SetPrepTest, TheMenuOpensTheListAndThePopupOpensTheTeacherDialog) {
    for (const char* n : {"mSetPreps", "btSetPreps", "pmBeginData_Prep"}) {
        Dlg->Executed.clear();
        A(n)->trigger();
        EXPECT_EQ(Dlg->Executed, QStringList({"fSetPrep"})) << n;
    }
    // The popup entry edits the current teacher, so one has to be chosen before it is triggered.
    Ras().SetCurPrep(Cp("Ива0001"));
    Dlg->Executed.clear();
    NextTeacher([](TfEditPrep& e) {
        EXPECT_EQ(e.Ef->text(), "Иванов");
        e.Ei->setText("Павел");
        e.sbOk->click();
    });
    A("pmPrep0_")->trigger();
    EXPECT_EQ(Ras().Prep[Ras().FindPrep(Cp("Ива0001"))].Imya, Cp("Павел"));
    // Иванов is still the current teacher here, but the entry for adding has to open an empty
    // dialog all the same.
    NextTeacher([](TfEditPrep& e) {
        EXPECT_TRUE(e.IsNew());
        e.Ef->setText("Новиков");
        e.sbOk->click();
    });
    A("pmPrep0_AddPrep")->trigger();
    // The record was cleared once before both popup entries, so it holds one teacher dialog for
    // each of them.
    EXPECT_EQ(Dlg->Executed, QStringList({"fEditPrep", "fEditPrep"}));
    EXPECT_EQ(Ras().PrepCount, 3);
}
