/*
 * Gathers the changed lessons of one week up front, then answers cell lookups from two maps. The
 * constructor fills Lessons and enters each lesson's position in it under the cells where it is
 * planned and those where it is taught. At compares a cell's two entries to tell leaving, arriving
 * and changed lessons apart. Its results point into Lessons, so they must not outlive that list.
 */
#include "view/ChangedWeek.h"

#include <algorithm>
#include <set>

TChangedWeek::TChangedWeek(const TRaspisaniy& ras, int date) {
    const TGridDay at = FindGridDay(ras, date);
    if (!at.InGrid())
        return;
    Ned = at.Ned;
    // A lesson moved within the week is listed on both of its dates.
    std::set<int> seen;
    for (int day = 1; day <= 7; ++day) {
        const int d = GridDate(ras, Ned, day);
        if (d <= 0)
            continue;
        for (TChangedLesson& l : ChangedDay(ras, d))
            if (seen.insert(l.Index).second)
                Lessons.push_back(std::move(l));
    }
    for (size_t i = 0; i < Lessons.size(); ++i) {
        const TChangedLesson& l = Lessons[i];
        const TZanRec& z = l.Lesson;
        // A lesson moved in from another week gets no planned cell here, and one moved out gets no
        // taught cell.
        if (z.Time.Ned == Ned) {
            const std::string planned[3] = {z.Gr.Str(), z.Prep.Str(), z.Aud.Str()};
            Index(PlannedAt, planned, z.Time.Day, z.Time.Hour, z.Hours, i);
        }
        const TGridDay taught = FindGridDay(ras, l.Date);
        if (!l.Cancelled && taught.Ned == Ned) {
            // The group stays as planned while teacher and room come from the change, so a
            // substituted lesson leaves its teacher's column but not its group's.
            const std::string owners[3] = {z.Gr.Str(), l.Prep, l.Aud};
            Index(TaughtAt, owners, taught.Day, l.Hour, z.Hours, i);
        }
    }
}

void TChangedWeek::Index(std::map<TCellKey, std::vector<size_t>>& index,
                         const std::string (&owners)[3], int day, int hour, int hours, size_t i) {
    for (int mode = 0; mode < 3; ++mode) {
        if (owners[mode].empty())
            continue;
        // A lesson of 2 hours from hour 3 is entered under hours 3 and 4; a length of 0 still
        // takes one cell.
        for (int h = hour; h < hour + std::max(1, hours); ++h)
            index[{mode, owners[mode], day, h}].push_back(i);
    }
}

TCellChanges TChangedWeek::At(int mode, std::string_view key, const TTimePos& t) const {
    TCellChanges c;
    if (Ned == 0 || t.Ned != Ned)
        return c;
    // Static, because the lambda returns a reference to it.
    static const std::vector<size_t> none;
    auto find =
        [&](const std::map<TCellKey, std::vector<size_t>>& index) -> const std::vector<size_t>& {
        const auto it = index.find({mode, std::string(key), t.Day, t.Hour});
        return it == index.end() ? none : it->second;
    };
    const std::vector<size_t>& planned = find(PlannedAt);
    const std::vector<size_t>& taught = find(TaughtAt);
    auto holds = [](const std::vector<size_t>& v, size_t i) {
        return std::find(v.begin(), v.end(), i) != v.end();
    };
    c.Planned = planned.size();
    for (size_t i : planned) {
        const TChangedLesson& l = Lessons[i];
        if (!holds(taught, i))
            c.Leaving.push_back(&l);
        else if (l.Affected())
            c.Changed.push_back(&l);
    }
    for (size_t i : taught)
        if (!holds(planned, i))
            c.Arriving.push_back(&Lessons[i]);
    return c;
}
