#pragma once
// The rows and sums of the load reports, UTF-8, shared by the printed reports
// and the spreadsheet export: the load of one teacher or one group by subject
// entry, and the total load of every teacher.

#include <optional>
#include <string>
#include <vector>

class TRaspisaniy;

// The titles and the captions of columns 2 and 3 of the one-object load
// reports, by kind (0 teacher, 1 group).
inline constexpr const char* NagrObjTitles[2] = {"Результаты педагогической работы преподавателя",
                                                 "Учебная работа группы(класса)"};
inline constexpr const char* NagrObjColumn2[2] = {"Группа", "Дисциплина (предмет)"};
inline constexpr const char* NagrObjColumn3[2] = {"Предметы", "Ведущий преподаватель"};
// The captions of the four figure columns.
inline constexpr const char* NagrFigureColumns[4] = {
    "Учебная нагрузка - всего, час", "План на дату запроса, час", "Выполнение плана, час(%)",
    "Остаток учебной нагрузки, час"};

struct TNagrObjRow {
    std::string Column2, Column3;
    int Vsego = 0, Plan = 0, Prov = 0, NeProv = 0;
};

struct TNagrObjRows {
    std::string ObjectLabel; // the teacher's display name or the group
    std::vector<TNagrObjRow> Rows;
};

// The load of teacher (kind 0) or group (kind 1) obj (1-based) due by
// queryDate, one row per subject entry; nothing when obj is out of range.
std::optional<TNagrObjRows> NagrObjRows(const TRaspisaniy& ras, int kind, int obj,
                                        double queryDate);

// "part(percent%)" when whole > 0, else "part".
std::string WithPercent(int part, int whole);

// The captions of the all-teachers load report.
inline constexpr const char* NagrAllPrepTitle = "Учебная нагрузка преподавателей";
inline constexpr const char* NagrAllPrepColumns[6] = {
    "№  п/п",    "ФИО Преподавателя", "Предметы", "Группы", "Суммарная учебная нагрузка, час",
    "Примечание"};

struct TNagrAllPrepRow {
    std::string FIO, Preds, Groups, Note;
    int Hours = 0;
};

struct TNagrAllPrepRows {
    std::vector<TNagrAllPrepRow> Rows; // one per teacher, in list order
    long long Sum = 0;
};

// The total load of every teacher, broken down by lesson type in Note.
TNagrAllPrepRows NagrAllPrepRows(const TRaspisaniy& ras);

// The load with the day-to-day changes beside the planned one: a section of
// the load reports, printed only when the changes move hours.
inline constexpr const char* NagrChangesTitle = "Замены в учебной нагрузке преподавателей";
inline constexpr const char* NagrChangesColumns[7] = {"№  п/п",
                                                      "ФИО Преподавателя",
                                                      "Нагрузка по плану, час",
                                                      "Провёл(а) за других, час",
                                                      "Провели за него (неё), час",
                                                      "Отменено, час",
                                                      "Нагрузка с заменами, час"};

struct TNagrChangesRow {
    std::string FIO;
    int Planned = 0, Taken = 0, Given = 0, Cancelled = 0;
    int Actual() const { return Planned + Taken - Given - Cancelled; }
};

// The teachers whose load the day-to-day changes move (load/ChangeLoad.h:
// every change of the period), in list order, with their planned total as
// NagrAllPrepRows counts it. None when nothing moves.
std::vector<TNagrChangesRow> NagrChangesRows(const TRaspisaniy& ras);
// The same for one teacher (1-based), or none.
std::optional<TNagrChangesRow> NagrChangesRowOf(const TRaspisaniy& ras, int prep);
// "Замены: провёл(а) за других 2 ч, провели за него (неё) 4 ч, отменено 2 ч;
// нагрузка с заменами 60 ч при плановой 64 ч".
std::string NagrChangesLine(const TNagrChangesRow& row);
