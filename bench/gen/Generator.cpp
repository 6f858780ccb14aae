/*
 * Fills a schedule document with a synthetic institution whose size and density come from a set of
 * options. The calendar, groups, teachers, rooms and streams are made first, because subjects and
 * lessons then pick from them by index. Lessons get times in one of three ways: blindly while they
 * are created, by a later pass that avoids overlaps, or through PlantLessons. The random choices
 * made here draw on one seeded engine, so adding, removing or reordering a draw changes everything
 * generated after it. The preset functions at the end only fill in options.
 */
#include "Generator.h"

#include "Planted.h"

#include "model/Cp1251.h"
#include "model/TextUtil.h"
#include "model/TimeUtil.h"

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The name tables below are indexed with literal moduli (25 subjects, 24 surnames, 5
// specialities), so changing a table's length means changing the matching literal too.
const char* SubjectNames[] = {
    "Математика",       "Физика",         "Химия",       "История",
    "Литература",       "Русский язык",   "Информатика", "Биология",
    "География",        "Черчение",       "Экономика",   "Право",
    "Философия",        "Электротехника", "Механика",    "Материаловедение",
    "Программирование", "Базы данных",    "Сети",        "Иностранный язык",
    "Физкультура",      "Бухучет",        "Менеджмент",  "Статистика",
    "Психология"};
const char* Surnames[] = {"Иванов",   "Петров",   "Сидоров",  "Кузнецов", "Смирнов", "Попов",
                          "Васильев", "Соколов",  "Михайлов", "Новиков",  "Фёдоров", "Морозов",
                          "Волков",   "Алексеев", "Лебедев",  "Семёнов",  "Егоров",  "Павлов",
                          "Козлов",   "Степанов", "Николаев", "Орлов",    "Андреев", "Макаров"};
const char* FirstNames[] = {"Иван", "Пётр", "Анна", "Мария", "Сергей", "Ольга", "Андрей", "Елена"};
const char* Patronymics[] = {"Ильич", "Петрович", "Сергеевна", "Ивановна", "Андреевич", "Олеговна"};
const char* Specialities[] = {"Информационные системы", "Бухгалтерский учет", "Электроснабжение",
                              "Технология машиностроения", "Право и организация"};
// Runs parallel to Specialities: MakeGroups uses one index for both, so the order and length of
// the two must agree.
const char* GroupPrefixes[] = {"ИС", "БУ", "ЭС", "ТМ", "ПО"};
const char* RoomPurposes[] = {"Лекционная", "Лаборатория", "Компьютерный класс", "Спортзал"};
const char* Kats[] = {"Бк", "1", "2"};

// Meant for a single Run. It keeps references to the document and the options, so both must
// outlive it.
class TGen {
public:
    TGen(TRaspisaniy& ras, const TGenOptions& opt) : R(ras), O(opt), Rng(opt.Seed) {}

    // The order matters: each step uses the counts and arrays of the steps before it. The subject,
    // lesson and possible-room counts are only added to here, so they start from what NewRas
    // leaves.
    void Run() {
        R.NewRas(O.Typical);
        // The document has its own engine, separate from the generator's; seeding it as well makes
        // later random work on the document start from a known state.
        R.Rng.seed(O.Seed);
        MakeWeeks();
        MakeGroups();
        MakeTeachers();
        MakeRooms();
        MakeStreams();
        MakeSubjectsAndLessons();
        // Planted takes precedence over Consistent. In that case MakeLessons was skipped, so
        // PlantLessons starts from subjects without lessons.
        if (O.Planted)
            PlantLessons(R, O);
        else if (O.Consistent)
            PlaceConsistently();
        // Sorting comes last because the steps above address groups, teachers and rooms by
        // position. Lessons refer to them by name or code, so the reordering does not disturb
        // them.
        R.SortGr();
        R.SortPrep();
        R.SortAud();
    }

private:
    // Gives 0 to n - 1; n must be positive, as a zero modulus is undefined. Taking the plain
    // remainder gives the same sequence with every standard library, which the standard
    // distributions do not promise.
    int Pick(int n) { return static_cast<int>(Rng() % static_cast<uint32_t>(n)); }
    // 0 is never true and 100 always is, but a number is drawn in either case.
    bool Chance(int percent) { return Pick(100) < percent; }
    template <class T, size_t N> const char* PickOf(T (&a)[N]) {
        return a[Pick(static_cast<int>(N))];
    }

    void MakeWeeks() {
        R.NedCount = std::clamp(O.Weeks, 1, MaxNed);
        for (int n = 1; n <= R.NedCount; ++n) {
            TNedRec& w = R.Ned[n];
            w = TNedRec{};
            w.AH = 30;
            // Days 1 to 6 get working hours and day 7 gets none; LaterTime, ShareOfGrid and
            // RandomTime have this shape of 6 days by 8 hours written into them. Dates run on from
            // StartDate: week 2, day 3 is StartDate + 9.
            for (int d = 1; d <= 7; ++d) {
                w.Days[d].WH = d <= 6 ? 8 : 0;
                w.Days[d].AH = d <= 6 ? 6 : 0;
                w.Days[d].Date = R.StartDate + (n - 1) * 7 + (d - 1);
            }
        }
        R.RecalcSetka();
    }

    void MakeGroups() {
        R.GrCount = std::clamp(O.Groups, 1, MaxGr);
        for (int i = 1; i <= R.GrCount; ++i) {
            TGrRec& g = R.Gr[i];
            // Group 7 gets index 1, hence the second prefix and the number 17.
            const int speciality = (i - 1) % 5;
            g.Name = Cp(std::string(GroupPrefixes[speciality]) + "-" + std::to_string(10 + i));
            g.SuzName = Cp(Specialities[speciality]);
            g.SuzKod = Cp("Спе") + std::to_string(10000000000LL + i);
            g.PeapCount = 20 + Pick(10);
        }
    }

    void MakeTeachers() {
        R.PrepCount = std::clamp(O.Teachers, 1, MaxPrep);
        for (int i = 1; i <= R.PrepCount; ++i) {
            TPrepRec& p = R.Prep[i];
            const std::string fam = Cp(Surnames[(i - 1) % 24]);
            p.Kod = Cp("П") + std::to_string(100000 + i);
            // Surnames repeat from the 25th teacher on, so the index is appended to tell them
            // apart: teacher 25 has the first surname followed by 25.
            p.Fam = fam + (i > 24 ? std::to_string(i) : "");
            p.Imya = Cp(PickOf(FirstNames));
            p.Otch = Cp(PickOf(Patronymics));
            p.Alias = fam.substr(0, 3) + std::to_string(i % 100);
            p.Kat = Cp(PickOf(Kats));
            p.Preds = Cp(SubjectNames[(i - 1) % 25]);
        }
    }

    void MakeRooms() {
        R.AudCount = std::clamp(O.Rooms, 1, MaxAud);
        for (int i = 1; i <= R.AudCount; ++i) {
            TAudRec& a = R.Aud[i];
            a.KodAud = std::to_string(100 + i);
            a.Name = Cp(PickOf(RoomPurposes));
            a.Alias = std::to_string(100 + i);
            a.V = 20 + Pick(80);
        }
    }

    void MakeStreams() {
        // Zero streams is allowed, unlike the other counts, which are at least 1.
        R.PotokCount = std::clamp(O.Streams, 0, MaxPotok);
        for (int i = 1; i <= R.PotokCount; ++i) {
            TPotokRec& p = R.Potok[i];
            p.Name = Cp("Поток") + std::to_string(i);
            p.Alias = Cp("П") + std::to_string(i);
            // The teacher is fixed per stream here, and MakeLessons copies it into the lessons of
            // every group that joins.
            p.Prep = R.Prep[1 + Pick(R.PrepCount)].Kod;
        }
    }

    void MakeSubjectsAndLessons() {
        // Limits each group to an equal part of the subject table, so the later groups are not
        // left without subjects. Kept in a field because StreamOf numbers streams by the same
        // value.
        PerGroup = std::min(O.SubjectsPerGroup, MaxPred / R.GrCount);
        for (int g = 1; g <= R.GrCount; ++g) {
            for (int s = 1; s <= PerGroup && R.PredCount < MaxPred; ++s) {
                TPredRec& p = R.Pred[++R.PredCount];
                // Neighbouring groups start 7 names apart (group 1 at index 8, group 2 at 15), and
                // a group repeats a name only after 25 subjects. The groups of one stream
                // therefore have different names and codes for the same s.
                const char* name = SubjectNames[(g * 7 + s) % 25];
                p.Gr = R.Gr[g].Name;
                p.Kod = Cp(name).substr(0, 3) + std::to_string(10000000000LL + s);
                p.Name = Cp(name);
                p.Alias = Cp(name).substr(0, 7);
                // A typical schedule runs for whole cycles, at most 40 weeks.
                const int cycles = std::min(1 + Pick(2), std::max(1, MaxNed / R.NedCount));
                p.Ned = R.Typical ? R.NedCount * cycles : R.NedCount;
                // For a planted schedule the lessons are derived from the finished timetable
                // instead.
                if (!O.Planted)
                    MakeLessons(p, g, s);
            }
        }
    }

    // Streams join three groups with the same subject index: stream k takes
    // subject index k of the first three groups, or, with StreamsInEveryBlock,
    // subject index s of the b-th three groups is stream b * PerGroup + s.
    // Returns the stream's index, 0 for none.
    int StreamOf(int g, int s) const {
        // Groups 1 to 3 form block 0, groups 4 to 6 block 1, and so on.
        const int block = (g - 1) / 3;
        if (!O.StreamsInEveryBlock && block > 0)
            return 0;
        // With 13 subjects per group, group 5 and subject 2 give 1 * 13 + 2 = stream 15. A number
        // beyond the streams that exist means the subject is taught to the group alone.
        const int k = block * PerGroup + s;
        return k <= R.PotokCount ? k : 0;
    }

    // Two limits apply, the list's own capacity and the cap from the options. It is tested before
    // each append, so the last split lesson may end up with its first subgroup only.
    bool LessonsFull() const { return R.Zan.Full() || R.ZanCount() >= O.LessonCap; }

    // The key of a possible-room entry, all four fields.
    static std::string PosAudKey(const TPosAudRec& e) {
        // The separator keeps neighbouring fields from running together, as "A1" + "2" and "A" +
        // "12" would.
        return e.Owner.Str() + '\n' + e.Pred.Str() + '\n' + std::to_string(e.Num) + '\n' +
               e.Aud.Str();
    }

    // Makes one subject's lessons in rising number order, which PlaceConsistently relies on, along
    // with their possible rooms and additional lessons. Once the main list is full the loop ends,
    // and with it the extras for the remaining numbers.
    void MakeLessons(const TPredRec& p, int g, int s) {
        const int stream = StreamOf(g, s);
        const std::string potok = stream > 0 ? R.Potok[stream].Name.Str() : "";
        // Outside streams the teacher follows from g and s without a draw: with 40 teachers, group
        // 1 and subject 1 give 48 % 40 = 8, so teacher 9.
        const TStr<14> prep =
            potok.empty() ? R.Prep[1 + (g * 31 + s * 17) % R.PrepCount].Kod : R.Potok[stream].Prep;
        for (int num = 1; num <= O.LessonsPerSubject && !LessonsFull(); ++num) {
            // Stream lessons are not split, and for them the short circuit also skips the draw.
            const bool split = potok.empty() && Chance(O.SubgroupShare);
            for (int pg = 1; pg <= (split ? 2 : 1) && !LessonsFull(); ++pg) {
                TZanRec z;
                z.Gr = p.Gr;
                z.Pred = p.Kod;
                z.Num = num;
                // Drawn separately for every group of a stream, so the lengths can differ until
                // PlaceConsistently evens them out.
                z.Hours = Chance(15) ? 2 : 1;
                z.TZ = R.TypeZan[1 + Pick(3)].Alias;
                z.Prep = split && pg == 2 ? R.Prep[1 + Pick(R.PrepCount)].Kod : prep;
                z.Potok = potok;
                z.Pg = pg;
                z.Time = R.NoTime;
                // The blind placement: time and room are drawn without looking at other lessons,
                // so overlaps are possible. Consistent leaves all lessons unplaced here for the
                // later pass.
                if (!O.Consistent && (Chance(O.PlacedShare) || Chance(O.FixedShare))) {
                    z.Time = RandomTime(z.Hours);
                    z.Aud = R.Aud[1 + Pick(R.AudCount)].KodAud;
                    // The fixed part of all placed lessons: shares of 60 placed and 20 fixed give
                    // 2000 / 80 = 25 percent. The lower bound of 1 keeps the divisor from being
                    // zero.
                    z.Fix = Chance(O.FixedShare * 100 / std::max(1, O.PlacedShare + O.FixedShare));
                }
                R.Zan.Append(z);
            }
            // Possible rooms of a stream lesson are listed once, under the stream.
            if (O.PossibleRooms && (potok.empty() || (g - 1) % 3 == 0) &&
                R.PosAudCount + 2 <= std::min(O.PosAudCap, MaxPosAud))
                for (int k = 0; k < 2; ++k) {
                    TPosAudRec e;
                    e.Owner = potok.empty() ? p.Gr.Str() : potok;
                    e.Pred = p.Kod;
                    e.Num = num;
                    e.Aud = R.Aud[1 + Pick(R.AudCount)].KodAud;
                    // If the second draw hits the same room, the entry is dropped, so a lesson may
                    // have one possible room instead of two.
                    if (PosAudKeys.insert(PosAudKey(e)).second)
                        R.PosAud[++R.PosAudCount] = e;
                }
            // One per lesson number until the wanted total is reached, so the additional lessons
            // gather in the first subjects generated.
            if (static_cast<int>(R.DopZanCount()) < O.AdditionalLessons && !R.DopZan.Full()) {
                TZanRec d;
                d.Gr = p.Gr;
                d.Pred = p.Kod;
                d.Num = num;
                d.Hours = 1;
                d.TZ = R.TypeZan[6].Alias;
                d.Prep = prep;
                d.Pg = 1;
                d.Time = R.NoTime;
                R.DopZan.Append(d);
            }
        }
    }

    // Busy marks of one group, teacher or room: [week][day][hour].
    struct TBusy {
        // Indices count from 1, hence the spare week, day and hour. An hour must stay below 10, or
        // At would land in the next day's cells.
        std::vector<char> Cells = std::vector<char>((MaxNed + 1) * 8 * 10, 0);
        int DayHours[MaxNed + 1][8] = {};
        int WeekHours[MaxNed + 1] = {};
        // Week 1, day 2, hour 3 is cell (8 + 2) * 10 + 3 = 103.
        char& At(int n, int d, int h) { return Cells[static_cast<size_t>((n * 8 + d) * 10 + h)]; }
    };

    // The caller makes sure that the lesson ends within the day; the range is not checked here.
    bool FreeFor(TBusy& b, const TTimePos& t, int hours) {
        for (int h = t.Hour; h < t.Hour + hours; ++h)
            if (b.At(t.Ned, t.Day, h))
                return false;
        return true;
    }
    void Book(TBusy& b, const TTimePos& t, int hours) {
        for (int h = t.Hour; h < t.Hour + hours; ++h)
            b.At(t.Ned, t.Day, h) = 1;
        b.DayHours[t.Ned][t.Day] += hours;
        b.WeekHours[t.Ned] += hours;
    }

    // Places a share of the single lessons where nothing overlaps, walking
    // each subject's lessons forward in time so that their order holds.
    void PlaceConsistently() {
        // Looking up a new key creates an entry with nothing booked, so whoever is met for the
        // first time counts as free.
        std::unordered_map<std::string, TBusy> groups, preps, rooms;
        std::unordered_map<std::string, TTimePos> lastOfSubject;
        // The possible rooms of each lesson number, in their order.
        std::unordered_map<std::string, std::vector<int>> possible;
        for (int i = 1; i <= R.PosAudCount; ++i) {
            const TPosAudRec& e = R.PosAud[static_cast<size_t>(i)];
            const int a = R.FindAud(e.Aud);
            if (a >= 1)
                possible[e.Owner.Str() + "|" + e.Pred.Str() + "|" + std::to_string(e.Num)]
                    .push_back(a);
        }
        // A stream lesson is decided once, with the same lesson of every group.
        std::vector<char> decided(static_cast<size_t>(R.ZanCount()) + 1, 0);
        // The subgroup is part of the key, so each subgroup's lessons keep their own order. The
        // busy marks are per group, so two subgroups are not placed in the same hour.
        auto subjectOf = [](const TZanRec& m) {
            return m.Gr.Str() + "|" + m.Pred.Str() + "|" + std::to_string(m.Pg);
        };
        for (int k = 1; k <= R.ZanCount(); ++k) {
            TZanRec z = R.Zan[k];
            if (decided[static_cast<size_t>(k)])
                continue;
            std::vector<int> together{k};
            if (!z.Potok.Empty())
                together = StreamMates(z);
            // Marked before the share is drawn, so a stream lesson that is passed over gets no
            // second chance through its other groups.
            for (const int j : together)
                decided[static_cast<size_t>(j)] = 1;
            if (z.Hours < 1 || !Chance(O.PlacedShare + O.FixedShare))
                continue;
            // Start after the latest placed lesson of every subject involved.
            TTimePos from{1, 1, 0}; // just before the first hour
            bool any = false;
            for (const int j : together) {
                const auto it = lastOfSubject.find(subjectOf(R.Zan[j]));
                // The first time found replaces the starting value outright; after that only a
                // later one does.
                if (it != lastOfSubject.end() && (!any || CompareTime(it->second, from) > 0)) {
                    from = it->second;
                    any = true;
                }
            }
            // Moves the start up to the lesson's proportional place in the period, unless an
            // earlier lesson of the subject already lies beyond it.
            if (O.SpreadByNumber) {
                const TTimePos share = ShareOfGrid(z.Num);
                if (!any || CompareTime(share, from) > 0)
                    from = share;
            }
            TBusy* p = z.Prep.Empty() ? nullptr : &preps[z.Prep.Str()];
            // Every attempt draws afresh from the same starting point. After 30 failures the
            // lesson stays unplaced and the next one of the subject still starts from the last
            // placed.
            for (int attempt = 0; attempt < 30; ++attempt) {
                const TTimePos t = LaterTime(from, z.Hours);
                if (!t.Defined())
                    break;
                const TNedRec& w = R.Ned[t.Ned];
                bool fits = !p || FreeFor(*p, t, z.Hours);
                // Every group of the stream must be free and stay within its daily and weekly
                // limits, 6 and 30 hours as MakeWeeks sets them.
                for (const int j : together) {
                    TBusy& g = groups[R.Zan[j].Gr.Str()];
                    fits = fits && FreeFor(g, t, z.Hours) &&
                           g.DayHours[t.Ned][t.Day] + z.Hours <= w.Days[t.Day].AH &&
                           g.WeekHours[t.Ned] + z.Hours <= w.AH;
                }
                if (!fits)
                    continue;
                const auto pos =
                    possible.find(z.Gr.Str() + "|" + z.Pred.Str() + "|" + std::to_string(z.Num));
                const int a =
                    FreeRoom(rooms, t, z.Hours, pos == possible.end() ? nullptr : &pos->second);
                if (a < 0)
                    continue;
                // Nothing is booked until teacher, groups and room have all passed, so a failed
                // attempt has nothing to undo.
                if (p)
                    Book(*p, t, z.Hours);
                Book(rooms[R.Aud[a].KodAud.Str()], t, z.Hours);
                const bool fix =
                    Chance(O.FixedShare * 100 / std::max(1, O.PlacedShare + O.FixedShare));
                for (const int j : together) {
                    TZanRec m = R.Zan[j];
                    Book(groups[m.Gr.Str()], t, z.Hours);
                    m.Time = t;
                    // The whole stream takes the length of its first lesson, the one that was
                    // checked and booked.
                    m.Hours = z.Hours;
                    m.Aud = R.Aud[a].KodAud;
                    m.Fix = fix;
                    R.Zan.Set(j, m);
                    // Only the start is kept. After a two-hour lesson the next draw may hit its
                    // second hour, and the group's busy marks then reject it.
                    lastOfSubject[subjectOf(m)] = t;
                }
                break;
            }
        }
    }

    // A random start a few hours after from, so that a subject's lessons
    // spread over the whole grid; NoTime past its end. The generated grid has
    // 8 hours on Monday..Saturday.
    TTimePos LaterTime(const TTimePos& from, int hours) {
        const int perWeek = 6 * 8;
        // The average gap between a subject's lessons: 8 weeks and 20 lessons give 384 / 20 = 19,
        // so each draw moves ahead by 1 to 19 hours.
        const int step = std::max(1, R.NedCount * perWeek / std::max(1, O.LessonsPerSubject));
        // Counts working hours from 0. The position before the first hour becomes -1, so the
        // smallest step lands on 0, week 1, day 1, hour 1.
        int at = ((from.Ned - 1) * 6 + (from.Day - 1)) * 8 + (from.Hour - 1);
        for (;;) {
            at += 1 + Pick(step);
            // Hour 57 is week 2, day 2, hour 2.
            const TTimePos t{at / perWeek + 1, at % perWeek / 8 + 1, at % 8 + 1};
            if (t.Ned > R.NedCount)
                return R.NoTime;
            // A two-hour lesson cannot start at hour 8, so the walk goes on from there. The
            // position grows on every pass, so the loop ends at the latest past the last week.
            if (t.Hour + hours - 1 <= R.Ned[t.Ned].Days[t.Day].WH)
                return t;
        }
    }

    // The hour just before lesson num's share of the grid (Monday..Saturday
    // of 8 hours each).
    TTimePos ShareOfGrid(int num) const {
        const int perWeek = 6 * 8;
        const long long cells = static_cast<long long>(R.NedCount) * perWeek;
        // For 384 hours and 20 lessons, lesson 11 begins at 192, so the result is hour 191: week
        // 4, day 6, hour 8. LaterTime's smallest step then reaches the start of week 5.
        const int at =
            static_cast<int>(cells * (std::max(num, 1) - 1) / std::max(1, O.LessonsPerSubject));
        if (at == 0)
            return TTimePos{1, 1, 0};
        const int before = at - 1;
        return TTimePos{before / perWeek + 1, before % perWeek / 8 + 1, before % 8 + 1};
    }

    // The lessons of z's stream with z's number, every group's, in list order
    // (z is the first unplaced one). They share the stream's teacher.
    std::vector<int> StreamMates(const TZanRec& z) {
        std::vector<int> mates;
        for (const int j : R.Zan.Index().OfPotok(z.Potok, z.Num))
            if (R.Zan[j].Potok == z.Potok && R.Zan[j].Num == z.Num)
                mates.push_back(j);
        return mates;
    }

    // A free room for the lesson: one of its possible rooms when it has any
    // (the room test of the placement check looks only at those), else any.
    int FreeRoom(std::unordered_map<std::string, TBusy>& rooms, const TTimePos& t, int hours,
                 const std::vector<int>* candidates) {
        if (candidates) {
            for (const int a : *candidates)
                if (FreeFor(rooms[R.Aud[a].KodAud.Str()], t, hours))
                    return a;
            // No other room is tried when the listed ones are taken; the caller draws another time
            // instead.
            return -1;
        }
        // Starts at a random room and wraps round, testing each once: with 12 rooms and a start of
        // 10 the order is 11, 12, 1 and so on.
        const int start = Pick(R.AudCount);
        for (int i = 0; i < R.AudCount; ++i) {
            const int a = 1 + (start + i) % R.AudCount;
            if (FreeFor(rooms[R.Aud[a].KodAud.Str()], t, hours))
                return a;
        }
        return -1;
    }

    TTimePos RandomTime(int hours) {
        TTimePos t;
        t.Ned = 1 + Pick(R.NedCount);
        t.Day = 1 + Pick(6);
        // Keeps the lesson within 8 hours: a two-hour one starts at hour 7 at the latest.
        t.Hour = 1 + Pick(std::max(1, 8 - hours + 1));
        return t;
    }

    TRaspisaniy& R;
    const TGenOptions& O;
    std::mt19937 Rng;
    // Zero until MakeSubjectsAndLessons sets it, so StreamOf is meaningful only from then on.
    int PerGroup = 0;
    std::unordered_set<std::string> PosAudKeys; // the entries made so far
};

} // namespace

// Like the other presets, it leaves the fields it does not name at the defaults of TGenOptions.
TGenOptions TinyInstance(uint32_t seed) {
    TGenOptions o;
    o.Seed = seed;
    o.Groups = 3;
    o.Weeks = 1;
    o.Teachers = 6;
    o.Rooms = 5;
    o.SubjectsPerGroup = 3;
    o.LessonsPerSubject = 4;
    o.Streams = 1;
    return o;
}

TGenOptions MediumInstance(uint32_t seed) {
    TGenOptions o;
    o.Seed = seed;
    o.Groups = 10;
    o.Weeks = 8;
    o.Teachers = 40;
    o.Rooms = 25;
    o.SubjectsPerGroup = 8;
    o.LessonsPerSubject = 24;
    o.Streams = 3;
    return o;
}

// 50 groups with 4 subjects of 440 lessons make 88000 numbers; the subgroup splits add to that
// until LessonCap stops it.
TGenOptions FullInstance(uint32_t seed) {
    TGenOptions o;
    o.Seed = seed;
    o.Groups = 50;
    o.Weeks = 40;
    o.Teachers = 200;
    o.Rooms = 100;
    o.SubjectsPerGroup = 4;
    o.LessonsPerSubject = 440; // about 100000 lessons with the subgroup splits
    o.Streams = 4;
    o.PlacedShare = 60;
    o.AdditionalLessons = 10000;
    o.LessonCap = 100000;
    o.PosAudCap = 10000;
    return o;
}

// Its 40 streams fill the first three blocks of three groups (39 subjects) and the first subject
// of groups 10 to 12.
TGenOptions LargeCollegeInstance(uint32_t seed) {
    TGenOptions o;
    o.Seed = seed;
    o.Groups = 150;
    o.Weeks = 17;
    o.Teachers = 400;
    o.Rooms = 150;
    o.SubjectsPerGroup = 13; // 1950 group subjects
    o.LessonsPerSubject = 16;
    o.Streams = 40;
    o.StreamsInEveryBlock = true;
    o.AdditionalLessons = 2000;
    return o;
}

// Most sizes come straight from the model's limits and follow them when they change; the lessons
// per subject are a literal and do not.
TGenOptions CapacityInstance(uint32_t seed) {
    TGenOptions o;
    o.Seed = seed;
    o.Groups = MaxGr;
    o.Weeks = MaxNed;
    o.Teachers = MaxPrep;
    o.Rooms = MaxAud;
    o.SubjectsPerGroup = MaxPred / MaxGr;
    o.LessonsPerSubject = 21; // the main lessons filled with the subgroup splits
    o.Streams = MaxPotok;
    o.StreamsInEveryBlock = true;
    o.PlacedShare = 60;
    o.AdditionalLessons = MaxDopZan;
    return o;
}

// Each group gets 8 * 20 = 160 lesson numbers over 8 weeks, 20 a week before double lessons and
// subgroups are added, against the weekly limit of 30 hours.
TGenOptions TightMediumInstance(uint32_t seed) {
    TGenOptions o = MediumInstance(seed);
    o.LessonsPerSubject = 20;
    o.Rooms = 12;
    o.Teachers = 24;
    o.Consistent = true;
    o.SpreadByNumber = true;
    return o;
}

// Goes beyond the tight preset by 8 lesson numbers per group, with one room fewer.
TGenOptions OverfullMediumInstance(uint32_t seed) {
    TGenOptions o = TightMediumInstance(seed);
    o.LessonsPerSubject = 21;
    o.Rooms = 11;
    return o;
}

TGenOptions PlantedMediumInstance(uint32_t seed) {
    TGenOptions o = MediumInstance(seed);
    o.Planted = true;
    o.Teachers = 6; // the busiest of them about 95% of the week's hours
    o.Rooms = 6;    // about 92% of every hour taken
    o.Streams = 2;
    o.SubgroupShare = 0;
    return o;
}

TGenOptions PlantedConstrainedInstance(uint32_t seed) {
    TGenOptions o = PlantedMediumInstance(seed);
    o.Teachers = 8;
    o.Rooms = 8;
    o.PlantedOffShare = 20;
    return o;
}

TGenOptions PlantedCompactInstance(uint32_t seed) {
    TGenOptions o = PlantedMediumInstance(seed);
    o.PlantedCompact = true;
    return o;
}

// The document's content is replaced, and equal options start the generator from an equal state.
void GenerateInstitution(TRaspisaniy& ras, const TGenOptions& opt) {
    TGen(ras, opt).Run();
}
