#pragma once
// The counting behind the diagnosis (Diagnosis.h), one file per kind
// (DiagnosisNoCell, -Groups, -Teachers, -Rooms.cpp): each certificate names a
// set of lessons and proves that in every timetable of the data at least
// Deficit hours of them are not placed with a free room.
//  - a unit without any cell where it could start cleanly: all its hours;
//  - a group: its lessons against the hours its week and day limits leave,
//    each lesson only on the days it could start (a maximum flow from the
//    lessons to the days and weeks; the minimum cut names the lessons);
//  - a run of a subject's lessons between fixed lessons: the same count for
//    those lessons alone;
//  - a teacher: the units against the cells of the grid the fixed lessons
//    leave, day by day;
//  - the rooms: every unit against the room-hours of its possible rooms (one
//    flow from the room sets to the rooms: the Hall-type count over every set
//    of rooms at once; each connected part of the minimum cut is one
//    certificate).
// The flows give a lesson of several hours part of its hours where it fits,
// which only makes the count weaker, never wrong.

#include "engine/Diagnosis.h"
#include "engine/DiagnosisModel.h"

#include <vector>

struct TCertificate {
    TReason Reason;           // the reason as reported (BoundHours left 0)
    std::vector<int> Members; // lesson positions whose hours the count is about
    std::vector<int> Weights; // the hours each member stands for
    long long Deficit = 0;
};

std::vector<TCertificate> NoCellCertificates(const TRaspisaniy& ras, const TDiagModel& m);
std::vector<TCertificate> GroupCertificates(const TRaspisaniy& ras, const TDiagModel& m);
std::vector<TCertificate> OrderCertificates(const TRaspisaniy& ras, const TDiagModel& m);
std::vector<TCertificate> TeacherCertificates(const TRaspisaniy& ras, const TDiagModel& m);
std::vector<TCertificate> RoomCertificates(const TRaspisaniy& ras, const TDiagModel& m);

// The lesson as the reasons name it: group, subject, number and subgroup (UTF-8).
std::string DiagLessonText(const TRaspisaniy& ras, const TZanRec& z);
