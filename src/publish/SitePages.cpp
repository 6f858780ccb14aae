/*
 * Builds the complete HTML of the index and of the owner pages as strings. Both start with Head
 * and end with Tail, and the caller opens the body in between. An owner page first spreads its
 * lessons and notes over dates, then walks the period week by week and writes the days that have
 * something to show. The markup also carries what the inline script looks for: the ids "weeks",
 * "today-body" and "search", and the dates in data attributes.
 */
#include "publish/SitePages.h"

#include "model/DateTime.h"
#include "publish/BuildSite.h"
#include "publish/HtmlText.h"
#include "publish/SiteAssets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Indexed by DayOfWeek, with Monday at 1; the empty entry fills index 0.
const char* const DayNames[8] = {"",        "Понедельник", "Вторник", "Среда",
                                 "Четверг", "Пятница",     "Суббота", "Воскресенье"};

std::string PeriodText(const TSite& site) {
    return DateText(site.From) + " – " + DateText(site.To);
}

// Escapes the title itself, so callers pass plain text. The body tag is left to them because an
// owner page puts the period's dates on it.
void Head(std::string& out, const std::string& title) {
    out += "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    out += HtmlEscape(title);
    out += "</title>\n<style>";
    out += SiteStyle;
    out += "</style>\n</head>\n";
}

void Tail(std::string& out, const std::string& version) {
    out += "<footer>Опубликовано программой ТАВРИЛО ";
    out += HtmlEscape(version);
    out += "</footer>\n<script>";
    // The script stands after the content because it runs at once and looks up elements that must
    // already exist.
    out += SiteScript;
    out += "</script>\n</body>\n</html>\n";
}

void Links(std::string& out, const TSite& site, TOwnerKind kind, const char* heading) {
    out += "<section class=\"owners\"><h2>";
    out += heading;
    out += "</h2>\n<ul class=\"links\">\n";
    bool any = false;
    for (const TSitePage& p : site.Pages) {
        if (p.Kind != kind)
            continue;
        any = true;
        // The link with the name must stay the first element of the item: the search reads its
        // text and nothing else.
        out += "<li><a href=\"" + p.Stem + ".html\">" + HtmlEscape(p.Name);
        if (!p.Detail.empty())
            out += " — " + HtmlEscape(p.Detail);
        out += "</a><a class=\"ics\" href=\"" + p.Stem + ".ics\">календарь</a></li>\n";
    }
    out += "</ul>\n";
    if (!any)
        out += "<p class=\"none\">Нет.</p>\n";
    out += "</section>\n";
}

// "1 ч" or "3–4 ч".
std::string HoursText(const TSiteLesson& l) {
    // The last hour is included, so Hour 3 with Hours 2 ends at 3 + 2 - 1 = 4.
    if (l.Hours == 1)
        return std::to_string(l.Hour) + " ч";
    return std::to_string(l.Hour) + "–" + std::to_string(l.Hour + l.Hours - 1) + " ч";
}

void LessonItem(std::string& out, const TSitePage& page, const TSiteLesson& l) {
    // Cancelled is tested first, since a cancelled lesson may carry a Change text as well; it then
    // gets the struck-out style and still shows the text.
    const char* kind =
        l.Cancelled ? "lesson cancelled" : (l.Change.empty() ? "lesson" : "lesson changed");
    out += std::string("<li class=\"") + kind + "\"><div class=\"when\">" + HoursText(l) +
           " · <time>" + ClockText(l.StartMinute) + "–" + ClockText(l.EndMinute) + "</time></div>";
    if (!l.Change.empty())
        out += "<div class=\"change\">" + HtmlEscape(l.Change) + "</div>";
    out += "<div class=\"what\"><b>" + HtmlEscape(l.Subject) + "</b>";
    if (!l.Type.empty())
        out += " <span class=\"type\">" + HtmlEscape(l.Type) + "</span>";
    out += "</div><div class=\"who\">";
    // Collected first and joined afterwards, so that a missing field leaves no stray separator.
    // The page's own group, teacher or room is left out, as the heading already names it.
    std::vector<std::string> parts;
    if (page.Kind != TOwnerKind::Group)
        parts.push_back(HtmlEscape(l.Groups));
    if (!l.Subgroup.empty())
        parts.push_back("подгруппа " + l.Subgroup);
    if (page.Kind != TOwnerKind::Teacher && !l.Teacher.empty())
        parts.push_back(HtmlEscape(l.Teacher));
    if (page.Kind != TOwnerKind::Room && !l.Room.empty())
        parts.push_back("ауд. " + HtmlEscape(l.Room));
    if (!l.Stream.empty())
        parts.push_back("поток " + HtmlEscape(l.Stream));
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i == 0 ? "" : " · ") + parts[i];
    out += "</div></li>\n";
}

// The lessons of a page by date: every occurrence of every lesson.
std::map<long, std::vector<const TSiteLesson*>> ByDate(const TSitePage& page) {
    // The map keeps the dates in order and holds pointers into page.Lessons, so the page must
    // outlive it and its lessons must not be changed meanwhile.
    std::map<long, std::vector<const TSiteLesson*>> days;
    for (const TSiteLesson& l : page.Lessons)
        for (int k = 0; k < l.Count; ++k) {
            // Rounded to whole days so that dates can serve as keys. With FirstDate 45000 and
            // IntervalWeeks 2, the occurrence k = 3 falls on 45000 + 3 * 2 * 7 = 45042.
            const long date = std::lround(l.FirstDate) + static_cast<long>(k) * l.IntervalWeeks * 7;
            // An excepted date is skipped but still uses up its k, which agrees with COUNT and
            // EXDATE in the feed.
            const bool taken = std::any_of(l.Except.begin(), l.Except.end(),
                                           [&](double d) { return std::lround(d) == date; });
            if (!taken)
                days[date].push_back(&l);
        }
    // Needed because a date collects lessons from different series. The stable sort keeps the
    // page's order for lessons that begin in the same hour, such as those of two subgroups.
    for (auto& [date, lessons] : days)
        std::stable_sort(
            lessons.begin(), lessons.end(),
            [](const TSiteLesson* a, const TSiteLesson* b) { return a->Hour < b->Hour; });
    return days;
}

// The notes of lessons moved away from each date.
std::map<long, std::vector<const TSiteNote*>> NotesByDate(const TSitePage& page) {
    // Like ByDate, keeps pointers into the page and rounds the dates, so that both maps can be
    // searched with the same key.
    std::map<long, std::vector<const TSiteNote*>> notes;
    for (const TSiteNote& n : page.MovedAway)
        notes[std::lround(n.Date)].push_back(&n);
    return notes;
}

void Day(std::string& out, const TSitePage& page, long d,
         const std::vector<const TSiteLesson*>& lessons,
         const std::vector<const TSiteNote*>& moved) {
    // A day is marked when a lesson on it has a change or when one has moved away from it, even if
    // nothing else is left.
    const bool changed =
        !moved.empty() || std::any_of(lessons.begin(), lessons.end(),
                                      [](const TSiteLesson* l) { return !l->Change.empty(); });
    out += "<article class=\"day\" data-date=\"" + IsoDateText(d) + "\"><h3>" +
           DayNames[DayOfWeek(static_cast<double>(d))] + ", " + DateText(d);
    if (changed)
        out += " <span class=\"changes\">Замены</span>";
    // Written even without lessons: the script takes the list as the sign that the day has an
    // entry, and only then copies the notes into the "today" box.
    out += "</h3>\n<ol class=\"lessons\">\n";
    for (const TSiteLesson* l : lessons)
        LessonItem(out, page, *l);
    out += "</ol>";
    for (const TSiteNote* n : moved)
        out += "<p class=\"moved\">" + HtmlEscape(n->Text) + "</p>";
    out += "</article>\n";
}

void Weeks(std::string& out, const TSite& site, const TSitePage& page) {
    const auto days = ByDate(page);
    const auto notes = NotesByDate(page);
    const long from = std::lround(site.From), to = std::lround(site.To);
    // Goes back to the Monday of the first week: if the period starts on a Wednesday, day 3,
    // Monday is from - 2.
    long monday = from - (DayOfWeek(static_cast<double>(from)) - 1);
    out += "<main id=\"weeks\">\n";
    // Named empty vectors let the choice below yield references, so no list is copied for a day.
    const std::vector<const TSiteLesson*> noLessons;
    const std::vector<const TSiteNote*> noNotes;
    for (int number = 1; monday <= to; ++number, monday += 7) {
        // The first and last weeks are cut to the period. A period starting on Wednesday has a
        // week 1 from Wednesday to Sunday, and the script gets the same bounds.
        const long first = std::max(monday, from), last = std::min(monday + 6, to);
        out += "<section class=\"week\" id=\"week-" + IsoDateText(first) + "\" data-from=\"" +
               IsoDateText(first) + "\" data-to=\"" + IsoDateText(last) + "\"><h2>Неделя " +
               std::to_string(number) + ": " + DateText(first) + " – " + DateText(last) +
               "</h2>\n<div class=\"days\">\n";
        bool any = false;
        for (long d = first; d <= last; ++d) {
            const auto lessons = days.find(d);
            const auto moved = notes.find(d);
            // A day with neither lessons nor notes is left out; a week without any such entry gets
            // a sentence instead.
            if (lessons == days.end() && moved == notes.end())
                continue;
            any = true;
            Day(out, page, d, lessons == days.end() ? noLessons : lessons->second,
                moved == notes.end() ? noNotes : moved->second);
        }
        if (!any)
            out += "<p class=\"none\">На этой неделе занятий нет.</p>\n";
        out += "</div></section>\n";
    }
    out += "</main>\n";
}

void BellsTable(std::string& out, const TSite& site) {
    out += "<details class=\"bells\"><summary>Расписание звонков</summary><ol>";
    // The ordered list supplies the numbers, counting from 1 in the order the bells are stored.
    for (const TBell& b : site.Bells.Hours)
        out += "<li>" + BellText(b) + "</li>";
    out += "</ol></details>\n";
}

} // namespace

std::string IndexPage(const TSite& site, const std::string& version) {
    std::string out;
    // The index has no "weeks" element, so of the script only the search part acts here.
    Head(out, site.Title);
    out += "<body>\n<header><h1>" + HtmlEscape(site.Title) +
           "</h1><p class=\"period\">Период: " + PeriodText(site) + "</p></header>\n";
    out += "<input id=\"search\" type=\"search\" placeholder=\"Найти группу, преподавателя или "
           "аудиторию\" aria-label=\"Поиск\" autocomplete=\"off\">\n";
    Links(out, site, TOwnerKind::Group, "Группы");
    Links(out, site, TOwnerKind::Teacher, "Преподаватели");
    Links(out, site, TOwnerKind::Room, "Аудитории");
    BellsTable(out, site);
    Tail(out, version);
    return out;
}

std::string OwnerPage(const TSite& site, const TSitePage& page, const std::string& version) {
    std::string out;
    const std::string kind = OwnerKindName(page.Kind);
    // The name goes in unescaped because Head escapes the whole title; doing it here too would
    // show entities to the reader.
    Head(out, kind + " " + page.Name + " — " + site.Title);
    // The script reads these two dates to tell a day without lessons from a day outside the
    // period.
    out += "<body data-from=\"" + IsoDateText(site.From) + "\" data-to=\"" + IsoDateText(site.To) +
           "\">\n<header><nav class=\"nav\"><a href=\"index.html\">← " +
           "Все расписания</a><a href=\"" + page.Stem +
           ".ics\">Календарь (iCalendar)</a></nav><h1>" + kind + " " + HtmlEscape(page.Name) +
           "</h1>";
    if (!page.Detail.empty())
        out += "<p class=\"sub\">" + HtmlEscape(page.Detail) + "</p>";
    out += "<p class=\"period\">" + HtmlEscape(site.Title) + ", период: " + PeriodText(site) +
           "</p></header>\n";
    // This sentence is what a reader sees without scripts; otherwise the script empties the box
    // and fills it.
    out += "<section class=\"today\" id=\"today\"><h2>Сегодня</h2><div id=\"today-body\"><p "
           "class=\"none\">Занятия по дням — ниже, по неделям.</p></div></section>\n";
    Weeks(out, site, page);
    BellsTable(out, site);
    Tail(out, version);
    return out;
}
