// A stop asked by the host between two lessons ends an optimization there:
// the schedule is the one the full run had at that moment (every lesson
// treated so far in its place, the others of the run released, the later
// groups of a sequential run untouched), and the run tidies up as usual.

#include "Generator.h"
#include "engine/Optimizer.h"
#include "engine/Placement.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct TLessonState {
    TTimePos Time;
    std::string Aud;
    bool operator==(const TLessonState&) const = default;
};

std::vector<TLessonState> State(const TRaspisaniy& ras) {
    std::vector<TLessonState> s;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        s.push_back({ras.Zan[k].Time, ras.Zan[k].Aud.Str()});
    return s;
}

// Answers "stop" from its Nth question on (never when StopAt is 0), or only
// watches; remembers the schedule as it stood at that question.
class TStoppingHost : public TScriptedHost {
public:
    TRaspisaniy* Ras = nullptr;
    int StopAt = 0;
    bool Stop = true;
    int Asked = 0;
    std::vector<TLessonState> AtStop;
    bool StopRequested() override {
        ++Asked;
        if (StopAt == 0 || Asked < StopAt)
            return false;
        if (Asked == StopAt)
            AtStop = State(*Ras);
        return Stop;
    }
};

std::unique_ptr<TRaspisaniy> Instance() {
    auto ras = std::make_unique<TRaspisaniy>();
    TGenOptions o = MediumInstance();
    o.Groups = 4;
    o.Weeks = 2;
    o.LessonsPerSubject = 8;
    GenerateInstitution(*ras, o);
    ras->Rng.seed(7);
    return ras;
}

using TRun = std::function<void(TRaspisaniy&)>;

// Answers how many lessons the stopped run left placed.
int ExpectStopsCleanly(const TRun& run, int stopAt) {
    // The full run, watched at the same question.
    auto full = Instance();
    TStoppingHost watch;
    watch.Ras = full.get();
    watch.StopAt = stopAt;
    watch.Stop = false;
    full->SetHost(&watch);
    run(*full);
    EXPECT_GT(watch.Asked, stopAt) << "the run asks fewer times than that";

    auto ras = Instance();
    TStoppingHost host;
    host.Ras = ras.get();
    host.StopAt = stopAt;
    ras->SetHost(&host);
    run(*ras);
    // A sequential run asks once more, before the next group.
    EXPECT_LE(host.Asked - stopAt, 1) << "the run went on after the stop";
    EXPECT_TRUE(State(*ras) == watch.AtStop) << "not the schedule of the moment of the stop";
    EXPECT_TRUE(State(*ras) != State(*full)) << "the stop came too late to show anything";
    EXPECT_EQ(host.BusyDepth, 0);
    EXPECT_GT(host.Rebuilds, 0);
    // Every placed lesson stands where the placement check lets it stand
    // (no free room at most) or is fixed there.
    int placed = 0;
    for (int k = 1; k <= ras->ZanCount(); ++k) {
        const TZanRec& z = ras->Zan[k];
        if (!z.Time.Defined() || z.Fix || !z.Potok.Empty())
            continue;
        TZanRec probe = z;
        probe.Time = UndefinedTime;
        TRaspisaniy& r = *ras;
        r.Zan.Set(k, probe);
        const int code = CheckPlace(r, z, z.Time);
        r.Zan.Set(k, z);
        EXPECT_LE(code, PcNoFreeAud) << "lesson " << k;
        ++placed;
    }
    ras->SetHost(nullptr);
    full->SetHost(nullptr);
    return placed;
}

} // namespace

TEST(OptimStop, OneGroupStopsBetweenTwoLessons) {
    auto ras = Instance();
    const std::string gr = ras->Gr[2].Name.Str();
    const TRun run = [&](TRaspisaniy& r) { OptimRasGr(r, gr); };
    EXPECT_EQ(ExpectStopsCleanly(run, 1), 0);
    ExpectStopsCleanly(run, 2);
    EXPECT_GT(ExpectStopsCleanly(run, 40), 0);
}

TEST(OptimStop, SequentialRunStopsAndLeavesTheLaterGroups) {
    const TRun run = [](TRaspisaniy& r) { OptimRasAll(r); };
    for (int n : {1, 30})
        ExpectStopsCleanly(run, n);
    EXPECT_GT(ExpectStopsCleanly(run, 150), 0);
}

TEST(OptimStop, GlobalRunStops) {
    const TRun run = [](TRaspisaniy& r) { OptimRasGlobal(r); };
    EXPECT_EQ(ExpectStopsCleanly(run, 1), 0);
    EXPECT_GT(ExpectStopsCleanly(run, 100), 0);
}

TEST(OptimStop, ANeverStoppingHostChangesNothing) {
    auto a = Instance();
    auto b = Instance();
    TStoppingHost host;
    host.Ras = b.get();
    b->SetHost(&host);
    OptimRasAll(*a);
    OptimRasAll(*b);
    EXPECT_TRUE(State(*a) == State(*b));
    EXPECT_GT(host.Asked, 0);
    b->SetHost(nullptr);
}
