/*
 * Turns the schedule into a site held in memory: a page for each distinct group, teacher and room,
 * with its lessons, dates and bell times. BuildSite checks the bells and the requested period,
 * then TBuilder adds the pages and after them the lessons, because a lesson is filed through the
 * key-to-page maps that AddPages fills. A placed lesson becomes a series cut to the period, or
 * goes through AddChanged when it has a change. Keys and lookups stay in code page 1251; schedule
 * text is converted to UTF-8 as it enters the site.
 */
#include "publish/BuildSite.h"

#include "model/ChangedDay.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"
#include "publish/FileStem.h"
#include "publish/Period.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

std::string OwnerKindName(TOwnerKind kind) {
    switch (kind) {
    case TOwnerKind::Group:
        return "Группа";
    case TOwnerKind::Teacher:
        return "Преподаватель";
    case TOwnerKind::Room:
        return "Аудитория";
    }
    return "";
}

std::string DateText(double date) {
    const TCivilDate c = CivilFromDate(date);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", c.Day, c.Month, c.Year);
    return buf;
}

std::string IsoDateText(double date) {
    const TCivilDate c = CivilFromDate(date);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.Year, c.Month, c.Day);
    return buf;
}

namespace {

// The occurrences of a lesson inside the period: every `interval` weeks from
// its first date, `cycles` times at most.
struct TOccurrences {
    double First = 0;
    int Count = 0;
};

// Works on occurrence numbers 0 to cycles - 1 and cuts them at both ends. With a step of 14 days,
// 5 cycles and a period from first + 20 to first + 45, from = ceil(20 / 14) = 2 and to = floor(45
// / 14) = 3, which gives two occurrences starting at first + 28.
TOccurrences InPeriod(double first, int cycles, int intervalWeeks, const TPeriod& period) {
    const double step = intervalWeeks * 7.0;
    int from = 0;
    if (first < period.From)
        from = static_cast<int>(std::ceil((period.From - first) / step));
    int to = cycles - 1;
    if (first + to * step > period.To)
        to = static_cast<int>(std::floor((period.To - first) / step));
    // Also the way out when the lesson starts after the period (to becomes negative), ends before
    // it, or has no cycles. First is then not a date inside the period, so callers test Count
    // before using it.
    if (to < from)
        return {first, 0};
    return {first + from * step, to - from + 1};
}

// An absent end takes the schedule's own. Each end is tested against the whole period before the
// two are compared, so the message names the date that is out of place.
TPeriod RequestedPeriod(const TRaspisaniy& ras, const TSiteRequest& request) {
    const TPeriod whole = SchedulePeriod(ras);
    TPeriod p{request.From.value_or(whole.From), request.To.value_or(whole.To)};
    const std::string span = DateText(whole.From) + " – " + DateText(whole.To);
    if (p.From < whole.From || p.From > whole.To)
        throw ERasError("Дата начала " + DateText(p.From) + " вне периода расписания (" + span +
                        ")");
    if (p.To < whole.From || p.To > whole.To)
        throw ERasError("Дата конца " + DateText(p.To) + " вне периода расписания (" + span + ")");
    if (p.To < p.From)
        throw ERasError("Дата конца " + DateText(p.To) + " раньше даты начала " + DateText(p.From));
    return p;
}

// Texts of the reference lists, looked up once per name.
class TNames {
public:
    explicit TNames(const TRaspisaniy& ras) : Ras(ras) {}

    // The key holds the group as well as the subject code, because the name is looked up by both.
    // A code without a name is shown as it stands.
    std::string Subject(const TZanRec& z) {
        const auto key = std::make_pair(z.Gr.Str(), z.Pred.Str());
        auto it = Subjects.find(key);
        if (it == Subjects.end()) {
            std::string name = Ras.PredName(key.first, key.second);
            it = Subjects.emplace(key, U8(name.empty() ? key.second : name)).first;
        }
        return it->second;
    }
    int SubjectWeeks(const TZanRec& z) {
        TPredRec key;
        key.Gr = z.Gr.View();
        key.Kod = z.Pred.View();
        const int i = Ras.FindPred(key);
        // A subject without a record counts as taught in all NedCount weeks.
        return i < 0 ? Ras.NedCount : Ras.Pred[static_cast<size_t>(i)].Ned;
    }
    std::string Type(const TZanRec& z) {
        return Cached(Types, z.TZ.Str(), [&](const std::string& tz) {
            const std::string name = Ras.TypeZanName(tz);
            return U8(name.empty() ? tz : name);
        });
    }
    // The code of the lesson's teacher: its own, or its stream's.
    std::string TeacherKod(const TZanRec& z) {
        // The lesson's own teacher wins; the stream is asked only when the lesson has none. With
        // neither, the code is empty.
        if (!z.Prep.Empty() || z.Potok.Empty())
            return z.Prep.Str();
        return Cached(StreamTeachers, z.Potok.Str(),
                      [&](const std::string& p) { return Ras.PotokPrep(p); });
    }
    std::string Teacher(const std::string& kod) {
        return Cached(Teachers, kod, [&](const std::string& k) { return ShortName(k); });
    }

private:
    // "Иванов О. И.": the family name with the initials, blanks between.
    std::string ShortName(const std::string& kod) const {
        const int i = Ras.FindPrep(kod);
        if (i < 0)
            return U8(kod);
        const TPrepRec& p = Ras.Prep[static_cast<size_t>(i)];
        std::string s = p.Fam.Str();
        // The initial is cut while the text is still in code page 1251, where one byte is one
        // letter. After U8 the same cut would split a Cyrillic letter.
        for (const auto* part : {&p.Imya, &p.Otch})
            if (!part->Empty())
                s += " " + part->Str().substr(0, 1) + ".";
        return U8(s);
    }

    // make runs only for a key not yet in the cache, and its result is kept for the life of the
    // object, so the schedule must not change while a TNames is in use.
    template <class F>
    static std::string Cached(std::map<std::string, std::string>& cache, const std::string& key,
                              F make) {
        auto it = cache.find(key);
        if (it == cache.end())
            it = cache.emplace(key, make(key)).first;
        return it->second;
    }

    const TRaspisaniy& Ras;
    std::map<std::pair<std::string, std::string>, std::string> Subjects;
    std::map<std::string, std::string> Types, StreamTeachers, Teachers;
};

std::string RoomText(const TRaspisaniy& ras, const std::string& kod) {
    if (kod.empty())
        return "";
    const TAudRec room = ras.GetAud(kod);
    // The name is added only when it says more than the code: code "101" named "Lab" gives "101
    // (Lab)", while "101" named "101" gives "101".
    if (room.Name.Empty() || room.Name.View() == kod)
        return U8(kod);
    return U8(kod) + " (" + U8(room.Name.Str()) + ")";
}

// Collects the site in Site. Both the schedule and the request are held by reference and must
// outlive the builder. AddPages has to run before AddLessons, since a lesson whose codes have no
// page is left out without an error.
struct TBuilder {
    TBuilder(const TRaspisaniy& ras, const TSiteRequest& request, const TPeriod& period)
        : Ras(ras), Request(request), Period(period) {}

    const TRaspisaniy& Ras;
    const TSiteRequest& Request;
    TPeriod Period;
    // Made from Ras, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    TNames Names{Ras};
    std::set<std::tuple<std::string, std::string, int>> SplitLessons; // (gr, pred, num) with Pg > 1
    // Positions in Site.Pages rather than pointers, which would dangle when the vector grows.
    std::map<std::string, size_t> GroupPage, TeacherPage, RoomPage;   // cp1251 key -> page
    // Stream lessons already on a teacher's or a room's page: (page, stream,
    // day of the grid, hour, and for a changed occurrence its date).
    std::map<std::tuple<size_t, std::string, int, int, int>, size_t> StreamSeen;
    TSite Site;

    void AddPages() {
        for (int i = 1; i <= Ras.GrCount; ++i) {
            const TGrRec& g = Ras.Gr[static_cast<size_t>(i)];
            AddPage(GroupPage, TOwnerKind::Group, g.Name.Str(), U8(g.Name.Str()),
                    U8(g.SuzName.Str()), "group");
        }
        for (int i = 1; i <= Ras.PrepCount; ++i) {
            const TPrepRec& p = Ras.Prep[static_cast<size_t>(i)];
            std::string full = p.Fam.Str();
            for (const auto* part : {&p.Imya, &p.Otch})
                if (!part->Empty())
                    full += " " + part->Str();
            AddPage(TeacherPage, TOwnerKind::Teacher, p.Kod.Str(), Names.Teacher(p.Kod.Str()),
                    U8(full), "teacher");
        }
        for (int i = 1; i <= Ras.AudCount; ++i) {
            const TAudRec& a = Ras.Aud[static_cast<size_t>(i)];
            AddPage(RoomPage, TOwnerKind::Room, a.KodAud.Str(), U8(a.KodAud.Str()),
                    U8(a.Name.Str()), "room");
        }
    }

    void AddPage(std::map<std::string, size_t>& index, TOwnerKind kind, const std::string& key,
                 const std::string& name, const std::string& detail, const char* prefix) {
        // The first record with a key gets the page; a later duplicate is ignored.
        if (index.count(key) != 0)
            return;
        index[key] = Site.Pages.size();
        TSitePage page;
        page.Kind = kind;
        page.Name = name.empty() ? U8(key) : name;
        // A detail that only repeats the heading is dropped.
        page.Detail = detail == page.Name ? "" : detail;
        // The stem comes from the key, not from the shown name, so a teacher whose name is
        // corrected keeps the same file.
        page.Stem = FileStem(prefix, U8(key));
        Site.Pages.push_back(std::move(page));
    }

    void CheckBellsCover(const TZanRec& z, int hour) const {
        // A lesson of 2 hours starting at hour 3 needs bells up to hour 4; a length of 0 counts as
        // one hour.
        const int last = hour + std::max(1, z.Hours) - 1;
        if (last > static_cast<int>(Request.Bells.Hours.size()))
            throw ERasError("Расписание звонков: нет времени для " + std::to_string(last) +
                            "-го часа, а в нём занятие группы " + U8(z.Gr.Str()) + " (предмет " +
                            U8(z.Pred.Str()) + "); добавьте звонки");
    }

    // Fills in the lesson as planned. CheckBellsCover must have passed for the planned hour first,
    // because SetHours reads the bells without a range check.
    TSiteLesson LessonOf(const TZanRec& z, const TOccurrences& when) {
        TSiteLesson l;
        l.FirstDate = when.First;
        l.Count = when.Count;
        l.IntervalWeeks = Ras.Typical ? Ras.NedCount : 1;
        SetHours(l, z.Time.Hour, z);
        l.Subject = Names.Subject(z);
        l.Type = Names.Type(z);
        l.Teacher = Names.Teacher(Names.TeacherKod(z));
        l.Room = RoomText(Ras, z.Aud.Str());
        l.Stream = U8(z.Potok.Str());
        l.Groups = U8(z.Gr.Str());
        // Subgroup 1 is named only when the same group, subject and number also has a subgroup
        // above 1; otherwise the lesson is for the whole group. SplitLessons must therefore be
        // complete before the first call.
        if (z.Pg > 1 || SplitLessons.count({z.Gr.Str(), z.Pred.Str(), z.Num}) != 0)
            l.Subgroup = std::to_string(z.Pg);
        return l;
    }

    void SetHours(TSiteLesson& l, int hour, const TZanRec& z) const {
        l.Hour = hour;
        l.Hours = std::max(1, z.Hours);
        l.StartMinute = Request.Bells.Hours[static_cast<size_t>(l.Hour - 1)].Start;
        // The end is that of the last hour covered: hour 3 with 2 hours starts with Hours[2] and
        // ends with Hours[3].
        l.EndMinute = Request.Bells.Hours[static_cast<size_t>(l.Hour + l.Hours - 2)].End;
    }

    // The date and hour an occurrence shows at: a cancelled one where it was planned.
    static int ShownDate(const TChangedLesson& c) { return c.Cancelled ? c.Planned : c.Date; }
    static int ShownHour(const TChangedLesson& c) {
        return c.Cancelled ? c.Lesson.Time.Hour : c.Hour;
    }

    // The lesson as its change makes it on the date it is taught.
    TSiteLesson ChangedOf(const TZanRec& z, const TChangedLesson& c) {
        // Starts from the planned lesson and then overwrites the hours, teacher and room that the
        // change may affect.
        TSiteLesson l = LessonOf(z, {static_cast<double>(ShownDate(c)), 1});
        l.IntervalWeeks = 1;
        // The check in AddLessons covered the planned hour only; a move may lead to an hour
        // without bells.
        CheckBellsCover(z, ShownHour(c));
        SetHours(l, ShownHour(c), z);
        const std::string planned = Names.TeacherKod(z);
        const std::string teacher =
            c.Cancelled || c.Change->Prep.empty() ? planned : c.Change->Prep;
        l.Teacher = Names.Teacher(teacher);
        l.Room = RoomText(Ras, c.Cancelled ? z.Aud.Str() : c.Aud);
        l.Cancelled = c.Cancelled;
        std::vector<std::string> parts;
        if (c.Cancelled)
            parts.push_back("Занятие отменено");
        if (teacher != planned)
            parts.push_back("Замена преподавателя: " + l.Teacher + " вместо " +
                            Names.Teacher(planned));
        if (!c.Cancelled && c.Aud != z.Aud.Str())
            parts.push_back("Аудитория " + l.Room + " вместо " + RoomText(Ras, z.Aud.Str()));
        if (!c.Cancelled && (c.Date != c.Planned || c.Hour != z.Time.Hour))
            parts.push_back("Перенесено с " + DateText(c.Planned) + ", " +
                            std::to_string(z.Time.Hour) + " ч");
        if (!c.Change->Note.empty())
            parts.push_back(U8(c.Change->Note));
        for (const std::string& p : parts)
            l.Change += (l.Change.empty() ? "" : "; ") + p;
        // A change that alters nothing shown here and has no note still gets a text, so the lesson
        // remains marked as changed.
        if (l.Change.empty())
            l.Change = "Изменено";
        return l;
    }

    // The identity of a lesson, which survives moves to other hours and rooms
    // and changes of its position in the list.
    static std::string Identity(const TZanRec& z) {
        // The separator keeps the fields apart: without it "A" with "BC" and "AB" with "C" would
        // give the same identity.
        return U8(z.Gr.Str()) + '\x1f' + U8(z.Pred.Str()) + '\x1f' + std::to_string(z.Num) +
               '\x1f' + std::to_string(z.Pg);
    }

    // occurrence: 0 for the lesson's series, else the date of its changed
    // occurrence, which has an identity of its own.
    void AddTo(size_t page, const TZanRec& z, const TSiteLesson& lesson, int occurrence = 0) {
        TSitePage& p = Site.Pages[page];
        // Groups taught together as a stream would fill a teacher's or room's page with copies of
        // one lesson. The first copy is kept and the later groups are added to its Groups. Group
        // pages need no merging and keep each lesson.
        if (p.Kind != TOwnerKind::Group && !z.Potok.Empty()) {
            // Week and day fold into one number without clashes, because AddLessons lets no day
            // above 7 through: week 1 day 7 gives 15, week 2 day 1 gives 17.
            const auto key = std::make_tuple(page, z.Potok.Str(), z.Time.Ned * 8 + z.Time.Day,
                                             lesson.Hour, occurrence);
            auto seen = StreamSeen.find(key);
            if (seen != StreamSeen.end()) {
                p.Lessons[seen->second].Groups += ", " + U8(z.Gr.Str());
                return;
            }
            // The position the lesson is about to take. It holds only while lessons are appended,
            // so the pages may be sorted only after the last AddTo.
            StreamSeen[key] = p.Lessons.size();
        }
        TSiteLesson l = lesson;
        // The page's stem is part of the identity, so the same lesson has different UIDs on its
        // group's, teacher's and room's pages.
        std::string identity = p.Stem + '\x1f' + Identity(z);
        if (occurrence != 0)
            identity += '\x1f' + std::to_string(occurrence);
        l.Uid = HexOf(StableHash(identity)) + "@tavrilo";
        p.Lessons.push_back(std::move(l));
    }

    // Adds the lesson to the pages of its group, room and teacher (codes).
    void AddToOwners(const TZanRec& z, const TSiteLesson& lesson, const std::string& room,
                     const std::string& teacher, int occurrence = 0) {
        // A code without a page, such as that of a lesson with no room assigned, is simply passed
        // over.
        if (auto it = GroupPage.find(z.Gr.Str()); it != GroupPage.end())
            AddTo(it->second, z, lesson, occurrence);
        if (auto it = RoomPage.find(room); it != RoomPage.end())
            AddTo(it->second, z, lesson, occurrence);
        if (auto it = TeacherPage.find(teacher); it != TeacherPage.end())
            AddTo(it->second, z, lesson, occurrence);
    }

    // A lesson moved to another date leaves a note on its planned date on the
    // pages of its group, planned teacher and room, so that nobody waits for it there.
    void NoteMovedAway(const TZanRec& z, const TSiteLesson& moved, const TChangedLesson& c,
                       const std::string& teacher) {
        const std::string text = moved.Subject + ", " + std::to_string(z.Time.Hour) +
                                 " ч: перенесено на " + DateText(c.Date) + ", " +
                                 std::to_string(c.Hour) + " ч";
        for (const auto& [index, key] :
             {std::pair{&GroupPage, z.Gr.Str()}, std::pair{&RoomPage, z.Aud.Str()},
              std::pair{&TeacherPage, teacher}}) {
            const auto it = index->find(key);
            if (it == index->end())
                continue;
            std::vector<TSiteNote>& notes = Site.Pages[it->second].MovedAway;
            const TSiteNote note{static_cast<double>(c.Planned), text};
            // The groups of a stream can produce the same note for their common teacher and room;
            // it is kept once.
            if (std::find(notes.begin(), notes.end(), note) == notes.end())
                notes.push_back(note);
        }
    }

    // A lesson with a change of its planned date: the series without that
    // occurrence on the planned teacher's and room's pages, and the
    // occurrence as changed on the pages of whoever teaches it where. A
    // cancelled occurrence stays with its own teacher and room, marked so.
    // When the series had that one occurrence only, the changed one keeps
    // the series' identity, so that a calendar updates the event it has.
    void AddChanged(const TZanRec& z, const TOccurrences& when, const TChangedLesson& c) {
        const double step = (Ras.Typical ? Ras.NedCount : 1) * 7.0;
        // Counts steps from the first occurrence in the period. With a step of 14, First = 100 and
        // Count = 3, a planned day 128 gives 2 and is in the series; 142 gives 3, past its end;
        // 107 gives 0.5, between two occurrences.
        const double offset = (c.Planned - when.First) / step;
        const bool inSeries =
            when.Count > 0 && offset >= 0 && offset < when.Count && offset == std::floor(offset);
        const bool seriesGone = inSeries && when.Count == 1;
        const std::string teacher = Names.TeacherKod(z);
        if (when.Count > 0 && !seriesGone) {
            TSiteLesson series = LessonOf(z, when);
            if (inSeries)
                series.Except.push_back(c.Planned);
            AddToOwners(z, series, z.Aud.Str(), teacher);
        }
        // The date shown decides, not the planned one: a lesson moved into the period from outside
        // is added here even when its series has no occurrence in the period.
        if (ShownDate(c) < Period.From || ShownDate(c) > Period.To)
            return;
        const TSiteLesson changed = ChangedOf(z, c);
        // 0 reuses the series' identity, which is free because no series was added above in that
        // case. Otherwise the planned date tells the changed occurrence from the series it left.
        const int occurrence = seriesGone ? 0 : c.Planned;
        if (!c.Cancelled && c.Date != c.Planned && inSeries)
            NoteMovedAway(z, changed, c, teacher);
        if (c.Cancelled)
            AddToOwners(z, changed, z.Aud.Str(), teacher, occurrence);
        else
            AddToOwners(z, changed, c.Aud, c.Change->Prep.empty() ? teacher : c.Change->Prep,
                        occurrence);
    }

    void AddLessons() {
        // A pass of its own, because LessonOf may meet subgroup 1 before the list reaches subgroup
        // 2.
        for (int k = 1; k <= Ras.ZanCount(); ++k)
            if (Ras.Zan[k].Pg > 1)
                SplitLessons.insert({Ras.Zan[k].Gr.Str(), Ras.Zan[k].Pred.Str(), Ras.Zan[k].Num});
        for (int k = 1; k <= Ras.ZanCount(); ++k) {
            const TZanRec& z = Ras.Zan[k];
            // Lessons without a place in the grid, or placed beyond its weeks or days, are not
            // published.
            if (!z.Time.Defined() || z.Time.Ned > Ras.NedCount || z.Time.Day > 7)
                continue;
            CheckBellsCover(z, z.Time.Hour);
            // In a typical schedule the grid repeats every NedCount weeks, for as many cycles as
            // the subject's weeks give; otherwise each lesson has a single date.
            const int cycles = Ras.Typical ? LessonCycles(Ras, Names.SubjectWeeks(z)) : 1;
            const TOccurrences when = InPeriod(GridDayDate(Ras, z.Time.Ned, z.Time.Day), cycles,
                                               Ras.Typical ? Ras.NedCount : 1, Period);
            // Handled before the test for an empty series, since a change can bring a lesson into
            // the period from a date outside it.
            if (const TChangedLesson c = ChangedLesson(Ras, k); c.Change != nullptr) {
                AddChanged(z, when, c);
                continue;
            }
            if (when.Count == 0)
                continue;
            AddToOwners(z, LessonOf(z, when), z.Aud.Str(), Names.TeacherKod(z));
        }
        // Only now are the positions in StreamSeen no longer needed. The stable sort leaves
        // lessons of the same date and hour in the order they were added.
        for (TSitePage& p : Site.Pages)
            std::stable_sort(
                p.Lessons.begin(), p.Lessons.end(), [](const TSiteLesson& a, const TSiteLesson& b) {
                    return std::tie(a.FirstDate, a.Hour) < std::tie(b.FirstDate, b.Hour);
                });
    }
};

} // namespace

TSite BuildSite(const TRaspisaniy& ras, const TSiteRequest& request) {
    // Comes first because the later steps index the bells by hour and rely on the table being in
    // order.
    CheckBells(request.Bells);
    TBuilder b(ras, request, RequestedPeriod(ras, request));
    b.Site.Title = request.Title;
    b.Site.From = b.Period.From;
    b.Site.To = b.Period.To;
    b.Site.Bells = request.Bells;
    b.AddPages();
    b.AddLessons();
    // Site is a member of b, not a local variable of its own, so without the move it would be
    // copied.
    return std::move(b.Site);
}
