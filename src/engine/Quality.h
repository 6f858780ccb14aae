#pragma once
// The quality of a timetable beyond placing its lessons, measured the same way
// by the improvement pass, `tavrilo-cli quality`, `improve --json` and the
// window's problems panel:
//  - a group's gap hours ("окна"): on each day, the hours between the group's
//    first and last lesson that no lesson of the group (any subgroup, any
//    stream) covers;
//  - a teacher's gap hours, likewise, each hour once however many lessons
//    (copies of a stream lesson) cover it; for the objective only the hours
//    beyond the allowed gaps per day count;
//  - days over the wished length: days on which a group (a teacher) has more
//    lesson hours than the wish of the settings (no wish: none);
//  - the same subject twice: on one day of a group, every further lesson
//    number of a subject beyond the first.
// Only the main lessons count; a lesson covers the hours ZanCovers says.

#include "model/Raspisaniy.h"

#include <array>
#include <string>
#include <vector>

// The measures after unplaced hours and lessons without a room, in the order
// of the objective they may be given.
enum class TQualityMeasure { GroupGaps, TeacherGaps, LongDays, SameSubject };
inline constexpr int QualityMeasureCount = 4;

// The objective's settings (section [Improve] of the settings file).
struct TQualitySettings {
    // The measures in the order the improvement pass takes them; a measure
    // left out is not improved (and may get worse).
    std::vector<TQualityMeasure> Order = {TQualityMeasure::GroupGaps, TQualityMeasure::TeacherGaps,
                                          TQualityMeasure::LongDays, TQualityMeasure::SameSubject};
    // Gap hours a teacher may have on a day without their counting.
    int TeacherAllowedGaps = 0;
    // Groups without gaps as a hard rule: no step of the pass may add a group
    // gap hour, not even to place a lesson, and group gaps come before the
    // unplaced hours.
    bool GroupsNoGaps = false;
    // Wished lesson hours per day of a group and of a teacher; 0: no wish.
    int GroupDayHours = 0;
    int TeacherDayHours = 0;
};

// The figures of one group or teacher.
struct TObjectQuality {
    std::string Name; // group name or teacher code (code page 1251)
    int GapHours = 0;
    int GapDays = 0;  // days with a gap
    int LongDays = 0; // days over the wished length
    int SameSubjectTwice = 0;
    // The days with gaps, in grid order, with their gap hours.
    struct TGapDay {
        int Ned = 0, Day = 0, Hours = 0;
    };
    std::vector<TGapDay> Days;
};

// The totals the objective compares.
struct TQualityTotals {
    int GroupGapHours = 0;
    int TeacherGapHours = 0; // every teacher gap hour
    int TeacherGapsOver = 0; // those beyond the allowed gaps of each day
    int LongDays = 0;        // groups' and teachers' days over the wish
    int SameSubjectTwice = 0;
    // The value of a measure as the objective counts it.
    int Of(TQualityMeasure m) const;
};

struct TQuality {
    TQualityTotals Totals;
    int GroupsWithGaps = 0;
    int TeachersWithGaps = 0;
    std::vector<TObjectQuality> Groups;   // every group, in list order
    std::vector<TObjectQuality> Teachers; // every teacher, in list order
};

TQuality MeasureQuality(const TRaspisaniy& ras, const TQualitySettings& set = {});

// ---- the parts the improvement pass counts day by day -----------------------

// The hours (bit h for hour h) of day (ned, day) covered by lesson z.
unsigned CoveredHours(const TZanRec& z, int ned, int day);
// Gap hours of a day whose covered hours are mask.
int GapHoursOf(unsigned mask);
// The hours a group's day holds (its lessons, any subgroup) and how many
// further lesson numbers of a subject it holds beyond the first.
struct TGroupDay {
    unsigned Mask = 0;
    int SameSubject = 0;
};
TGroupDay GroupDayOf(const TRaspisaniy& ras, const TStr<7>& gr, int ned, int day);
unsigned TeacherDayMask(const TRaspisaniy& ras, const TStr<14>& prep, int ned, int day);

// The name of a measure in the settings and in JSON ("group_gaps",
// "teacher_gaps", "long_days", "same_subject"); false when text names none.
const char* QualityMeasureName(TQualityMeasure m);
bool QualityMeasureOfName(const std::string& text, TQualityMeasure& m);
// Sets one key of section [Improve] (Order, TeacherGapsPerDay, GroupsNoGaps,
// GroupDayHours, TeacherDayHours) from its text; false (and set unchanged)
// for a value that does not fit. Keys of other settings are ignored (true).
bool SetQualitySetting(TQualitySettings& set, const std::string& key, const std::string& value);
