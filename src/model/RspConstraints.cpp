/*
 * Turns a TConstraints into counted text records and back. Writing puts the total number of
 * records first and then each group of them, so the counting and writing code must agree on what
 * makes a record. Reading hands each record to ReadRecord, which chooses a reader by kind, while
 * TFields tracks how many of its lines remain. Once the records are read, unavailable-hour entries
 * that hold no hours are removed.
 */
#include "model/RspConstraints.h"

#include <string_view>

namespace {

// The kinds of records, written in the file as these texts.
constexpr std::string_view KindPrepOff = "teacher-off";
constexpr std::string_view KindGrOff = "group-off";
constexpr std::string_view KindAudOff = "room-off";
constexpr std::string_view KindPrepDayMax = "teacher-day-max";
constexpr std::string_view KindGrDayMax = "group-day-max";
constexpr std::string_view KindGrWeekMax = "group-week-max";
constexpr std::string_view KindNoRoomTZ = "no-room-type";
constexpr std::string_view KindNoRoomPred = "no-room-subject";
constexpr std::string_view KindAbsence = "absence";
constexpr std::string_view KindLessonChange = "lesson-change";

// Far more than a full schedule can hold (every teacher, group and room off
// in a week-specific cell of every day of every week), so only a damaged
// count is refused.
constexpr int MaxRecords = 1000000;
// Bounds the field count of a single record, and with it how many lines one unknown record can
// make the reader skip.
constexpr int MaxFields = 64;
// The lowest MaxDayWH bits set, one for each hour of a day; 8 hours would give 255. It is the
// largest mask the readers accept.
constexpr THourMask AllHours = (THourMask{1} << MaxDayWH) - 1;
// Day numbers up to 31.12.9999, and notes of one line.
constexpr int MaxDate = 2958465;
constexpr int NoteWidth = 250;

// Starts a record. The caller must then write exactly this many values, one a line, because a
// reader finds the next record by this number.
void Record(TRspWriter& w, std::string_view kind, int fields) {
    w.Text(kind);
    w.Int(fields);
}

// Must count just what WriteOff writes: one for each day with a nonzero mask. A key with days 1
// and 5 set for every week and day 2 set in one particular week counts as 3.
int OffRecords(const TOffMap& m) {
    int n = 0;
    for (const auto& [key, off] : m) {
        for (int d = 1; d <= 7; ++d)
            n += off.Every.Day[static_cast<size_t>(d)] != 0;
        for (const auto& [ned, week] : off.Weeks)
            for (int d = 1; d <= 7; ++d)
                n += week.Day[static_cast<size_t>(d)] != 0;
    }
    return n;
}

// One record per key, week (0: every week) and day that has unavailable
// hours: key, week, day, the hours as a mask (bit h-1 for hour h).
void WriteOff(TRspWriter& w, std::string_view kind, const TOffMap& m) {
    auto week = [&](const std::string& key, int ned, const TWeekOff& off) {
        for (int d = 1; d <= 7; ++d) {
            const THourMask mask = off.Day[static_cast<size_t>(d)];
            if (mask == 0)
                continue;
            Record(w, kind, 4);
            w.Text(key);
            w.Int(ned);
            w.Int(d);
            // Hours 1 and 3 set bits 0 and 2, so the number written is 1 + 4 = 5.
            w.Int(static_cast<long>(mask));
        }
    };
    for (const auto& [key, off] : m) {
        // Week 0 is reserved for the hours that hold in every week; ReadOff sends it back to
        // Every.
        week(key, 0, off.Every);
        for (const auto& [ned, weekOff] : off.Weeks)
            week(key, ned, weekOff);
    }
}

void WriteLimits(TRspWriter& w, std::string_view kind, const TLimitMap& m) {
    for (const auto& [key, value] : m) {
        Record(w, kind, 2);
        w.Text(key);
        w.Int(value);
    }
}

void WriteChanges(TRspWriter& w, const TChanges& c) {
    for (const TAbsence& a : c.Absences) {
        Record(w, KindAbsence, 5);
        w.Text(a.Prep);
        w.Int(a.From);
        w.Int(a.To);
        w.Int(static_cast<long>(a.Hours));
        w.Text(a.Note);
    }
    for (const auto& [key, ch] : c.Lessons) {
        // Five values identify the lesson and its date (key.second), and six describe the change.
        // ReadLessonChange reads them in this same order, so the two must be altered together.
        Record(w, KindLessonChange, 11);
        w.Text(key.first.Gr);
        w.Text(key.first.Pred);
        w.Int(key.first.Num);
        w.Int(key.first.Pg);
        w.Int(key.second);
        w.Bool(ch.Cancelled);
        w.Text(ch.Prep);
        w.Text(ch.Aud);
        w.Int(ch.Hour);
        w.Int(ch.NewDate);
        w.Text(ch.Note);
    }
}

// Reads the fields of a known kind: exactly `known` of them are used, more
// are skipped (a later version's additions), fewer are an error.
struct TFields {
    TRspReader& Rd;
    // Fields of the record not read yet; each read lowers it by one.
    int Left;
    TFields(TRspReader& rd, int count, int known, std::string_view kind) : Rd(rd), Left(count) {
        if (count < known)
            rd.Fail("запись ограничений \"" + std::string(kind) + "\" с " + std::to_string(count) +
                    " полями вместо " + std::to_string(known));
    }
    std::string Text(int width) {
        --Left;
        return std::string(Rd.Text(width));
    }
    int IntIn(int lo, int hi, const char* what) {
        --Left;
        return Rd.IntIn(lo, hi, what);
    }
    // Skips the unread fields so that the reader stands at the next record's kind. With 6 fields
    // in the file and 4 known, Left is 2 here and two lines are passed over.
    ~TFields() {
        while (Left-- > 0)
            Rd.Line();
    }
};

void ReadOff(TFields& f, int width, TOffMap& m) {
    const std::string key = f.Text(width);
    const int ned = f.IntIn(0, MaxNed, "неделя ограничения");
    const int day = f.IntIn(1, 7, "день ограничения");
    const int mask = f.IntIn(0, static_cast<int>(AllHours), "часы ограничения");
    // Creates the key's entry even when the mask is 0; ReadConstraintSection removes such entries
    // at the end.
    TOffHours& off = m[key];
    TWeekOff& week = ned == 0 ? off.Every : off.Weeks[ned];
    // Masks for the same key, week and day are merged, not replaced: 5 followed by 2 gives 7,
    // hours 1 to 3.
    week.Day[static_cast<size_t>(day)] |= static_cast<THourMask>(mask);
}

void ReadLimit(TFields& f, int width, int max, TLimitMap& m) {
    const std::string key = f.Text(width);
    // A repeated key keeps the last limit read, unlike the merged masks in ReadOff.
    m[key] = f.IntIn(1, max, "предел часов");
}

void ReadAbsence(TFields& f, TChanges& c) {
    TAbsence a;
    a.Prep = f.Text(14);
    a.From = f.IntIn(1, MaxDate, "начало отсутствия");
    // The start just read is the lower bound for the end, so an absence may last a single day but
    // cannot end before it begins.
    a.To = f.IntIn(a.From, MaxDate, "конец отсутствия");
    a.Hours = static_cast<THourMask>(f.IntIn(0, static_cast<int>(AllHours), "часы отсутствия"));
    a.Note = f.Text(NoteWidth);
    c.Absences.push_back(std::move(a));
}

void ReadLessonChange(TFields& f, TChanges& c) {
    TLessonKey key;
    key.Gr = f.Text(7);
    key.Pred = f.Text(14);
    key.Num = f.IntIn(1, MaxUpRows, "номер занятия замены");
    key.Pg = f.IntIn(1, 5, "подгруппа замены");
    const int date = f.IntIn(1, MaxDate, "дата замены");
    TLessonChange ch;
    ch.Cancelled = f.IntIn(0, 1, "отметка отмены") == 1;
    ch.Prep = f.Text(14);
    ch.Aud = f.Text(10);
    ch.Hour = f.IntIn(0, MaxDayWH, "час замены");
    // Here, as for the hour above, 0 is accepted, while the date that identifies the change must
    // be at least 1.
    ch.NewDate = f.IntIn(0, MaxDate, "новая дата занятия");
    ch.Note = f.Text(NoteWidth);
    c.Set(key, date, ch);
}

void ReadRecord(TRspReader& rd, TConstraints& c) {
    const std::string kind = rd.Line();
    const int count = rd.IntIn(0, MaxFields, "число полей записи ограничений");
    // The TFields is built directly in the caller's variable, without a copy, so its destructor
    // skips the leftover lines once, at the end of the branch.
    auto known = [&](int n) { return TFields(rd, count, n, kind); };
    if (kind == KindPrepOff) {
        TFields f = known(4);
        ReadOff(f, 14, c.PrepOff);
    } else if (kind == KindGrOff) {
        TFields f = known(4);
        ReadOff(f, 7, c.GrOff);
    } else if (kind == KindAudOff) {
        TFields f = known(4);
        ReadOff(f, 10, c.AudOff);
    } else if (kind == KindPrepDayMax) {
        TFields f = known(2);
        ReadLimit(f, 14, MaxDayWH, c.PrepDayMax);
    } else if (kind == KindGrDayMax) {
        TFields f = known(2);
        ReadLimit(f, 7, MaxDayWH, c.GrDayMax);
    } else if (kind == KindGrWeekMax) {
        TFields f = known(2);
        ReadLimit(f, 7, 7 * MaxDayWH, c.GrWeekMax);
    } else if (kind == KindNoRoomTZ) {
        TFields f = known(1);
        c.NoRoomTZ.insert(f.Text(3));
    } else if (kind == KindNoRoomPred) {
        TFields f = known(2);
        std::string gr = f.Text(7);
        c.NoRoomPred.insert({std::move(gr), f.Text(14)});
    } else if (kind == KindAbsence) {
        TFields f = known(5);
        ReadAbsence(f, c.Changes);
    } else if (kind == KindLessonChange) {
        TFields f = known(11);
        ReadLessonChange(f, c.Changes);
    } else {
        // The fields of an unknown kind must still be consumed, or the first of them would be
        // taken for the kind of the next record.
        for (int i = 0; i < count; ++i)
            rd.Line();
    }
}

} // namespace

void WriteConstraintSection(TRspWriter& w, const TConstraints& c) {
    // The total has to be known before the first record is written. Limits, room exemptions,
    // absences and lesson changes give one record per element, but the three maps of unavailable
    // hours give one per nonzero day, hence OffRecords.
    const size_t count =
        static_cast<size_t>(OffRecords(c.PrepOff) + OffRecords(c.GrOff) + OffRecords(c.AudOff)) +
        c.PrepDayMax.size() + c.GrDayMax.size() + c.GrWeekMax.size() + c.NoRoomTZ.size() +
        c.NoRoomPred.size() + c.Changes.Absences.size() + c.Changes.Lessons.size();
    w.Int(static_cast<long>(count));
    WriteOff(w, KindPrepOff, c.PrepOff);
    WriteOff(w, KindGrOff, c.GrOff);
    WriteOff(w, KindAudOff, c.AudOff);
    WriteLimits(w, KindPrepDayMax, c.PrepDayMax);
    WriteLimits(w, KindGrDayMax, c.GrDayMax);
    WriteLimits(w, KindGrWeekMax, c.GrWeekMax);
    for (const std::string& tz : c.NoRoomTZ) {
        Record(w, KindNoRoomTZ, 1);
        w.Text(tz);
    }
    for (const auto& [gr, pred] : c.NoRoomPred) {
        Record(w, KindNoRoomPred, 2);
        w.Text(gr);
        w.Text(pred);
    }
    WriteChanges(w, c.Changes);
}

void ReadConstraintSection(TRspReader& rd, TConstraints& c) {
    const int count = rd.Count(MaxRecords);
    // Also stops when the text runs out, so a cut-off file does not go on yielding records up to
    // the promised count.
    for (int i = 0; i < count && !rd.EndedEarly(); ++i)
        ReadRecord(rd, c);
    // A cell list that came out empty (a mask of 0) holds nothing.
    for (TOffMap* m : {&c.PrepOff, &c.GrOff, &c.AudOff}) {
        // Empty weeks go first, so that a key is judged by what remains. A key left behind with no
        // hours would make ConstraintSummary report constraints that do not exist.
        for (auto& [key, off] : *m)
            std::erase_if(off.Weeks, [](const auto& w) { return w.second.Empty(); });
        std::erase_if(*m, [](const auto& e) { return e.second.Empty(); });
    }
}

std::string ConstraintSummary(const TConstraints& c) {
    std::string s;
    // Puts a comma only between phrases: the first one finds s empty and adds none.
    auto add = [&](bool any, const char* what) {
        if (!any)
            return;
        if (!s.empty())
            s += ", ";
        s += what;
    };
    add(!c.PrepOff.empty(), "недоступные часы преподавателей");
    add(!c.GrOff.empty(), "недоступные часы групп");
    add(!c.AudOff.empty(), "недоступные часы аудиторий");
    add(!c.PrepDayMax.empty(), "дневные пределы преподавателей");
    // Daily and weekly group limits share one phrase, so having both does not name them twice.
    add(!c.GrDayMax.empty() || !c.GrWeekMax.empty(), "собственные пределы групп");
    add(!c.NoRoomTZ.empty() || !c.NoRoomPred.empty(), "занятия без аудитории");
    add(!c.Changes.Empty(), "замены и отсутствия преподавателей");
    return s;
}
