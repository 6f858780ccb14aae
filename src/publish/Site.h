#pragma once
// What a publication shows, worked out from the schedule once and then written
// as pages and calendar feeds: the period, the bell times and, for every
// group, teacher and room, its lessons with their dates and times, the
// day-to-day changes laid over them. Texts here are UTF-8.

#include "publish/Bells.h"

#include <string>
#include <vector>

enum class TOwnerKind { Group, Teacher, Room };

// One lesson of a page: a main lesson of the schedule, or for a teacher or a
// room one stream lesson that several groups attend together. In a typical
// schedule it repeats every IntervalWeeks weeks, Count times in all.
struct TSiteLesson {
    std::string Uid;      // stable across publications: from the lesson's identity
    double FirstDate = 0; // day number of the first occurrence in the period
    int Count = 1;
    int IntervalWeeks = 1;
    int Hour = 1; // first hour of the day's grid, 1-based
    int Hours = 1;
    int StartMinute = 0; // bell times of the first and the last hour
    int EndMinute = 0;
    std::string Subject, Type, Teacher, Room, Stream, Groups, Subgroup;
    // A day-to-day change of one occurrence: what changed, in words (empty:
    // as planned), and whether it is cancelled. Such a lesson occurs once.
    std::string Change;
    bool Cancelled = false;
    // The occurrences of a repeating lesson taken out of its series by their
    // changes (day numbers); each shows as a lesson of its own.
    std::vector<double> Except;
};

// A line on a page's date: a lesson planned for it that moved to another one.
struct TSiteNote {
    double Date = 0;
    std::string Text;
    friend bool operator==(const TSiteNote&, const TSiteNote&) = default;
};

struct TSitePage {
    TOwnerKind Kind = TOwnerKind::Group;
    std::string Name;   // as the schedule names it: group, teacher's name, room code
    std::string Detail; // the group's full name, the teacher's full name, the room's name
    std::string Stem;   // file name without extension, ASCII
    std::vector<TSiteLesson> Lessons; // by first date, then hour
    std::vector<TSiteNote> MovedAway; // in the order of the lesson list
};

struct TSite {
    std::string Title;
    double From = 0, To = 0; // day numbers, both included
    TBells Bells;
    std::vector<TSitePage> Pages; // groups, then teachers, then rooms
};

// "Группа", "Преподаватель", "Аудитория".
std::string OwnerKindName(TOwnerKind kind);
