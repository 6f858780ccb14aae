// The execution-marks dialog behind "Выполнение расписания".

#include "Generator.h"
#include "UiSupport.h"
#include "model/Cp1251.h"
#include "ui/editors/QuSetHistory.h"
#include "ui/widgets/RadioGroup.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Checks the dialog that puts, or inverts, marks on lessons within a chosen range. Some tests open
// it from the menu through Run, whose script fills in the fields and presses a button, then
// compare the marks left in the window's schedule using Marked and Placed. Others construct the
// dialog directly to look at its defaults, focus handling and position. They all share the
// schedule that SetUp generates in a new window.
int Marked(const TRaspisaniy& ras, const std::string& gr = {}) {
    int n = 0;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        TZanRec z;
        ras.GetZan(k, z);
        if (z.History && (gr.empty() || z.Gr == gr))
            ++n;
    }
    return n;
}

// Counts the lessons with a defined time. Inverting the whole range from no marks must mark
// exactly this many, so a lesson without a time has to stay unmarked.
int Placed(const TRaspisaniy& ras) {
    int n = 0;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        TZanRec z;
        ras.GetZan(k, z);
        n += z.Time.Defined() ? 1 : 0;
    }
    return n;
}

// Sets only the end of the range and relies on the start boxes still standing at 1, their initial
// value. The numbers are the upper limits of the boxes; a larger one would be clamped silently by
// QSpinBox.
void WholeRange(TfrmQuSetHistory& d) {
    d.seEN->setValue(40);
    d.seED->setValue(7);
    d.seEH->setValue(24);
}

} // namespace

class HistoryTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The window comes first because the schedule filled below is its own document.
        NewWindow();
        TGenOptions o = TinyInstance();
        o.PlacedShare = 70;
        GenerateInstitution(Win->R1(), o);
    }
    // Runs the dialog from the menu with a script.
    void Run(std::function<void(TfrmQuSetHistory&)> script) {
        // The cast to a reference throws if the menu opens another kind of dialog, so a wrong
        // dialog cannot pass unnoticed. Callers read the schedule right after Run, which needs the
        // script to finish before trigger returns.
        Dlg->Scripts = {[script](QDialog& d) { script(dynamic_cast<TfrmQuSetHistory&>(d)); }};
        A("mSetHistory")->trigger();
    }
};

TEST_F(HistoryTest, DefaultsRangesAndCaptions) {
    TfrmQuSetHistory d(Win->R1(), Win->Dialogs(), Win.get());
    EXPECT_EQ(d.windowTitle(), "Выполнение расписания");
    ASSERT_EQ(d.cbGr->count(), Win->R1().GrCount + 1);
    EXPECT_EQ(d.cbGr->itemText(0), "<ВСЕ ГРУППЫ>");
    EXPECT_EQ(d.cbGr->itemText(1), QString::fromStdString(U8(Win->R1().Gr[1].Name.Str())));
    EXPECT_EQ(d.cbGr->currentIndex(), 0);
    const QSpinBox* spins[] = {d.seBN, d.seBD, d.seBH, d.seEN, d.seED, d.seEH};
    const int maxima[] = {MaxNed, 7, 24, MaxNed, 7, 24};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(spins[i]->minimum(), 1);
        EXPECT_EQ(spins[i]->maximum(), maxima[i]);
        EXPECT_EQ(spins[i]->value(), 1);
    }
    EXPECT_EQ(d.rgOp->ItemIndex(), 0);
    EXPECT_EQ(d.rgOp->title(), "Поставить отметку о проведении занятий");
    EXPECT_EQ(d.findChild<QRadioButton*>("rgOp_2")->text(), "Наоборот");
    EXPECT_EQ(d.BitBtn1->text(), "Да");
    EXPECT_EQ(d.BitBtn2->text(), "Нет");
}

TEST_F(HistoryTest, InvertingTheWholeGridTwiceRestoresEveryMark) {
    ASSERT_EQ(Marked(Win->R1()), 0);
    auto invert = [](TfrmQuSetHistory& d) {
        WholeRange(d);
        // Item 2 is the inversion. Starting from 0 marks, the first run gives Placed marks and the
        // second goes back to 0.
        d.rgOp->SetItemIndex(2);
        d.BitBtn1->click();
    };
    Run(invert);
    EXPECT_EQ(Marked(Win->R1()), Placed(Win->R1()));
    Run(invert);
    EXPECT_EQ(Marked(Win->R1()), 0);
    EXPECT_TRUE(Dlg->Errors.isEmpty());
}

TEST_F(HistoryTest, OneGroupOnly) {
    const std::string gr = Win->R1().Gr[1].Name.Str();
    Run([](TfrmQuSetHistory& d) {
        d.cbGr->setCurrentIndex(1);
        WholeRange(d);
        d.BitBtn1->click();
    });
    // Without this check the next one would also hold if nothing were marked, as 0 equals 0.
    EXPECT_GT(Marked(Win->R1(), gr), 0);
    EXPECT_EQ(Marked(Win->R1()), Marked(Win->R1(), gr));
}

TEST_F(HistoryTest, NoClosesWithoutAChange) {
    Run([](TfrmQuSetHistory& d) {
        WholeRange(d);
        d.BitBtn2->click();
    });
    EXPECT_EQ(Marked(Win->R1()), 0);
}

TEST_F(HistoryTest, WithoutGroupsOnlyGroupsNetAndNothingChanges) {
    TRaspisaniy& ras = Win->R1();
    const int grCount = ras.GrCount;
    // Only the count is cleared, and it is put back before the marks are counted; the group
    // records stay untouched.
    ras.GrCount = 0;
    bool accepted = false;
    Run([&](TfrmQuSetHistory& d) {
        EXPECT_EQ(d.cbGr->count(), 1);
        EXPECT_EQ(d.cbGr->itemText(0), "Групп НЕТ");
        WholeRange(d);
        d.BitBtn1->click();
        accepted = d.result() == QDialog::Accepted;
    });
    ras.GrCount = grCount;
    EXPECT_TRUE(accepted);
    EXPECT_EQ(Marked(ras), 0);
}

TEST_F(HistoryTest, EnterInTheGroupComboMovesOnInsteadOfClosing) {
    TfrmQuSetHistory d(Win->R1(), Win->Dialogs(), Win.get());
    d.show();
    d.activateWindow();
    d.cbGr->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(d.cbGr->hasFocus());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d.cbGr, &enter);
    // A rejected dialog has result 0 as well, so the visibility check below is what proves that it
    // stayed open.
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.cbGr->hasFocus());
    EXPECT_EQ(d.cbGr->currentIndex(), 0);
    // Shift+Up and Shift+Down step away too; a plain Down goes to the combo box.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
        // Each pass needs the focus back, since the key before it moved the focus away.
        d.cbGr->setFocus();
        QKeyEvent step(QEvent::KeyPress, key, Qt::ShiftModifier);
        QApplication::sendEvent(d.cbGr, &step);
        EXPECT_FALSE(d.cbGr->hasFocus());
    }
    d.cbGr->setFocus();
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(d.cbGr, &plain);
    EXPECT_TRUE(d.cbGr->hasFocus());
    EXPECT_EQ(d.cbGr->currentIndex(), 1);
}

TEST_F(HistoryTest, DialogKeepsItsPlacement) {
    {
        TfrmQuSetHistory d(Win->R1(), Win->Dialogs(), Win.get());
        // The block ends the first dialog's life before the second is built, so the position has
        // to outlast the object.
        d.move(123, 77);
    }
    TfrmQuSetHistory d(Win->R1(), Win->Dialogs(), Win.get());
    EXPECT_EQ(d.geometry().topLeft(), QPoint(123, 77));
}
