/*
 * Keeps running quality totals of a timetable and judges a change by recounting the days it
 * touches instead of the whole grid. The constructor counts each day of the grid's weeks once for
 * the groups and teachers and adds the shares into Sum. After the document has changed, Probe
 * recounts the touched days and returns the new totals without keeping them, leaving the new
 * shares in Pending; Apply then moves these into the tables and Sum. A rejected change needs no
 * undoing here, as the next Probe clears Pending.
 */
#include "engine/QualityTrack.h"

#include <algorithm>
#include <bit>
#include <set>

TQualityTrack::TQualityTrack(const TRaspisaniy& ras, const TQualitySettings& set)
    : Ras(ras), Set(set), Slots(SlotOf(MaxNed, 7) + 1) {
    for (int g = 1; g <= ras.GrCount; ++g)
        GroupIndex.emplace(ras.Gr[g].Name.Str(), g);
    for (int p = 1; p <= ras.PrepCount; ++p)
        TeacherIndex.emplace(ras.Prep[p].Kod.Str(), p);
    // Groups and teachers count from 1, so row 0 stays empty and At needs no offset.
    Groups.assign(static_cast<size_t>(ras.GrCount + 1) * Slots, {});
    Teachers.assign(static_cast<size_t>(ras.PrepCount + 1) * Slots, {});
    const int weeks = std::clamp(ras.NedCount, 0, MaxNed);
    for (int w = 1; w <= weeks; ++w)
        for (int d = 1; d <= 7; ++d) {
            for (int g = 1; g <= ras.GrCount; ++g) {
                const TKey key{false, g, SlotOf(w, d)};
                At(key) = Count(key);
                Add(Sum, At(key), false, 1);
            }
            for (int p = 1; p <= ras.PrepCount; ++p) {
                const TKey key{true, p, SlotOf(w, d)};
                At(key) = Count(key);
                Add(Sum, At(key), true, 1);
            }
        }
}

TQualityTrack::TShare& TQualityTrack::At(const TKey& key) {
    auto& list = key.Teacher ? Teachers : Groups;
    return list[static_cast<size_t>(key.Object) * Slots + key.Slot];
}

const TQualityTrack::TShare& TQualityTrack::At(const TKey& key) const {
    const auto& list = key.Teacher ? Teachers : Groups;
    return list[static_cast<size_t>(key.Object) * Slots + key.Slot];
}

TQualityTrack::TShare TQualityTrack::Count(const TKey& key) const {
    // Undoes SlotOf: week 2, day 3 is slot 19, and 19 / 8 = 2, 19 % 8 = 3.
    const int ned = key.Slot / 8, day = key.Slot % 8;
    TShare s;
    int wish = 0;
    if (key.Teacher) {
        s.Mask = TeacherDayMask(Ras, Ras.Prep[key.Object].Kod, ned, day);
        wish = Set.TeacherDayHours;
    } else {
        const TGroupDay gd = GroupDayOf(Ras, Ras.Gr[key.Object].Name, ned, day);
        s.Mask = gd.Mask;
        s.Same = gd.SameSubject;
        wish = Set.GroupDayHours;
    }
    s.Gaps = GapHoursOf(s.Mask);
    // A teacher with lessons in hours 1, 2 and 5 has 2 gap hours; with 1 allowed, Over is 1. Three
    // covered hours against a wish of 2 make Long 1, while a wish of 0 never does.
    s.Over = key.Teacher ? std::max(0, s.Gaps - Set.TeacherAllowedGaps) : 0;
    s.Long = wish > 0 && std::popcount(s.Mask) > wish ? 1 : 0;
    return s;
}

void TQualityTrack::Add(TQualityTotals& t, const TShare& s, bool teacher, int sign) const {
    if (teacher) {
        t.TeacherGapHours += sign * s.Gaps;
        t.TeacherGapsOver += sign * s.Over;
    } else {
        t.GroupGapHours += sign * s.Gaps;
        t.SameSubjectTwice += sign * s.Same;
    }
    t.LongDays += sign * s.Long;
}

TQualityTotals TQualityTrack::Probe(const std::vector<TZanRec>& touched) {
    // A set, because several records may share a day, and a day met twice would have its old share
    // taken off twice. A lesson moved from Monday to Tuesday gives up to four keys: two days of
    // its group and two of its teacher.
    std::set<TKey> keys;
    for (const TZanRec& z : touched) {
        const TTimePos& t = z.Time;
        if (!t.Defined() || t.Ned > MaxNed || t.Day > 7)
            continue;
        if (const auto g = GroupIndex.find(z.Gr.Str()); g != GroupIndex.end())
            keys.insert({false, g->second, SlotOf(t.Ned, t.Day)});
        if (const auto p = TeacherIndex.find(z.Prep.Str()); p != TeacherIndex.end())
            keys.insert({true, p->second, SlotOf(t.Ned, t.Day)});
    }
    Pending.clear();
    TQualityTotals t = Sum;
    for (const TKey& key : keys) {
        const TShare now = Count(key);
        Add(t, At(key), key.Teacher, -1);
        Add(t, now, key.Teacher, 1);
        Pending.emplace_back(key, now);
    }
    return t;
}

void TQualityTrack::Apply() {
    // The old share must leave Sum before At(key) is overwritten. The new shares are those Probe
    // counted, so the document must not change between the two calls.
    for (const auto& [key, share] : Pending) {
        Add(Sum, At(key), key.Teacher, -1);
        At(key) = share;
        Add(Sum, share, key.Teacher, 1);
    }
    Pending.clear();
}

int TQualityTrack::ShareOf(const TBadDay& d, TQualityMeasure m) const {
    const TShare& s = At(TKey{d.Teacher, d.Object, SlotOf(d.Ned, d.Day)});
    switch (m) {
    case TQualityMeasure::GroupGaps:
        return d.Teacher ? 0 : s.Gaps;
    case TQualityMeasure::TeacherGaps:
        return d.Teacher ? s.Over : 0;
    case TQualityMeasure::LongDays:
        return s.Long;
    case TQualityMeasure::SameSubject:
        // Stays 0 for a teacher, as Count fills Same for groups alone.
        return s.Same;
    }
    return 0;
}

unsigned TQualityTrack::MaskOf(const TBadDay& d) const {
    return At(TKey{d.Teacher, d.Object, SlotOf(d.Ned, d.Day)}).Mask;
}

std::vector<TQualityTrack::TBadDay> TQualityTrack::BadDays(TQualityMeasure m) const {
    std::vector<TBadDay> out;
    const int weeks = std::clamp(Ras.NedCount, 0, MaxNed);
    for (const bool teacher : {false, true}) {
        const int count = teacher ? Ras.PrepCount : Ras.GrCount;
        for (int o = 1; o <= count; ++o)
            for (int w = 1; w <= weeks; ++w)
                for (int d = 1; d <= 7; ++d) {
                    const TBadDay day{teacher, o, w, d};
                    if (ShareOf(day, m) > 0)
                        out.push_back(day);
                }
    }
    return out;
}
