// Opening the dialogs of the program at the full capacity of the model (500
// groups, 2000 teachers, 1000 rooms, 2000 streams, 20000 subjects) against
// the full capacity of the former table (50 groups, 200 teachers, 100 rooms),
// in the same iteration: each dialog created on its subject and shown off
// screen with its first paint (closing it is not timed). Counters give both times in milliseconds
// and their ratio (capacity over former); a dialog should open within a
// second at the full capacity.

#include "BenchUi.h"
#include "Generator.h"
#include "ui/editors/EditPotok.h"
#include "ui/editors/EditPrep.h"
#include "ui/editors/EditTimeZan.h"
#include "ui/editors/EditZan.h"
#include "ui/editors/GrConstraints.h"
#include "ui/editors/InputNewGr.h"
#include "ui/editors/InputNewPred.h"
#include "ui/editors/QuSetHistory.h"
#include "ui/editors/QuSetPrep.h"
#include "ui/editors/SetAud.h"
#include "ui/editors/SetGroups.h"
#include "ui/editors/SetKat.h"
#include "ui/editors/SetPotok.h"
#include "ui/editors/SetPrep.h"
#include "ui/editors/SetPrepZan.h"
#include "ui/editors/SetSetka.h"
#include "ui/editors/SetTypeZan.h"
#include "ui/editors/SetUp.h"
#include "ui/load/EditNagr.h"
#include "ui/load/RaspNagr.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/Ras1.h"
#include "ui/print/SetRezPrn.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// One schedule in its main window, which the print selection needs.
struct TSide {
    std::unique_ptr<TfRas> Win;
    TSilentDialogs Dlg;
    TRaspisaniy& Ras() { return Win->R1(); }
};

struct TFixture {
    std::unique_ptr<QApplication> App;
    QTemporaryDir Settings; // the windows' settings, not the user's
    TSide Former, Capacity;
    TFixture() {
        static char name[] = "bench_dialogs_capacity";
        App = MakeApp(name);
        QSettings::setPath(SettingsFormat(), QSettings::UserScope, Settings.path());
        Make(Former, FullInstance());
        Make(Capacity, CapacityInstance());
    }
    static void Make(TSide& s, const TGenOptions& o) {
        s.Win = std::make_unique<TfRas>();
        s.Win->FirstActivate = false;
        GenerateInstitution(s.Ras(), o);
        // The teacher and stream dialogs edit the last of their lists.
        s.Ras().SetCurPrep(s.Ras().Prep[static_cast<size_t>(s.Ras().PrepCount)].Kod.Str());
        s.Ras().CurPotok = s.Ras().PotokCount;
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

// The first group's first subject and its curriculum tables, as the
// curriculum editor hands them to the lesson editors.
struct TSubject {
    TPredRec Key;
    TUpTables Up;
    TZanRec Lesson;
};

TSubject FirstSubject(TRaspisaniy& ras) {
    TSubject s;
    s.Key = ras.Pred[1];
    s.Up.UpZanCount = 1;
    ras.ZanToUp(s.Key, s.Up);
    s.Lesson.Gr = s.Key.Gr;
    s.Lesson.Pred = s.Key.Kod;
    s.Lesson.Num = 1;
    return s;
}

// Shows the dialog off screen until its first paint is done; the caller
// closes it after the clock stops.
std::unique_ptr<QWidget> Shown(std::unique_ptr<QWidget> d) {
    d->show();
    QApplication::processEvents();
    return d;
}

using TOpen = std::function<std::unique_ptr<QWidget>(TSide&)>;

template <class TDialog> TOpen Plain() {
    return [](TSide& s) { return Shown(std::make_unique<TDialog>(s.Ras(), s.Dlg, nullptr)); };
}

template <class TDialog> TOpen OnGroup() {
    return [](TSide& s) {
        return Shown(std::make_unique<TDialog>(s.Ras(), s.Dlg, nullptr, s.Ras().Gr[1].Name.Str()));
    };
}

struct TDialogCase {
    const char* Name;
    TOpen Open;
};

// The subjects the lesson editors are given, one for each side.
TSubject& SubjectOf(TSide& s) {
    static TSubject former = FirstSubject(Fixture().Former.Ras());
    static TSubject capacity = FirstSubject(Fixture().Capacity.Ras());
    return &s == &Fixture().Former ? former : capacity;
}

const std::vector<TDialogCase>& Cases() {
    static const std::vector<TDialogCase> cases = {
        {"teachers", Plain<TfSetPrep>()},
        {"teacher", Plain<TfEditPrep>()},
        {"categories", Plain<TfSetKat>()},
        {"groups", Plain<TfSetGroups>()},
        {"new_group", Plain<TfInputNewGr>()},
        {"group_constraints", OnGroup<TfGrConstraints>()},
        {"curriculum", OnGroup<TfSetUp>()},
        {"new_subject", OnGroup<TfInputNewPred>()},
        {"lesson",
         [](TSide& s) {
             const TSubject& sub = SubjectOf(s);
             return Shown(
                 std::make_unique<TfEditZan>(s.Ras(), s.Dlg, nullptr, sub.Lesson, sub.Up.UpZan[1]));
         }},
        {"lesson_time",
         [](TSide& s) {
             const TSubject& sub = SubjectOf(s);
             return Shown(std::make_unique<TfEditTimeZan>(s.Ras(), s.Dlg, nullptr, sub.Lesson,
                                                          sub.Up.UpZan[1], sub.Up));
         }},
        {"rooms", Plain<TfSetAud>()},
        {"streams", Plain<TfSetPotoks>()},
        {"stream", Plain<TfEditPotok>()},
        {"hour_grid", Plain<TfSetSetka>()},
        {"lesson_types", Plain<TfSetTypeZan>()},
        {"load_planning", Plain<TfEditNagr>()},
        {"load_teacher", Plain<TfSetPrepZan>()},
        {"load_distribution", Plain<TfRaspNagr>()},
        {"execution_marks", Plain<TfrmQuSetHistory>()},
        {"teacher_marks", Plain<TfrmQuSetPrep>()},
        {"print_selection",
         [](TSide& s) {
             return Shown(std::make_unique<TfSetRezPrn>(*s.Win, TPrnRequest{0, false, 1, 0}));
         }},
    };
    return cases;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_OpenDialog(benchmark::State& st) {
    auto& f = Fixture();
    const TDialogCase& c = Cases()[static_cast<size_t>(st.range(0))];
    st.SetLabel(c.Name);
    double former = 0, capacity = 0;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        std::unique_ptr<QWidget> d = c.Open(f.Former);
        former += Seconds(t0);
        d.reset();
        t0 = std::chrono::steady_clock::now();
        d = c.Open(f.Capacity);
        const double t = Seconds(t0);
        d.reset();
        capacity += t;
        st.SetIterationTime(t);
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["former_ms"] = former / n * 1e3;
    st.counters["capacity_ms"] = capacity / n * 1e3;
    st.counters["ratio"] = capacity / former;
}

} // namespace

BENCHMARK(BM_OpenDialog)
    ->DenseRange(0, static_cast<int>(Cases().size()) - 1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
