/*
 * Answers whether hours are blocked, what limit applies and whether a lesson needs a room, and
 * removes what refers to deleted items. Blocked hours are bit masks per weekday, held once for
 * every week and again for single weeks; a query joins the two. The Forget functions clean the
 * maps here first and then pass the same name on to the day-to-day changes.
 */
#include "model/Constraints.h"

#include <algorithm>

namespace {

// Hours from 3, count 2, give bits 2 and 3, which is 12. A range running past MaxDayWH is cut
// there; a start outside the day or a count below 1 gives 0, which matches no cell.
THourMask HoursMask(int from, int count) {
    if (from < 1 || count < 1 || from > MaxDayWH)
        return 0;
    const int last = std::min(from + count - 1, MaxDayWH);
    THourMask m = 0;
    for (int h = from; h <= last; ++h)
        m |= THourMask{1} << (h - 1);
    return m;
}

} // namespace

bool TWeekOff::Empty() const {
    return std::all_of(Day.begin(), Day.end(), [](THourMask m) { return m == 0; });
}

bool TOffHours::Off(int ned, int day, int hour) const {
    return AnyOff(ned, day, hour, 1);
}

bool TOffHours::AnyOff(int ned, int day, int from, int count) const {
    if (day < 1 || day > 7)
        return false;
    const THourMask m = HoursMask(from, count);
    // The every-week cells count in each week, and a week's own cells only add to them. With hour
    // 1 blocked every week and hour 2 in week 3 only, hour 2 is free in week 4.
    if ((Every.Day[static_cast<size_t>(day)] & m) != 0)
        return true;
    if (Weeks.empty())
        return false;
    const auto w = Weeks.find(ned);
    return w != Weeks.end() && (w->second.Day[static_cast<size_t>(day)] & m) != 0;
}

void TOffHours::Set(int ned, int day, int hour, bool off) {
    if (day < 1 || day > 7 || hour < 1 || hour > MaxDayWH || ned < 0)
        return;
    // Weeks[ned] creates the week when it is missing, even if a cell is only being cleared; the
    // erase below takes it out again. Clearing a cell in one week does not lift an every-week
    // block.
    TWeekOff& w = ned == 0 ? Every : Weeks[ned];
    const THourMask bit = THourMask{1} << (hour - 1);
    THourMask& m = w.Day[static_cast<size_t>(day)];
    m = off ? (m | bit) : (m & ~bit);
    // w and m refer into the erased entry, so neither may be used after this.
    if (ned != 0 && w.Empty())
        Weeks.erase(ned);
}

bool TOffHours::Empty() const {
    return Every.Empty() &&
           std::all_of(Weeks.begin(), Weeks.end(), [](const auto& w) { return w.second.Empty(); });
}

bool TConstraints::Empty() const {
    // These test the maps, not the cells: a key whose hours are all free still counts as a
    // constraint, so code that clears cells should drop such keys.
    return PrepOff.empty() && GrOff.empty() && AudOff.empty() && PrepDayMax.empty() &&
           GrDayMax.empty() && GrWeekMax.empty() && NoRoomTZ.empty() && NoRoomPred.empty() &&
           Changes.Empty();
}

const TOffHours* FindOff(const TOffMap& map, std::string_view key) {
    if (map.empty())
        return nullptr;
    const auto it = map.find(key);
    // The pointer leads into the map and is valid only until that entry is erased.
    return it == map.end() ? nullptr : &it->second;
}

int FindLimit(const TLimitMap& map, std::string_view key) {
    if (map.empty())
        return 0;
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

bool NeedsNoRoom(const TConstraints& c, const TZanRec& z) {
    if (!c.NoRoomTZ.empty() && c.NoRoomTZ.find(z.TZ.View()) != c.NoRoomTZ.end())
        return true;
    // This lookup has to build two strings, so the empty set is ruled out first.
    return !c.NoRoomPred.empty() && c.NoRoomPred.count({z.Gr.Str(), z.Pred.Str()}) != 0;
}

void ForgetTeacher(TConstraints& c, std::string_view kod) {
    // Found by view and erased by iterator, since erasing directly by a string_view key needs a
    // newer standard library than find does.
    if (const auto it = c.PrepOff.find(kod); it != c.PrepOff.end())
        c.PrepOff.erase(it);
    if (const auto it = c.PrepDayMax.find(kod); it != c.PrepDayMax.end())
        c.PrepDayMax.erase(it);
    ForgetTeacherChanges(c.Changes, kod);
}

void ForgetGroup(TConstraints& c, std::string_view name) {
    if (const auto it = c.GrOff.find(name); it != c.GrOff.end())
        c.GrOff.erase(it);
    for (TLimitMap* m : {&c.GrDayMax, &c.GrWeekMax})
        if (const auto it = m->find(name); it != m->end())
            m->erase(it);
    std::erase_if(c.NoRoomPred, [&](const auto& e) { return e.first == name; });
    ForgetGroupChanges(c.Changes, name);
}

void ForgetRoom(TConstraints& c, std::string_view kodAud) {
    if (const auto it = c.AudOff.find(kodAud); it != c.AudOff.end())
        c.AudOff.erase(it);
    ForgetRoomChanges(c.Changes, kodAud);
}

void ForgetSubject(TConstraints& c, std::string_view gr, std::string_view pred) {
    std::erase_if(c.NoRoomPred, [&](const auto& e) { return e.first == gr && e.second == pred; });
    ForgetSubjectChanges(c.Changes, gr, pred);
}

void ForgetWeeksAfter(TConstraints& c, int lastWeek) {
    for (TOffMap* m : {&c.PrepOff, &c.GrOff, &c.AudOff}) {
        for (auto& [key, off] : *m)
            std::erase_if(off.Weeks, [&](const auto& w) { return w.first > lastWeek; });
        // A key blocked only in removed weeks has no cells left and goes too; one with every-week
        // cells stays. With lastWeek 16, week 17 is dropped and week 16 kept.
        std::erase_if(*m, [](const auto& e) { return e.second.Empty(); });
    }
}

size_t ConstraintBytes(const TConstraints& c) {
    // A map node holds its key, value and about four pointers.
    constexpr size_t node = 4 * sizeof(void*);
    auto offBytes = [&](const TOffMap& m) {
        size_t b = 0;
        for (const auto& [key, off] : m)
            b += node + key.capacity() + sizeof(TOffHours) +
                 off.Weeks.size() * (node + sizeof(TWeekOff));
        return b;
    };
    size_t b = offBytes(c.PrepOff) + offBytes(c.GrOff) + offBytes(c.AudOff);
    for (const TLimitMap* m : {&c.PrepDayMax, &c.GrDayMax, &c.GrWeekMax})
        for (const auto& [key, v] : *m)
            b += node + key.capacity() + sizeof(v);
    for (const std::string& s : c.NoRoomTZ)
        b += node + s.capacity();
    for (const auto& [g, p] : c.NoRoomPred)
        b += node + g.capacity() + p.capacity();
    // The changes are part of the same value, so their estimate belongs in the total.
    return b + ChangeBytes(c.Changes);
}
