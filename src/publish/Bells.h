#pragma once
// Bell times: when each teaching hour of a day starts and ends, and the time
// zone of the institution those times are in. Times are minutes after
// midnight; hour 1 of the grid is Hours[0].

#include <string>
#include <vector>

struct TBell {
    int Start = 0; // minutes after midnight
    int End = 0;
    friend bool operator==(const TBell&, const TBell&) = default;
};

struct TBells {
    std::vector<TBell> Hours;
    // An IANA zone name ("Europe/Moscow"); empty for the system's own zone.
    std::string TimeZone;
    friend bool operator==(const TBells&, const TBells&) = default;
};

// Twelve 45-minute hours from 08:30, with five-minute breaks inside a pair,
// ten minutes between pairs and a half-hour lunch after the fourth hour.
TBells DefaultBells();

// "08:30-09:15" for a bell; ParseBell throws ERasError naming the hour when
// the text is not of that form.
std::string BellText(const TBell& bell);
TBell ParseBell(const std::string& text, int hour);
// "08:30".
std::string ClockText(int minutes);

// Throws ERasError with a Russian message when an hour ends before it starts
// or does not start after the previous hour has ended, or when there are no
// hours or more than a day's grid can have.
void CheckBells(const TBells& bells);
