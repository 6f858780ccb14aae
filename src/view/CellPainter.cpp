/*
 * Builds the list of items to draw for one grid cell, from back to front. PaintCell lays the
 * background and passes the cell by its column and row to the corner, a header or the content; the
 * content painter picks a lesson painter by ViewMode, and AddChangeMarks may then rework the items
 * just added. The lesson painters look up who occupies the position and run further lookups to
 * find double bookings. The corner and the column headers share one TPaintStats, so figures
 * counted for one serve the other. Entity numbers start at 1 throughout, as do the entries of a
 * cell.
 */
#include "view/CellPainter.h"

#include "engine/Occupancy.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/TimeUtil.h"
#include "view/ChangeMarks.h"
#include "view/GridLayout.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Returns slot k and computes it on first use. With an empty vector, k = 5 makes six slots and
// fills just the last. A later call with a larger k may move the vector's storage, so a reference
// returned earlier must not be kept across it; for the same reason compute must not grow the same
// memo.
template <class T, class Compute>
const T& Memo(std::vector<std::optional<T>>& memo, int k, Compute compute) {
    if (memo.size() <= static_cast<size_t>(k))
        memo.resize(static_cast<size_t>(k) + 1);
    std::optional<T>& slot = memo[static_cast<size_t>(k)];
    if (!slot)
        slot = compute();
    return *slot;
}

} // namespace

const TGrStat& TPaintStats::Gr(const TRaspisaniy& ras, int k) {
    return Memo(GrStats, k, [&] { return GrStat(ras, ras.Gr[static_cast<size_t>(k)].Name); });
}
const TZanStat& TPaintStats::Prep(const TRaspisaniy& ras, int k) {
    // Once EveryPrep has counted all teachers, its table answers; until then just the one teacher
    // asked for is computed and kept in PrepStats.
    if (AllPreps && static_cast<size_t>(k) < AllPreps->size())
        return (*AllPreps)[static_cast<size_t>(k)];
    return Memo(PrepStats, k, [&] { return PrepStat(ras, ras.Prep[static_cast<size_t>(k)].Kod); });
}
const TZanStat& TPaintStats::Aud(const TRaspisaniy& ras, int k) {
    if (AllAuds && static_cast<size_t>(k) < AllAuds->size())
        return (*AllAuds)[static_cast<size_t>(k)];
    return Memo(AudStats, k, [&] { return AudStat(ras, ras.Aud[static_cast<size_t>(k)].KodAud); });
}
// Counts on the first call and keeps the table for the life of the object. From then on Prep reads
// from it as well, so the corner and the headers show the same figures.
const std::vector<TZanStat>& TPaintStats::EveryPrep(const TRaspisaniy& ras) {
    if (!AllPreps)
        AllPreps = AllPrepStats(ras);
    return *AllPreps;
}
const std::vector<TZanStat>& TPaintStats::EveryAud(const TRaspisaniy& ras) {
    if (!AllAuds)
        AllAuds = AllAudStats(ras);
    return *AllAuds;
}

namespace {

using std::to_string;

TDrawItem Fill(const TCellRect& r, TGridColor c) {
    TDrawItem it;
    it.Kind = TDrawItem::TKind::Fill;
    it.Rect = r;
    it.Color = c;
    return it;
}

// The colour coding's fill of a lesson cell whose subject or teacher has
// that code; none without a code (answers whether it filled).
bool ColourFill(const TCellRect& r, std::string_view key, TDrawList& out) {
    // The answer matters to PaintGroupLesson, which paints its own white fill when nothing was
    // added here.
    if (key.empty())
        return false;
    TDrawItem it = Fill(r, TGridColor::Rgb);
    it.Rgb = PastelOf(key);
    out.push_back(it);
    return true;
}

TDrawItem Text(const TCellRect& r, std::string text, TGridColor c = TGridColor::Black,
               bool wrap = true) {
    // Kind and alignment keep the defaults of TDrawItem; a caller that wants another alignment
    // sets it on the returned item.
    TDrawItem it;
    it.Rect = r;
    it.Text = std::move(text);
    it.Color = c;
    it.FontSize = TGridFont::Grid;
    it.Wrap = wrap;
    return it;
}

// Only adds the styles: with on false, an item already bold stays bold. It returns its argument so
// that it can be wrapped around Conflict, and it takes a reference, so the item has to be a named
// variable.
TDrawItem& BoldUnderlined(TDrawItem& it, bool on = true) {
    it.Bold = it.Bold || on;
    it.Underline = it.Underline || on;
    return it;
}

// Red and struck out: the mark of a double booking.
TDrawItem& Conflict(TDrawItem& it, bool on = true) {
    if (on) {
        it.Color = TGridColor::Red;
        it.StrikeOut = true;
    }
    return it;
}

// Rounds down, so 2 of 3 gives 66 and 199 of 200 gives 99: a part smaller than the whole is not
// shown as 100. An empty whole gives 0 instead of a division by zero.
int Percent(int part, int whole) {
    return whole > 0 ? part * 100 / whole : 0;
}

// A position outside the weeks or days counts as a day without hours. The check also keeps both
// array indexes in range.
int DayHours(const TRaspisaniy& ras, const TTimePos& t) {
    if (t.Ned < 1 || t.Ned > MaxNed || t.Day < 1 || t.Day > 7)
        return 0;
    return ras.Ned[static_cast<size_t>(t.Ned)].Days[t.Day].WH;
}

// The lesson being painted is one of the entries counted, so a second entry is what makes a double
// booking.
bool TeacherBusyTwice(const TRaspisaniy& ras, std::string_view prep, const TTimePos& t) {
    return GetCellPrep(ras, prep, t).Count >= 2;
}

bool RoomBusyTwice(const TRaspisaniy& ras, std::string_view aud, const TTimePos& t) {
    return GetCellAud(ras, aud, t).Count >= 2;
}

// ---- corner ------------------------------------------------------------------

// Entities of the view without problems.
int EntitiesWithoutProblems(const TRaspisaniy& ras, TPaintStats& stats) {
    int ok = 0;
    switch (ras.ViewMode) {
    case 0:
        for (int k = 1; k <= ras.GrCount; ++k) {
            const TGrStat& s = stats.Gr(ras, k);
            // Each comparison chain adds 1 or 0: a single missing time, room or teacher is enough
            // to leave the group out.
            ok += s.TimeErr == 0 && s.AudErr == 0 && s.PrepErr == 0;
        }
        break;
    case 1: {
        // Every teacher is needed here, so the whole table is taken at once instead of filling the
        // memo one by one; the rooms below do the same.
        const std::vector<TZanStat>& all = stats.EveryPrep(ras);
        for (int k = 1; k <= ras.PrepCount; ++k)
            ok += all[static_cast<size_t>(k)].Errors == 0;
        break;
    }
    case 2: {
        const std::vector<TZanStat>& all = stats.EveryAud(ras);
        for (int k = 1; k <= ras.AudCount; ++k)
            ok += all[static_cast<size_t>(k)].Errors == 0;
        break;
    }
    }
    return ok;
}

void PaintCorner(const TRaspisaniy& ras, const TCellRect& r, TPaintStats& stats, TDrawList& out) {
    static const char* titles[3] = {"Группы", "Преподаватели", "Аудитории"};
    if (ras.ViewMode >= 0 && ras.ViewMode <= 2)
        out.push_back(Text({r.L, r.T, r.R, r.T + 13}, titles[ras.ViewMode]));
    if (!ras.ShowDetails)
        return;
    const int total = EntityCount(ras, ras.ViewMode);
    const int ok = EntitiesWithoutProblems(ras, stats);
    std::string line = to_string(ok) + " / " + to_string(total);
    // With 47 of 50 in order the line reads "47 / 50 (94%)" in red. Without entities the
    // percentage is left out, which avoids dividing by zero, and 0 / 0 stays black because both
    // numbers are equal.
    if (total > 0)
        line += " (" + to_string(ok * 100 / total) + "%)";
    out.push_back(Text({r.L, r.T + 14, r.R, r.T + 26}, line,
                       ok != total ? TGridColor::Red : TGridColor::Black));
}

// ---- row headers ---------------------------------------------------------------

void PaintSeparator(const TRaspisaniy& ras, const TTimePos& t, int dayNameKind, const TCellRect& r,
                    TDrawList& out) {
    // DayHours gives 0 for a position out of range too, so such a row gets the maroon look of a
    // day without hours.
    const bool noHours = DayHours(ras, t) < 1;
    out.push_back(Fill(r, noHours ? TGridColor::Maroon : TGridColor::Silver));
    out.push_back(
        Text(r, U8(DayName(t.Day, dayNameKind)), noHours ? TGridColor::White : TGridColor::Black));
}

void PaintRowHeader(const TRaspisaniy& ras, const TTimePos& t, const TCellRect& r, TDrawList& out) {
    // Hour 0 stands for the separator row above a day's lessons; it carries the day name and no
    // hour.
    if (t.Hour == 0) {
        PaintSeparator(ras, t, 1, r, out);
        return;
    }
    std::string line1;
    // The date comes straight from the week table without a range check here. PaintCell only
    // ensures that week and day are at least 1, so the upper limits rest on the position it is
    // given.
    if (!ras.Typical && ras.SetkaLinkDate)
        line1 = ShortDateText(ras.Ned[static_cast<size_t>(t.Ned)].Days[t.Day].Date) + " " +
                U8(DayName(t.Day, 0));
    else
        line1 = U8(DayName(t.Day, 1));
    out.push_back(Text({r.L, r.T, r.R, r.T + 12}, line1));
    // The middle, rounded up, parts the week number from the hour. For a header from 0 to 99, m is
    // 50: the week takes 0..50 and the hour is set right-aligned in 51..90.
    const int m = (r.L + r.R + 1) / 2;
    if (ras.NedCount >= 2)
        out.push_back(Text({r.L, r.T + 13, m, r.T + 26}, "Нед: " + to_string(t.Ned)));
    TDrawItem hour = Text({m + 1, r.T + 13, m + 40, r.T + 26}, to_string(t.Hour));
    hour.Align = TTextAlign::Right;
    out.push_back(BoldUnderlined(hour));
}

// ---- column headers ------------------------------------------------------------

struct THeaderTexts {
    std::string Name;
    // The detail lines below the name; an empty one is not drawn. Each RedN flag turns the line DN
    // red.
    std::string D1, D2, D3;
    bool Red1 = false, Red2 = false, Red3 = false;
    bool Split = false; // D2 and D3 share the bottom line
};

THeaderTexts GroupHeader(const TRaspisaniy& ras, int k, TPaintStats& stats) {
    THeaderTexts h;
    const TGrRec& g = ras.Gr[static_cast<size_t>(k)];
    h.Name = U8(g.Name.View());
    h.Split = true;
    if (!ras.ShowDetails)
        return h;
    const TGrStat& s = stats.Gr(ras, k);
    // The statistics count what is missing, so the subtraction gives the lessons that do have a
    // time, a teacher or a room. With 40 lessons, 4 of them without a time, D1 reads "Зан(36): 40
    // (90%)".
    const int timed = s.Total - s.TimeErr, withPrep = s.Total - s.PrepErr,
              withAud = s.Total - s.AudErr;
    h.D1 = "Зан(" + to_string(timed) + "): " + to_string(s.Total) + " (" +
           to_string(Percent(timed, s.Total)) + "%)";
    h.Red1 = s.TimeErr != 0;
    h.D2 = "П:" + to_string(withPrep) + "(" + to_string(Percent(withPrep, s.Total)) + "%)";
    h.Red2 = s.PrepErr != 0;
    h.D3 = "А:" + to_string(withAud) + "(" + to_string(Percent(withAud, s.Total)) + "%)";
    h.Red3 = s.AudErr != 0;
    return h;
}

// Here the brackets hold all lessons and the number after them those without errors, the other way
// round from D1 of GroupHeader: 20 lessons with 3 errors give "Зан(20): 17 (85%)".
std::string LessonsLine(const TZanStat& s) {
    const int good = s.Count - s.Errors;
    return "Зан(" + to_string(s.Count) + "): " + to_string(good) + " (" +
           to_string(Percent(good, s.Count)) + "%)";
}

// Split stays false and D3 empty, so the statistics in D2 get the whole width of the bottom line.
// The full name in D1 never turns red.
THeaderTexts TeacherHeader(const TRaspisaniy& ras, int k, TPaintStats& stats) {
    THeaderTexts h;
    const TPrepRec& p = ras.Prep[static_cast<size_t>(k)];
    h.Name = U8(p.Alias.View());
    if (!ras.ShowDetails)
        return h;
    const TZanStat& s = stats.Prep(ras, k);
    h.D1 = U8(ras.PrepFIO(p.Kod));
    h.D2 = LessonsLine(s);
    h.Red2 = s.Errors != 0;
    return h;
}

THeaderTexts RoomHeader(const TRaspisaniy& ras, int k, TPaintStats& stats) {
    THeaderTexts h;
    const TAudRec& a = ras.Aud[static_cast<size_t>(k)];
    h.Name = U8(a.Alias.View());
    if (!ras.ShowDetails)
        return h;
    const TZanStat& s = stats.Aud(ras, k);
    h.D1 = U8(a.Name.View());
    h.D2 = LessonsLine(s);
    h.Red2 = s.Errors != 0;
    return h;
}

void PaintColHeader(const TRaspisaniy& ras, int k, const TCellRect& r, TPaintStats& stats,
                    TDrawList& out) {
    // A column past the last entity keeps just the background fill from PaintCell. The check also
    // protects the header builders, which index the entity arrays with k directly.
    if (k > EntityCount(ras, ras.ViewMode))
        return;
    const THeaderTexts h = ras.ViewMode == 0   ? GroupHeader(ras, k, stats)
                           : ras.ViewMode == 1 ? TeacherHeader(ras, k, stats)
                                               : RoomHeader(ras, k, stats);
    out.push_back(Text({r.L, r.T, r.L + 20, r.T + 13}, to_string(k)));
    TDrawItem name = Text({r.L + 21, r.T, r.R, r.T + 13}, h.Name);
    out.push_back(BoldUnderlined(name));
    if (!ras.ShowDetails)
        return;
    // Where the bottom line is divided: for a header from 0 to 120, D2 takes 0..60 and D3 61..120.
    // Without a split x is the right edge, which leaves D3 no room, but its text is empty then and
    // detail skips it.
    const int x = h.Split ? (r.L + r.R) / 2 : r.R;
    auto detail = [&](const TCellRect& rc, const std::string& text, bool red) {
        if (text.empty())
            return;
        TDrawItem it = Text(rc, text, red ? TGridColor::Red : TGridColor::Black);
        it.FontSize = TGridFont::Small;
        out.push_back(it);
    };
    detail({r.L, r.T + 14, r.R, r.T + 26}, h.D1, h.Red1);
    detail({r.L, r.T + 27, x, r.B}, h.D2, h.Red2);
    detail({x + 1, r.T + 27, r.R, r.B}, h.D3, h.Red3);
}

// ---- content: groups view ------------------------------------------------------

void PaintSubgroups(const TRaspisaniy& ras, const TCellGr& cell, const TTimePos& t,
                    const TCellRect& r, TDrawList& out) {
    // A teacher's box is 8 pixels wider than a room's. In a cell from 0 to 99, q is 25 and w is
    // 33, so subgroup 1 has its teacher in 0..32 and its room in 33..57.
    const int q = (r.R - r.L + 1) / 4;
    const int w = q + 8;
    // The height below the title line is shared by three bands. For a cell from 0 to 51, s is 13
    // and the bands start at 13, 26 and 39.
    const int s = (r.B - (r.T + 13) + 1) / 3;
    for (int j = 1; j <= std::min(cell.MaxPg, MaxSubgroups); ++j) {
        const int band = (j - 1) % 3; // 1 and 4 at the top, 2 and 5 below, 3 at the bottom
        const int y = r.T + 13 + band * s;
        const int x1 = j <= 3 ? r.L : r.L + w + q - 1;
        const int x2 = j <= 3 ? r.L + w : r.L + w + 2 * q - 1;

        // Wrapping is off so that a long alias does not run on into a second line within its
        // narrow band.
        TDrawItem prep = Text({x1, y, x1 + w - 1, y + s - 1}, U8(cell.PrepAlias[j].View()) + "-",
                              TGridColor::Black, false);
        prep.FontSize = TGridFont::Small;
        out.push_back(Conflict(prep, TeacherBusyTwice(ras, cell.Prep[j], t)));

        TDrawItem aud = Text({x2, y, x2 + q - 1, y + s - 1}, U8(cell.AudAlias[j].View()),
                             TGridColor::Black, false);
        aud.FontSize = TGridFont::Small;
        out.push_back(Conflict(aud, RoomBusyTwice(ras, cell.Aud[j], t)));
    }
}

// The code the colour coding of a group's cell goes by: its subject, or the
// teacher of its lowest subgroup that has one.
std::string_view GroupCellKey(const TCellGr& cell, TCellColouring colouring) {
    if (colouring == TCellColouring::BySubject)
        return cell.Pred.View();
    for (int j = 1; j <= std::min(cell.MaxPg, MaxSubgroups); ++j)
        if (!cell.Prep[j].Empty())
            return cell.Prep[j].View();
    // An empty key makes ColourFill answer false, and the cell then gets the plain white.
    return {};
}

void PaintGroupLesson(const TRaspisaniy& ras, int k, const TTimePos& t, const TCellRect& r,
                      TCellColouring colouring, TDrawList& out) {
    if (k > ras.GrCount)
        return;
    const TCellGr cell = GetCellGr(ras, ras.Gr[static_cast<size_t>(k)].Name, t);
    // No subject means no lesson at this position: nothing is added, so the caller's background
    // stays visible.
    if (cell.PredAlias.Empty())
        return;
    // History[1] is tested before ColourFill is called, so a yellow cell gets no pastel beneath
    // it. Whichever way the tests go, exactly one fill is added, and it has to precede the texts
    // because later items are drawn over earlier ones.
    const bool coloured = !cell.History[1] && colouring != TCellColouring::None &&
                          ColourFill(r, GroupCellKey(cell, colouring), out);
    if (!coloured)
        out.push_back(Fill(r, cell.History[1] ? TGridColor::Yellow : TGridColor::White));

    // One fixed slot is enough to make the title bold and underlined for the whole cell.
    bool fixed = false;
    for (int j = 1; j <= std::min(cell.MaxPg, MaxSubgroups); ++j)
        fixed = fixed || cell.Fix[j];
    TDrawItem title = Text({r.L, r.T, r.R, r.T + 13},
                           U8(cell.PredAlias.View()) + "(" + to_string(cell.Num) + ")");
    out.push_back(BoldUnderlined(title, fixed));

    // Two or more subgroups share the space below the title in small type, a single one gets
    // full-width lines for teacher and room, and with MaxPg 0 the title stands alone.
    if (cell.MaxPg >= 2) {
        PaintSubgroups(ras, cell, t, r, out);
        return;
    }
    if (cell.MaxPg != 1)
        return;
    TDrawItem prep = Text({r.L, r.T + 13, r.R, r.T + 38},
                          U8(cell.PrepAlias[1].View()) + " (" + U8(cell.TZ.View()) + ")",
                          TGridColor::Black, false);
    out.push_back(Conflict(prep, TeacherBusyTwice(ras, cell.Prep[1], t)));
    std::string room = U8(cell.AudAlias[1].View());
    if (!cell.Potok.Empty())
        room += " (" + U8(cell.Potok.View()) + ")";
    TDrawItem aud = Text({r.L, r.T + 26, r.R, r.B}, room);
    out.push_back(Conflict(aud, RoomBusyTwice(ras, cell.Aud[1], t)));
}

// ---- content: teachers view ----------------------------------------------------

// The room code of the lesson behind a teacher's cell entry. The entry names
// the group (or the stream) of the lesson; the group's cell at the position
// holds the lesson in the slot of that teacher.
std::string EntryRoom(const TRaspisaniy& ras, std::string_view prep, const TCellPrepEntry& e,
                      const TTimePos& t) {
    // Looks through the slots of one group's cell. For a stream, the cell must belong to that same
    // stream, otherwise the group gives no answer.
    auto roomInGroup = [&](std::string_view gr, bool stream) -> std::string {
        const TCellGr cell = GetCellGr(ras, gr, t);
        if (stream && !(cell.Potok == e.GrOrPotok.View()))
            return {};
        // The first pass also wants the lesson number to match, which tells apart two slots of the
        // same teacher. Only if that finds nothing does the second pass take the first used slot
        // with this teacher.
        for (int j = 0; j < CellSlots; ++j)
            if (cell.ZanIndex[j] > 0 && cell.Prep[j] == prep && cell.Num == e.Num)
                return cell.Aud[j].Str();
        for (int j = 0; j < CellSlots; ++j)
            if (cell.ZanIndex[j] > 0 && cell.Prep[j] == prep)
                return cell.Aud[j].Str();
        return {};
    };
    // GrOrPotok may name a group or a stream, so the group is tried first. If it is none, or its
    // cell yields no room, the search goes on among the streams.
    if (ras.FindGr(e.GrOrPotok) >= 1) {
        std::string aud = roomInGroup(e.GrOrPotok, false);
        if (!aud.empty())
            return aud;
    }
    // A stream has no cell of its own, so its groups are found by trying all groups in order; the
    // first one that gives a room settles it.
    if (ras.FindPotok(e.GrOrPotok) >= 1)
        for (int g = 1; g <= ras.GrCount; ++g) {
            std::string aud = roomInGroup(ras.Gr[static_cast<size_t>(g)].Name, true);
            if (!aud.empty())
                return aud;
        }
    return {};
}

std::string TeacherEntryText(const TCellPrepEntry& e) {
    return U8(e.GrOrPotok.View()) + "  " + U8(e.PredAlias.View()) + "(" + to_string(e.Num) + ") " +
           U8(e.AudAlias.View());
}

void PaintTeacherLesson(const TRaspisaniy& ras, int k, const TTimePos& t, const TCellRect& r,
                        TCellColouring colouring, TDrawList& out) {
    if (k > ras.PrepCount)
        return;
    const TStr<14>& prep = ras.Prep[static_cast<size_t>(k)].Kod;
    const TCellPrep cell = GetCellPrep(ras, prep, t);
    if (cell.Count == 0)
        return;
    if (cell.Count == 1) {
        const TCellPrepEntry& e = cell.Entry[1];
        // No white is painted when there is no code: the background from PaintCell then shows
        // through. In this view the teacher's code is that of the column, so colouring by teacher
        // gives all single lessons of a column one colour.
        if (colouring != TCellColouring::None)
            ColourFill(r, colouring == TCellColouring::BySubject ? e.Pred.View() : prep.View(),
                       out);
        std::string text = TeacherEntryText(e);
        const std::string aud = EntryRoom(ras, prep, e, t);
        // The teacher has just one lesson here, so the red marks do not apply; the question marks
        // say that its room is taken twice. EntryRoom has to find the room code first, since the
        // occupancy lookup goes by code and not by the alias shown.
        if (!aud.empty() && RoomBusyTwice(ras, aud, t))
            text += "???";
        TDrawItem it = Text(r, text);
        out.push_back(BoldUnderlined(it, e.Fix));
        return;
    }
    // Two or more entries are a conflict in themselves, so each line drawn is red and struck out.
    // Lines are 13 pixels high: the second takes T+13..T+25. Entries after the third are not
    // shown.
    for (int i = 1; i <= std::min(cell.Count, 3); ++i) {
        const TCellPrepEntry& e = cell.Entry[i];
        TDrawItem it = Text({r.L, r.T + 13 * (i - 1), r.R, r.T + 13 * i - 1}, TeacherEntryText(e),
                            TGridColor::Black, false);
        out.push_back(BoldUnderlined(Conflict(it), e.Fix));
    }
}

// ---- content: rooms view -------------------------------------------------------

void PaintRoomLesson(const TRaspisaniy& ras, int k, const TTimePos& t, const TCellRect& r,
                     TCellColouring colouring, TDrawList& out) {
    if (k > ras.AudCount)
        return;
    const TCellAud cell = GetCellAud(ras, ras.Aud[static_cast<size_t>(k)].KodAud, t);
    if (cell.Count == 0)
        return;
    if (cell.Count == 1) {
        const TCellAudEntry& e = cell.Entry[1];
        // The teacher here comes from the entry, not from the column, so the lessons of one room
        // can differ in colour when colouring by teacher.
        if (colouring != TCellColouring::None)
            ColourFill(r, colouring == TCellColouring::BySubject ? e.Pred.View() : e.Prep.View(),
                       out);
        TDrawItem it = Text(r, U8(e.GrOrPotok.View()) + "  " + U8(e.PrepAlias.View()) + "  " +
                                   U8(e.PredAlias.View()));
        out.push_back(BoldUnderlined(it, e.Fix));
        return;
    }
    // As in the teachers view, at most three entries are listed, all marked as conflicts. The
    // subject is left out to keep each on one line.
    for (int i = 1; i <= std::min(cell.Count, 3); ++i) {
        const TCellAudEntry& e = cell.Entry[i];
        TDrawItem it =
            Text({r.L, r.T + 13 * (i - 1), r.R, r.T + 13 * i},
                 U8(e.GrOrPotok.View()) + "-" + U8(e.PrepAlias.View()), TGridColor::Black, false);
        out.push_back(BoldUnderlined(Conflict(it), e.Fix));
    }
}

void PaintContent(const TRaspisaniy& ras, int k, const TTimePos& t, const TCellRect& r,
                  TCellColouring colouring, const TChangedWeek* changes, TDrawList& out) {
    if (t.Ned < 1 || t.Day < 1 || t.Hour < 0)
        return;
    // Drawn in each entity column, so the separator runs across the grid; the row header passes
    // another name kind to PaintSeparator for its own cell.
    if (t.Hour == 0) {
        PaintSeparator(ras, t, 0, r, out);
        return;
    }
    // Remembers where the lesson's own items begin. AddChangeMarks strikes out texts from this
    // index on and so leaves alone whatever was in the list before.
    const size_t first = out.size();
    switch (ras.ViewMode) {
    case 0:
        PaintGroupLesson(ras, k, t, r, colouring, out);
        break;
    case 1:
        PaintTeacherLesson(ras, k, t, r, colouring, out);
        break;
    case 2:
        PaintRoomLesson(ras, k, t, r, colouring, out);
        break;
    }
    if (changes != nullptr && t.Ned == changes->Week())
        AddChangeMarks(ras, *changes, k, t, r, first, out);
}

} // namespace

std::string ShortDateText(double date) {
    const TCivilDate c = CivilFromDate(date);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", c.Day, c.Month, c.Year);
    return buf;
}

namespace {

// The relative luminance of a colour (0 black .. 1 white), as contrast
// ratios between texts and their background are measured.
double Luminance(const QColor& c) {
    // Undoes the sRGB transfer curve, because the weights below hold for linear light and not for
    // the stored channel values.
    auto linear = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1. Blue counts least, which is why a pale blue comes out much darker
    // than a pale green of the same saturation.
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// The palest hues (blues, violets) are dark to the eye: mixed with white
// until they are as light as the rest, so that red texts read on every one
// of them (a contrast of at least 3 : 1, where white gives 4 : 1).
constexpr double MinPastelLuminance = 0.74;

} // namespace

unsigned PastelOf(std::string_view key) {
    // FNV-1a: a hash that is the same in every run and on every platform.
    std::uint32_t h = 2166136261u;
    // The bytes are read as unsigned: where char is signed, a letter above 127 would become
    // negative and change the hash.
    for (unsigned char c : key) {
        h ^= c;
        h *= 16777619u;
    }
    // Hues from 75 (past yellow) to 319 (before pink and red): greens, blues,
    // violets and purples; two pale saturations double the number of colours.
    const int hue = 75 + static_cast<int>(h % 245);
    // Bit 16 of the hash picks the saturation, while the hue comes from the remainder, so codes
    // that share a hue can still differ in paleness.
    const int saturation = (h >> 16) & 1 ? 70 : 45;
    QColor c = QColor::fromHsv(hue, saturation, 255);
    // Each round keeps 7 parts of the colour and adds 3 of white. Hue 240 at saturation 70 starts
    // as (185, 185, 255) with a luminance near 0.52; red and green go to 206, 220 and 230, where
    // it passes 0.74. The integer division lets a channel rise to at least 252, which is light
    // enough, so the loop ends.
    while (Luminance(c) < MinPastelLuminance)
        c.setRgb((c.red() * 7 + 255 * 3) / 10, (c.green() * 7 + 255 * 3) / 10,
                 (c.blue() * 7 + 255 * 3) / 10);
    // Drops the alpha byte that rgb() puts on top, leaving 0xRRGGBB.
    return c.rgb() & 0xFFFFFFu;
}

TDrawList PaintCell(const TRaspisaniy& ras, int col, int row, const TTimePos& time,
                    const TCellRect& rect, TPaintStats* stats, TCellColouring colouring,
                    const TChangedWeek* changes) {
    TDrawList out;
    // Serves a caller that passes no statistics; what it gathers is lost when this cell is done,
    // so painting a whole grid that way counts again for each cell.
    TPaintStats ownStats;
    TPaintStats& st = stats ? *stats : ownStats;
    // The toolkit fills fixed cells in the fixed colour: row 0 always, column
    // 0 only while there are entity columns beside it (it is not fixed then).
    const bool header = row == 0 || (col == 0 && EntityCount(ras, ras.ViewMode) > 0);
    out.push_back(Fill(rect, header ? TGridColor::Fixed : TGridColor::Window));
    if (col == 0 && row == 0) {
        PaintCorner(ras, rect, st, out);
    } else if (col == 0) {
        // A row without a valid position keeps just its background.
        if (time.Ned >= 1 && time.Day >= 1 && time.Hour >= 0)
            PaintRowHeader(ras, time, rect, out);
    } else if (row == 0) {
        PaintColHeader(ras, col, rect, st, out);
    } else {
        PaintContent(ras, col, time, rect, colouring, changes, out);
    }
    return out;
}
