/*
 * Measures how well a schedule reads for people and parses the settings that weigh it. Each group
 * and teacher day becomes a bit mask of occupied hours, bit h for hour h, and gaps and day lengths
 * are counted from that mask alone. MeasureQuality walks groups, then teachers, over every week
 * and day, filling one record per object and adding it to the totals, which TQualityTotals::Of
 * exposes by measure. The schedule is only read. The setting parsers write their target only after
 * the whole value has proved valid.
 */
#include "engine/Quality.h"

#include "engine/LessonScan.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <map>
#include <set>
#include <utility>

namespace {

// The whole text must be a number: empty text, trailing characters or an overflow clear ok, and
// from_chars then may leave v at 0.
int ToInt(const std::string& text, bool& ok) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    ok = r.ec == std::errc() && r.ptr == end;
    return v;
}

std::string Trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Empty names are skipped, so an empty value or a stray comma is accepted, and an empty list gives
// an empty order. An unknown or repeated name rejects the whole list and leaves out as it was.
bool ParseOrder(const std::string& value, std::vector<TQualityMeasure>& out) {
    // A list written in quotes in the settings file may keep them.
    std::string text = Trimmed(value);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    std::vector<TQualityMeasure> order;
    size_t from = 0;
    while (from <= text.size()) {
        // Without a further comma this is the text's length, so from becomes size + 1 and the loop
        // ends after the last name.
        const size_t comma = std::min(text.find(',', from), text.size());
        const std::string name = Trimmed(text.substr(from, comma - from));
        from = comma + 1;
        if (name.empty())
            continue;
        TQualityMeasure m{};
        if (!QualityMeasureOfName(name, m) ||
            std::find(order.begin(), order.end(), m) != order.end())
            return false;
        order.push_back(m);
    }
    out = order;
    return true;
}

bool ParseBool(const std::string& text, bool& out) {
    const std::string t = Trimmed(text);
    if (t == "true" || t == "1") {
        out = true;
        return true;
    }
    if (t == "false" || t == "0") {
        out = false;
        return true;
    }
    return false;
}

bool ParseCount(const std::string& text, int most, int& out) {
    bool ok = false;
    const int v = ToInt(Trimmed(text), ok);
    if (!ok || v < 0 || v > most)
        return false;
    out = v;
    return true;
}

int Weeks(const TRaspisaniy& ras) {
    return std::clamp(ras.NedCount, 0, MaxNed);
}

} // namespace

// For teachers this answers the gap hours beyond the daily allowance, not the plain sum in
// TeacherGapHours.
int TQualityTotals::Of(TQualityMeasure m) const {
    switch (m) {
    case TQualityMeasure::GroupGaps:
        return GroupGapHours;
    case TQualityMeasure::TeacherGaps:
        return TeacherGapsOver;
    case TQualityMeasure::LongDays:
        return LongDays;
    case TQualityMeasure::SameSubject:
        return SameSubjectTwice;
    }
    return 0;
}

// A lesson at hour 3 lasting 2 hours gives bits 3 and 4, that is 24. Hours outside 1..MaxDayWH are
// cut off, and a lesson of no hours gives 0.
unsigned CoveredHours(const TZanRec& z, int ned, int day) {
    if (!z.Time.Defined() || z.Time.Ned != ned || z.Time.Day != day)
        return 0;
    const long long first = std::max(z.Time.Hour, 1);
    // The sum is taken in long long so that large stored values cannot overflow int.
    const long long last =
        std::min<long long>(static_cast<long long>(z.Time.Hour) + z.Hours - 1, MaxDayWH);
    unsigned mask = 0;
    for (long long h = first; h <= last; ++h)
        mask |= 1u << h;
    return mask;
}

// Gaps are the free hours between the first and last occupied one: for hours 1, 2 and 5 that is 5
// - 1 + 1 - 3 = 2. An empty mask has no first or last bit, so it is answered beforehand.
int GapHoursOf(unsigned mask) {
    if (mask == 0)
        return 0;
    const int first = std::countr_zero(mask);
    const int last = 31 - std::countl_zero(mask);
    return last - first + 1 - std::popcount(mask);
}

TGroupDay GroupDayOf(const TRaspisaniy& ras, const TStr<7>& gr, int ned, int day) {
    TGroupDay out;
    std::set<std::pair<std::string, int>> numbers;
    std::set<std::string> subjects;
    ZanOfGrDay(ras, gr.View(), ned, day).ForEach(ras.Zan, [&](int, const TZanRec& z) {
        if (!(z.Gr == gr))
            return true;
        const unsigned m = CoveredHours(z, ned, day);
        if (m == 0)
            return true;
        out.Mask |= m;
        // Records sharing subject and number count as one lesson; only a new number of a subject
        // already met that day adds one. Numbers 1, 1, 2 of a subject give 1, and a further number
        // 3 gives 2.
        if (numbers.insert({z.Pred.Str(), z.Num}).second && !subjects.insert(z.Pred.Str()).second)
            ++out.SameSubject;
        return true;
    });
    return out;
}

unsigned TeacherDayMask(const TRaspisaniy& ras, const TStr<14>& prep, int ned, int day) {
    unsigned mask = 0;
    // An empty name would otherwise match the lessons that have no teacher and merge them into one
    // day.
    if (prep.Empty())
        return mask;
    ZanOfPrepDay(ras, prep.View(), ned, day).ForEach(ras.Zan, [&](int, const TZanRec& z) {
        if (z.Prep == prep)
            mask |= CoveredHours(z, ned, day);
        return true;
    });
    return mask;
}

TQuality MeasureQuality(const TRaspisaniy& ras, const TQualitySettings& set) {
    TQuality q;
    const int weeks = Weeks(ras);
    // Shared by groups and teachers; a wish of 0 switches the long-day count off. Hours are
    // distinct occupied hours, so parallel lessons in one hour count once.
    auto dayOf = [](TObjectQuality& o, int w, int d, int gaps, int hours, int wish) {
        if (gaps > 0) {
            o.GapHours += gaps;
            ++o.GapDays;
            o.Days.push_back({w, d, gaps});
        }
        if (wish > 0 && hours > wish)
            ++o.LongDays;
    };
    for (int g = 1; g <= ras.GrCount; ++g) {
        TObjectQuality o;
        o.Name = ras.Gr[g].Name.Str();
        for (int w = 1; w <= weeks; ++w)
            for (int d = 1; d <= 7; ++d) {
                const TGroupDay gd = GroupDayOf(ras, ras.Gr[g].Name, w, d);
                dayOf(o, w, d, GapHoursOf(gd.Mask), std::popcount(gd.Mask), set.GroupDayHours);
                o.SameSubjectTwice += gd.SameSubject;
            }
        // The totals are taken before the record is moved into the list. LongDays sums groups and
        // teachers together.
        q.Totals.GroupGapHours += o.GapHours;
        q.Totals.LongDays += o.LongDays;
        q.Totals.SameSubjectTwice += o.SameSubjectTwice;
        q.GroupsWithGaps += o.GapHours > 0;
        q.Groups.push_back(std::move(o));
    }
    for (int p = 1; p <= ras.PrepCount; ++p) {
        TObjectQuality o;
        o.Name = ras.Prep[p].Kod.Str();
        for (int w = 1; w <= weeks; ++w)
            for (int d = 1; d <= 7; ++d) {
                const unsigned mask = TeacherDayMask(ras, ras.Prep[p].Kod, w, d);
                const int gaps = GapHoursOf(mask);
                // The allowance applies to each day separately, so unused gaps do not carry over:
                // with 1 allowed, days of 3 and 0 gaps add 2.
                q.Totals.TeacherGapsOver += std::max(0, gaps - set.TeacherAllowedGaps);
                dayOf(o, w, d, gaps, std::popcount(mask), set.TeacherDayHours);
            }
        q.Totals.TeacherGapHours += o.GapHours;
        q.Totals.LongDays += o.LongDays;
        q.TeachersWithGaps += o.GapHours > 0;
        q.Teachers.push_back(std::move(o));
    }
    return q;
}

const char* QualityMeasureName(TQualityMeasure m) {
    switch (m) {
    case TQualityMeasure::GroupGaps:
        return "group_gaps";
    case TQualityMeasure::TeacherGaps:
        return "teacher_gaps";
    case TQualityMeasure::LongDays:
        return "long_days";
    case TQualityMeasure::SameSubject:
        return "same_subject";
    }
    return "";
}

// Relies on the enum values running from 0 to QualityMeasureCount - 1. The match is exact, and m
// stays untouched when nothing matches.
bool QualityMeasureOfName(const std::string& text, TQualityMeasure& m) {
    for (int i = 0; i < QualityMeasureCount; ++i) {
        const auto each = static_cast<TQualityMeasure>(i);
        if (text == QualityMeasureName(each)) {
            m = each;
            return true;
        }
    }
    return false;
}

// False means a known key with a bad value, whose setting keeps its former value. An unknown key
// is ignored and answers true.
bool SetQualitySetting(TQualitySettings& set, const std::string& key, const std::string& value) {
    if (key == "Order")
        return ParseOrder(value, set.Order);
    if (key == "TeacherGapsPerDay")
        return ParseCount(value, MaxDayWH, set.TeacherAllowedGaps);
    if (key == "GroupsNoGaps")
        return ParseBool(value, set.GroupsNoGaps);
    if (key == "GroupDayHours")
        return ParseCount(value, MaxDayWH, set.GroupDayHours);
    if (key == "TeacherDayHours")
        return ParseCount(value, MaxDayWH, set.TeacherDayHours);
    return true;
}
