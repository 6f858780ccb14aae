/*
 * Turns one page of the site into an iCalendar text. IcsZoneOf is called once per publication and
 * its result is handed to each OwnerFeed call, so the feeds share one zone name and one set of
 * zone rules. OwnerFeed writes the calendar's properties, then the zone, then the events, each
 * built by Event from the lesson's dates, bell minutes and texts. Free text goes through IcsEscape
 * first and IcsLine last, because folding has to see the final bytes.
 */
#include "publish/IcsFeed.h"

#include "model/DateTime.h"
#include "model/ERasError.h"
#include "publish/IcsText.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>
#include <unicode/vtzone.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

// Day number 25569 is 1 January 1970.
constexpr double UnixEpochDay = 25569;

std::string ToUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// Falls back to UTC both when ICU gives no zone and when it answers with its "unknown" id, which
// would otherwise be refused later as a zone name.
std::string SystemZoneId() {
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (zone)
        zone->getID(id);
    if (id.isEmpty() || id == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID))
        return "Etc/UTC";
    return ToUtf8(id);
}

// ICU's component unfolded, then folded by our own rule, with CR LF.
std::string Refolded(const std::string& text) {
    // The first pass joins continuation lines and drops every CR, so that the second can split on
    // LF alone. Folding text that is still folded would leave the old breaks inside the values.
    std::string lines;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r')
            continue;
        if (text[i] == '\n' && i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t')) {
            ++i; // a continuation: the blank goes, the line goes on
            continue;
        }
        lines += text[i];
    }
    std::string out;
    size_t pos = 0;
    while (pos < lines.size()) {
        size_t end = lines.find('\n', pos);
        if (end == std::string::npos)
            end = lines.size();
        // Empty lines are skipped, since IcsLine would turn each into a bare CR LF.
        if (end > pos)
            out += IcsLine(std::string_view(lines).substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

// UTC in the basic format with a closing Z: 0 gives 19700101T000000Z.
std::string Stamp(long long utc) {
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// Minutes are counted from midnight: 510 gives T083000. There is no Z, because the zone is named
// by the TZID parameter in front of the value.
std::string LocalTime(double date, int minute) {
    const TCivilDate c = CivilFromDate(date);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d00", c.Year, c.Month, c.Day, minute / 60,
                  minute % 60);
    return buf;
}

// The groups are added only for a teacher or a room; on a group's own feed they would repeat the
// calendar's name.
std::string Summary(const TSitePage& page, const TSiteLesson& l) {
    std::string s = l.Subject;
    // Said in the title too: not every calendar shows an event's status.
    if (l.Cancelled)
        s = "Отменено: " + s;
    else if (!l.Change.empty())
        s = "Замена: " + s;
    if (!l.Type.empty())
        s += " (" + l.Type + ")";
    if (page.Kind != TOwnerKind::Group)
        s += ", " + l.Groups;
    return s;
}

std::string Description(const TSiteLesson& l) {
    std::string d;
    // Empty fields leave no label behind, and the break goes before a field, so the text never
    // ends with one. IcsEscape later turns these breaks into the two characters the format wants.
    const auto add = [&](const char* label, const std::string& value) {
        if (value.empty())
            return;
        if (!d.empty())
            d += '\n';
        d += label;
        d += value;
    };
    add("Изменение: ", l.Change);
    add("Предмет: ", l.Subject);
    add("Вид занятия: ", l.Type);
    add("Группа: ", l.Groups);
    add("Подгруппа: ", l.Subgroup);
    add("Преподаватель: ", l.Teacher);
    add("Аудитория: ", l.Room);
    add("Поток: ", l.Stream);
    return d;
}

void Event(std::string& out, const TSitePage& page, const TSiteLesson& l, const TIcsZone& zone,
           const std::string& stamp) {
    out += "BEGIN:VEVENT\r\n";
    out += IcsLine("UID:" + l.Uid);
    out += "DTSTAMP:" + stamp + "\r\n";
    out += IcsLine("DTSTART;TZID=" + zone.Id + ":" + LocalTime(l.FirstDate, l.StartMinute));
    out += IcsLine("DTEND;TZID=" + zone.Id + ":" + LocalTime(l.FirstDate, l.EndMinute));
    // COUNT includes the occurrences that EXDATE removes, so Count stays the full length of the
    // series. With Count 8 and IntervalWeeks 2 the rule spans 15 weeks, whatever is taken out.
    if (l.Count > 1)
        out += "RRULE:FREQ=WEEKLY;INTERVAL=" + std::to_string(l.IntervalWeeks) +
               ";COUNT=" + std::to_string(l.Count) + "\r\n";
    // An exception removes an occurrence only when it equals its start exactly, hence the lesson's
    // own StartMinute and the same TZID as in DTSTART.
    for (double date : l.Except)
        out += IcsLine("EXDATE;TZID=" + zone.Id + ":" + LocalTime(date, l.StartMinute));
    if (!l.Change.empty()) {
        // A changed event is a new version of the one a calendar may hold
        // under the same identity; a cancelled one keeps its place, marked.
        out += "SEQUENCE:1\r\n";
        if (l.Cancelled)
            out += "STATUS:CANCELLED\r\n";
    }
    out += IcsLine("SUMMARY:" + IcsEscape(Summary(page, l)));
    if (!l.Room.empty())
        out += IcsLine("LOCATION:" + IcsEscape(l.Room));
    out += IcsLine("DESCRIPTION:" + IcsEscape(Description(l)));
    out += "END:VEVENT\r\n";
}

} // namespace

TIcsZone IcsZoneOf(const TBells& bells, double from) {
    TIcsZone zone;
    zone.Id = bells.TimeZone.empty() ? SystemZoneId() : bells.TimeZone;
    const icu::UnicodeString id = icu::UnicodeString::fromUTF8(zone.Id);
    icu::UnicodeString canonical;
    UBool system = false;
    UErrorCode status = U_ZERO_ERROR;
    // ICU also accepts custom offsets such as GMT+3, but reports them as not being system zones;
    // the check below refuses those too.
    icu::TimeZone::getCanonicalID(id, canonical, system, status);
    if (U_FAILURE(status) || !system)
        throw ERasError("Неизвестный часовой пояс «" + zone.Id + "»");
    // Made from the name as given, not from the canonical one, so that the component's TZID
    // matches the zone.Id the events refer to.
    const std::unique_ptr<icu::VTimeZone> vtz(icu::VTimeZone::createVTimeZoneByID(id));
    icu::UnicodeString text;
    // A week before the period, so that its first day has its rule.
    const UDate start = (std::floor(from) - 7 - UnixEpochDay) * 86400000.0;
    // ICU takes milliseconds since 1970: for day 45000 the start is 45000 - 7 - 25569 = 19424 days
    // times 86400000.
    vtz->write(start, text, status);
    if (U_FAILURE(status))
        throw ERasError("Часовой пояс «" + zone.Id + "» не записать в календарь");
    zone.Component = Refolded(ToUtf8(text));
    return zone;
}

std::string OwnerFeed(const TSite& site, const TSitePage& page, const TIcsZone& zone,
                      long long stampUtc, const std::string& version) {
    std::string out;
    out += "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    out += IcsLine("PRODID:-//TAVRILO//tavrilo " + version + "//RU");
    out += "CALSCALE:GREGORIAN\r\nMETHOD:PUBLISH\r\n";
    const std::string name = OwnerKindName(page.Kind) + " " + page.Name + " — " + site.Title;
    out += IcsLine("NAME:" + IcsEscape(name));
    out += IcsLine("X-WR-CALNAME:" + IcsEscape(name));
    out += IcsLine("X-WR-TIMEZONE:" + zone.Id);
    out += "REFRESH-INTERVAL;VALUE=DURATION:PT12H\r\n";
    // Added as it is: the component is already folded and ends with CR LF, so another IcsLine
    // would break it.
    out += zone.Component;
    // Worked out once, so that all events of the feed carry the same DTSTAMP.
    const std::string stamp = Stamp(stampUtc);
    for (const TSiteLesson& l : page.Lessons)
        Event(out, page, l, zone, stamp);
    out += "END:VCALENDAR\r\n";
    return out;
}
