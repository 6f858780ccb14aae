/*
 * Computes the figures of the load reports along two paths. NagrObjRows queries the load tables
 * once per subject entry of a single teacher or group, while NagrAllPrepRows goes once through the
 * lessons and additional lessons and gathers hours by teacher and lesson type. The changes
 * functions set the moved hours of ChangeLoads beside those totals. They rely on NagrAllPrepRows
 * giving one row per teacher in list order, so that teacher k is found at Rows[k - 1].
 */
#include "reports/LoadRows.h"

#include "load/ChangeLoad.h"
#include "load/NagrLists.h"
#include "load/NagrTables.h"
#include "load/StreamView.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <limits>
#include <string_view>
#include <unordered_map>

namespace {

// Adds in 64 bits and checks the range before narrowing, so a sum of 2147483647 plus 1 throws
// instead of wrapping, and sum keeps its old value.
void AddHours(int& sum, long long h) {
    const long long s = sum + h;
    if (s > std::numeric_limits<int>::max() || s < std::numeric_limits<int>::min())
        throw ERasError("Переполнение суммы часов учебной нагрузки");
    sum = static_cast<int>(s);
}

// Takes the four sums from the table's record 0 only; the caller fills the text columns.
TNagrObjRow FigureRow(const TNagrTable& t) {
    const TNagrRec& r = t.at(0);
    TNagrObjRow row;
    row.Vsego = r.Vsego.Sum;
    row.Plan = r.Plan.Sum;
    row.Prov = r.Prov.Sum;
    row.NeProv = r.NeProv.Sum;
    return row;
}

TNagrObjRows PrepRows(const TRaspisaniy& ras, int obj, double queryDate) {
    const std::string kod = ras.Prep[static_cast<size_t>(obj)].Kod.Str();
    TStrings preds, grs, pgs, texts;
    // The lists are parallel: index i names one subject entry in all of them.
    PredListPrep(ras, kod, preds, grs, pgs, texts);
    TNagrObjRows out;
    out.ObjectLabel = U8(ras.PrepFIO(kod));
    for (size_t i = 0; i < texts.size(); ++i) {
        const int pg = std::stoi(pgs[i]);
        TNagrObjRow row = FigureRow(NagrPrepOn(ras, queryDate, kod, grs[i], preds[i], pg));
        // The first subgroup is not marked: subgroup 1 gives the bare group name, subgroup 2 adds
        // "(2)".
        row.Column2 = U8(grs[i]) + (pg > 1 ? "(" + pgs[i] + ")" : std::string());
        row.Column3 = U8(texts[i]);
        out.Rows.push_back(std::move(row));
    }
    return out;
}

TNagrObjRows GroupRows(const TRaspisaniy& ras, int obj, double queryDate) {
    const std::string gr = ras.Gr[static_cast<size_t>(obj)].Name.Str();
    TStrings preds, pgs, texts;
    PredListGr(ras, gr, preds, pgs, texts);
    TNagrObjRows out;
    out.ObjectLabel = U8(gr);
    for (size_t i = 0; i < texts.size(); ++i) {
        TNagrObjRow row = FigureRow(NagrGrOn(ras, queryDate, gr, preds[i], std::stoi(pgs[i])));
        row.Column2 = U8(texts[i]);
        // The leading teacher's column is not filled: it keeps its design text.
        row.Column3.assign(1, '.');
        out.Rows.push_back(std::move(row));
    }
    return out;
}

} // namespace

std::string WithPercent(int part, int whole) {
    std::string s = std::to_string(part);
    // The product is widened first, as part * 100 would overflow an int from 21474837 on. The
    // division drops the fraction: 2 of 3 gives 200 / 3 = 66, "2(66%)". A whole of zero or less
    // gets no percentage, which also avoids dividing by zero.
    if (whole > 0)
        s += "(" + std::to_string(static_cast<long long>(part) * 100 / whole) + "%)";
    return s;
}

std::optional<TNagrObjRows> NagrObjRows(const TRaspisaniy& ras, int kind, int obj,
                                        double queryDate) {
    // Kinds other than 0 and 1 count as having no objects, so past the range check anything but 0
    // is a group.
    const int count = kind == 0 ? ras.PrepCount : (kind == 1 ? ras.GrCount : 0);
    if (obj < 1 || obj > count)
        return std::nullopt;
    return kind == 0 ? PrepRows(ras, obj, queryDate) : GroupRows(ras, obj, queryDate);
}

TNagrAllPrepRows NagrAllPrepRows(const TRaspisaniy& ras) {
    TNagrAllPrepRows out;
    if (ras.PrepCount <= 0)
        return out;
    const TStreamView streams(ras);
    // Every counted lesson (Mark < 1) adds to its teacher's row; a teacher
    // named by several entries of the list takes the first, as a lookup by
    // code does.
    std::vector<std::vector<int>> typeSums(static_cast<size_t>(ras.PrepCount) + 1,
                                           std::vector<int>(static_cast<size_t>(ras.TZCount) + 1));
    std::vector<std::vector<bool>> taught(static_cast<size_t>(ras.PrepCount) + 1,
                                          std::vector<bool>(static_cast<size_t>(ras.GrCount) + 1));
    std::unordered_map<std::string_view, int> prepOf;
    // Filled from the end so that the first entry of a repeated code is written last and wins:
    // with one code at 2 and 5, the map ends with 2. The keys are views of the records' codes, so
    // the teacher list must not change while the map is in use.
    for (int k = ras.PrepCount; k >= 1; --k)
        prepOf[ras.Prep[static_cast<size_t>(k)].Kod.View()] = k;
    auto add = [&](const TZanRec& z, bool main, bool counted) {
        if (!counted || z.Prep.Empty())
            return;
        const auto it = prepOf.find(z.Prep.View());
        if (it == prepOf.end())
            return;
        long long h = z.Hours;
        // In a typical schedule a main lesson stands for every cycle of NedCount weeks, so its
        // hours are scaled by the subject's weeks: 2 hours with Ned 16 and NedCount 2 give 2 * 16
        // / 2 = 16. Multiplying first loses less to rounding: 1 * 15 / 2 is 7. Without a subject
        // entry the lesson adds 0 hours. Additional lessons keep their own hours.
        if (main && ras.Typical) {
            TPredRec key;
            key.Gr = z.Gr;
            key.Kod = z.Pred;
            const int p = ras.FindPred(key);
            const int ned = p < 0 ? 0 : ras.Pred[static_cast<size_t>(p)].Ned;
            h = h * ned / ras.NedCount;
        }
        std::vector<int>& sums = typeSums[static_cast<size_t>(it->second)];
        // Slot 0 is the teacher's total and slots from 1 the sums by lesson type; a lesson of an
        // unlisted type counts in the total alone.
        AddHours(sums[0], h);
        out.Sum += h;
        const int t = ras.FindTypeZan(z.TZ.View());
        if (t >= 1)
            AddHours(sums[static_cast<size_t>(t)], h);
        const int g = ras.FindGr(z.Gr.View());
        // The group is marked even when the lesson added 0 hours.
        if (g >= 1)
            taught[static_cast<size_t>(it->second)][static_cast<size_t>(g)] = true;
    };
    // One scratch record serves all calls, so add must finish with a lesson before the next is
    // fetched and must not keep a reference to it.
    TZanRec scratch;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        add(streams.Zan(k, scratch), true, streams.CountedZan(k));
    for (int k = 1; k <= ras.DopZanCount(); ++k)
        add(streams.DopZan(k, scratch), false, streams.CountedDopZan(k));
    // Teachers without hours get a row as well; skipping them would shift the rows that
    // NagrChangesRows and NagrChangesRowOf find by position.
    for (int k = 1; k <= ras.PrepCount; ++k) {
        const TPrepRec& p = ras.Prep[static_cast<size_t>(k)];
        const std::vector<int>& sums = typeSums[static_cast<size_t>(k)];
        TNagrAllPrepRow row;
        row.FIO = U8(ras.PrepFIO(p.Kod.View()));
        row.Preds = U8(p.Preds.View());
        for (int g = 1; g <= ras.GrCount; ++g)
            if (taught[static_cast<size_t>(k)][static_cast<size_t>(g)])
                row.Groups += U8(ras.Gr[static_cast<size_t>(g)].Name.View()) + ", ";
        row.Hours = sums[0];
        row.Note = "Из них: ";
        for (int t = 1; t <= ras.TZCount; ++t)
            if (sums[static_cast<size_t>(t)] != 0)
                row.Note += U8(ras.TypeZan[static_cast<size_t>(t)].Alias.View()) + "-" +
                            std::to_string(sums[static_cast<size_t>(t)]) + ", ";
        out.Rows.push_back(std::move(row));
    }
    return out;
}

namespace {

// The figures of a teacher the changes move hours of; the planned load as
// the all-teachers report counts it (additional lessons and a typical
// schedule's cycles included), so that it matches that report.
std::optional<TNagrChangesRow> ChangesRow(const TChangeLoad& moved, const TNagrAllPrepRow& all) {
    // Each figure is tested, not their balance: a teacher with 2 hours taken and 2 given still
    // gets a row, though the actual load equals the planned one.
    if (moved.SubstituteIn == 0 && moved.SubstituteOut == 0 && moved.Cancelled == 0)
        return std::nullopt;
    // The order must follow the fields Planned, Taken, Given, Cancelled; all are int, so a swap
    // would compile unnoticed.
    return TNagrChangesRow{all.FIO, all.Hours, moved.SubstituteIn, moved.SubstituteOut,
                           moved.Cancelled};
}

} // namespace

std::vector<TNagrChangesRow> NagrChangesRows(const TRaspisaniy& ras) {
    std::vector<TNagrChangesRow> rows;
    // With no changed lessons recorded, both passes over the schedule are spared.
    if (ras.Constraints.Changes.Lessons.empty())
        return rows;
    const TChangeLoads moved = ChangeLoads(ras);
    const TNagrAllPrepRows all = NagrAllPrepRows(ras);
    for (int k = 1; k <= ras.PrepCount; ++k) {
        const TChangeLoad load = ChangeLoadOf(moved, ras.Prep[static_cast<size_t>(k)].Kod.View());
        if (std::optional<TNagrChangesRow> row =
                ChangesRow(load, all.Rows[static_cast<size_t>(k - 1)]))
            rows.push_back(std::move(*row));
    }
    return rows;
}

std::optional<TNagrChangesRow> NagrChangesRowOf(const TRaspisaniy& ras, int prep) {
    if (prep < 1 || prep > ras.PrepCount || ras.Constraints.Changes.Lessons.empty())
        return std::nullopt;
    // Even for one teacher the loads of all are computed, here and in NagrAllPrepRows, so for
    // several teachers NagrChangesRows is the cheaper call.
    const TChangeLoad load =
        ChangeLoadOf(ChangeLoads(ras), ras.Prep[static_cast<size_t>(prep)].Kod.View());
    return ChangesRow(load, NagrAllPrepRows(ras).Rows[static_cast<size_t>(prep - 1)]);
}

// Actual supplies the load with changes: planned 64, taken 2, given 4 and cancelled 2 make 64 + 2
// - 4 - 2 = 60.
std::string NagrChangesLine(const TNagrChangesRow& row) {
    std::string s = "Замены: провёл(а) за других " + std::to_string(row.Taken) +
                    " ч, провели за него (неё) " + std::to_string(row.Given) + " ч, отменено " +
                    std::to_string(row.Cancelled) + " ч; нагрузка с заменами " +
                    std::to_string(row.Actual()) + " ч при плановой " +
                    std::to_string(row.Planned) + " ч";
    return s;
}
