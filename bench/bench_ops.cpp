// The document's bulk operations on a full-capacity schedule, each against one
// plain pass over the lesson list measured in the same run (the "x_pass"
// counter: how many plain passes the operation costs).

#include "Generator.h"

#include "model/Cp1251.h"
#include "model/RaspHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers every confirmation with OK.
class TYesHost : public TRaspHost {
public:
    bool ConfirmOkCancel(const std::string&) override { return true; }
};

// The lists the measured operations change, to put the document back between
// iterations.
struct TSnapshot {
    std::vector<TZanRec> Zan, DopZan;
    std::vector<TPosAudRec> PosAud;
    int PosAudCount = 0, GrCount = 0, PrepCount = 0, PotokCount = 0, PredCount = 0, NedCount = 0;
    decltype(TRasData::Gr) Gr;
    decltype(TRasData::Prep) Prep;
    decltype(TRasData::Potok) Potok;
    decltype(TRasData::Pred) Pred;
    decltype(TRasData::Ned) Ned{};

    static std::vector<TZanRec> Lessons(const TZanList& l) {
        std::vector<TZanRec> v;
        v.reserve(static_cast<size_t>(l.Count()));
        for (int k = 1; k <= l.Count(); ++k)
            v.push_back(l[k]);
        return v;
    }
    explicit TSnapshot(const TRaspisaniy& r)
        : Zan(Lessons(r.Zan)), DopZan(Lessons(r.DopZan)), PosAud(r.PosAud),
          PosAudCount(r.PosAudCount), GrCount(r.GrCount), PrepCount(r.PrepCount),
          PotokCount(r.PotokCount), PredCount(r.PredCount), NedCount(r.NedCount), Gr(r.Gr),
          Prep(r.Prep), Potok(r.Potok), Pred(r.Pred), Ned(r.Ned) {}
    void Restore(TRaspisaniy& r) const {
        r.Zan.Assign(Zan);
        r.DopZan.Assign(DopZan);
        r.PosAud = PosAud;
        r.PosAudCount = PosAudCount;
        r.GrCount = GrCount;
        r.PrepCount = PrepCount;
        r.PotokCount = PotokCount;
        r.PredCount = PredCount;
        r.NedCount = NedCount;
        r.Gr = Gr;
        r.Prep = Prep;
        r.Potok = Potok;
        r.Pred = Pred;
        r.Ned = Ned;
        r.RecalcSetka();
    }
};

struct TFixture {
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    TYesHost Host;
    std::string BigGroup;  // a group holding about 4000 lessons
    std::string BusyPrep;  // the teacher of the most lessons
    std::string BigStream; // the stream of the most lessons
    int BigGroupLessons = 0;
    double PassSeconds = 0; // one plain pass over the lessons

    TFixture() {
        GenerateInstitution(*Ras, FullInstance());
        Ras->SetHost(&Host);
        TRaspisaniy& r = *Ras;
        // Two groups' lessons become one group's, for a group of about 4000
        // lessons (the generator gives each group about 2000).
        const TStr<7> a = r.Gr[1].Name, b = r.Gr[2].Name;
        for (int k = 1; k <= r.ZanCount(); ++k) {
            if (r.Zan[k].Gr == b) {
                TZanRec z = r.Zan[k];
                z.Gr = a;
                r.Zan.Set(k, z);
            }
        }
        BigGroup = a.Str();
        std::map<std::string, int> byPrep, byStream;
        for (int k = 1; k <= r.ZanCount(); ++k) {
            BigGroupLessons += r.Zan[k].Gr == a;
            ++byPrep[r.Zan[k].Prep.Str()];
            if (!r.Zan[k].Potok.Empty())
                ++byStream[r.Zan[k].Potok.Str()];
        }
        byPrep.erase("");
        for (auto& [k, n] : byPrep)
            if (BusyPrep.empty() || n > byPrep[BusyPrep])
                BusyPrep = k;
        for (auto& [k, n] : byStream)
            if (BigStream.empty() || n > byStream[BigStream])
                BigStream = k;
        PassSeconds = MeasurePass();
    }

    // The baseline: walk all lessons comparing one field.
    int Pass() const {
        int n = 0;
        const TStr<14> key = TStr<14>(BusyPrep);
        for (int k = 1; k <= Ras->ZanCount(); ++k)
            n += Ras->Zan[k].Prep == key;
        return n;
    }
    double MeasurePass() const {
        const int runs = 200;
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i)
            benchmark::DoNotOptimize(Pass());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / runs;
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

// Runs op on the full schedule, putting the document back after each run;
// only op is timed.
template <class Prepare, class Op> void RunOp(benchmark::State& st, Prepare prepare, Op op) {
    TFixture& f = Fixture();
    TRaspisaniy& r = *f.Ras;
    const TSnapshot before(r);
    prepare(r);
    const TSnapshot start(r);
    double total = 0;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        op(r);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        st.SetIterationTime(s);
        total += s;
        start.Restore(r);
    }
    before.Restore(r);
    st.counters["lessons"] = r.ZanCount();
    st.counters["x_pass"] = total / static_cast<double>(st.iterations()) / f.PassSeconds;
}

void Nothing(TRaspisaniy&) {}

void BM_PlainPass(benchmark::State& st) {
    TFixture& f = Fixture();
    for (auto _ : st)
        benchmark::DoNotOptimize(f.Pass());
    st.counters["lessons"] = f.Ras->ZanCount();
}

void BM_DelGr(benchmark::State& st) {
    RunOp(st, Nothing, [](TRaspisaniy& r) { r.DelGr(Fixture().BigGroup); });
    st.counters["group_lessons"] = Fixture().BigGroupLessons;
}

void BM_DelPrep(benchmark::State& st) {
    RunOp(st, Nothing, [](TRaspisaniy& r) { r.DelPrep(Fixture().BusyPrep); });
}

void BM_DelPotok(benchmark::State& st) {
    RunOp(st, Nothing, [](TRaspisaniy& r) { r.DelPotok(Fixture().BigStream); });
}

// Room for the copy: the group of about 4000 lessons goes with its subjects,
// then a group of about 2000 lessons is copied under its name.
void BM_CopyGrUp(benchmark::State& st) {
    static std::string target, source;
    RunOp(
        st,
        [](TRaspisaniy& r) {
            target = Fixture().BigGroup;
            source = r.Gr[3].Name.Str();
            r.DelGr(target);
            for (int i = r.PredCount; i >= 1; --i)
                if (r.Pred[i].Gr == TStr<7>(target))
                    r.DelPred(r.Pred[i]);
        },
        [](TRaspisaniy& r) { r.CopyGrUp(target, source); });
}

// Every day of week 1 loses its last three hours: the lessons starting there
// are unplaced in one pass.
void BM_EditNed(benchmark::State& st) {
    RunOp(st, Nothing, [](TRaspisaniy& r) {
        TNedRec w = r.Ned[1];
        for (int d = 1; d <= 7; ++d)
            w.Days[d].WH = std::max(0, w.Days[d].WH - 3);
        r.EditNed(w, 1);
    });
}

// The curriculum dialog's load and write-back of a subject of about 440 numbers.
void BM_ZanToUpUpToZan(benchmark::State& st) {
    RunOp(st, Nothing, [](TRaspisaniy& r) {
        // The editor keeps its tables from one subject to the next.
        static TUpTables up;
        const TPredRec p = r.Pred[5];
        up.UpZanCount = 0;
        for (int k = 1; k <= r.ZanCount(); ++k)
            if (r.Zan[k].Gr == p.Gr && r.Zan[k].Pred == p.Kod && r.Zan[k].Pg == 1)
                ++up.UpZanCount;
        r.ZanToUp(p, up);
        r.UpToZan(p, up);
    });
}

// Every row of the 40-week grid mapped once (the layout does this per rebuild).
void BM_RowToTimeAllRows(benchmark::State& st) {
    TFixture& f = Fixture();
    const TRaspisaniy& r = *f.Ras;
    int rows = 0;
    while (r.RowToTime(rows + 1).Ned > 0)
        ++rows;
    for (auto _ : st)
        for (int row = 1; row <= rows; ++row)
            benchmark::DoNotOptimize(r.RowToTime(row));
    st.counters["rows"] = rows;
}

BENCHMARK(BM_PlainPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DelGr)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DelPrep)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DelPotok)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyGrUp)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditNed)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZanToUpUpToZan)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowToTimeAllRows)->Unit(benchmark::kMicrosecond);

} // namespace
