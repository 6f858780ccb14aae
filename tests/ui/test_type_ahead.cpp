// Finding a group, teacher or room by typing a part of its name in the combo
// boxes of the dialogs, with the lists at the model's capacity: a drop-down
// list goes to the entry holding the letters typed, as a choice from the list
// does; an editable box offers the entries holding the typed text, whatever
// its case, and takes the one chosen.

#include "EditorsFixture.h"
#include "model/Capacities.h"
#include "ui/editors/EditPotok.h"
#include "ui/editors/EditTimeZan.h"
#include "ui/editors/EditZan.h"
#include "ui/editors/InputNewGr.h"
#include "ui/editors/QuSetHistory.h"
#include "ui/editors/QuSetPrep.h"
#include "ui/editors/SetGroups.h"
#include "ui/editors/SetPrep.h"
#include "ui/editors/SetPrepZan.h"
#include "ui/load/RaspNagr.h"
#include "ui/main/Ras1.h"
#include "ui/print/SetRezPrn.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include <functional>
#include <memory>

namespace {

// Types the text into the widget, one key press and release per character.
void Type(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

void Key(QWidget* w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Numbered names whose four digits appear in no other name of their list.
std::string Numbered(const char* prefix, int i) {
    return prefix + std::to_string(1000 + i);
}

class TypeAhead : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Letters typed by the test come one after another however busy the
        // machine is: no pause between them may start a new search.
        QApplication::setKeyboardInputInterval(24 * 3600 * 1000);
        Schedule(false, 1);
        for (int i = 0; i < MaxGr - 1; ++i)
            B->Group(Numbered("ГР", i).c_str());
        Group("ИС-11");
        for (int i = 0; i < MaxPrep; ++i)
            B->Teacher({.Kod = Numbered("П", i), .Fam = Numbered("Учитель", i)});
        for (int i = 0; i < MaxAud; ++i)
            B->Room({.Kod = Numbered("А", i)});
        Subject("ИС-11", "МАТ", "Математика");
        Lesson({.Num = 1, .Prep = "П1000"});
        PosAud("ИС-11", "МАТ", 1, {"А1987", "А1500", "А1001"});
        TPredRec key = Ras->Pred[1];
        Up.UpZanCount = 1;
        Ras->ZanToUp(key, Up);
        Handed.Gr = Cp("ИС-11");
        Handed.Pred = Cp("МАТ");
        Handed.Num = 1;
    }

    // Shows the dialog and types into the named box of it.
    static QComboBox* Box(QWidget& d, const char* name) {
        d.show();
        QApplication::processEvents();
        auto* box = d.findChild<QComboBox*>(name);
        EXPECT_NE(box, nullptr) << name;
        return box;
    }

    void TearDown() override {
        QApplication::setKeyboardInputInterval(DefaultInterval);
        EditorTest::TearDown();
    }

    TUpTables Up;
    TZanRec Handed;
    const int DefaultInterval = QApplication::keyboardInputInterval();
};

struct TDropDownCase {
    const char* Box;
    const char* Typed;
    const char* Holding; // what the chosen entry holds
    std::function<std::unique_ptr<QWidget>()> Open;
};

} // namespace

TEST_F(TypeAhead, DropDownListGoesToTheEntryHoldingTheTypedLetters) {
    const TDropDownCase cases[] = {
        {"cbPrep", "ель2777", "Учитель2777",
         [this] { return std::make_unique<TfSetPrepZan>(*Ras, *Dlg, nullptr); }},
        {"cbFamily", "ЕЛЬ2345", "Учитель2345",
         [this] { return std::make_unique<TfEditPotok>(*Ras, *Dlg, nullptr); }},
        {"cbPrep", "итель1999", "Учитель1999",
         [this] { return std::make_unique<TfRaspNagr>(*Ras, *Dlg, nullptr); }},
        {"cbGr", "р1498", "ГР1498",
         [this] { return std::make_unique<TfrmQuSetHistory>(*Ras, *Dlg, nullptr); }},
        {"cbAud", "1987", "А1987",
         [this] { return std::make_unique<TfrmQuSetPrep>(*Ras, *Dlg, nullptr); }},
        {"cbObjPrn", "ель2500", "Учитель2500",
         [this] {
             return std::make_unique<TfSetRezPrn>(*Win, TPrnRequest{0, false, 1, 0});
         }},
    };
    for (const TDropDownCase& c : cases) {
        SCOPED_TRACE(std::string(c.Box) + " " + c.Typed);
        const std::unique_ptr<QWidget> d = c.Open();
        QComboBox* box = Box(*d, c.Box);
        ASSERT_NE(box, nullptr);
        int activated = -1;
        QObject::connect(box, &QComboBox::activated, box, [&activated](int i) { activated = i; });
        box->setFocus();
        Type(box, QString::fromUtf8(c.Typed));
        EXPECT_TRUE(box->currentText().contains(QString::fromUtf8(c.Holding)))
            << box->currentText().toStdString();
        EXPECT_EQ(activated, box->currentIndex());
    }
}

TEST_F(TypeAhead, LettersNoEntryHoldsLeaveTheChoiceAsItWasAndABlankOpensTheList) {
    TfSetPrepZan d(*Ras, *Dlg, nullptr);
    QComboBox* box = Box(d, "cbPrep");
    ASSERT_NE(box, nullptr);
    Type(box, QString::fromUtf8("ель2777"));
    const int chosen = box->currentIndex();
    Type(box, QString::fromUtf8("я"));
    EXPECT_EQ(box->currentIndex(), chosen);

    TfSetPrepZan other(*Ras, *Dlg, nullptr);
    QComboBox* fresh = Box(other, "cbPrep");
    ASSERT_NE(fresh, nullptr);
    fresh->setFocus();
    QKeyEvent blank(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(fresh, &blank);
    EXPECT_TRUE(fresh->view()->isVisible());
    fresh->hidePopup();
}

TEST_F(TypeAhead, EditableBoxOffersTheEntriesHoldingTheTextAndTakesTheChosenOne) {
    const struct {
        const char* Box;
        const char* Typed;
        const char* Entry; // the one entry offered, by the start of its text
        std::function<std::unique_ptr<QWidget>()> Open;
    } cases[] = {
        {"cbPrep1", "ЕЛЬ2777", "Учитель2777",
         [this]() -> std::unique_ptr<QWidget> {
             return std::make_unique<TfEditZan>(*Ras, *Dlg, nullptr, Handed, Up.UpZan[1]);
         }},
        {"cbAud1", "а1987", "А1987",
         [this]() -> std::unique_ptr<QWidget> {
             return std::make_unique<TfEditTimeZan>(*Ras, *Dlg, nullptr, Handed, Up.UpZan[1], Up);
         }},
        {"cbUp", "р1321", "ГР1321",
         [this]() -> std::unique_ptr<QWidget> {
             auto d = std::make_unique<TfInputNewGr>(*Ras, *Dlg, nullptr);
             d->findChild<QCheckBox*>("cbYes")->setChecked(true); // inherit a curriculum
             return d;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Box);
        const std::unique_ptr<QWidget> d = c.Open();
        QComboBox* box = Box(*d, c.Box);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEnabled());
        box->lineEdit()->clear();
        box->setFocus();
        Type(box->lineEdit(), QString::fromUtf8(c.Typed));
        QCompleter* completer = box->completer();
        ASSERT_NE(completer, nullptr);
        ASSERT_EQ(completer->completionCount(), 1);
        ASSERT_TRUE(completer->popup()->isVisible());
        Key(completer->popup(), Qt::Key_Down);
        Key(completer->popup(), Qt::Key_Return);
        EXPECT_TRUE(box->currentText().startsWith(QString::fromUtf8(c.Entry)))
            << box->currentText().toStdString();
        EXPECT_EQ(box->currentIndex(), box->findText(box->currentText()));
    }
}

// The list tables of the editors go to the entry whose shown name begins with
// the letters typed, as the toolkit's lists do.
TEST_F(TypeAhead, EditorListGoesToTheEntryBeginningWithTheTypedLetters) {
    const struct {
        const char* Table;
        const char* Typed;
        std::function<std::unique_ptr<QWidget>()> Open;
    } cases[] = {
        {"sgPrep", "учитель2777",
         [this]() -> std::unique_ptr<QWidget> {
             return std::make_unique<TfSetPrep>(*Ras, *Dlg, nullptr);
         }},
        {"sgGrRas", "ГР1432",
         [this]() -> std::unique_ptr<QWidget> {
             return std::make_unique<TfSetGroups>(*Ras, *Dlg, nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Table);
        const std::unique_ptr<QWidget> d = c.Open();
        d->show();
        QApplication::processEvents();
        auto* table = d->findChild<QTableView*>(c.Table);
        ASSERT_NE(table, nullptr);
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        Type(table, QString::fromUtf8(c.Typed));
        const QString shown = table->currentIndex().data().toString();
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.Typed), Qt::CaseInsensitive))
            << shown.toStdString();
    }
}

// The group submenus of the main window hold every group: the item holding
// the letters typed becomes the active one, and Enter chooses it.
TEST_F(TypeAhead, GroupSubmenuMakesTheItemHoldingTheTypedLettersActiveAndEnterChoosesIt) {
    std::vector<std::string> opened;
    Win->SetUpEditor = [&opened](const std::string& gr) { opened.push_back(U8(gr)); };
    const struct {
        const char* Menu;
        const char* Shown; // the menu whose showing fills it
        const char* Typed;
        const char* Item;
    } cases[] = {
        {"mSetUP", "mBeginData", "р1498", "ГР1498"},
        {"mSetUP", "mBeginData", "ис-", "ИС-11"},
        {"mOptimRasGr", "mEdit", "ГР1321", "ГР1321"},
        {"mOptimAudGr", "mEdit", "гр1007", "ГР1007"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Menu) + " " + c.Typed);
        emit Win->Menu(c.Shown)->aboutToShow();
        QMenu* menu = Win->Menu(c.Menu);
        ASSERT_EQ(menu->actions().size(), MaxGr);
        QString chosen;
        QObject::connect(menu, &QMenu::triggered, menu,
                         [&chosen](QAction* a) { chosen = a->text(); });
        // The optimizing commands are not run here: the choice is enough.
        if (std::string(c.Menu) != "mSetUP")
            for (QAction* a : menu->actions())
                QObject::disconnect(a, &QAction::triggered, Win.get(), nullptr);
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        ASSERT_TRUE(menu->isVisible());
        Type(menu, QString::fromUtf8(c.Typed));
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_EQ(menu->activeAction()->text(), QString::fromUtf8(c.Item));
        // Letters no group holds leave the active item as it was.
        Type(menu, QString::fromUtf8("я"));
        EXPECT_EQ(menu->activeAction()->text(), QString::fromUtf8(c.Item));
        Key(menu, Qt::Key_Return);
        EXPECT_EQ(chosen, QString::fromUtf8(c.Item));
        menu->hide();
        QApplication::processEvents();
        QObject::disconnect(menu, &QMenu::triggered, menu, nullptr);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"ГР1498", "ИС-11"}));
}
