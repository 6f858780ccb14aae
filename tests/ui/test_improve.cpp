// The window's "Улучшить расписание": its menu item and tool button, a run on
// a generated tight institution after a global optimization (fewer lessons
// without a room, the same result as the silent pass, one undo step back to
// the saved file, one refresh), and "Стоп" part-way.

#include "Generator.h"
#include "UiSupport.h"
#include "engine/ImproveRules.h"
#include "support/SavedImage.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/LongRun.h"

#include "engine/Improve.h"
#include "engine/Optimizer.h"

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <filesystem>
#include <memory>

namespace {

constexpr double TestSeconds = 2;
constexpr unsigned TestSeed = 7;

// The pass's limit and seed in the settings file, as a user would set them.
void SetImproveSettings(double seconds, unsigned seed) {
    QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
    s.setValue("Improve/Seconds", seconds);
    s.setValue("Improve/Seed", seed);
}

// The names of a list of actions, without separators.
QStringList Names(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions)
        if (!a->isSeparator() && !a->objectName().isEmpty())
            out << a->objectName();
    return out;
}

// Whether the outcome in the status bar ("…, 2.0 с") took the whole limit,
// so that the clock, not the work, may have ended the run.
bool ShownSecondsReach(const QString& status, double limit) {
    const QString tail = status.section(", ", -1);
    bool ok = false;
    const double shown = tail.section(' ', 0, 0).toDouble(&ok);
    return !ok || shown >= limit;
}

class ImproveTest : public UiTest {
protected:
    // A tight generated institution after the window's global run, with a
    // file of its own and an empty history.
    void Greedy(uint32_t seed = 1) {
        NewWindow();
        GenerateInstitution(R(), TightMediumInstance(seed));
        R().FileName = Tmp.File("tight.rsp");
        R().Rng.seed(3);
        Win->show();
        Win->setAll();
        A("mOptimRasGlobal")->trigger();
        R().UndoHistory().Clear();
        Win->setAll();
        SetImproveSettings(TestSeconds, TestSeed);
    }
    TRaspisaniy& R() { return Win->R1(); }
    QString Status() { return Win->statusBar()->currentMessage(); }
};

} // namespace

TEST_F(ImproveTest, TheItemAndTheButtonFollowTheOptimizationsAndNeedLessons) {
    NewWindow();
    EXPECT_EQ(A("mImproveRas")->text(), "Улучшить расписание");
    EXPECT_EQ(A("btImproveRas")->toolTip(), "Улучшить расписание");
    const QStringList menu = Names(Win->Menu("mEdit")->actions());
    ASSERT_TRUE(menu.contains("mImproveRas"));
    EXPECT_EQ(menu.indexOf("mImproveRas"), menu.indexOf("mOptimRasGlobal") + 1);
    const QStringList tools = Names(W<QToolBar>("tbTools")->actions());
    ASSERT_TRUE(tools.contains("btImproveRas"));
    EXPECT_EQ(tools.indexOf("btImproveRas"), tools.indexOf("btOptimRasAll") + 1);
    EXPECT_GT(tools.indexOf("btImproveRas"), tools.indexOf("btOptimGlobal"));

    // Without lessons there is nothing to improve.
    Win->setAll();
    EXPECT_FALSE(A("mImproveRas")->isEnabled());
    EXPECT_FALSE(A("btImproveRas")->isEnabled());
    GenerateInstitution(R(), TinyInstance());
    Win->setAll();
    EXPECT_TRUE(A("mImproveRas")->isEnabled());
    EXPECT_TRUE(A("btImproveRas")->isEnabled());
}

TEST_F(ImproveTest, ARunFromTheMenuImprovesTheGlobalRunAsOneStep) {
    // The same pass without the window, on the same institution.
    auto silent = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*silent, TightMediumInstance(1));
    silent->Rng.seed(3);
    silent->PlusPgAuto = false;
    OptimRasGlobal(*silent);
    TImproveOptions opt;
    opt.Seconds = TestSeconds;
    opt.Seed = TestSeed;
    const bool silentTimed = ImproveRas(*silent, opt).TimedOut;

    Greedy(1);
    ASSERT_EQ(R().ZanCount(), silent->ZanCount());
    // The verification passes through the lesson store, which the history
    // counts as a change outside it: before the run that only clears the
    // history (empty here), so the rules are checked again only at the end.
    const TLessonsSeen was = SeeLessons(R());
    ASSERT_GT(was.Counts.NoAud, 0) << "the tight institution leaves lessons without a room";
    const std::string before = SavedImage(R());
    const int refreshes = Win->RefreshCount();

    // While it runs: the bar, "Стоп" and the counts beside it.
    bool sawRun = false;
    QString countsShown;
    QTimer::singleShot(0, Win.get(), [&] {
        sawRun = Win->Grid()->findChild<QProgressBar*>("ProgressBar1") != nullptr &&
                 Win->Grid()->findChild<QPushButton*>("btStop") != nullptr;
        if (auto* l = Win->Grid()->findChild<QLabel*>("lImproveCounts"))
            countsShown = l->text();
    });
    A("mImproveRas")->trigger();
    Win->hide();
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
    EXPECT_TRUE(sawRun);
    EXPECT_EQ(countsShown, QString("Не размещено занятий: %1 (часов: %2), без аудитории: %3")
                               .arg(was.Counts.Unplaced)
                               .arg(was.Counts.UnplacedHours)
                               .arg(was.Counts.NoAud));
    EXPECT_EQ(Win->Grid()->findChild<QLabel*>("lImproveCounts"), nullptr);
    EXPECT_EQ(Win->LongRun(), nullptr);
    EXPECT_EQ(Win->ProgressDepth(), 0);
    EXPECT_EQ(Win->BusyDepth(), 0);

    // Better, within the rules, and exactly what the silent pass gives -
    // unless the clock ended a run before its work was done (a machine or a
    // sanitizer build too slow for the limit), which stops each run elsewhere.
    const TImproveCounts after = ImproveCounts(R());
    EXPECT_LT(after.NoAud, was.Counts.NoAud);
    EXPECT_LE(after.UnplacedHours, was.Counts.UnplacedHours);
    if (!silentTimed && !ShownSecondsReach(Status(), TestSeconds)) {
        for (int k = 1; k <= R().ZanCount(); ++k) {
            ASSERT_EQ(R().Zan[k].Time, silent->Zan[k].Time) << "lesson " << k;
            ASSERT_TRUE(R().Zan[k].Aud == silent->Zan[k].Aud) << "lesson " << k;
        }
    }
    EXPECT_EQ(Win->RefreshCount(), refreshes + 1) << "the window refreshes once, at the end";
    EXPECT_TRUE(Status().startsWith("Улучшение расписания: ")) << Status().toStdString();
    EXPECT_TRUE(
        Status().contains(QString("без аудитории %1 → %2").arg(was.Counts.NoAud).arg(after.NoAud)))
        << Status().toStdString();

    // One step back to the saved file, and forward to the result.
    const std::string result = SavedImage(R());
    ASSERT_EQ(R().UndoHistory().UndoCount(), 1u);
    EXPECT_EQ(A("mUndo")->text(), "Отменить: улучшение расписания");
    A("mUndo")->trigger();
    EXPECT_EQ(FirstDifference(SavedImage(R()), before), "");
    EXPECT_EQ(A("mRedo")->text(), "Повторить: улучшение расписания");
    A("mRedo")->trigger();
    EXPECT_EQ(FirstDifference(SavedImage(R()), result), "");
    // Last: the verification takes every lesson out and puts it back, which
    // the history counts as a change outside it.
    ExpectRulesKept(R(), was, "window");
}

TEST_F(ImproveTest, TheToolButtonRunsItToo) {
    Greedy(3);
    const TImproveCounts was = ImproveCounts(R());
    A("btImproveRas")->trigger();
    Win->hide();
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
    const TImproveCounts after = ImproveCounts(R());
    EXPECT_TRUE(after.UnplacedHours < was.UnplacedHours || after.NoAud < was.NoAud);
    EXPECT_EQ(A("mUndo")->text(), "Отменить: улучшение расписания");
}

// "Стоп" at the first step of the bar after the counts improved: the run ends
// early with what it found, a schedule within the rules, and that is one step
// back to the file before it.
TEST_F(ImproveTest, StopEndsTheRunKeepingTheBestAsOneStep) {
    Greedy(1);
    SetImproveSettings(10, TestSeed);
    const TLessonsSeen was = SeeLessons(R());
    const std::string before = SavedImage(R());
    const int refreshes = Win->RefreshCount();

    bool stopped = false;
    QTimer::singleShot(0, Win.get(), [&] {
        auto* bar = Win->Grid()->findChild<QProgressBar*>("ProgressBar1");
        auto* counts = Win->Grid()->findChild<QLabel*>("lImproveCounts");
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(counts, nullptr);
        QObject::connect(bar, &QProgressBar::valueChanged, bar,
                         [&, counts, first = counts->text()] {
                             auto* stop = Win->Grid()->findChild<QPushButton*>("btStop");
                             if (counts->text() != first && stop && !stopped) {
                                 stopped = true;
                                 stop->click();
                             }
                         });
    });
    A("mImproveRas")->trigger();
    Win->hide();
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
    EXPECT_EQ(Win->LongRun(), nullptr);
    EXPECT_EQ(Win->Grid()->findChild<QPushButton*>("btStop"), nullptr);
    EXPECT_EQ(Win->ProgressDepth(), 0);
    EXPECT_TRUE(Status().startsWith("Улучшение расписания остановлено: "))
        << Status().toStdString();

    const TImproveCounts after = ImproveCounts(R());
    ASSERT_TRUE(after.UnplacedHours < was.Counts.UnplacedHours || after.NoAud < was.Counts.NoAud)
        << "the first part of the run found something";
    EXPECT_EQ(Win->RefreshCount(), refreshes + 1);

    const std::string result = SavedImage(R());
    ASSERT_EQ(R().UndoHistory().UndoCount(), 1u);
    EXPECT_EQ(A("mUndo")->text(), "Отменить: улучшение расписания");
    A("mUndo")->trigger();
    EXPECT_EQ(FirstDifference(SavedImage(R()), before), "");
    A("mRedo")->trigger();
    EXPECT_EQ(FirstDifference(SavedImage(R()), result), "");
    ExpectRulesKept(R(), was, "stopped");
}

TEST_F(UiTest, TheImproveLimitAndSeedComeFromTheSettingsFile) {
    struct TCase {
        const char* Seconds; // null: no key
        const char* Seed;
        double WantSeconds;
        unsigned WantSeed;
    };
    const TCase cases[] = {
        {nullptr, nullptr, 10, 1}, {"3.5", "42", 3.5, 42}, {"0", "0", 10, 0},
        {"5000", "x", 10, 1},      {"abc", "-1", 10, 1},   {"0.1", "7", 0.1, 7},
    };
    for (const TCase& c : cases) {
        std::filesystem::remove(SettingsFilePath());
        {
            QSettings s(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
            if (c.Seconds)
                s.setValue("Improve/Seconds", c.Seconds);
            if (c.Seed)
                s.setValue("Improve/Seed", c.Seed);
        }
        const TImproveSettings got = LoadImproveSettings();
        const std::string what =
            std::string(c.Seconds ? c.Seconds : "-") + " " + std::string(c.Seed ? c.Seed : "-");
        EXPECT_DOUBLE_EQ(got.Seconds, c.WantSeconds) << what;
        EXPECT_EQ(got.Seed, c.WantSeed) << what;
    }
}
