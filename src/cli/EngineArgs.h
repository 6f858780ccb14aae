#pragma once
// Arguments shared by the engine's commands: the schedule file, a position
// "W,D,H", a lesson key "GR,PRED,NUM,PG", and checks that named groups,
// teachers, rooms and lessons exist (a clear Russian error otherwise).

#include "model/Raspisaniy.h"

#include <memory>
#include <string>

// The schedule file at path (UTF-8), its warnings given to host.
std::unique_ptr<TRaspisaniy> LoadSchedule(const std::string& path, TRaspHost& host);
TTimePos ParseAt(const std::string& utf8);
// Raises the error of a position outside the schedule's hour grid: a week
// beyond the last, a day other than 1..7, an hour beyond the day's hours.
void RequireInGrid(const TRaspisaniy& ras, const TTimePos& at);
// The key of a lesson (texts converted to code page 1251).
TZanRec ParseLessonKey(const std::string& utf8);

// Each returns the name in code page 1251, or raises the error of an unknown name.
std::string RequireGr(const TRaspisaniy& ras, const std::string& utf8);
std::string RequirePrep(const TRaspisaniy& ras, const std::string& utf8);
std::string RequireAud(const TRaspisaniy& ras, const std::string& utf8);
// The position of the stored lesson with the key, or the error of an unknown lesson.
int RequireZan(const TRaspisaniy& ras, const TZanRec& key);

// "ИС-11, предмет Мат, занятие №3, подгруппа 1" (UTF-8).
std::string DescribeZan(const TZanRec& z);
