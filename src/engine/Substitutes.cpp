#include "engine/Substitutes.h"

#include "engine/ConstraintCheck.h"
#include "model/Cp1251.h"

#include <algorithm>
#include <bit>
#include <set>

THourMask LessonHourMask(int from, int count) {
    THourMask mask = 0;
    for (int h = std::max(from, 1); h < from + count && h <= MaxDayWH; ++h)
        mask |= THourMask{1} << (h - 1);
    return mask;
}

namespace {

// Records a and b are one lesson as taught: the same record, or two records
// of one stream lesson (its groups' copies, taught together).
bool SameOccurrence(const TChangedLesson& a, const TChangedLesson& b) {
    if (a.Index == b.Index)
        return true;
    return !a.Lesson.Potok.Empty() && a.Lesson.Potok == b.Lesson.Potok &&
           a.Lesson.Num == b.Lesson.Num && a.Planned == b.Planned;
}

// A lesson taught on the date (neither cancelled nor moved away).
bool TaughtOn(const TChangedLesson& c, int date) {
    return !c.Cancelled && c.Date == date;
}

} // namespace

// ---- the day index ---------------------------------------------------------------

TChangedDayIndex::TChangedDayIndex(const TRaspisaniy& ras, int date)
    : DayDate(date), Day(FindGridDay(ras, date)), All(ChangedDay(ras, date)) {
    for (size_t i = 0; i < All.size(); ++i) {
        const TChangedLesson& c = All[i];
        if (!TaughtOn(c, date))
            continue;
        const TBusy busy{i, LessonHourMask(c.Hour, std::max(c.Lesson.Hours, 1))};
        if (!c.Prep.empty())
            Teachers[c.Prep].push_back(busy);
        if (!c.Aud.empty())
            Rooms[c.Aud].push_back(busy);
    }
}

bool TChangedDayIndex::Busy(const TBusyMap& map, std::string_view key, THourMask hours,
                            const TChangedLesson* leavingOut) const {
    const auto it = map.find(std::string(key));
    if (it == map.end())
        return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const TBusy& b) {
        return (b.Mask & hours) != 0 && !(leavingOut && SameOccurrence(All[b.Pos], *leavingOut));
    });
}

bool TChangedDayIndex::TeacherBusy(std::string_view prep, THourMask hours,
                                   const TChangedLesson* leavingOut) const {
    return Busy(Teachers, prep, hours, leavingOut);
}

bool TChangedDayIndex::RoomBusy(std::string_view aud, THourMask hours,
                                const TChangedLesson* leavingOut) const {
    return Busy(Rooms, aud, hours, leavingOut);
}

THourMask TChangedDayIndex::TeacherHours(std::string_view prep) const {
    const auto it = Teachers.find(std::string(prep));
    THourMask mask = 0;
    if (it != Teachers.end())
        for (const TBusy& b : it->second)
            mask |= b.Mask;
    return mask;
}

// ---- the finder --------------------------------------------------------------------

namespace {

// A teacher's hours of the whole period as planned: the hours its placed
// lessons cover, day by day, so that the copies of a stream lesson count once.
int PlannedHours(const TRaspisaniy& ras, std::string_view kod, std::vector<THourMask>& scratch) {
    std::vector<size_t> touched;
    for (const int k : ras.Zan.Index().OfPrep(kod)) {
        const TZanRec& z = ras.Zan[k];
        if (!z.Time.Defined() || z.Time.Ned > MaxNed || z.Time.Day > 7 || !(z.Prep == kod))
            continue;
        const size_t cell = static_cast<size_t>(z.Time.Ned) * 8 + static_cast<size_t>(z.Time.Day);
        if (scratch[cell] == 0)
            touched.push_back(cell);
        scratch[cell] |= LessonHourMask(z.Time.Hour, std::max(z.Hours, 1));
    }
    int hours = 0;
    for (const size_t cell : touched) {
        hours += std::popcount(scratch[cell]);
        scratch[cell] = 0;
    }
    return hours;
}

std::string HoursText(int hours) {
    return std::to_string(hours) + " ч";
}

} // namespace

TSubstituteFinder::TSubstituteFinder(const TRaspisaniy& ras)
    : Ras(ras), Period(static_cast<size_t>(ras.PrepCount) + 1),
      GroupOf(static_cast<size_t>(ras.PrepCount) + 1) {
    std::vector<THourMask> scratch((MaxNed + 1) * 8);
    std::unordered_map<std::string, std::string> names; // group + '\0' + code -> name
    for (int i = 1; i <= ras.PredCount; ++i) {
        const TPredRec& p = ras.Pred[i];
        names[p.Gr.Str() + '\0' + p.Kod.Str()] = p.Name.Str();
    }
    for (int i = 1; i <= ras.PrepCount; ++i) {
        const std::string kod = ras.Prep[i].Kod.Str();
        PrepIndex.emplace(kod, i);
        Period[static_cast<size_t>(i)] = PlannedHours(ras, kod, scratch);
        // The subjects it teaches, each once, with the first group met; the
        // views point into the store, which does not change meanwhile.
        std::set<std::pair<std::string_view, std::string_view>> seenPair;
        std::set<std::string, std::less<>> seenCode, seenName;
        for (const int k : ras.Zan.Index().OfPrep(kod)) {
            const TZanRec& z = ras.Zan[k];
            if (!(z.Prep == kod) || !seenPair.emplace(z.Gr.View(), z.Pred.View()).second)
                continue;
            const std::string code = z.Pred.Str();
            if (seenCode.insert(code).second)
                ByCode[code].push_back({i, z.Gr.Str()});
            const auto name = names.find(z.Gr.Str() + '\0' + code);
            if (name != names.end() && !name->second.empty() &&
                seenName.insert(name->second).second)
                ByName[name->second].push_back({i, z.Gr.Str()});
        }
    }
}

const TChangedDayIndex& TSubstituteFinder::Day(int date) {
    auto it = Days.find(date);
    if (it == Days.end())
        it = Days.try_emplace(date, Ras, date).first;
    return it->second;
}

int TSubstituteFinder::PeriodHours(std::string_view prep) const {
    const auto it = PrepIndex.find(std::string(prep));
    return it == PrepIndex.end() ? 0 : Period[static_cast<size_t>(it->second)];
}

std::vector<TSubstitute> TSubstituteFinder::Teachers(const TChangedLesson& lesson, int limit) {
    std::vector<TSubstitute> found;
    if (lesson.Cancelled || lesson.Date == 0)
        return found;
    const TChangedDayIndex& day = Day(lesson.Date);
    const int count = std::max(lesson.Lesson.Hours, 1);
    const THourMask hours = LessonHourMask(lesson.Hour, count);
    const TConstraints& c = Ras.Constraints;
    const std::string planned = lesson.Lesson.Prep.Str();
    const int plannedAt = Ras.FindPrep(planned);
    const std::string kat = plannedAt > 0 ? Ras.Prep[plannedAt].Kat.Str() : std::string();

    // The teachers of the subject, with the group each teaches it in.
    std::fill(GroupOf.begin(), GroupOf.end(), nullptr);
    auto mark = [&](const auto& map, const std::string& key) {
        const auto it = map.find(key);
        if (it == map.end())
            return;
        for (const TTaughtIn& t : it->second)
            if (GroupOf[static_cast<size_t>(t.Prep)] == nullptr)
                GroupOf[static_cast<size_t>(t.Prep)] = &t.Gr;
    };
    mark(ByCode, lesson.Lesson.Pred.Str());
    mark(ByName, Ras.PredName(lesson.Lesson.Gr.View(), lesson.Lesson.Pred.View()));
    std::string subject = Ras.PredAlias(lesson.Lesson.Gr.View(), lesson.Lesson.Pred.View());
    if (subject.empty())
        subject = lesson.Lesson.Pred.Str();

    for (int i = 1; i <= Ras.PrepCount; ++i) {
        const TPrepRec& p = Ras.Prep[i];
        const std::string_view kod = p.Kod.View();
        if (kod.empty() || kod == lesson.Prep || kod == planned)
            continue;
        if (c.Changes.Absent(kod, lesson.Date, lesson.Hour, count))
            continue;
        if (day.TeacherBusy(kod, hours, &lesson))
            continue;
        if (day.GridDay().InGrid() && !c.PrepOff.empty()) {
            const TOffHours* off = FindOff(c.PrepOff, kod);
            if (off && off->AnyOff(day.GridDay().Ned, day.GridDay().Day, lesson.Hour, count))
                continue;
        }
        const THourMask taught = day.TeacherHours(kod);
        const int max = FindLimit(c.PrepDayMax, kod);
        if (max > 0 && std::popcount(taught | hours) > max)
            continue;
        TSubstitute s;
        s.Prep = std::string(kod);
        s.DayHours = std::popcount(taught);
        s.PeriodHours = Period[static_cast<size_t>(i)];
        const std::string* group = GroupOf[static_cast<size_t>(i)];
        s.SameSubject = group != nullptr;
        s.SameCategory = !kat.empty() && p.Kat.View() == kat;
        if (s.SameSubject)
            s.Reason = "ведёт " + U8(subject) + " в " + U8(*group) + ", ";
        if (s.SameCategory)
            s.Reason += "та же категория, ";
        s.Reason += "свободен; в этот день " + HoursText(s.DayHours) + ", за период " +
                    HoursText(s.PeriodHours);
        found.push_back(std::move(s));
    }
    std::stable_sort(found.begin(), found.end(), [](const TSubstitute& a, const TSubstitute& b) {
        if (a.SameSubject != b.SameSubject)
            return a.SameSubject;
        if (a.SameCategory != b.SameCategory)
            return a.SameCategory;
        if (a.DayHours != b.DayHours)
            return a.DayHours < b.DayHours;
        return a.PeriodHours < b.PeriodHours;
    });
    if (limit > 0 && found.size() > static_cast<size_t>(limit))
        found.resize(static_cast<size_t>(limit));
    return found;
}

namespace {

// The students a lesson seats: its group's, or every group's of its stream.
int SeatsNeeded(const TRaspisaniy& ras, const TZanRec& z) {
    auto people = [&](const TZanRec& o) {
        const int g = ras.FindGr(o.Gr.View());
        return g > 0 ? ras.Gr[g].PeapCount : 0;
    };
    if (z.Potok.Empty())
        return people(z);
    int seats = 0;
    for (const TZanRec& o : ras.PotokZanList(z))
        seats += people(o);
    return seats;
}

struct TRoomRank {
    int Priority = 0; // position among the possible rooms; past them: their count
    bool Fits = false;
    int Spare = 0;
    int ListPos = 0;
};

} // namespace

namespace {

// The key of a lesson number's possible rooms: its stream's name, or its
// group's, with the subject and the number.
std::string PosAudKey(std::string_view owner, std::string_view pred, int num) {
    std::string key(owner);
    key += '\0';
    key += pred;
    key += '\0';
    key += std::to_string(num);
    return key;
}

} // namespace

const TAudCodeList& TSubstituteFinder::PossibleRooms(const TZanRec& z) {
    if (!PosAudBuilt) {
        // One pass over the list for every lesson asked about later.
        for (int i = 1; i <= Ras.PosAudCount; ++i) {
            const TPosAudRec& e = Ras.PosAud[static_cast<size_t>(i)];
            TAudCodeList& rooms = PosAud[PosAudKey(e.Owner.View(), e.Pred.View(), e.Num)];
            if (std::find(rooms.begin(), rooms.end(), e.Aud) == rooms.end())
                rooms.push_back(e.Aud);
        }
        PosAudBuilt = true;
    }
    const std::string_view owner = z.Potok.Empty() ? z.Gr.View() : z.Potok.View();
    const auto it = PosAud.find(PosAudKey(owner, z.Pred.View(), z.Num));
    return it == PosAud.end() ? NoRooms : it->second;
}

std::vector<TRoomOption> TSubstituteFinder::Rooms(const TChangedLesson& lesson, int limit) {
    std::vector<TRoomOption> found;
    if (lesson.Cancelled || lesson.Date == 0)
        return found;
    const TChangedDayIndex& day = Day(lesson.Date);
    const int count = std::max(lesson.Lesson.Hours, 1);
    const THourMask hours = LessonHourMask(lesson.Hour, count);
    const TAudCodeList& possible = PossibleRooms(lesson.Lesson);
    const int seats = SeatsNeeded(Ras, lesson.Lesson);
    const TTimePos at{day.GridDay().Ned, day.GridDay().Day, lesson.Hour};

    std::vector<std::pair<TRoomRank, TRoomOption>> ranked;
    for (int a = 1; a <= Ras.AudCount; ++a) {
        const TAudRec& r = Ras.Aud[a];
        const std::string_view kod = r.KodAud.View();
        if (kod.empty() || kod == lesson.Aud || day.RoomBusy(kod, hours, &lesson))
            continue;
        if (day.GridDay().InGrid() && !Ras.Constraints.AudOff.empty() &&
            AudOff(Ras, kod, at, count))
            continue;
        TRoomRank rank;
        const auto p = std::find(possible.begin(), possible.end(), r.KodAud);
        rank.Priority = static_cast<int>(p - possible.begin());
        rank.Fits = seats == 0 || r.V == 0 || r.V >= seats;
        rank.Spare = r.V > 0 && seats > 0 ? r.V - seats : 0;
        rank.ListPos = a;
        TRoomOption o;
        o.Aud = std::string(kod);
        if (p != possible.end())
            o.Reason = "возможная аудитория занятия, ";
        if (r.V > 0)
            o.Reason +=
                std::to_string(r.V) + " мест" + (rank.Fits ? "" : ", меньше, чем студентов");
        else
            o.Reason += "число мест не указано";
        o.Reason += ", свободна";
        ranked.emplace_back(rank, std::move(o));
    }
    std::sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) {
        const TRoomRank& a = x.first;
        const TRoomRank& b = y.first;
        if (a.Priority != b.Priority)
            return a.Priority < b.Priority;
        if (a.Fits != b.Fits)
            return a.Fits;
        // The tightest room that seats them; of those too small, the largest.
        if (a.Spare != b.Spare)
            return a.Fits ? a.Spare < b.Spare : a.Spare > b.Spare;
        return a.ListPos < b.ListPos;
    });
    for (auto& [rank, option] : ranked) {
        if (limit > 0 && found.size() >= static_cast<size_t>(limit))
            break;
        found.push_back(std::move(option));
    }
    return found;
}

// ---- one lesson at a time ---------------------------------------------------------------

std::vector<TSubstitute> SuggestTeachers(const TRaspisaniy& ras, const TChangedLesson& lesson,
                                         int limit) {
    TSubstituteFinder finder(ras);
    return finder.Teachers(lesson, limit);
}

std::vector<TRoomOption> SuggestRooms(const TRaspisaniy& ras, const TChangedLesson& lesson,
                                      int limit) {
    TSubstituteFinder finder(ras);
    return finder.Rooms(lesson, limit);
}

bool TeacherBusyOn(const TRaspisaniy& ras, std::string_view prep, int date, int from, int count,
                   const TChangedLesson* leavingOut) {
    const TChangedDayIndex day(ras, date);
    return day.TeacherBusy(prep, LessonHourMask(from, std::max(count, 1)), leavingOut);
}
