#pragma once
// Dates as day numbers with the time of day as the fraction; day 0 is
// 30 December 1899 (the OLE Automation convention of the schedule file).

#include <string>
#include <string_view>

struct TCivilDate {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
};

double DateFromCivil(int year, int month, int day);
TCivilDate CivilFromDate(double date);
// 1 = Monday .. 7 = Sunday.
int DayOfWeek(double date);
// The current local date and time.
double NowDateTime();
// Hours, minutes and seconds of a date-time.
void TimeOfDay(double dateTime, int& hour, int& minute, int& second);

// The whole day of a date (its day number).
int DayNumber(double date);
// A day number as "дд.мм.гггг".
std::string DayText(int date);
// Reads "дд.мм.гггг" or "гггг-мм-дд" (a real calendar date) into date.
bool ParseDayText(std::string_view text, int& date);
