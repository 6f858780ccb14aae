/*
 * Turns the load tables into chart bars: NagrPrepAll gives a table per teacher index, with index 0
 * for the hours without a teacher, and the current bar is looked up last because sorting moves the
 * bars.
 */
#include "ui/load/NagrChartData.h"

#include "load/NagrByPrep.h"
#include "model/Raspisaniy.h"
#include "ui/editors/SetPrep.h"
#include "ui/widgets/CpText.h"

#include <algorithm>

namespace {

TNagrChartBar Bar(const TNagrTable& t, int prep, const QString& label) {
    TNagrChartBar b;
    b.Label = label;
    b.Prep = prep;
    // Element 0 of a table is the total, so lesson type t lands in Hours[t - 1].
    for (size_t i = 1; i < t.size(); ++i)
        b.Hours.push_back(t[i].Vsego.Sum);
    b.Total = t[0].Vsego.Sum;
    return b;
}

} // namespace

TNagrChartData NagrChartData(TRaspisaniy& ras, std::string_view currentPrep) {
    TNagrChartData d;
    for (int t = 1; t <= ras.TZCount; ++t)
        d.Types << FromCp(ras.TypeZan[t].Alias);
    const std::vector<TNagrTable> load = NagrPrepAll(ras);
    std::vector<TNagrChartBar> teachers;
    for (int p = 1; p <= ras.PrepCount; ++p)
        teachers.push_back(Bar(load[static_cast<size_t>(p)], p, PrepListName(ras.Prep[p])));
    std::stable_sort(
        teachers.begin(), teachers.end(),
        [](const TNagrChartBar& a, const TNagrChartBar& b) { return a.Total > b.Total; });
    // Put in after the sort, so the remainder stays first however few hours it has.
    d.Bars.push_back(Bar(load[0], 0, NoPrepBar));
    d.Bars.insert(d.Bars.end(), teachers.begin(), teachers.end());
    const int current = currentPrep.empty() ? -1 : ras.FindPrep(currentPrep);
    for (size_t i = 0; i < d.Bars.size(); ++i)
        if (current >= 1 && d.Bars[i].Prep == current)
            d.Current = static_cast<int>(i);
    return d;
}
