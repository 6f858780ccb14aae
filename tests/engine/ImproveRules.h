#pragma once
// The rules the improvement pass must keep, checked on a schedule before and
// after a run: the verification a planner makes with `conflicts --json`.

#include "engine/Improve.h"
#include "engine/OwnCheck.h"
#include "engine/Placement.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// A copy of the lessons and of their own-position check codes.
struct TLessonsSeen {
    std::vector<TZanRec> Zan; // 1-based
    std::vector<int> Code;    // own check, -1 unplaced
    std::vector<char> NoAud;  // placed without a usable room
    TImproveCounts Counts;
};

inline TLessonsSeen SeeLessons(TRaspisaniy& ras) {
    TLessonsSeen s;
    s.Zan.resize(static_cast<size_t>(ras.ZanCount()) + 1);
    s.Code.assign(s.Zan.size(), -1);
    s.NoAud.assign(s.Zan.size(), 0);
    for (int k = 1; k <= ras.ZanCount(); ++k) {
        s.Zan[static_cast<size_t>(k)] = ras.Zan[k];
        s.Code[static_cast<size_t>(k)] = OwnPlaceCheck(ras, k);
        s.NoAud[static_cast<size_t>(k)] = LessonWithoutAud(ras, k) ? 1 : 0;
    }
    s.Counts = ImproveCounts(ras);
    return s;
}

inline bool Changed(const TZanRec& a, const TZanRec& b) {
    return !(a.Time == b.Time) || !(a.Aud == b.Aud) || !(a.Prep == b.Prep);
}

// Every rule of the pass, comparing the schedule after a run with `was`.
inline void ExpectRulesKept(TRaspisaniy& ras, const TLessonsSeen& was, const std::string& what) {
    const TLessonsSeen now = SeeLessons(ras);
    ASSERT_EQ(now.Zan.size(), was.Zan.size()) << what;
    EXPECT_LE(now.Counts.UnplacedHours, was.Counts.UnplacedHours) << what;
    EXPECT_LE(now.Counts.NoAud, was.Counts.NoAud) << what;
    std::map<std::pair<std::string, int>, std::vector<size_t>> streams;
    for (size_t k = 1; k < now.Zan.size(); ++k) {
        const TZanRec& a = was.Zan[k];
        const TZanRec& b = now.Zan[k];
        const std::string at = what + ", lesson " + std::to_string(k);
        if (a.Fix || a.History) {
            EXPECT_FALSE(Changed(a, b)) << at << ": fixed or conducted lesson changed";
            continue;
        }
        if (was.Code[k] == PcOk) {
            EXPECT_EQ(now.Code[k], PcOk) << at << ": a lesson placed with code 0 lost it";
        }
        if (a.Time.Defined() && was.Code[k] >= 0) {
            EXPECT_LE(now.Code[k], was.Code[k]) << at << ": its check got worse";
        }
        if (Changed(a, b)) {
            ASSERT_TRUE(b.Time.Defined()) << at << ": a lesson was unplaced";
            const bool hadNoAud = !a.Time.Defined() || was.NoAud[k];
            const bool roomless = now.Code[k] == PcNoFreeAud && b.Aud.Empty() && hadNoAud;
            // A subgroup lesson glued to its subgroup-1 lesson may only get a room
            // where it stands, its check no worse than before.
            const bool roomInPlace = a.Time == b.Time && a.Prep == b.Prep;
            EXPECT_TRUE(now.Code[k] == PcOk || roomless || roomInPlace)
                << at << ": placed or moved with code " << now.Code[k];
            if (!b.Aud.Empty()) {
                EXPECT_TRUE(
                    AudFreeOver(ras, b.Aud, b.Time, b.Hours, LessonUnit(ras, static_cast<int>(k))))
                    << at << ": its room is taken at one of its hours";
            }
        }
        if (!b.Potok.Empty())
            streams[{b.Potok.Str(), b.Num}].push_back(k);
    }
    for (const auto& [key, ks] : streams) {
        const TZanRec& first = now.Zan[ks.front()];
        bool touched = false;
        for (const size_t k : ks)
            touched = touched || Changed(was.Zan[k], now.Zan[k]);
        if (!touched)
            continue;
        for (const size_t k : ks) {
            EXPECT_EQ(now.Zan[k].Time, first.Time) << what << ": stream split, lesson " << k;
            EXPECT_TRUE(now.Zan[k].Aud == first.Aud) << what << ": stream rooms differ";
            EXPECT_EQ(now.Zan[k].Prep.Str(), ras.PotokPrep(first.Potok))
                << what << ": stream teacher";
        }
    }
}
