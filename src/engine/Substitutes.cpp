/*
 * Proposes teachers and rooms that are free to take over one lesson on a given date, best first. A
 * day index turns the date's lessons, with their changes applied, into hour masks per teacher and
 * per room, so that a clash is a bitwise test. The finder gathers once who teaches which subject
 * and how many hours each teacher has in the period, and builds a day index when a date is first
 * asked for. A query then filters the whole teacher or room list against that index and the
 * constraints, ranks what is left and cuts it to the limit. The functions at the end build a
 * finder or an index for a single question.
 */
#include "engine/Substitutes.h"

#include "engine/ConstraintCheck.h"
#include "model/Cp1251.h"

#include <algorithm>
#include <array>
#include <bit>

// Hour h is bit h - 1: from 3 with count 2 gives hours 3 and 4, mask 0b1100. Hours outside
// 1..MaxDayWH are dropped, so from 0 with count 2 leaves hour 1 alone, and a count of 0 gives an
// empty mask.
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
    // Copies of a stream lesson must agree in Planned too, or two separate occurrences of the same
    // lesson number would pass for one.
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
    // Each busy entry remembers its position in All, through which Busy finds the lesson again, so
    // All must keep its order from here on.
    for (size_t i = 0; i < All.size(); ++i) {
        const TChangedLesson& c = All[i];
        if (!TaughtOn(c, date))
            continue;
        // A lesson with no length given still takes up one hour.
        const TBusy busy{i, LessonHourMask(c.Hour, std::max(c.Lesson.Hours, 1))};
        // Prep and Aud of the changed lesson are used, not those of its planned record, so a
        // substitute is the busy one and the replaced teacher is not. An empty code enters nobody.
        for (auto [map, key] : {std::pair{&Teachers, &c.Prep}, std::pair{&Rooms, &c.Aud}}) {
            if (key->empty())
                continue;
            TEntityDay& e = (*map)[*key];
            e.Busy.push_back(busy);
            e.Hours |= busy.Mask;
        }
    }
    // Both end dates belong to the absence, and Hours of 0 means the whole day, hence all bits.
    // Away is kept apart from Hours: an absent teacher is not busy, and the absence does not count
    // towards the day's hours.
    for (const TAbsence& a : ras.Constraints.Changes.Absences)
        if (date >= a.From && date <= a.To)
            Teachers[a.Prep].Away |= a.Hours == 0 ? ~THourMask{0} : a.Hours;
    // The positions are resolved after both maps are filled, absences included; a teacher entered
    // later would keep a null pointer here. Null stands for nothing known on that day.
    TeacherPos.resize(static_cast<size_t>(ras.PrepCount) + 1);
    for (int i = 1; i <= ras.PrepCount; ++i)
        TeacherPos[static_cast<size_t>(i)] = Find(Teachers, ras.Prep[i].Kod.View());
    RoomPos.resize(static_cast<size_t>(ras.AudCount) + 1);
    for (int i = 1; i <= ras.AudCount; ++i)
        RoomPos[static_cast<size_t>(i)] = Find(Rooms, ras.Aud[i].KodAud.View());
}

const TChangedDayIndex::TEntityDay* TChangedDayIndex::Find(const TEntityMap& map,
                                                           std::string_view key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

bool TChangedDayIndex::Busy(const TEntityDay* e, THourMask hours,
                            const TChangedLesson* leavingOut) const {
    // The union of all hours settles most questions at once, but it can't tell which lesson set a
    // bit. When it overlaps, the lessons are looked at one by one, so that the one left out, with
    // its stream copies, does not count while another lesson in the same hour still does.
    if (e == nullptr || (e->Hours & hours) == 0)
        return false;
    return std::any_of(e->Busy.begin(), e->Busy.end(), [&](const TBusy& b) {
        return (b.Mask & hours) != 0 && !(leavingOut && SameOccurrence(All[b.Pos], *leavingOut));
    });
}

bool TChangedDayIndex::TeacherBusy(std::string_view prep, THourMask hours,
                                   const TChangedLesson* leavingOut) const {
    return Busy(Find(Teachers, prep), hours, leavingOut);
}

bool TChangedDayIndex::RoomBusy(std::string_view aud, THourMask hours,
                                const TChangedLesson* leavingOut) const {
    return Busy(Find(Rooms, aud), hours, leavingOut);
}

// A union of hours, so two lessons in the same hour count as one; 0 for a code with no entry.
THourMask TChangedDayIndex::TeacherHours(std::string_view prep) const {
    const TEntityDay* e = Find(Teachers, prep);
    return e ? e->Hours : 0;
}

THourMask TChangedDayIndex::TeacherAway(std::string_view prep) const {
    const TEntityDay* e = Find(Teachers, prep);
    return e ? e->Away : 0;
}

const TChangedDayIndex::TEntityDay* TChangedDayIndex::TeacherAt(int i) const {
    // Position 0 and positions past the list give null, the same answer as for a teacher with
    // nothing on that day.
    return i >= 1 && static_cast<size_t>(i) < TeacherPos.size() ? TeacherPos[static_cast<size_t>(i)]
                                                                : nullptr;
}

const TChangedDayIndex::TEntityDay* TChangedDayIndex::RoomAt(int i) const {
    return i >= 1 && static_cast<size_t>(i) < RoomPos.size() ? RoomPos[static_cast<size_t>(i)]
                                                             : nullptr;
}

// ---- the finder --------------------------------------------------------------------

namespace {

std::string HoursText(int hours) {
    return std::to_string(hours) + " ч";
}

// A group's subject: two views of the texts of a record.
struct TSubjectKey {
    // The views own no text, so a key is good only as long as the record it was taken from.
    std::string_view Gr, Pred;
    friend bool operator==(const TSubjectKey&, const TSubjectKey&) = default;
};
struct TSubjectHash {
    size_t operator()(const TSubjectKey& k) const noexcept {
        // The factor makes the order of the two texts matter, so swapping group and subject does
        // not by itself give the same hash.
        return std::hash<std::string_view>{}(k.Gr) * 31 + std::hash<std::string_view>{}(k.Pred);
    }
};

// A teacher (by position) teaching a group's subject.
struct TTaught {
    int Prep = 0;
    TSubjectKey Subject;
    friend bool operator==(const TTaught&, const TTaught&) = default;
};

// The hour grid's days, each with a teacher's hours of it (week and day
// within the capacities).
constexpr size_t GridCells = static_cast<size_t>(MaxNed + 1) * 8;

} // namespace

TSubstituteFinder::TSubstituteFinder(const TRaspisaniy& ras)
    : Ras(ras), Period(static_cast<size_t>(ras.PrepCount) + 1),
      GroupOf(static_cast<size_t>(ras.PrepCount) + 1) {
    for (int i = 1; i <= ras.PrepCount; ++i)
        PrepIndex.emplace(ras.Prep[i].Kod.Str(), i);
    // One pass over the lessons: the hours each teacher's placed lessons
    // cover day by day (the copies of a stream lesson count once), and who
    // teaches which group's subject. The lessons of a subject follow one
    // another, their subgroups' teachers taking turns, so the last few met
    // are enough to pass over most repetitions. The views point into the
    // store and the lists, which do not change while the finder lives.
    std::vector<THourMask> cells(Period.size() * GridCells);
    std::vector<TTaught> taught;
    // The blank entries can't match a real one, since their Prep is 0 and lessons with prep 0 are
    // skipped before the search.
    std::array<TTaught, 4> recent{};
    size_t next = 0;
    std::string_view lastKod;
    int prep = 0;
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        const TZanRec& z = ras.Zan[k];
        if (z.Prep.Empty())
            continue;
        // A run of lessons with the same teacher costs one lookup. A code missing from the teacher
        // list gives 0, and its lessons are passed over.
        if (z.Prep.View() != lastKod) {
            const auto it = PrepIndex.find(z.Prep.View());
            lastKod = z.Prep.View();
            prep = it == PrepIndex.end() ? 0 : it->second;
        }
        if (prep == 0)
            continue;
        const TTimePos& t = z.Time;
        // Hours are joined by OR into the cell of the teacher's day, which is why stream copies
        // count once. A lesson without a time adds no hours but still shows, below, that its
        // teacher takes the subject.
        if (t.Defined() && t.Ned <= MaxNed && t.Day <= 7)
            cells[static_cast<size_t>(prep) * GridCells + static_cast<size_t>(t.Ned) * 8 +
                  static_cast<size_t>(t.Day)] |= LessonHourMask(t.Hour, std::max(z.Hours, 1));
        const TTaught x{prep, {z.Gr.View(), z.Pred.View()}};
        if (std::find(recent.begin(), recent.end(), x) != recent.end())
            continue;
        // The four entries are used as a ring, the oldest being replaced first. A repetition that
        // slips past them does no harm, as add drops it later.
        recent[next] = x;
        next = (next + 1) % recent.size();
        taught.push_back(x);
    }
    for (size_t i = 1; i < Period.size(); ++i)
        for (size_t c = 0; c < GridCells; ++c)
            Period[i] += std::popcount(cells[i * GridCells + c]);

    // The subjects' names, and each teacher's subjects once (by code and by
    // name), teacher by teacher, with the first group met.
    std::unordered_map<TSubjectKey, std::string_view, TSubjectHash> names;
    // The same subject code may have different names in different groups, so the group is part of
    // the key; for a repeated pair emplace keeps the first name.
    for (int i = 1; i <= ras.PredCount; ++i) {
        const TPredRec& p = ras.Pred[i];
        names.emplace(TSubjectKey{p.Gr.View(), p.Kod.View()}, p.Name.View());
    }
    // add compares a teacher with the last entry of a list only, so all entries of one teacher
    // must follow one another.
    std::stable_sort(taught.begin(), taught.end(),
                     [](const TTaught& a, const TTaught& b) { return a.Prep < b.Prep; });
    // Keeps one entry per teacher and key, with the group whose name compares lowest: teacher 5
    // met with groups "B" and then "A" leaves the single entry {5, "A"}.
    auto add = [](TSubjectMap& map, std::string_view key, int prep, std::string_view gr) {
        auto& list = map[key];
        if (list.empty() || list.back().Prep != prep)
            list.push_back({prep, gr});
        else if (gr < list.back().Gr)
            list.back().Gr = gr;
    };
    for (const TTaught& t : taught) {
        // The group is dropped from the key here, so a teacher of the same code in any group is
        // found. The name lookup needs the pair, and an empty name is left out, as it would join
        // unrelated subjects.
        add(ByCode, t.Subject.Pred, t.Prep, t.Subject.Gr);
        const auto name = names.find(t.Subject);
        if (name != names.end() && !name->second.empty())
            add(ByName, name->second, t.Prep, t.Subject.Gr);
    }
}

const TChangedDayIndex& TSubstituteFinder::Day(int date) {
    auto it = Days.find(date);
    // The index is built once per date and shows the document as it was at that moment.
    if (it == Days.end())
        it = Days.try_emplace(date, Ras, date).first;
    return it->second;
}

int TSubstituteFinder::PeriodHours(std::string_view prep) const {
    // An unknown code gives 0, just like a teacher without placed lessons.
    const auto it = PrepIndex.find(prep);
    return it == PrepIndex.end() ? 0 : Period[static_cast<size_t>(it->second)];
}

namespace {

// A free teacher while the list is ranked: the reason is written only for
// those given back.
struct TCandidate {
    int Pos = 0; // in the teacher list
    int DayHours = 0;
    int PeriodHours = 0;
    // Points at the group text held in ByCode or ByName, so nothing is copied while ranking.
    const std::string_view* Group = nullptr; // where it teaches the subject, or nullptr
    bool SameCategory = false;
};

// Best first: the same subject, the same category, fewer hours that day,
// fewer in the period, then the list's order.
bool Before(const TCandidate& a, const TCandidate& b) {
    if ((a.Group != nullptr) != (b.Group != nullptr))
        return a.Group != nullptr;
    // Category outranks workload: a teacher of the same category with 6 hours that day comes
    // before one of another category with 2, if both or neither teach the subject.
    if (a.SameCategory != b.SameCategory)
        return a.SameCategory;
    if (a.DayHours != b.DayHours)
        return a.DayHours < b.DayHours;
    if (a.PeriodHours != b.PeriodHours)
        return a.PeriodHours < b.PeriodHours;
    // Positions differ, so no two candidates tie and the unstable partial sort still gives one
    // fixed order.
    return a.Pos < b.Pos;
}

std::string ReasonOf(const TCandidate& c, const std::string& subject) {
    std::string r;
    // The subject arrives already converted to UTF-8, while the group is converted here.
    if (c.Group != nullptr)
        r = "ведёт " + subject + " в " + U8(*c.Group) + ", ";
    if (c.SameCategory)
        r += "та же категория, ";
    return r + "свободен; в этот день " + HoursText(c.DayHours) + ", за период " +
           HoursText(c.PeriodHours);
}

} // namespace

std::vector<TSubstitute> TSubstituteFinder::Teachers(const TChangedLesson& lesson, int limit) {
    std::vector<TSubstitute> found;
    // A cancelled lesson or one without a date has nothing to fill, so the list stays empty.
    if (lesson.Cancelled || lesson.Date == 0)
        return found;
    const TChangedDayIndex& day = Day(lesson.Date);
    const int count = std::max(lesson.Lesson.Hours, 1);
    const THourMask hours = LessonHourMask(lesson.Hour, count);
    const TConstraints& c = Ras.Constraints;
    // Both the planned teacher and the one now giving the lesson are kept off the list. The
    // category to match is the planned teacher's, even when a substitute already stands in.
    const int plannedAt = Ras.FindPrep(lesson.Lesson.Prep.View());
    const int teachingAt = lesson.Prep.empty() ? -1 : Ras.FindPrep(lesson.Prep);
    const std::string_view kat = plannedAt > 0 ? Ras.Prep[plannedAt].Kat.View() : "";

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
    // The code goes first because mark does not overwrite: a teacher found both ways keeps the
    // group found by code. The name then adds those who teach the same subject under another code.
    mark(ByCode, lesson.Lesson.Pred.Str());
    mark(ByName, Ras.PredName(lesson.Lesson.Gr.View(), lesson.Lesson.Pred.View()));

    std::vector<TCandidate> free;
    for (int i = 1; i <= Ras.PrepCount; ++i) {
        const std::string_view kod = Ras.Prep[i].Kod.View();
        if (i == plannedAt || i == teachingAt || kod.empty())
            continue;
        const TChangedDayIndex::TEntityDay* at = day.TeacherAt(i);
        // An absence that touches a single hour of the lesson is enough to rule a teacher out. The
        // lesson itself is left out of the clash test, so its own hours block nobody.
        if (at != nullptr && ((at->Away & hours) != 0 || day.Busy(at, hours, &lesson)))
            continue;
        // Unavailable hours are stored by week and day of the grid, so they can be checked only
        // for a date that falls in it.
        if (day.GridDay().InGrid() && !c.PrepOff.empty()) {
            const TOffHours* off = FindOff(c.PrepOff, kod);
            if (off && off->AnyOff(day.GridDay().Ned, day.GridDay().Day, lesson.Hour, count))
                continue;
        }
        const THourMask taught = at ? at->Hours : 0;
        const int max = c.PrepDayMax.empty() ? 0 : FindLimit(c.PrepDayMax, kod);
        // The day is measured as it would be with this lesson: hours 1 to 5 taught plus a lesson
        // in 6 and 7 make 7, over a limit of 6. A limit of 0 means none.
        if (max > 0 && std::popcount(taught | hours) > max)
            continue;
        // The day's hours are given without the new lesson. An empty category matches nobody, or
        // all teachers without one would count as alike.
        free.push_back({i, std::popcount(taught), Period[static_cast<size_t>(i)],
                        GroupOf[static_cast<size_t>(i)],
                        !kat.empty() && Ras.Prep[i].Kat.View() == kat});
    }
    // A limit of 0 or less returns all candidates; otherwise only the first n are put in order,
    // and the reason texts are written for those alone.
    const size_t n = limit > 0 ? std::min(free.size(), static_cast<size_t>(limit)) : free.size();
    std::partial_sort(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(n), free.end(),
                      Before);

    std::string subject = Ras.PredAlias(lesson.Lesson.Gr.View(), lesson.Lesson.Pred.View());
    // Without an alias the subject's code stands in the reason.
    if (subject.empty())
        subject = lesson.Lesson.Pred.Str();
    subject = U8(subject);
    found.reserve(n);
    for (size_t j = 0; j < n; ++j) {
        const TCandidate& f = free[j];
        TSubstitute s;
        s.Prep = Ras.Prep[f.Pos].Kod.Str();
        s.Reason = ReasonOf(f, subject);
        s.DayHours = f.DayHours;
        s.PeriodHours = f.PeriodHours;
        s.SameSubject = f.Group != nullptr;
        s.SameCategory = f.SameCategory;
        found.push_back(std::move(s));
    }
    return found;
}

namespace {

// The students a lesson seats: its group's, or every group's of its stream.
int SeatsNeeded(const TRaspisaniy& ras, const TZanRec& z) {
    auto people = [&](const TZanRec& o) {
        const int g = ras.FindGr(o.Gr.View());
        // A group missing from the list adds no students. A sum of 0 is taken by Rooms as an
        // unknown size, which any room fits.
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
    // Negative when the room is too small.
    int Spare = 0;
    int ListPos = 0;
};

} // namespace

namespace {

// The key of a lesson number's possible rooms: its stream's name, or its
// group's, with the subject and the number.
std::string PosAudKey(std::string_view owner, std::string_view pred, int num) {
    // The zero characters keep the parts apart; without them owner "A" with subject "BC" and owner
    // "AB" with subject "C" would share a key.
    std::string key(owner);
    key += '\0';
    key += pred;
    key += '\0';
    key += std::to_string(num);
    return key;
}

} // namespace

const TAudCodeList& TSubstituteFinder::PossibleRooms(const TZanRec& z) {
    // Built on the first question about rooms, so a finder asked only for teachers never pays for
    // it. Later changes to the list are not seen.
    if (!PosAudBuilt) {
        // One pass over the list for every lesson asked about later.
        for (int i = 1; i <= Ras.PosAudCount; ++i) {
            const TPosAudRec& e = Ras.PosAud[static_cast<size_t>(i)];
            TAudCodeList& rooms = PosAud[PosAudKey(e.Owner.View(), e.Pred.View(), e.Num)];
            // Repeated rooms are dropped and the list's order is kept, because a room's position
            // here becomes its priority in Rooms.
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
    // The week and day mean something only for a date in the grid, so this is used below behind
    // the InGrid test.
    const TTimePos at{day.GridDay().Ned, day.GridDay().Day, lesson.Hour};

    std::vector<std::pair<TRoomRank, TRoomOption>> ranked;
    for (int a = 1; a <= Ras.AudCount; ++a) {
        const TAudRec& r = Ras.Aud[a];
        const std::string_view kod = r.KodAud.View();
        // The room the lesson has now is not offered again.
        if (kod.empty() || kod == lesson.Aud || day.Busy(day.RoomAt(a), hours, &lesson))
            continue;
        if (day.GridDay().InGrid() && !Ras.Constraints.AudOff.empty() &&
            AudOff(Ras, kod, at, count))
            continue;
        TRoomRank rank;
        const auto p = std::find(possible.begin(), possible.end(), r.KodAud);
        // With two possible rooms these get 0 and 1, and every other room gets 2, since find then
        // returns the end.
        rank.Priority = static_cast<int>(p - possible.begin());
        rank.Fits = seats == 0 || r.V == 0 || r.V >= seats;
        // For 25 students a room of 30 gives 5 and one of 20 gives -5 without fitting. An unknown
        // size on either side gives 0 and counts as fitting.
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
    // Each call goes over all lessons again, so for several lessons one shared finder is the
    // cheaper way.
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
    // Tells of lessons only: an absence does not make the teacher busy here. A count below 1 is
    // taken as one hour.
    return day.TeacherBusy(prep, LessonHourMask(from, std::max(count, 1)), leavingOut);
}
