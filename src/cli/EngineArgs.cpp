/*
 * Turns command-line texts into schedule positions, lesson keys and checked names, and loads the
 * schedule they refer to. The work is in two stages: ParseAt and ParseLessonKey check the form
 * alone, then RequireInGrid and the other Require functions compare the result with a loaded
 * schedule. Failures are thrown as ERasError with a message quoting the input. Names are looked up
 * in code page 1251 and shown in UTF-8.
 */
#include "EngineArgs.h"

#include "model/Cp1251.h"
#include "model/ERasError.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

// Keeps empty parts, so the callers' count checks see them: "1,,2" gives three parts, the middle
// one empty, and an empty text gives one empty part.
std::vector<std::string> SplitCommas(const std::string& s) {
    std::vector<std::string> parts(1);
    for (const char c : s) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// Accepts a text only if all of it is a number that fits an int: "3x", "+3" and " 3" are refused,
// "-3" is not. After a refusal v may already have changed, as "3x" stores 3 first.
bool ToInt(const std::string& s, int& v) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, v);
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

} // namespace

std::unique_ptr<TRaspisaniy> LoadSchedule(const std::string& path, TRaspHost& host) {
    auto ras = std::make_unique<TRaspisaniy>();
    // The host is set before LoadRas so that warnings raised while loading can reach it.
    ras->SetHost(&host);
    // One run, no undo: the steps are not recorded.
    ras->SetUndoEnabled(false);
    ras->LoadRas(path);
    return ras;
}

TTimePos ParseAt(const std::string& utf8) {
    const std::vector<std::string> p = SplitCommas(utf8);
    TTimePos t;
    // Only the form is checked: "0,9,99" passes here and is left to RequireInGrid.
    if (p.size() != 3 || !ToInt(p[0], t.Ned) || !ToInt(p[1], t.Day) || !ToInt(p[2], t.Hour))
        throw ERasError("Позиция задаётся как НЕДЕЛЯ,ДЕНЬ,ЧАС (например 1,1,2), а не: " + utf8);
    return t;
}

void RequireInGrid(const TRaspisaniy& ras, const TTimePos& at) {
    const std::string where = "Позиция " + std::to_string(at.Ned) + "," + std::to_string(at.Day) +
                              "," + std::to_string(at.Hour) + " вне сетки расписания: ";
    // Capped by MaxNed as well, so that the week is checked against both limits before it is used
    // as an index into Ned.
    const int weeks = std::min(ras.NedCount, MaxNed);
    if (at.Ned < 1 || at.Ned > weeks)
        throw ERasError(where + (weeks > 0 ? "недели нумеруются от 1 до " + std::to_string(weeks)
                                           : std::string("в расписании нет недель")));
    if (at.Day < 1 || at.Day > 7)
        throw ERasError(where + "дни нумеруются от 1 до 7");
    // Read after the week and day checks because both are indexes here. A day with 0 hours refuses
    // any hour, with its own message.
    const int hours = ras.Ned[at.Ned].Days[at.Day].WH;
    if (at.Hour < 1 || at.Hour > hours)
        throw ERasError(where + "в этот день " +
                        (hours > 0 ? "часы нумеруются от 1 до " + std::to_string(hours)
                                   : std::string("нет часов")));
}

TZanRec ParseLessonKey(const std::string& utf8) {
    const std::vector<std::string> p = SplitCommas(utf8);
    TZanRec z;
    // "ИС-11,Мат,3,1" gives number 3 and subgroup 1. A comma inside a name makes a fifth part and
    // is refused.
    if (p.size() != 4 || !ToInt(p[2], z.Num) || !ToInt(p[3], z.Pg))
        throw ERasError("Занятие задаётся как ГРУППА,ПРЕДМЕТ,НОМЕР,ПОДГРУППА, а не: " + utf8);
    z.Gr = Cp(p[0]);
    z.Pred = Cp(p[1]);
    return z;
}

std::string RequireGr(const TRaspisaniy& ras, const std::string& utf8) {
    std::string cp = Cp(utf8);
    if (ras.FindGr(cp) < 0)
        throw ERasError("В расписании нет группы " + utf8);
    return cp;
}

std::string RequirePrep(const TRaspisaniy& ras, const std::string& utf8) {
    std::string cp = Cp(utf8);
    if (ras.FindPrep(cp) < 0)
        throw ERasError("В расписании нет преподавателя с кодом " + utf8);
    return cp;
}

std::string RequireAud(const TRaspisaniy& ras, const std::string& utf8) {
    std::string cp = Cp(utf8);
    if (ras.FindAud(cp) < 0)
        throw ERasError("В расписании нет аудитории " + utf8);
    return cp;
}

int RequireZan(const TRaspisaniy& ras, const TZanRec& key) {
    // A negative answer means no such lesson; DescribeZan turns the key back into UTF-8 for the
    // message.
    const int k = ras.FindZan(key);
    if (k < 0)
        throw ERasError("В расписании нет занятия: группа " + DescribeZan(key));
    return k;
}

std::string DescribeZan(const TZanRec& z) {
    return U8(z.Gr.View()) + ", предмет " + U8(z.Pred.View()) + ", занятие №" +
           std::to_string(z.Num) + ", подгруппа " + std::to_string(z.Pg);
}
