/*
 * Builds one matcher from the pattern and runs it over the groups, teachers and rooms in three
 * passes, whose order is the order of the result.
 */
#include "engine/EntitySearch.h"

#include "model/TextSearch.h"

#include <initializer_list>

namespace {

// Stops at the first text that matches, so an entity found by both its name and its alias is still
// listed once.
bool AnyHolds(const TRuMatcher& m, std::initializer_list<std::string_view> texts) {
    for (const std::string_view t : texts)
        if (m.In(t))
            return true;
    return false;
}

} // namespace

std::vector<TFoundColumn> FindColumns(const TRaspisaniy& ras, std::string_view pattern) {
    std::vector<TFoundColumn> found;
    const TRuMatcher m(pattern);
    // Entities are numbered from 1, so the loop index goes into Col unchanged.
    for (int i = 1; i <= ras.GrCount; ++i) {
        const TGrRec& g = ras.Gr[static_cast<size_t>(i)];
        if (AnyHolds(m, {g.Name.View(), g.SuzName.View()}))
            found.push_back({0, i});
    }
    for (int i = 1; i <= ras.PrepCount; ++i) {
        const TPrepRec& p = ras.Prep[static_cast<size_t>(i)];
        if (AnyHolds(m, {p.Fam.View(), p.Alias.View(), p.Kod.View()}))
            found.push_back({1, i});
    }
    for (int i = 1; i <= ras.AudCount; ++i) {
        const TAudRec& a = ras.Aud[static_cast<size_t>(i)];
        if (AnyHolds(m, {a.KodAud.View(), a.Name.View(), a.Alias.View()}))
            found.push_back({2, i});
    }
    return found;
}
