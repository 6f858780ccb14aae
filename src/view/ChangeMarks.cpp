/*
 * Marks in one cell how the week as taught differs from the plan. AddChangeMarks turns the column
 * into an entity key, asks the week for the lessons that leave, change or arrive at the position,
 * and adds its items over those of the planned lesson. It therefore has to run after the lesson
 * painter, with the index of that painter's first item. One helper for each kind of change words
 * the facts that are joined in the band at the bottom.
 */
#include "view/ChangeMarks.h"

#include "model/Cp1251.h"
#include "model/DateTime.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The key of a column's entity by view mode (code page 1251); empty for none.
std::string ColumnKey(const TRaspisaniy& ras, int col) {
    // A column outside the entities gives an empty key, on which AddChangeMarks stops before it
    // looks anything up.
    switch (ras.ViewMode) {
    case 0:
        return col >= 1 && col <= ras.GrCount ? ras.Gr[static_cast<size_t>(col)].Name.Str() : "";
    case 1:
        return col >= 1 && col <= ras.PrepCount ? ras.Prep[static_cast<size_t>(col)].Kod.Str() : "";
    case 2:
        return col >= 1 && col <= ras.AudCount ? ras.Aud[static_cast<size_t>(col)].KodAud.Str()
                                               : "";
    default:
        return {};
    }
}

std::string TeacherAlias(const TRaspisaniy& ras, const std::string& kod) {
    const int p = ras.FindPrep(kod);
    // A code that is not in the list is shown as it is, so the mark still names someone.
    return p >= 1 ? U8(ras.Prep[static_cast<size_t>(p)].Alias.View()) : U8(kod);
}

std::string RoomAlias(const TRaspisaniy& ras, const std::string& aud) {
    const int a = ras.FindAud(aud);
    return a >= 1 ? U8(ras.Aud[static_cast<size_t>(a)].Alias.View()) : U8(aud);
}

std::string LessonTitle(const TRaspisaniy& ras, const TChangedLesson& l) {
    const TZanRec& z = l.Lesson;
    return U8(ras.PredAlias(z.Gr.View(), z.Pred.View())) + "(" + std::to_string(z.Num) + ")";
}

// "12.01 3 ч", the date without its year.
std::string WhenText(const TChangedLesson& l) {
    std::string date = DayText(l.Date);
    // Cuts the date to its first five characters, day and month, so it relies on DayText starting
    // with "dd.MM".
    return date.substr(0, 5) + " " + std::to_string(l.Hour) + " ч";
}

// What became of a lesson that leaves the cell.
std::string LeavingText(const TRaspisaniy& ras, const TChangedLesson& l, const std::string& key) {
    // The order sets which reason wins: a cancelled lesson is not also called moved, and a new
    // time goes before a new teacher. The substitute is named in the teachers view; what remains
    // is put down to the room.
    if (l.Cancelled)
        return "отменено";
    if (l.Date != l.Planned || l.Hour != l.Lesson.Time.Hour)
        return "→ " + WhenText(l);
    if (ras.ViewMode == 1 && l.Prep != key)
        return "→ " + TeacherAlias(ras, l.Prep);
    return "→ ауд. " + RoomAlias(ras, l.Aud);
}

// How a lesson came to the cell.
std::string ArrivingText(const TRaspisaniy& ras, const TChangedLesson& l) {
    std::string text = "+ " + LessonTitle(ras, l);
    // The groups view leaves the group out, as the column already names it.
    if (ras.ViewMode != 0)
        text += " " + U8(l.Lesson.Gr.View());
    if (l.Date != l.Planned || l.Hour != l.Lesson.Time.Hour)
        text += " (перенос)";
    else if (ras.ViewMode == 1)
        text += " (замена)";
    return text;
}

// What changed about a lesson taught where it is planned.
std::string ChangedText(const TRaspisaniy& ras, const TChangedLesson& l) {
    std::string text;
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    if (l.Prep != l.Lesson.Prep.View())
        add("зам. " + TeacherAlias(ras, l.Prep));
    if (l.Aud != l.Lesson.Aud.View())
        add("ауд. " + RoomAlias(ras, l.Aud));
    if (l.TeacherAway)
        add("нет преподавателя");
    // A lesson listed as changed with the same teacher and room, and the teacher present, is
    // reported as carrying a note.
    return text.empty() ? "примечание" : text;
}

TDrawItem MarkText(const TCellRect& r, std::string text, bool bold = false) {
    TDrawItem it;
    it.Rect = r;
    it.Text = std::move(text);
    it.Color = TDrawColor::Rgb;
    it.Rgb = ChangeMarkerRgb;
    it.FontSize = TGridFont::Small;
    it.Bold = bold;
    it.Wrap = false;
    return it;
}

void Gone(TDrawList& out, size_t first) {
    // Starts at first to spare earlier items. Fills keep their colour, while red conflict texts
    // lose theirs to the colour for lessons gone.
    for (size_t i = first; i < out.size(); ++i)
        if (out[i].Kind == TDrawItem::TKind::Text) {
            out[i].Color = TDrawColor::Rgb;
            out[i].Rgb = ChangeGoneRgb;
            out[i].StrikeOut = true;
        }
}

// The lesson taught in an empty cell, written as the grid writes a planned one.
void WriteArrived(const TRaspisaniy& ras, const TChangedLesson& l, const TCellRect& r,
                  TDrawList& out) {
    // The white fill hides whatever the planned lesson left in the cell, including texts Gone has
    // just struck out.
    TDrawItem fill;
    fill.Kind = TDrawItem::TKind::Fill;
    fill.Rect = r;
    fill.Color = TDrawColor::White;
    out.push_back(fill);
    TDrawItem title = MarkText({r.L, r.T, r.R, r.T + 13}, LessonTitle(ras, l), true);
    title.FontSize = TGridFont::Grid;
    out.push_back(title);
    std::string who;
    switch (ras.ViewMode) {
    case 0:
        who = TeacherAlias(ras, l.Prep) + " " + RoomAlias(ras, l.Aud);
        break;
    case 1:
        who = U8(l.Lesson.Gr.View()) + " " + RoomAlias(ras, l.Aud);
        break;
    default:
        who = U8(l.Lesson.Gr.View()) + " " + TeacherAlias(ras, l.Prep);
        break;
    }
    TDrawItem line = MarkText({r.L, r.T + 13, r.R, r.T + 26}, who);
    line.FontSize = TGridFont::Grid;
    out.push_back(line);
}

} // namespace

void AddChangeMarks(const TRaspisaniy& ras, const TChangedWeek& week, int col, const TTimePos& t,
                    const TCellRect& r, size_t first, TDrawList& out) {
    const std::string key = ColumnKey(ras, col);
    if (key.empty())
        return;
    const TCellChanges c = week.At(ras.ViewMode, key, t);
    if (c.Empty())
        return;
    // Strikes out only when all planned lessons leave: with 2 planned and 1 leaving, the cell
    // stays as it was and the band alone tells of the change.
    if (c.Planned > 0 && c.Leaving.size() == c.Planned)
        Gone(out, first);
    // An empty cell passes too, since 0 planned equals 0 leaving. Only the first arrival is
    // written out; the band names the others.
    if (c.Planned == c.Leaving.size() && !c.Arriving.empty())
        WriteArrived(ras, *c.Arriving.front(), r, out);

    std::vector<std::string> facts;
    auto note = [&](const std::string& fact) {
        // Equal facts are told once: two cancelled lessons in a cell give a single "отменено".
        if (std::find(facts.begin(), facts.end(), fact) == facts.end())
            facts.push_back(fact);
    };
    for (const TChangedLesson* l : c.Leaving)
        note(LeavingText(ras, *l, key));
    for (const TChangedLesson* l : c.Changed)
        note(ChangedText(ras, *l));
    for (const TChangedLesson* l : c.Arriving)
        note(ArrivingText(ras, *l));
    std::string line;
    for (const std::string& f : facts)
        line += (line.empty() ? "" : "; ") + f;

    // The band takes the lowest 13 pixels, 39..51 in a cell from 0 to 51; in a lower cell it stops
    // at the top edge.
    const TCellRect band{r.L, std::max(r.T, r.B - 12), r.R, r.B};
    TDrawItem fill;
    fill.Kind = TDrawItem::TKind::Fill;
    fill.Rect = band;
    fill.Color = TDrawColor::Rgb;
    fill.Rgb = ChangeBandRgb;
    out.push_back(fill);
    out.push_back(MarkText(band, line));
    TDrawItem frame;
    frame.Kind = TDrawItem::TKind::Frame;
    // Moved in by one pixel for the two-pixel pen, and added last so that the band does not cover
    // it.
    frame.Rect = {r.L + 1, r.T + 1, r.R - 1, r.B - 1};
    frame.Color = TDrawColor::Rgb;
    frame.Rgb = ChangeMarkerRgb;
    frame.PenWidth = 2;
    out.push_back(frame);
}
