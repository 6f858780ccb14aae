#pragma once
// Which lessons a query looks at: the whole list (the plain scan), or the
// lesson store's bucket for the query's key. A bucket holds at least every
// lesson the query can match, in list order, so a query applies its full test
// to every candidate either way and both give the same answer.

#include "model/Raspisaniy.h"

#include <string_view>
#include <vector>

class TZanRange {
public:
    // Every lesson 1..count.
    explicit TZanRange(int count) : Count(count) {}
    // The positions of a bucket (ascending).
    explicit TZanRange(const std::vector<int>& list) : List(&list) {}

    // Calls fn(k, lesson) in list order until fn answers false.
    template <class Fn> void ForEach(const TZanList& zl, Fn fn) const {
        if (!List) {
            for (int k = 1; k <= Count; ++k)
                if (!fn(k, zl[k]))
                    return;
            return;
        }
        for (const int k : *List)
            if (!fn(k, zl[k]))
                return;
    }

private:
    const std::vector<int>* List = nullptr;
    int Count = 0;
};

// Candidates for lessons of a group (teacher, room) whose week and day are ned
// and day.
TZanRange ZanOfGrDay(const TRaspisaniy& ras, std::string_view gr, int ned, int day);
TZanRange ZanOfPrepDay(const TRaspisaniy& ras, std::string_view prep, int ned, int day);
TZanRange ZanOfAudDay(const TRaspisaniy& ras, std::string_view aud, int ned, int day);
// Candidates for lessons of a group whose week is ned.
TZanRange ZanOfGrWeek(const TRaspisaniy& ras, std::string_view gr, int ned);
// The same by the store's id of the name (TZanIndex::GrId …): EmptyName
// scans the whole list, as an empty name does.
TZanRange ZanOfGrDayById(const TRaspisaniy& ras, int gr, int ned, int day);
TZanRange ZanOfPrepDayById(const TRaspisaniy& ras, int prep, int ned, int day);
TZanRange ZanOfAudDayById(const TRaspisaniy& ras, int aud, int ned, int day);
TZanRange ZanOfGrWeekById(const TRaspisaniy& ras, int gr, int ned);
// Candidates for every lesson of a group, a teacher, a room.
TZanRange ZanOfGr(const TRaspisaniy& ras, std::string_view gr);
TZanRange ZanOfPrep(const TRaspisaniy& ras, std::string_view prep);
TZanRange ZanOfAud(const TRaspisaniy& ras, std::string_view aud);
// Candidates for the lessons of one subject of a group.
TZanRange ZanOfSubject(const TRaspisaniy& ras, std::string_view gr, std::string_view pred);
// Candidates for the lessons of a stream with a lesson number.
TZanRange ZanOfPotok(const TRaspisaniy& ras, std::string_view potok, int num);

// True when lesson z covers hour pos (see ZanCovers).
inline bool Covers(const TZanRec& z, const TTimePos& pos) {
    return ZanCovers(z, pos);
}

// The positions of the candidates that pass keep, in list order: a stable list
// for loops that change the lessons they visit.
template <class Keep>
std::vector<int> CollectZan(const TRaspisaniy& ras, const TZanRange& cands, Keep keep) {
    std::vector<int> out;
    cands.ForEach(ras.Zan, [&](int k, const TZanRec& z) {
        if (keep(z))
            out.push_back(k);
        return true;
    });
    return out;
}

// Positions of the lessons of stream potok with lesson number num.
inline std::vector<int> StreamLessons(const TRaspisaniy& ras, const TStr<10>& potok, int num) {
    return CollectZan(ras, ZanOfPotok(ras, potok, num),
                      [&](const TZanRec& z) { return z.Num == num && z.Potok == potok; });
}
