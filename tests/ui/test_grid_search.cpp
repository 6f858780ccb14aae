// Finding a group, teacher or room by typing in the search field: the view
// switches to the match and the grid scrolls to its column; F3 goes on to
// the next match and round again; case and the Russian letters' case do not
// matter.

#include "MouseFixture.h"
#include "engine/EntitySearch.h"
#include "model/Cp1251.h"
#include "support/RasBuilder.h"

#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

namespace {

class GridSearch : public MouseTest {
protected:
    void SetUp() override {
        MouseTest::SetUp();
        for (int i = 1; i <= 30; ++i)
            Group("ПК-" + std::to_string(10 + i));
        Group("ИС-11"); // column 31, far to the right
        Group("ис-12");
        Teacher("T1", "Иванов");
        Teacher("T2", "Петров");
        Teacher("T3", "Семёнов");
        Room("101", "Лаборатория");
        Room("202", "Кабинет истории");
        Ready();
        Win->resize(800, 600);
        QApplication::processEvents();
    }

    QLineEdit* Field() { return W<QLineEdit>("edSearch"); }
    void Search(const QString& text) {
        A("mSearch")->trigger();
        Field()->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Field(), &enter);
    }
    void Next() { A("mSearchNext")->trigger(); }
    void ExpectAt(int view, int col) {
        EXPECT_EQ(Ras->ViewMode, view);
        EXPECT_EQ(Grid().Col(), col);
        EXPECT_FALSE(Grid().CellRect(col, Grid().Row()).isEmpty()) << "column " << col;
    }
};

} // namespace

TEST(FindColumns, NamesAndAliasesCaseInsensitiveInRussian) {
    TRaspisaniy ras;
    TRasBuilder(ras)
        .Group("ИС-11")
        .Group("ПК-12")
        .Teacher({.Fam = "Семёнов", .Alias = "СЕМ"})
        .Teacher({.Fam = "Исаев"})
        .Room({.Kod = "101", .Name = "Лаборатория", .Alias = "ЛБ"});
    const struct {
        const char* Text;
        std::vector<TFoundColumn> Found;
    } cases[] = {
        {"ис", {{0, 1}, {1, 2}}},
        {"СЕМЕН", {{1, 1}}}, // "ё" is found as "е"
        {"сем", {{1, 1}}},
        {"лб", {{2, 1}}},
        {"ЛАБОР", {{2, 1}}},
        {"10", {{2, 1}}},
        {"-12", {{0, 2}}},
        {"нет такого", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindColumns(ras, Cp(c.Text)), c.Found) << c.Text;
}

TEST_F(GridSearch, CtrlFPutsTheCursorIntoTheFieldAndF3IsTheNextMatch) {
    ASSERT_TRUE(Field());
    EXPECT_EQ(A("mSearch")->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_EQ(A("mSearchNext")->shortcut(), QKeySequence("F3"));
    Win->show();
    A("mSearch")->trigger();
    EXPECT_TRUE(Field()->hasFocus());
}

TEST_F(GridSearch, AGroupFarRightIsScrolledIntoViewAndF3GoesRound) {
    Search("ИС");
    ExpectAt(0, 31);
    EXPECT_GT(Grid().LeftCol(), 1);
    Next();
    ExpectAt(0, 32); // "ис-12": the case does not matter
    Next();
    ExpectAt(2, 2); // "Кабинет истории"
    Next();
    ExpectAt(0, 31); // round again
}

TEST_F(GridSearch, ATeacherOrRoomSwitchesTheView) {
    Search("иванов");
    ExpectAt(1, 1);
    Search("семенов");
    ExpectAt(1, 3);
    Search("истор");
    ExpectAt(2, 2);
    EXPECT_TRUE(Win->statusBar()->currentMessage().contains("1 из 1"));
}

TEST_F(GridSearch, NothingFoundLeavesTheGridAndSaysSo) {
    Grid().SetCol(5);
    Search("никого");
    EXPECT_EQ(Ras->ViewMode, 0);
    EXPECT_EQ(Grid().Col(), 5);
    EXPECT_EQ(Win->statusBar()->currentMessage(), "Не найдено: никого");
    Next();
    EXPECT_EQ(Grid().Col(), 5);
}

// Types the text into the field key by key, as the user does.
void Type(QLineEdit* field, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(field, &press);
    }
}

// Typing part of a name offers every group, teacher and room holding it, in
// any case; choosing one goes to its column.
TEST_F(GridSearch, TypingOffersTheMatchingNamesAndAChoiceGoesThere) {
    A("mSearch")->trigger();
    QCompleter* c = Field()->completer();
    ASSERT_NE(c, nullptr);
    Type(Field(), "ис");
    QStringList offered;
    for (int i = 0; c->setCurrentRow(i); ++i)
        offered << c->currentCompletion();
    EXPECT_EQ(offered, (QStringList{"ИС-11", "ис-12"}));
    Type(Field(), "-1");
    EXPECT_EQ(c->completionCount(), 2);
    emit c->activated(QString("ИС-11"));
    ExpectAt(0, 31);
    Field()->clear();
    Type(Field(), "етр");
    ASSERT_EQ(c->completionCount(), 1);
    c->setCurrentRow(0);
    EXPECT_EQ(c->currentCompletion(), "Петров");
    emit c->activated(QString("Петров"));
    ExpectAt(1, 2);
}

TEST_F(GridSearch, GroupFoundShowsInTheInformationPanel) {
    Search("ис-11");
    ExpectAt(0, 31);
    EXPECT_EQ(W<QLabel>("lGroup")->text(), "ИС-11");
}
