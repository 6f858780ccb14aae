#pragma once
// Schedules to publish and the tools that read a published site back: the
// command-line tool in-process, chromium for the pages, python3-icalendar
// for the feeds.

#include "model/Raspisaniy.h"

#include <filesystem>
#include <string>
#include <vector>

// A through schedule of two weeks from Monday 31 August 2026 whose names hold
// everything HTML and iCalendar must escape: the group "<И&\">", the teacher
// "O'Brien <script>", a subject name with a line break (a blank once saved),
// a room "<b>&"; and a
// plain group "ИС-11". Lessons of "<И&\">": (1,1,1) two hours, (1,3,4),
// (2,2,8); of "ИС-11": (1,1,1) in a stream with the first one.
void BuildHostileSchedule(TRaspisaniy& ras);
inline const std::string HostileGroup = "<И&\">";
inline const std::string HostileSubject = "Физика <i>&amp; \"химия\"\nвторая строка";
inline const std::string HostileTeacher = "O'Brien <script>";
inline const std::string HostileRoom = "<b>&";

// A typical schedule: a cycle of two weeks from Monday 31 August 2026, group
// "ТП-1" with subject "МАТ" running 8 weeks (4 cycles) and one lesson of it at
// (1,2,3), and subject "ФИЗ" running 34 weeks (17 cycles) with one lesson at
// (2,5,1).
void BuildTypicalSchedule(TRaspisaniy& ras);

// A through schedule of two weeks from Monday 31 August 2026 with changes:
// group "ИС-11", Математика with teacher P1 "Иванов Иван" in room "101" at
// the first hour of Monday 31.08, Tuesday 01.09 and Wednesday 02.09 and of
// Monday 07.09; P1 away 31.08–02.09. The Monday lesson is taught by P3
// "Сидоров Олег" in room "202"; the Tuesday one is cancelled ("экскурсия");
// the Wednesday one moves to Thursday 03.09, 3rd hour. Teacher P2 "Петров
// Пётр" teaches Физика at the 2nd hour of 31.08 in "202", unchanged.
// withChanges false: the same schedule as planned, without any change.
void BuildChangedSchedule(TRaspisaniy& ras, bool withChanges = true);

// A fresh folder under the system's temporary folder, removed with the object.
struct TTempFolder {
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;
    std::filesystem::path Path;
};

// Saves the schedule to FOLDER/name and answers the path.
std::string SaveTo(TRaspisaniy& ras, const TTempFolder& folder, const std::string& name);

// The settings file of the command-line tool moved into folder, with the given
// [Bells] lines ("Hour1=08:00-08:45", ...); none for the defaults.
void UseSettings(const TTempFolder& folder, const std::vector<std::string>& bellsLines);

std::string ReadText(const std::filesystem::path& file);
// The files in a folder, by name.
std::vector<std::string> FilesIn(const std::filesystem::path& folder);
// The page's file stem of a group, teacher or room found by its link text on
// the index ("group-…").
std::string StemOf(const std::filesystem::path& site, const std::string& prefix);

// Runs a program and answers what it wrote to stdout; the exit status in *status.
std::string RunProgram(const std::string& command, int* status = nullptr);
std::string ShellQuote(const std::string& s);
// chromium's own options for a headless run: its profile in profileDir and
// --no-sandbox only when this process runs as root.
std::string ChromiumCommand(const std::filesystem::path& profileDir, int width, int height);
