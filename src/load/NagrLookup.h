#pragma once
// The reference lookups the load computations make for every lesson: lesson
// type, subject record, teacher. The fast form builds hash maps once per call
// (nothing outlives the call); the plain form asks the document's linear
// lookups, as the reference for tests and benchmarks.

#include "load/TextKeys.h"
#include "model/Records.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class TRaspisaniy;

class TNagrLookup {
public:
    TNagrLookup(const TRaspisaniy& ras, bool plain);

    // Index 1..TZCount of the lesson type with this short name, or -1.
    int TypeIndex(const TStr<3>& alias) const;
    // Index of the subject record (group, code), or -1.
    int PredIndex(const TStr<7>& gr, const TStr<14>& kod) const;
    bool PrepExists(const TStr<14>& kod) const;
    // Display name of the teacher; empty when the code names none.
    std::string PrepFIO(const TStr<14>& kod);
    // Short name of the subject; empty when there is no such record.
    std::string PredAlias(const TStr<7>& gr, const TStr<14>& kod) const;

    // The hours a main lesson counts in the load tables: Hours times the week
    // count of its subject in a typical schedule, Hours in a through one. A
    // lesson of a typical schedule without a subject record counts one cycle
    // (NedCount weeks).
    int TableHours(const TZanRec& z) const;
    // The hours a lesson counts: TableHours for a main lesson, its own Hours
    // for an additional one.
    int LessonHours(const TZanRec& z, bool main) const { return main ? TableHours(z) : z.Hours; }
    // The index of the lesson type a lesson counts under in the load tables;
    // 0 when it does not count: a stream copy (counted false, see
    // load/StreamView.h) or a lesson of a type the schedule does not know.
    int CountedType(const TZanRec& z, bool counted) const;

private:
    const TRaspisaniy& R;
    bool Plain;
    // At most 100 types of at most 3 characters: packed into one word each
    // and scanned, which beats hashing at this size.
    std::vector<uint32_t> TypeKeys; // TypeKeys[i - 1] is type i

    std::unordered_map<TGrPredKey, int, TPackedHash> Preds;
    std::unordered_map<TTextKey<14>, int, TPackedHash> Preps;
    std::unordered_map<TTextKey<14>, std::string, TPackedHash> Names;
    // The lessons of one subject stand together in the list: the last answer
    // spares most subject lookups.
    mutable TGrPredKey LastPred;
    mutable int LastPredIndex = -2;
    mutable TTextKey<14> LastPrep;
    mutable int LastPrepFound = -1;
};

// Whether the lesson is placed and the date of its week and day is before
// the reference date. A position outside the hour grid has no date.
bool PlacedBefore(const TRaspisaniy& ras, const TZanRec& z, double date);
