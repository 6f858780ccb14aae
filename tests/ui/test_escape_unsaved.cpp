// Escape in an editor whose edit session holds changes not yet written
// ("Записать") asks before it closes the editor and loses them; with nothing
// changed it closes at once.

#include "EditorsFixture.h"
#include "ui/editors/SetAud.h"
#include "ui/editors/SetSetka.h"
#include "ui/editors/SetUp.h"
#include "ui/widgets/UnsavedGuard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Escape pressed in a field: what the field leaves reaches the dialog.
void PressEscape(QWidget& field) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&field, &press);
}

struct TEscapeCase {
    const char* Name;
    // Opens the editor, starts an edit session (or not) and answers the
    // field Escape is pressed in.
    std::function<QWidget*(TRaspisaniy&, TDialogs&, QWidget*, std::unique_ptr<QDialog>&)> Open;
    // Changes a field of the session; null: nothing is changed.
    std::function<void(QDialog&)> Change;
};

class EscapeTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Group("ИС-11");
        TeachersAndRooms();
        Subject("ИС-11", "МАТ", "Математика", Ras->NedCount);
        Lesson({.Num = 1, .Prep = "П1"});
        Win->Selection().SelectGroup(Cp("ИС-11"));
    }
};

template <class T> T& As(QDialog& d) {
    return dynamic_cast<T&>(d);
}

std::vector<TEscapeCase> Cases() {
    auto setka = [](bool edit) {
        return [edit](TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent,
                      std::unique_ptr<QDialog>& out) -> QWidget* {
            auto* d = new TfSetSetka(ras, dialogs, parent);
            out.reset(d);
            if (edit) {
                d->sg->SelectItem(1);
                d->sbEdit->click();
            }
            return d->eAH;
        };
    };
    auto setUp = [](TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent,
                    std::unique_ptr<QDialog>& out) -> QWidget* {
        auto* d = new TfSetUp(ras, dialogs, parent, Cp("ИС-11"));
        out.reset(d);
        d->sgPred->SelectItem(1);
        d->findChild<QPushButton*>("sbEdit")->click();
        return d->meAliasPred;
    };
    auto setAud = [](TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent,
                     std::unique_ptr<QDialog>& out) -> QWidget* {
        auto* d = new TfSetAud(ras, dialogs, parent);
        out.reset(d);
        d->sbNew->click();
        return d->eKodAud;
    };
    return {
        {"hour grid, browsing", setka(false), nullptr},
        {"hour grid, week opened", setka(true), nullptr},
        {"hour grid, week hours changed", setka(true),
         [](QDialog& d) { As<TfSetSetka>(d).eAH->setValue(As<TfSetSetka>(d).eAH->value() - 1); }},
        {"hour grid, a day changed", setka(true),
         [](QDialog& d) { As<TfSetSetka>(d).eW[7]->setValue(3); }},
        {"curriculum, subject opened", setUp, nullptr},
        {"curriculum, short name changed", setUp,
         [](QDialog& d) { As<TfSetUp>(d).meAliasPred->setText("МТ"); }},
        {"curriculum, a lesson row added", setUp,
         [](QDialog& d) { d.findChild<QPushButton*>("sbNewOsn")->click(); }},
        {"rooms, new room opened", setAud, nullptr},
        {"rooms, new room typed", setAud,
         [](QDialog& d) { As<TfSetAud>(d).eKodAud->setText("305"); }},
    };
}

} // namespace

TEST_F(EscapeTest, AsksBeforeDiscardingChangesAndClosesAtOnceWithoutThem) {
    for (const TEscapeCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        Dlg->Questions.clear();
        std::unique_ptr<QDialog> d;
        QWidget* field = c.Open(*Ras, *Dlg, Win.get(), d);
        d->show();
        if (!c.Change) {
            PressEscape(*field);
            EXPECT_TRUE(Dlg->Questions.isEmpty());
            EXPECT_FALSE(d->isVisible()) << "closed at once";
            continue;
        }
        c.Change(*d);
        const QStringList changed = FieldSnapshot(*d);

        // Cancel: the editor stays open with its changes.
        Dlg->OkCancel = {false};
        PressEscape(*field);
        ASSERT_EQ(Dlg->Questions.size(), 1);
        EXPECT_EQ(Dlg->Questions[0], UnsavedQuestion());
        EXPECT_EQ(Dlg->Questions[0], "Изменения не записаны. Закрыть окно и отказаться от них?");
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(FieldSnapshot(*d), changed);

        // OK: closed, the changes dropped.
        Dlg->OkCancel = {true};
        PressEscape(*field);
        EXPECT_EQ(Dlg->Questions.size(), 2);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
}
