#pragma once
// The quality measures of a schedule kept day by day while the improvement
// pass changes it: each group's and teacher's day holds its share of the
// totals, so that a change is judged by counting only the days its lessons
// leave and enter again.

#include "engine/Quality.h"

#include <map>
#include <string>
#include <vector>

class TQualityTrack {
public:
    TQualityTrack(const TRaspisaniy& ras, const TQualitySettings& set);

    const TQualityTotals& Totals() const { return Sum; }
    const TQualitySettings& Settings() const { return Set; }

    // The totals with the days of the touched records (lessons as they were
    // and as they are) counted again from the document as it is now; Apply
    // keeps them. Days() says how many days the last probe counted.
    TQualityTotals Probe(const std::vector<TZanRec>& touched);
    void Apply();
    int Days() const { return static_cast<int>(Pending.size()); }

    // A day of a group or teacher whose share of a measure is not 0.
    struct TBadDay {
        bool Teacher = false;
        int Object = 0; // index into Gr or Prep
        int Ned = 0, Day = 0;
    };
    std::vector<TBadDay> BadDays(TQualityMeasure m) const;
    // The share of measure m the day holds now (as last kept).
    int ShareOf(const TBadDay& d, TQualityMeasure m) const;
    // The covered hours of that day as last kept.
    unsigned MaskOf(const TBadDay& d) const;

private:
    struct TShare {
        unsigned Mask = 0;
        int Gaps = 0; // gap hours
        int Over = 0; // teacher: gap hours beyond the allowed ones
        int Long = 0; // 1 when over the wished length
        int Same = 0; // groups: subject twice
    };
    struct TKey {
        bool Teacher;
        int Object;
        int Slot;
        bool operator<(const TKey& o) const {
            return Teacher != o.Teacher ? Teacher < o.Teacher
                   : Object != o.Object ? Object < o.Object
                                        : Slot < o.Slot;
        }
    };
    static int SlotOf(int ned, int day) { return ned * 8 + day; }
    TShare Count(const TKey& key) const;
    TShare& At(const TKey& key);
    const TShare& At(const TKey& key) const;
    void Add(TQualityTotals& t, const TShare& s, bool teacher, int sign) const;

    const TRaspisaniy& Ras;
    TQualitySettings Set;
    std::map<std::string, int> GroupIndex, TeacherIndex;
    std::vector<TShare> Groups, Teachers; // [object * slots + slot]
    int Slots = 0;
    TQualityTotals Sum;
    std::vector<std::pair<TKey, TShare>> Pending;
};
