// The driver of the improvement pass: the lessons to work on, the rounds
// (each a little deeper than the one before), the host's progress and stop,
// and writing the result back into the document.

#include "engine/Improve.h"

#include "engine/ImproveSearch.h"
#include "engine/OwnCheck.h"
#include "engine/PosAudIndex.h"
#include "model/RasEdit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

namespace {

// Ejection depths of the rounds: depth 0 places directly and gives rooms in
// place (cheap, for every lesson first), each later round goes one lesson
// deeper.
constexpr int RoundDepths[] = {0, 1, 2, 3};
// The walks stop after this many passes over the unplaced lessons in a row
// that placed none of them.
constexpr int MaxIdleWalkPasses = 100;
// A dead end of the quality passes: this many passes in a row that found
// no schedule better than the best.
constexpr int MaxIdleQualityPasses = 6;
// The annealing temperature at the start and at the end of the quality
// passes (a move adding a gap hour is kept with the chance exp(-1/t): about
// one in two at the start, one in fifty at the end). On the dense planted
// instances a cooler start leaves the search in the first dead ends it
// meets, a warmer end loses teacher gaps the passes had closed.
constexpr double AnnealStart = 1.5;
constexpr double AnnealEnd = 0.25;
// A perturbation moves this many lessons; the search ends as stalled after
// this many perturbations in a row that led to no better schedule.
constexpr int PerturbMoves = 16;
constexpr int MaxFruitlessPerturbations = 30;
// The share of the work (1/WalkShare) the first walks may use before the
// quality passes begin; these come back to the unplaced lessons anyway.
constexpr long long WalkShare = 2;
constexpr int MaxIdleRoomPasses = 3;
// One lesson may use at most this share of the run's work (1/TargetShare),
// but never less than MinTargetWork units, so that a hard lesson does not
// starve the others.
constexpr long long TargetShare = 40;
constexpr long long MinTargetWork = 20000;
// The host's progress bar measures the work budget in this many steps.
constexpr int ProgressSteps = 100;

// The objective's terms in their order (smaller better).
std::vector<long long> Objective(const TImproveCounts& c, const TQualityTotals& q,
                                 const TQualitySettings& set) {
    std::vector<long long> out;
    if (set.GroupsNoGaps)
        out.push_back(q.GroupGapHours);
    out.push_back(c.UnplacedHours);
    out.push_back(c.NoAud);
    for (const TQualityMeasure m : set.Order)
        if (!(set.GroupsNoGaps && m == TQualityMeasure::GroupGaps))
            out.push_back(q.Of(m));
    return out;
}

// Unplaced hours and lessons without a room each never get worse; the whole
// objective never does either.
bool Worse(const TImproveCounts& a, const TQualityTotals& qa, const TImproveCounts& b,
           const TQualityTotals& qb, const TQualitySettings& set) {
    if (a.UnplacedHours > b.UnplacedHours || a.NoAud > b.NoAud)
        return true;
    if (set.GroupsNoGaps && qa.GroupGapHours > qb.GroupGapHours)
        return true;
    return Objective(b, qb, set) < Objective(a, qa, set);
}

// One lesson per unit to place: the first unplaced lesson of each stream
// lesson, every unplaced single lesson; lower numbers first, so that a
// subject's lessons are placed in their order.
std::vector<int> UnplacedTargets(const TRaspisaniy& ras) {
    std::vector<int> out;
    std::set<std::pair<std::string, int>> streams;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (z.Time.Defined() || z.Fix || z.History || z.Hours < 1)
            continue;
        if (!z.Potok.Empty() && !streams.insert({z.Potok.Str(), z.Num}).second)
            continue;
        out.push_back(k);
    }
    std::stable_sort(out.begin(), out.end(),
                     [&](int a, int b) { return ras.Zan[a].Num < ras.Zan[b].Num; });
    return out;
}

std::vector<int> NoAudTargets(const TRaspisaniy& ras) {
    std::vector<int> out;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (!z.Fix && !z.History && LessonWithoutAud(ras, k))
            out.push_back(k);
    }
    return out;
}

// Writes the lessons the search changed back through the lesson store.
void WriteBack(TRaspisaniy& ras, const TRaspisaniy& found) {
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& was = ras.Zan[k];
        const TZanRec& now = found.Zan[k];
        if (was.Time == now.Time && was.Aud == now.Aud && was.Prep == now.Prep)
            continue;
        TZanRec z = was;
        z.Time = now.Time;
        z.Aud = now.Aud;
        z.Prep = now.Prep;
        ras.Zan.Set(k, z);
    }
}

} // namespace

const char* ImproveStopName(TImproveStop s) {
    switch (s) {
    case TImproveStop::Limit:
        return "limit";
    case TImproveStop::Time:
        return "time";
    case TImproveStop::Host:
        return "host";
    case TImproveStop::Done:
        return "done";
    case TImproveStop::Stalled:
        return "stalled";
    }
    return "";
}

const char* ImproveStopText(TImproveStop s) {
    switch (s) {
    case TImproveStop::Limit:
        return "предел работы исчерпан";
    case TImproveStop::Time:
        return "время истекло";
    case TImproveStop::Host:
        return "остановлено";
    case TImproveStop::Done:
        return "улучшать больше нечего";
    case TImproveStop::Stalled:
        return "улучшений больше не найдено";
    }
    return "";
}

long long ImproveWorkLimit(const TImproveOptions& opt) {
    if (opt.Work > 0)
        return opt.Work;
    return static_cast<long long>(std::max(0.0, opt.Seconds) * ImproveWorkPerSecond);
}

TImproveCounts ImproveCounts(const TRaspisaniy& ras) {
    TImproveCounts c;
    c.Lessons = ras.ZanCount();
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (!z.Time.Defined()) {
            ++c.Unplaced;
            c.UnplacedHours += std::max(z.Hours, 0);
        } else if (LessonWithoutAud(ras, k)) {
            ++c.NoAud;
        }
    }
    return c;
}

TImproveResult ImproveRas(TRaspisaniy& ras, const TImproveOptions& opt) {
    const auto start = std::chrono::steady_clock::now();
    TRasEdit step(ras, "");
    TRaspHost& host = ras.GetHost();
    TBusyGuard busy(host);
    TImproveResult res;
    res.Before = ImproveCounts(ras);
    res.QualityBefore = MeasureQuality(ras, opt.Quality).Totals;

    TImproveSearch s(ras, opt);
    {
        const TPosAudScope rooms(s.Doc());
        s.InitLevels();
        s.InitQuality(opt.Quality);
        host.ProgressStart(ProgressSteps);
        const long long limit = std::max<long long>(1, ImproveWorkLimit(opt));
        int stepped = 0;
        // The counts are worked out again only when they are read: after an
        // improvement, at a step of the bar or in the last round.
        TImproveCounts now = res.Before;
        bool dirty = false;
        auto counts = [&]() -> const TImproveCounts& {
            if (dirty)
                now = ImproveCounts(s.Doc());
            dirty = false;
            return now;
        };
        auto advance = [&] {
            const int due = static_cast<int>(
                std::min<long long>(ProgressSteps, s.Work() * ProgressSteps / limit));
            if (due > stepped && dirty && opt.OnCounts)
                opt.OnCounts(counts());
            for (; stepped < due; ++stepped)
                host.ProgressStep();
        };
        // One lesson worked on: false ends the run.
        auto work = [&](bool improved) {
            improved = s.Commit() && improved;

            dirty = dirty || improved;
            advance();
            if (host.StopRequested()) {
                res.Stopped = true;
                return false;
            }
            if (s.RunOver())
                return false;
            s.LimitTarget(std::max<long long>(MinTargetWork, limit / TargetShare));
            return true;
        };
        s.LimitTarget(std::max<long long>(MinTargetWork, limit / TargetShare));
        bool going = true;
        for (const int depth : RoundDepths) {
            for (const int k : UnplacedTargets(s.Doc())) {
                if (!going)
                    break;
                going = work(s.PlaceTarget(k, depth, false));
            }
            for (const int k : NoAudTargets(s.Doc())) {
                if (!going)
                    break;
                going = work(s.RoomTarget(k, depth));
            }
            if (!going)
                break;
        }
        // Then ejection walks with ever new random choices, while the work
        // lasts (up to a share kept for what follows) and some pass over the
        // lessons still unplaced places one of them.
        const long long walkEnd = limit / WalkShare;
        for (int idle = 0; going && idle < MaxIdleWalkPasses && s.Work() < walkEnd;) {
            bool any = false;
            for (const int k : UnplacedTargets(s.Doc())) {
                if (!going || s.Work() >= walkEnd)
                    break;
                const bool placed = s.WalkTarget(k);
                any = any || placed;
                going = work(placed);
            }
            idle = any ? 0 : idle + 1;
        }
        // The same for the lessons without a room, with what is left of
        // the walks' share.
        for (int idle = 0; going && idle < MaxIdleRoomPasses && s.Work() < walkEnd;) {
            bool any = false;
            for (const int k : NoAudTargets(s.Doc())) {
                if (!going || s.Work() >= walkEnd)
                    break;
                const bool moved = s.RoomWalkTarget(k);
                any = any || moved;
                going = work(moved);
            }
            idle = any ? 0 : idle + 1;
        }
        // The walks moved many lessons: rooms may be free now. Last, lessons
        // are placed without a room where none can be found, as long as the
        // count of lessons without a room stays within what it was at the
        // start.
        for (const int k : NoAudTargets(s.Doc())) {
            if (!going)
                break;
            going = work(s.RoomTarget(k, 1));
        }
        for (const int k : UnplacedTargets(s.Doc())) {
            if (!going || counts().NoAud >= res.Before.NoAud)
                break;
            going = work(s.PlaceTarget(k, 0, true));
        }
        // Then the quality, with the lessons still unplaced or without a room
        // tried again on every pass (walks with new random choices), while
        // the work lasts.
        // Passes keep moves that make the objective better or leave it as it
        // is, and by chance (annealing, ever more seldom) some that add to
        // the first measure; when some passes in a row find no better
        // schedule than the best, the search goes
        // back to the best schedule found and perturbs it (moves that keep
        // the rules but may make the quality worse) to leave the dead end.
        bool stalled = false, done = false;
        s.SaveBest();
        // The temperature falls from AnnealStart to AnnealEnd over the work
        // left.
        const long long qualityFrom = s.Work();
        auto temperature = [&] {
            const double share = static_cast<double>(s.Work() - qualityFrom) /
                                 static_cast<double>(std::max<long long>(1, limit - qualityFrom));
            return AnnealStart * std::pow(AnnealEnd / AnnealStart, std::clamp(share, 0.0, 1.0));
        };
        for (int idle = 0, fruitless = 0; going;) {
            bool better = false;
            for (const int k : UnplacedTargets(s.Doc())) {
                if (!going)
                    break;
                const bool placed = s.WalkTarget(k);
                better = better || placed;
                going = work(placed);
            }
            for (const int k : NoAudTargets(s.Doc())) {
                if (!going)
                    break;
                const bool moved = s.RoomWalkTarget(k);
                better = better || moved;
                going = work(moved);
            }
            if (!going)
                break;
            if (counts().Unplaced == 0 && counts().NoAud == 0 && s.QualityDone()) {
                done = true;
                break;
            }
            s.SetTemperature(temperature());
            s.QualityPass(TImproveSearch::TAccept::Anneal, work);
            if (s.BetterThanBest()) {
                s.SaveBest();
                fruitless = 0;
                better = true;
            }
            idle = better ? 0 : idle + 1;
            if (going && idle >= MaxIdleQualityPasses) {
                if (++fruitless > MaxFruitlessPerturbations) {
                    stalled = true;
                    break;
                }
                s.RestoreBest();
                dirty = true;
                s.Perturb(PerturbMoves, work);
                idle = 0;
            }
            going = going && !s.RunOver() && !res.Stopped;
        }
        s.RestoreBest();
        dirty = true;
        if (dirty && opt.OnCounts)
            opt.OnCounts(counts());
        host.ProgressFinish();
        res.Stop = res.Stopped    ? TImproveStop::Host
                   : done         ? TImproveStop::Done
                   : stalled      ? TImproveStop::Stalled
                   : s.TimedOut() ? TImproveStop::Time
                                  : TImproveStop::Limit;
    }
    res.Work = s.Work();
    res.TimedOut = s.TimedOut();
    res.After = ImproveCounts(s.Doc());
    res.QualityAfter = MeasureQuality(s.Doc(), opt.Quality).Totals;
    // The search never takes a step back; should it ever end worse, the
    // schedule stays as it was.
    if (Worse(res.After, res.QualityAfter, res.Before, res.QualityBefore, opt.Quality)) {
        res.After = res.Before;
        res.QualityAfter = res.QualityBefore;
    } else {
        WriteBack(ras, s.Doc());
    }
    ras.RebuildGrid();
    res.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return res;
}
