/*
 * Turns the constraints into table lines and merges such a table back into a copy of them. Reading
 * cuts the text into lines, checks the header and hands each data line to one TCsvReader, which
 * picks the target map by kind, validates the fields and only then writes. The reader remembers
 * which kinds and keys it has met, so the same instance must see the whole table. A refusal throws
 * out of the whole call, and the half-filled copy is lost with it. Storing the result in the
 * schedule is a separate step, SetConstraints.
 */
#include "model/ConstraintCsv.h"

#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"

#include <charconv>
#include <set>
#include <vector>

namespace {

constexpr std::string_view Header = "kind;key;week;day;hours;value";
// The lowest MaxDayWH bits set, bit h-1 for hour h; a day of 8 hours would give 255.
constexpr THourMask AllHours = (THourMask{1} << MaxDayWH) - 1;

// N separators give N+1 fields, so a line ending in ';' has an empty last field and an empty line
// has one field. The views point into line and must not outlive its text.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> out;
    size_t from = 0;
    for (;;) {
        const size_t semi = line.find(';', from);
        out.push_back(line.substr(from, semi == std::string_view::npos ? semi : semi - from));
        if (semi == std::string_view::npos)
            return out;
        from = semi + 1;
    }
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The whole text must be a number: "3x", an empty text, a leading '+' or space and an overflowing
// value all fail. After a failure v may still have changed ("3x" leaves 3), so callers must test
// the result first.
bool ParseInt(std::string_view s, int& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// The hours of one day as a text: '*' for all, else ranges "a-b" or single
// hours; every range is a line of its own.
std::vector<std::string> HourRanges(THourMask m) {
    if (m == AllHours)
        return {"*"};
    std::vector<std::string> out;
    for (int h = 1; h <= MaxDayWH; ++h) {
        if (!(m & (THourMask{1} << (h - 1))))
            continue;
        // Bit last belongs to hour last+1, so the loop extends the range while the next hour is
        // also set. Mask 23 (hours 1, 2, 3 and 5) gives "1-3" and "5"; a zero mask gives no text,
        // hence no line for that day.
        int last = h;
        while (last < MaxDayWH && (m & (THourMask{1} << last)))
            ++last;
        out.push_back(last == h ? std::to_string(h)
                                : std::to_string(h) + "-" + std::to_string(last));
        h = last;
    }
    return out;
}

void PrintOff(std::string& out, const char* kind, const TOffMap& m) {
    auto week = [&](const std::string& key, const std::string& ned, const TWeekOff& w) {
        // The closing ';' makes the sixth, empty value field that Line counts and Off requires.
        for (int d = 1; d <= 7; ++d)
            for (const std::string& hours : HourRanges(w.Day[static_cast<size_t>(d)]))
                out += std::string(kind) + ";" + U8(key) + ";" + ned + ";" + std::to_string(d) +
                       ";" + hours + ";\n";
    };
    for (const auto& [key, off] : m) {
        week(key, "*", off.Every);
        for (const auto& [ned, w] : off.Weeks)
            week(key, std::to_string(ned), w);
    }
}

void PrintLimits(std::string& out, const char* kind, const TLimitMap& m) {
    // Four separators after the key leave week, day and hours empty, as Limit demands.
    for (const auto& [key, v] : m)
        out += std::string(kind) + ";" + U8(key) + ";;;;" + std::to_string(v) + "\n";
}

// Reads one table; every refusal names the line.
class TCsvReader {
public:
    TCsvReader(const TRaspisaniy& ras, TConstraints& c) : Ras(ras), C(c) {}

    void Line(int number, std::string_view text) {
        Number = number;
        const std::vector<std::string_view> f = Split(text);
        // This has to come first: everything below indexes f[0] to f[5] without another check.
        if (f.size() != 6)
            Refuse("нужно 6 полей через ';', а их " + std::to_string(f.size()));
        const std::string_view kind = Trim(f[0]);
        // Keys are stored in code page 1251, so the UTF-8 field is converted before it is looked
        // up or saved.
        const std::string key = Cp(std::string(Trim(f[1])));
        if (key.empty())
            Refuse("не указан ключ");
        if (kind == "teacher-off")
            Off(C.PrepOff, kind, key, Ras.FindPrep(key) >= 1, "преподавателя", f);
        else if (kind == "group-off")
            Off(C.GrOff, kind, key, Ras.FindGr(key) >= 1, "группы", f);
        else if (kind == "room-off")
            Off(C.AudOff, kind, key, Ras.FindAud(key) >= 1, "аудитории", f);
        else if (kind == "teacher-day-max")
            Limit(C.PrepDayMax, kind, key, Ras.FindPrep(key) >= 1, "преподавателя", MaxDayWH, f);
        else if (kind == "group-day-max")
            Limit(C.GrDayMax, kind, key, Ras.FindGr(key) >= 1, "группы", MaxDayWH, f);
        else if (kind == "group-week-max")
            Limit(C.GrWeekMax, kind, key, Ras.FindGr(key) >= 1, "группы", 7 * MaxDayWH, f);
        else if (kind == "no-room")
            NoRoom(key, f);
        else
            Refuse("неизвестный вид ограничения \"" + std::string(kind) + "\"");
    }

private:
    [[noreturn]] void Refuse(const std::string& why) const {
        throw ERasError("Строка " + std::to_string(Number) + " ограничений: " + why);
    }
    // The first line of a kind and key clears what the schedule had for them.
    bool FirstOf(std::string_view kind, const std::string& key) {
        // insert reports true only for a pair not yet in Named. The kind is part of the pair, so a
        // teacher's off hours and day limit are tracked separately.
        return Named.insert({std::string(kind), key}).second;
    }
    void RequireEmpty(const std::vector<std::string_view>& f, size_t from, size_t to) const {
        for (size_t i = from; i < to; ++i)
            if (!Trim(f[i]).empty())
                Refuse("поле " + std::to_string(i + 1) + " должно быть пустым");
    }
    void RequireKnown(bool known, const char* whose, const std::string& key) const {
        if (!known)
            Refuse("нет " + std::string(whose) + " \"" + U8(key) + "\"");
    }

    void Off(TOffMap& m, std::string_view kind, const std::string& key, bool known,
             const char* whose, const std::vector<std::string_view>& f) {
        RequireKnown(known, whose, key);
        RequireEmpty(f, 5, 6);
        // 0 stands for '*' (every week), which is free for that use because numbered weeks start
        // at 1.
        int ned = 0;
        const std::string_view week = Trim(f[2]);
        if (week != "*" && (!ParseInt(week, ned) || ned < 1 || ned > Ras.NedCount))
            Refuse("неделя - '*' или число от 1 до " + std::to_string(Ras.NedCount));
        int day = 0;
        if (!ParseInt(Trim(f[3]), day) || day < 1 || day > 7)
            Refuse("день - число от 1 до 7");
        const THourMask hours = Hours(Trim(f[4]));
        // Clearing waits until every field has passed, and happens once per kind and key; later
        // lines add their bits. For one day, "1-3" gives 7 and a following "5" makes it 23, while
        // cells the schedule had before are gone.
        if (FirstOf(kind, key))
            m.erase(key);
        TOffHours& off = m[key];
        TWeekOff& w = ned == 0 ? off.Every : off.Weeks[ned];
        w.Day[static_cast<size_t>(day)] |= hours;
    }
    THourMask Hours(std::string_view s) const {
        if (s == "*")
            return AllHours;
        const size_t dash = s.find('-');
        int a = 0, b = 0;
        // A single hour is a range of one: the comma expression copies a into b and yields true.
        // "2-4" gives a = 2 and b = 4, so bits 1 to 3 are set, which is 14; "4-2" is refused
        // because b is below a.
        const bool ok = dash == std::string_view::npos ? ParseInt(s, a) && (b = a, true)
                                                       : ParseInt(Trim(s.substr(0, dash)), a) &&
                                                             ParseInt(Trim(s.substr(dash + 1)), b);
        if (!ok || a < 1 || b < a || b > MaxDayWH)
            Refuse("часы - '*', час или промежуток a-b от 1 до " + std::to_string(MaxDayWH));
        THourMask m = 0;
        for (int h = a; h <= b; ++h)
            m |= THourMask{1} << (h - 1);
        return m;
    }
    void Limit(TLimitMap& m, std::string_view kind, const std::string& key, bool known,
               const char* whose, int max, const std::vector<std::string_view>& f) {
        RequireKnown(known, whose, key);
        RequireEmpty(f, 2, 5);
        int v = 0;
        // 0 is refused because FindLimit returns 0 for "no limit". The upper bound comes from
        // Line: a day's hours for the day limits, seven times that for the week.
        if (!ParseInt(Trim(f[5]), v) || v < 1 || v > max)
            Refuse("значение - число часов от 1 до " + std::to_string(max));
        FirstOf(kind, key);
        // Unlike off hours, limits do not add up: a later line for the same key replaces the
        // earlier one.
        m[key] = v;
    }
    void NoRoom(const std::string& key, const std::vector<std::string_view>& f) {
        RequireEmpty(f, 2, 6);
        // The first '/' decides: without one the key is a lesson type, otherwise the text before
        // it is the group and all the rest the subject, so "A/B/C" means group A, subject B/C.
        const size_t slash = key.find('/');
        if (slash == std::string::npos) {
            RequireKnown(Ras.FindTypeZan(key) >= 1, "вида занятий", key);
            C.NoRoomTZ.insert(key);
            return;
        }
        const std::string gr = key.substr(0, slash), pred = key.substr(slash + 1);
        bool found = false;
        // The subject must exist in that very group; the same code in another group does not
        // count. The list is 1-based.
        for (int i = 1; i <= Ras.PredCount && !found; ++i)
            found = Ras.Pred[i].Gr == gr && Ras.Pred[i].Kod == pred;
        RequireKnown(found, "предмета", key);
        C.NoRoomPred.insert({gr, pred});
    }

    const TRaspisaniy& Ras;
    // Refers to the caller's copy, which must outlive the reader and is changed line by line.
    TConstraints& C;
    int Number = 0;
    std::set<std::pair<std::string, std::string>> Named;
};

} // namespace

// The day-to-day changes are not written to the table; ApplyConstraintCsv keeps them because it
// starts from a copy of the schedule's constraints.
std::string ConstraintCsv(const TRaspisaniy& ras) {
    const TConstraints& c = ras.Constraints;
    std::string out = std::string(Header) + "\n";
    PrintOff(out, "teacher-off", c.PrepOff);
    PrintOff(out, "group-off", c.GrOff);
    PrintOff(out, "room-off", c.AudOff);
    PrintLimits(out, "teacher-day-max", c.PrepDayMax);
    PrintLimits(out, "group-day-max", c.GrDayMax);
    PrintLimits(out, "group-week-max", c.GrWeekMax);
    for (const std::string& tz : c.NoRoomTZ)
        out += "no-room;" + U8(tz) + ";;;;\n";
    for (const auto& [gr, pred] : c.NoRoomPred)
        out += "no-room;" + U8(gr) + "/" + U8(pred) + ";;;;\n";
    return out;
}

TConstraints ApplyConstraintCsv(const TRaspisaniy& ras, std::string_view utf8) {
    TConstraints c = ras.Constraints;
    TCsvReader reader(ras, c);
    // A UTF-8 byte order mark would otherwise stick to the first line and make the header
    // comparison fail.
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF")
        utf8.remove_prefix(3);
    int number = 0;
    bool header = false;
    size_t from = 0;
    while (from < utf8.size()) {
        size_t end = utf8.find('\n', from);
        // A last line without a line break ends at the text's end; from then passes the size and
        // the loop stops.
        if (end == std::string_view::npos)
            end = utf8.size();
        const std::string_view line = Trim(utf8.substr(from, end - from));
        from = end + 1;
        // Blank and comment lines are counted too, so the number in a message matches the line in
        // a text editor.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        if (!header) {
            if (line != Header)
                throw ERasError("Строка " + std::to_string(number) +
                                " ограничений: ожидался заголовок \"" + std::string(Header) + "\"");
            header = true;
            continue;
        }
        reader.Line(number, line);
    }
    if (!header)
        throw ERasError("В таблице ограничений нет заголовка \"" + std::string(Header) + "\"");
    // Each accepted off line sets at least one hour, so an entry without cells can only come from
    // the copied constraints. It is dropped because the maps' own emptiness tests would count it.
    for (TOffMap* m : {&c.PrepOff, &c.GrOff, &c.AudOff})
        std::erase_if(*m, [](const auto& e) { return e.second.Empty(); });
    return c;
}

void SetConstraints(TRaspisaniy& ras, TConstraints c, const std::string& name) {
    // The edit scope must be open before the assignment, so that it can keep the old constraints
    // for undo; it closes on return.
    TRasEdit edit(ras, name, RcLists);
    ras.Constraints = std::move(c);
}
