/*
 * Builds the default bell table, converts bells to and from text, and checks a whole table.
 * ParseBell looks only at the form of one text, so a bell that ends before it starts still parses;
 * the order inside a bell and between neighbours is tested by CheckBells, which a table put
 * together from texts has to pass as well.
 */
#include "publish/Bells.h"

#include "model/ERasError.h"
#include "model/Records.h"

#include <cstdio>

TBells DefaultBells() {
    TBells b;
    int start = 8 * 60 + 30;
    for (int hour = 1; hour <= 12; ++hour) {
        b.Hours.push_back({start, start + 45});
        // After an odd hour a short break inside the pair; after the fourth
        // the lunch; after the other pairs ten minutes.
        const int rest = hour % 2 == 1 ? 5 : (hour == 4 ? 30 : 10);
        // Hour 1 is 08:30-09:15, so hour 2 starts at 09:20 and hour 3 at 10:15; hour 4 ends at
        // 11:50 and the lunch puts hour 5 at 12:20.
        start += 45 + rest;
    }
    return b;
}

std::string ClockText(int minutes) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes / 60, minutes % 60);
    return buf;
}

std::string BellText(const TBell& bell) {
    return ClockText(bell.Start) + "-" + ClockText(bell.End);
}

namespace {

// "HH:MM" at text[pos..pos+5); -1 when it is not a time of day.
int ParseClock(const std::string& text, size_t pos) {
    // The length is tested first, so that the reads below stay inside the text.
    if (pos + 5 > text.size() || text[pos + 2] != ':')
        return -1;
    for (size_t i : {pos, pos + 1, pos + 3, pos + 4})
        if (text[i] < '0' || text[i] > '9')
            return -1;
    const int h = (text[pos] - '0') * 10 + (text[pos + 1] - '0');
    const int m = (text[pos + 3] - '0') * 10 + (text[pos + 4] - '0');
    if (h > 23 || m > 59)
        return -1;
    return h * 60 + m;
}

std::string HourName(int hour) {
    return std::to_string(hour) + "-й час";
}

} // namespace

TBell ParseBell(const std::string& text, int hour) {
    const int start = ParseClock(text, 0);
    // Exactly 11 characters: a longer text fails here instead of having its tail ignored. A wrong
    // length or dash gives -1, the same as a bad time.
    const int end = text.size() == 11 && text[5] == '-' ? ParseClock(text, 6) : -1;
    if (start < 0 || end < 0)
        throw ERasError("Расписание звонков: " + HourName(hour) + ": время «" + text +
                        "» не в виде ЧЧ:ММ-ЧЧ:ММ");
    return {start, end};
}

void CheckBells(const TBells& bells) {
    if (bells.Hours.empty())
        throw ERasError("Расписание звонков пусто");
    if (bells.Hours.size() > static_cast<size_t>(MaxDayWH))
        throw ERasError("Расписание звонков: больше " + std::to_string(MaxDayWH) + " часов в день");
    for (size_t i = 0; i < bells.Hours.size(); ++i) {
        const TBell& b = bells.Hours[i];
        const int hour = static_cast<int>(i) + 1;
        if (b.End <= b.Start)
            throw ERasError("Расписание звонков: " + HourName(hour) + " кончается (" +
                            ClockText(b.End) + ") не позже, чем начинается (" + ClockText(b.Start) +
                            ")");
        // Equal times pass: an hour may start at the very minute the previous one ends.
        if (i > 0 && b.Start < bells.Hours[i - 1].End)
            throw ERasError("Расписание звонков: " + HourName(hour) + " начинается (" +
                            ClockText(b.Start) + ") раньше, чем кончается " + HourName(hour - 1) +
                            " (" + ClockText(bells.Hours[i - 1].End) + ")");
    }
}
