// The problems panel dkProblems: its list against the statistics and the
// placement check after edits, the jump to a lesson, the filter by the grid's
// current column, and the status messages after file commands and runs.

#include "Generator.h"
#include "UiSupport.h"

#include "edit/Commands.h"
#include "engine/Occupancy.h"
#include "engine/OwnCheck.h"
#include "model/Cp1251.h"
#include "support/RasBuilder.h"
#include "ui/grid/GridSeam.h"
#include "ui/problems/ProblemsPanel.h"
#include "view/RaspGrid.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

void SendKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void SendDoubleClick(QWidget* w, const QPoint& p) {
    const QPointF at(p);
    const QPointF global(w->mapToGlobal(p));
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                           QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(t, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

class ProblemsPanelTest : public UiTest {
protected:
    // A small schedule after one run, with one lesson taken out again, and
    // the panel opened from the view menu.
    void Open() {
        NewWindow();
        GenerateInstitution(Win->R1(), TinyInstance());
        Command::OptimizeAll(Win->R1());
        for (int k = 1; k <= Win->R1().ZanCount(); ++k)
            if (Win->R1().Zan[k].Time.Defined()) {
                Command::Unplace(Win->R1(), Win->R1().Zan[k]);
                break;
            }
        A("mViewProblems")->trigger();
        ASSERT_FALSE(Win->Problems()->isHidden());
    }
    QTreeWidget* Tree() { return W<QTreeWidget>("tvProblems"); }
    // The count in a kind's caption "Title (N)...".
    int Shown(TProblemKind kind) {
        const QString t = Tree()->topLevelItem(static_cast<int>(kind))->text(0);
        return t.section('(', 1).section(')', 0, 0).toInt();
    }
    QTreeWidgetItem* FirstOf(TProblemKind kind) {
        QTreeWidgetItem* top = Tree()->topLevelItem(static_cast<int>(kind));
        return top->childCount() > 0 ? top->child(0) : nullptr;
    }
    // The list agrees with every group's statistics and with the own check.
    void ExpectAgrees() {
        TRaspisaniy& r = Win->R1();
        int timeErr = 0;
        for (int g = 1; g <= r.GrCount; ++g)
            timeErr += GrStat(r, r.Gr[static_cast<size_t>(g)].Name).TimeErr;
        EXPECT_EQ(Shown(TProblemKind::Unplaced), timeErr);
        int bad = 0;
        r.Probe([&] {
            for (int k = 1; k <= r.ZanCount(); ++k)
                bad += OwnPlaceCheck(r, k) > 0;
        });
        EXPECT_EQ(Shown(TProblemKind::BadCheck), bad);
        int total = 0;
        for (int i = 0; i < ProblemKindCount; ++i)
            total += Shown(static_cast<TProblemKind>(i));
        EXPECT_EQ(static_cast<size_t>(total), Win->Problems()->Problems().size());
    }
};

TEST_F(ProblemsPanelTest, ListsProblemsAndFollowsEveryChange) {
    Open();
    ASSERT_NE(Tree(), nullptr);
    EXPECT_EQ(Tree()->topLevelItemCount(), ProblemKindCount + 1) << "the kinds and \"Качество\"";
    EXPECT_GE(Shown(TProblemKind::Unplaced), 1);
    ExpectAgrees();
    const int before = Shown(TProblemKind::Unplaced);
    // An edit through the command layer reaches the panel at once.
    int k = 1;
    while (!Win->R1().Zan[k].Time.Defined())
        ++k;
    Command::Unplace(Win->R1(), Win->R1().Zan[k]);
    EXPECT_EQ(Shown(TProblemKind::Unplaced), before + 1);
    ExpectAgrees();
    // The undo step of the edit is still there after the panel's checks.
    A("mUndo")->trigger();
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
    EXPECT_EQ(Shown(TProblemKind::Unplaced), before);
    // Closing the panel clears the check mark.
    Win->Problems()->close();
    EXPECT_FALSE(A("mViewProblems")->isChecked());
}

TEST_F(ProblemsPanelTest, EnterOnAPlacedLessonJumpsToItsCell) {
    Open();
    TRaspisaniy& r = Win->R1();
    // A double-booked or failed lesson, else put one lesson on top of another.
    QTreeWidgetItem* item = nullptr;
    for (TProblemKind kind : {TProblemKind::PrepTwice, TProblemKind::AudTwice, TProblemKind::NoAud,
                              TProblemKind::BadCheck})
        if (!item)
            item = FirstOf(kind);
    if (!item)
        GTEST_SKIP() << "the run left no placed lesson with a problem";
    const int k = item->data(0, Qt::UserRole).toInt();
    Tree()->setCurrentItem(item);
    SendKey(Tree(), Qt::Key_Return);
    auto* grid = static_cast<TRaspGrid*>(Win->Grid());
    EXPECT_EQ(r.ViewMode, 0);
    EXPECT_EQ(grid->Col(), r.FindGr(r.Zan[k].Gr));
    EXPECT_EQ(grid->RowToTime(grid->Row()), r.Zan[k].Time);
    EXPECT_TRUE(SameZanKey(Win->Selection().Lesson, r.Zan[k]));
}

TEST_F(ProblemsPanelTest, DoubleClickOnAnUnplacedLessonPutsItIntoTheBuffer) {
    Open();
    TRaspisaniy& r = Win->R1();
    Win->show();
    QTreeWidgetItem* item = FirstOf(TProblemKind::Unplaced);
    ASSERT_NE(item, nullptr);
    const int k = item->data(0, Qt::UserRole).toInt();
    const TZanRec z = r.Zan[k];
    Tree()->scrollToItem(item);
    const QRect rect = Tree()->visualItemRect(item);
    SendDoubleClick(Tree()->viewport(), rect.center());
    EXPECT_EQ(GridCurrentCol(Win->Grid()), r.FindGr(z.Gr));
    EXPECT_TRUE(SameZanKey(r.BufZan, z));
    EXPECT_FALSE(r.BufZan.Time.Defined());
}

TEST_F(ProblemsPanelTest, FilterKeepsTheCurrentColumnsProblems) {
    Open();
    TRaspisaniy& r = Win->R1();
    const int all = static_cast<int>(Win->Problems()->Problems().size());
    const int k = FirstOf(TProblemKind::Unplaced)->data(0, Qt::UserRole).toInt();
    const std::string gr = r.Zan[k].Gr.Str();
    GridSetCurrent(Win->Grid(), r.FindGr(gr), 1);
    W<QCheckBox>("cbProblemsFilter")->setChecked(true);
    int shown = 0;
    for (int i = 0; i < ProblemKindCount; ++i) {
        QTreeWidgetItem* top = Tree()->topLevelItem(i);
        shown += Shown(static_cast<TProblemKind>(i));
        for (int c = 0; c < top->childCount(); ++c)
            EXPECT_EQ(r.Zan[top->child(c)->data(0, Qt::UserRole).toInt()].Gr.Str(), gr);
    }
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, all);
    W<QCheckBox>("cbProblemsFilter")->setChecked(false);
    shown = 0;
    for (int i = 0; i < ProblemKindCount; ++i)
        shown += Shown(static_cast<TProblemKind>(i));
    EXPECT_EQ(shown, all);
}

// With the filter on, the list follows the grid's current column at once: a
// click on another group's column, a key, a view switch. Each only chooses
// what the built list shows; an edit finds the problems again.
TEST_F(ProblemsPanelTest, TheFilterFollowsTheCurrentColumnAtOnce) {
    Open();
    TRaspisaniy& r = Win->R1();
    ASSERT_GE(r.GrCount, 2);
    // A lesson of each of the first two groups taken out: both have problems.
    for (int g = 1; g <= 2; ++g)
        for (int k = 1; k <= r.ZanCount(); ++k)
            if (r.Zan[k].Gr == r.Gr[static_cast<size_t>(g)].Name && r.Zan[k].Time.Defined()) {
                Command::Unplace(r, r.Zan[k]);
                break;
            }
    Win->resize(1000, 800);
    Win->show();
    auto* grid = static_cast<TRaspGrid*>(Win->Grid());
    GridSetCurrent(grid, 1, 2);
    W<QCheckBox>("cbProblemsFilter")->setChecked(true);
    const int builds = Win->Problems()->Builds();

    // The counts per kind of the group's problems in the built list.
    auto expectShows = [&](const std::string& what, auto concerns) {
        int total = 0;
        for (int i = 0; i < ProblemKindCount; ++i) {
            int want = 0;
            for (const TProblem& p : Win->Problems()->Problems())
                want += static_cast<int>(p.Kind) == i && concerns(r.Zan[p.Lesson]);
            EXPECT_EQ(Shown(static_cast<TProblemKind>(i)), want) << what << ", kind " << i;
            QTreeWidgetItem* top = Tree()->topLevelItem(i);
            for (int c = 0; c < top->childCount(); ++c)
                EXPECT_TRUE(concerns(r.Zan[top->child(c)->data(0, Qt::UserRole).toInt()])) << what;
            total += want;
        }
        EXPECT_GE(total, 1) << what;
    };
    auto ofGroup = [&](int g) {
        return [&r, g](const TZanRec& z) { return z.Gr == r.Gr[static_cast<size_t>(g)].Name; };
    };
    expectShows("group 1", ofGroup(1));

    // A plain click on the second group's column.
    const QRect cell = grid->CellRect(2, 3);
    ASSERT_FALSE(cell.isEmpty());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(cell.center()),
                      QPointF(grid->viewport()->mapToGlobal(cell.center())), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    ASSERT_EQ(grid->Col(), 2);
    expectShows("a click on group 2", ofGroup(2));

    // A move within the column leaves the list as it is; a key to another
    // column follows.
    Tree()->topLevelItem(0)->setData(0, Qt::UserRole + 1, 42);
    SendKey(grid, Qt::Key_Down);
    EXPECT_EQ(Tree()->topLevelItem(0)->data(0, Qt::UserRole + 1).toInt(), 42);
    SendKey(grid, Qt::Key_Left);
    ASSERT_EQ(grid->Col(), 1);
    expectShows("the key Left to group 1", ofGroup(1));

    // The teachers' view: the current teacher's problems.
    A("mViewPrep")->trigger();
    ASSERT_EQ(r.ViewMode, 1);
    const int prep = grid->Col();
    ASSERT_GE(prep, 1);
    ASSERT_LE(prep, r.PrepCount);
    const TStr<14> kod = r.Prep[static_cast<size_t>(prep)].Kod;
    int teacherProblems = 0;
    for (const TProblem& p : Win->Problems()->Problems())
        teacherProblems += r.Zan[p.Lesson].Prep == kod;
    int shown = 0;
    for (int i = 0; i < ProblemKindCount; ++i)
        shown += Shown(static_cast<TProblemKind>(i));
    EXPECT_EQ(shown, teacherProblems);
    A("mViewGroup")->trigger();
    ASSERT_EQ(r.ViewMode, 0);
    expectShows("back in the groups' view", ofGroup(grid->Col()));

    // None of it found the problems again; an edit does.
    EXPECT_EQ(Win->Problems()->Builds(), builds);
    int k = 1;
    while (!(r.Zan[k].Gr == r.Gr[static_cast<size_t>(grid->Col())].Name && r.Zan[k].Time.Defined()))
        ++k;
    const int before = Shown(TProblemKind::Unplaced);
    Command::Unplace(r, r.Zan[k]);
    EXPECT_EQ(Win->Problems()->Builds(), builds + 1);
    EXPECT_EQ(Shown(TProblemKind::Unplaced), before + 1);
}

TEST_F(ProblemsPanelTest, MessagesAfterSaveLoadAndRuns) {
    NewWindow();
    GenerateInstitution(Win->R1(), TinyInstance());
    const std::string file = Tmp.File("m.rsp");
    Win->R1().FileName = file;
    A("btSaveRas")->trigger();
    EXPECT_EQ(Win->statusBar()->currentMessage(), "Записан файл " + QString::fromStdString(file));
    Dlg->Files = {QString::fromStdString(file)};
    Dlg->YesNoCancel = {TAnswer::No};
    A("mOpen")->trigger();
    EXPECT_EQ(Win->statusBar()->currentMessage(), "Загружен файл " + QString::fromStdString(file));

    Dlg->Questions.clear();
    A("mOptimRasAll")->trigger();
    TRaspisaniy& r = Win->R1();
    int placed = 0;
    for (int k = 1; k <= r.ZanCount(); ++k)
        placed += r.Zan[k].Time.Defined();
    EXPECT_EQ(Win->statusBar()->currentMessage(),
              QString("Размещено %1 из %2 занятий").arg(placed).arg(r.ZanCount()));
    EXPECT_EQ(Dlg->Questions.size(), placed < r.ZanCount() ? 1 : 0);
}

TEST_F(ProblemsPanelTest, ARunLeavingLessonsUnplacedOffersThePanel) {
    NewWindow();
    Dlg->OkCancel = {false, true};
    Win->OfferProblems(3, 5);
    ASSERT_EQ(Dlg->Questions.size(), 1);
    EXPECT_EQ(Dlg->Questions[0], "Не размещено занятий: 2. Открыть список проблем?");
    EXPECT_TRUE(Win->Problems()->isHidden());
    Win->OfferProblems(3, 5);
    EXPECT_FALSE(Win->Problems()->isHidden());
    EXPECT_TRUE(A("mViewProblems")->isChecked());
    // All placed: nothing to offer.
    Win->Problems()->close();
    Win->OfferProblems(5, 5);
    EXPECT_EQ(Dlg->Questions.size(), 2);
}

} // namespace

namespace {

TEST_F(ProblemsPanelTest, PlacementAndVisibilityComeBackAfterARestart) {
    NewWindow();
    A("mViewProblems")->trigger();
    Win->addDockWidget(Qt::LeftDockWidgetArea, Win->Problems());
    DropWindow();
    NewWindow();
    EXPECT_TRUE(A("mViewProblems")->isChecked());
    EXPECT_FALSE(Win->Problems()->isHidden());
    EXPECT_EQ(Win->dockWidgetArea(Win->Problems()), Qt::LeftDockWidgetArea);
}

} // namespace

// Six unplaced lessons of three groups can be held only in room 101, which a
// day of four hours gives four room-hours: the panel gives the bound of two
// hours and, under each unplaced lesson, the room count that proves it.
TEST_F(ProblemsPanelTest, UnplacedLessonsShowTheirReasonsAndTheBound) {
    NewWindow();
    TRaspisaniy& r = Win->R1();
    TRasBuilder b(r);
    b.Grid(1, 1, 4, 4, 4);
    b.Room({.Kod = "101"}).Room({.Kod = "102"});
    int t = 0;
    for (const char* g : {"А", "Б", "В"}) {
        b.Group(g);
        for (int i = 1; i <= 2; ++i) {
            const std::string pred = "С" + std::to_string(i);
            b.Append({.Gr = g, .Pred = pred, .Prep = "P" + std::to_string(++t)});
            b.PosAud(g, pred, 1, {"101"});
        }
    }
    A("mViewProblems")->trigger();
    auto* bound = W<QLabel>("lProblemsBound");
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound->text(), QStringLiteral("не менее 2 часов не разместить при этих данных"));
    EXPECT_FALSE(bound->isHidden());
    QTreeWidgetItem* top = Tree()->topLevelItem(static_cast<int>(TProblemKind::Unplaced));
    ASSERT_EQ(top->childCount(), 6);
    for (int i = 0; i < top->childCount(); ++i) {
        QTreeWidgetItem* lesson = top->child(i);
        ASSERT_EQ(lesson->childCount(), 1);
        EXPECT_TRUE(lesson->child(0)->text(0).startsWith(QStringLiteral("Аудитории 101:")))
            << lesson->child(0)->text(0).toStdString();
        // Activating the reason jumps to its lesson as the lesson's own item does.
        EXPECT_EQ(lesson->child(0)->data(0, Qt::UserRole), lesson->data(0, Qt::UserRole));
    }
    // The global run places all six, two of them in 101 while another holds
    // it: the bound stays, and those lessons show the same reason.
    Command::OptimizeGlobal(r);
    EXPECT_EQ(Shown(TProblemKind::Unplaced), 0);
    EXPECT_EQ(bound->text(), QStringLiteral("не менее 2 часов не разместить при этих данных"));
    QTreeWidgetItem* twice = FirstOf(TProblemKind::AudTwice);
    ASSERT_NE(twice, nullptr);
    ASSERT_EQ(twice->childCount(), 1);
    EXPECT_TRUE(twice->child(0)->text(0).startsWith(QStringLiteral("Аудитории 101:")));
}
