#pragma once
// What the "Замены" window reads from its fields and the hour grid: dates
// between day numbers and the calendar's QDate, the span of the grid's dates,
// the longest day, and the code behind a typed-ahead combo box.

#include "model/ChangedDay.h"

#include <QDate>

#include <string>

class QComboBox;
class TRaspisaniy;

QDate QDateOfDay(int day);
int DayOfQDate(const QDate& date);
// The day number of today.
int TodayNumber();

// The first and the last date of the hour grid (both 0 when it has no dates).
struct TDateSpan {
    int First = 0;
    int Last = 0;
    bool Contains(int date) const { return First != 0 && date >= First && date <= Last; }
};
TDateSpan GridDateSpan(const TRaspisaniy& ras);

// The hours of the longest day of the hour grid, at least 1.
int LongestDay(const TRaspisaniy& ras);

// The hour a lesson of the list of date stands at: its planned one, or for a
// lesson moved there from another date its hour there.
int ShownHour(const TChangedLesson& lesson, int date);

// The code (code page 1251) behind the text of an editable combo box: the
// item whose text it is; throws ERasError with the message unknown (UTF-8,
// followed by the text) when no item has that text.
std::string ChosenCode(const QComboBox& combo, const char* unknown);
