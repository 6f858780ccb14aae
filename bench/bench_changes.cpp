// The substitutes suggested for every affected lesson of the busiest date of
// a full-capacity schedule (2000 teachers, 500000 main lessons), its most
// loaded teachers of that date marked absent, against the baseline of one
// placement check per teacher and hour: for every affected lesson, the cell
// of every teacher at every hour of it asked of the lesson store
// (CellPrepCount), as a search without the date's index would (it knows
// nothing of absences, constraints, subjects or loads). Both run in the same
// iteration. Suggestions: the finder made within the time (each teacher's
// planned hours and subjects over the 500000 lessons, the date's index, every
// lesson's ranked list); SuggestionsOnly: the finder's period figures made
// beforehand, as the window keeps them while the schedule does not change.
// Argument: the teachers given to each lesson (0: every free one, each with
// its reason). Counters: speedup = baseline over suggestions, the affected
// lessons, the absent teachers and the share of lessons given a substitute.

#include "BenchClock.h"
#include "Generator.h"

#include "engine/Occupancy.h"
#include "engine/Substitutes.h"
#include "model/ChangedDay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

namespace {

struct TFixture {
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    int Date = 0;
    int Absent = 0;
    TFixture() {
        GenerateInstitution(*Ras, CapacityInstance());
        // The busiest date: the most lessons placed on it.
        std::map<std::pair<int, int>, int> perDay;
        for (int k = 1; k <= Ras->ZanCount(); ++k) {
            const TTimePos& t = Ras->Zan[k].Time;
            if (t.Defined())
                ++perDay[{t.Ned, t.Day}];
        }
        const auto busiest = std::max_element(perDay.begin(), perDay.end(),
                                              [](auto& a, auto& b) { return a.second < b.second; });
        Date = GridDate(*Ras, busiest->first.first, busiest->first.second);
        // Its most loaded tenth of the teachers who teach that day are absent.
        std::map<std::string, int> load;
        for (const TChangedLesson& c : ChangedDay(*Ras, Date))
            if (!c.Prep.empty())
                load[c.Prep] += c.Lesson.Hours;
        std::vector<std::pair<int, std::string>> order;
        for (const auto& [prep, hours] : load)
            order.emplace_back(-hours, prep);
        std::sort(order.begin(), order.end());
        Absent = static_cast<int>(order.size() / 10);
        for (int i = 0; i < Absent; ++i)
            Ras->Constraints.Changes.Absences.push_back(
                {order[size_t(i)].second, Date, Date, 0, ""});
    }
};

TFixture& Fixture() {
    static TFixture f;
    return f;
}

// Every affected lesson's free teachers by asking the store cell by cell.
double Baseline(const TRaspisaniy& ras, const std::vector<TChangedLesson>& affected,
                const TGridDay& day, long long& sum) {
    const auto t = std::chrono::steady_clock::now();
    for (const TChangedLesson& c : affected)
        for (int p = 1; p <= ras.PrepCount; ++p) {
            bool free = true;
            for (int h = c.Hour; h < c.Hour + std::max(c.Lesson.Hours, 1) && free; ++h)
                free = CellPrepCount(ras, ras.Prep[p].Kod.View(), TTimePos{day.Ned, day.Day, h},
                                     1) == 0;
            sum += free ? 1 : 0;
        }
    return SecondsSince(t);
}

void Suggestions(benchmark::State& st) {
    TFixture& f = Fixture();
    const TRaspisaniy& ras = *f.Ras;
    std::vector<TChangedLesson> affected;
    for (const TChangedLesson& c : ChangedDay(ras, f.Date))
        if (c.Affected())
            affected.push_back(c);
    const TGridDay day = FindGridDay(ras, f.Date);
    double fast = 0, slow = 0;
    long long sum = 0;
    int served = 0;
    for (auto _ : st) {
        const auto t = std::chrono::steady_clock::now();
        TSubstituteFinder finder(ras);
        served = 0;
        for (const TChangedLesson& c : finder.Day(f.Date).Lessons())
            if (c.Affected()) {
                const auto s = finder.Teachers(c, static_cast<int>(st.range(0)));
                served += s.empty() ? 0 : 1;
                sum += static_cast<long long>(s.size());
            }
        const double took = SecondsSince(t);
        st.SetIterationTime(took);
        fast += took;
        slow += Baseline(ras, affected, day, sum);
    }
    benchmark::DoNotOptimize(sum);
    st.counters["affected"] = static_cast<double>(affected.size());
    st.counters["absent_teachers"] = f.Absent;
    st.counters["served_share"] =
        affected.empty() ? 0 : static_cast<double>(served) / static_cast<double>(affected.size());
    st.counters["suggest_s"] = fast / static_cast<double>(st.iterations());
    st.counters["baseline_s"] = slow / static_cast<double>(st.iterations());
    st.counters["speedup"] = fast > 0 ? slow / fast : 0;
}
BENCHMARK(Suggestions)
    ->Arg(10)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The same with the period's figures made once beforehand, as the window
// keeps its finder while it shows a date: the index of the date and the
// suggestions themselves.
void SuggestionsOnly(benchmark::State& st) {
    TFixture& f = Fixture();
    const TRaspisaniy& ras = *f.Ras;
    const TSubstituteFinder base(ras);
    std::vector<TChangedLesson> affected;
    for (const TChangedLesson& c : ChangedDay(ras, f.Date))
        if (c.Affected())
            affected.push_back(c);
    const TGridDay day = FindGridDay(ras, f.Date);
    double fast = 0, slow = 0;
    long long sum = 0;
    for (auto _ : st) {
        TSubstituteFinder finder = base;
        const auto t = std::chrono::steady_clock::now();
        for (const TChangedLesson& c : finder.Day(f.Date).Lessons())
            if (c.Affected())
                sum += static_cast<long long>(
                    finder.Teachers(c, static_cast<int>(st.range(0))).size());
        const double took = SecondsSince(t);
        st.SetIterationTime(took);
        fast += took;
        slow += Baseline(ras, affected, day, sum);
    }
    benchmark::DoNotOptimize(sum);
    st.counters["suggest_s"] = fast / static_cast<double>(st.iterations());
    st.counters["baseline_s"] = slow / static_cast<double>(st.iterations());
    st.counters["speedup"] = fast > 0 ? slow / fast : 0;
}
BENCHMARK(SuggestionsOnly)
    ->Arg(10)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
