// The cost of the undo history on a full-capacity schedule (100000 lessons):
// each operation is run with its step recorded and, in the same run, with the
// history switched off; "x_plain" is the recorded run's time over the plain
// one (1.0 = recording costs nothing). "undo_ms" is the time of taking the step
// back, "step_kb" the memory the step holds in the history.

#include "Generator.h"

#include "engine/Buffer.h"
#include "engine/Moves.h"
#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "engine/Placement.h"
#include "model/RaspHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class TYesHost : public TRaspHost {
public:
    bool ConfirmOkCancel(const std::string&) override { return true; }
};

double Seconds(const std::function<void()>& fn) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct TFixture {
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    TYesHost Host;
    std::string BigGroup; // the group of the most lessons
    int BigGroupLessons = 0;

    TFixture() {
        TRaspisaniy& r = *Ras;
        GenerateInstitution(r, FullInstance());
        r.SetHost(&Host);
        std::map<std::string, int> byGroup;
        for (int k = 1; k <= r.ZanCount(); ++k)
            ++byGroup[r.Zan[k].Gr.Str()];
        for (auto& [g, n] : byGroup)
            if (n > BigGroupLessons)
                BigGroup = g, BigGroupLessons = n;
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

// The schedule placed by a global optimization, as planners undo their hand
// work on one; the optimization itself is measured on the generated schedule.
TRaspisaniy& Placed() {
    static bool placed = false;
    TRaspisaniy& r = *Fixture().Ras;
    if (!placed) {
        r.SetUndoEnabled(false);
        OptimRasGlobal(r);
        r.SetUndoEnabled(true);
        placed = true;
    }
    return r;
}

// The whole document, to put it back after a run without a history.
struct TCopy {
    std::vector<TZanRec> Zan, DopZan;
    TRasData Data;
    static std::vector<TZanRec> Lessons(const TZanList& l) {
        std::vector<TZanRec> v;
        for (int k = 1; k <= l.Count(); ++k)
            v.push_back(l[k]);
        return v;
    }
    explicit TCopy(const TRaspisaniy& r)
        : Zan(Lessons(r.Zan)), DopZan(Lessons(r.DopZan)), Data(CompactCopy(r)) {}
    void Restore(TRaspisaniy& r) const {
        r.Zan.Assign(Zan);
        r.DopZan.Assign(DopZan);
        RestoreContent(r, Data);
    }
};

// Runs op recorded and plain in turn. Restoring: undo after the recorded run
// (timed apart), and restore() after the plain one.
void Compare(benchmark::State& st, const std::function<void(TRaspisaniy&)>& op,
             const std::function<void(TRaspisaniy&)>& restore) {
    TRaspisaniy& r = *Fixture().Ras;
    double on = 0, off = 0, undo = 0, bytes = 0;
    for (auto _ : st) {
        r.SetUndoEnabled(true);
        r.UndoHistory().Clear();
        const double recorded = Seconds([&] { op(r); });
        on += recorded;
        if (r.UndoHistory().UndoCount() != 1)
            st.SkipWithError("the operation made no step");
        bytes = static_cast<double>(r.UndoHistory().Bytes());
        undo += Seconds([&] { r.Undo(); });
        r.SetUndoEnabled(false);
        off += Seconds([&] { op(r); });
        restore(r);
        st.SetIterationTime(recorded);
    }
    r.SetUndoEnabled(true);
    const double n = static_cast<double>(st.iterations());
    st.counters["x_plain"] = on / off;
    st.counters["plain_us"] = off / n * 1e6;
    st.counters["recorded_us"] = on / n * 1e6;
    st.counters["undo_ms"] = undo / n * 1e3;
    st.counters["step_kb"] = bytes / 1024;
}

// A placed lesson of a group alone and a free cell of its group.
struct TMove {
    TZanRec Lesson;
    TTimePos From, To;
};
TMove FindMove(const TRaspisaniy& r) {
    for (int k = 1; k <= r.ZanCount(); ++k) {
        const TZanRec& z = r.Zan[k];
        if (!z.Time.Defined() || !z.Potok.Empty() || z.Hours != 1 || z.Pg != 1)
            continue;
        for (TTimePos t{z.Time.Ned, z.Time.Day, 1}; t.Defined() && t.Day == z.Time.Day;
             t = r.NextTime(t))
            if (GetCellGr(r, z.Gr, t).Pred.Empty() && CheckPlace(r, z, t) <= PcNoFreeAud)
                return {z, z.Time, t};
    }
    return {};
}

// The cells as the grid hands them over: what is there now, at a position.
TCellGr CellAt(const TRaspisaniy& r, const TStr<7>& gr, const TTimePos& t) {
    TCellGr c = GetCellGr(r, gr, t);
    c.Ned = t.Ned, c.Day = t.Day, c.Hour = t.Hour;
    return c;
}

void BM_Move(benchmark::State& st) {
    const TMove m = FindMove(Placed());
    auto move = [&](TRaspisaniy& r, const TTimePos& a, const TTimePos& b) {
        // A level above every code: the move is never refused.
        MoveZan(r, CellAt(r, m.Lesson.Gr, a), CellAt(r, m.Lesson.Gr, b), PcNoRoomInDay + 1);
    };
    // The plain run is taken back by the opposite move.
    Compare(
        st, [&](TRaspisaniy& r) { move(r, m.From, m.To); },
        [&](TRaspisaniy& r) { move(r, m.To, m.From); });
}

void BM_SwapBuf(benchmark::State& st) {
    TRaspisaniy& f = Placed();
    int a = -1, b = -1;
    for (int x = 1; x <= f.ZanCount() && b < 0; ++x)
        for (int y = x + 1; y <= f.ZanCount() && y < x + 50 && b < 0; ++y)
            if (f.Zan[x].Gr == f.Zan[y].Gr && f.Zan[x].Potok.Empty() && f.Zan[y].Potok.Empty() &&
                f.Zan[x].Time.Defined() && f.Zan[y].Time.Defined() &&
                !(f.Zan[x].Time == f.Zan[y].Time))
                a = x, b = y;
    auto swap = [a, b](TRaspisaniy& r) {
        r.ClearBuf();
        SwapBuf(r, r.Zan[a]);
        SwapBuf(r, r.Zan[b]);
    };
    Compare(st, swap, swap);
}

void BM_DelGr(benchmark::State& st) {
    const TCopy copy(Placed());
    Compare(
        st, [](TRaspisaniy& r) { r.DelGr(Fixture().BigGroup); },
        [&](TRaspisaniy& r) { copy.Restore(r); });
    st.counters["group_lessons"] = Fixture().BigGroupLessons;
}

void BM_GlobalOptimization(benchmark::State& st) {
    TRaspisaniy& f = *Fixture().Ras;
    const TCopy copy(f);
    Compare(
        st, [](TRaspisaniy& r) { OptimRasGlobal(r); }, [&](TRaspisaniy& r) { copy.Restore(r); });
    st.counters["lessons"] = f.ZanCount();
    st.counters["bytes_per_lesson"] = st.counters["step_kb"] * 1024 / f.ZanCount();
}

} // namespace

// The optimization first: it runs on the generated schedule, the others on the
// placed one.
BENCHMARK(BM_GlobalOptimization)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_Move)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwapBuf)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DelGr)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
