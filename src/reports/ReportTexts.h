#pragma once
// The date texts and the schedule's identity line shared by the reports and
// the spreadsheet export, UTF-8.

#include <string>

class TRaspisaniy;

// "dd.mm.yyyy" and "dd.mm.yyyy hh:mm:ss".
std::string ReportDate(double date);
std::string ReportDateTime(double dateTime);

// The right part of the page header: program, version, file and the date of
// the last change, built anew before each page header.
std::string ScheduleIdentity(const TRaspisaniy& ras);

// The week line of both timetable reports: "Неделя №: " and the week, with the
// date of its Monday in a through schedule tied to dates.
std::string WeekLine(const TRaspisaniy& ras, int week);
