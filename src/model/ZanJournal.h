#pragma once
// The change journal of one lesson list during one step: every change in
// order, with the position and the records before and after it. It is the
// undo record of lesson edits, from one moved lesson to a whole optimization
// run: a step that only overwrites lessons is compacted to one entry per
// changed lesson, and a bulk removal keeps only the removed lessons. In a large
// step of overwrites (an optimization run) a lesson whose overwrite changed
// only where it stands keeps only those fields, before and after.

#include "model/Records.h"

#include <cstddef>
#include <vector>

// The stored fields of two lessons are equal (the work field Mark is not
// stored and not compared).
bool SameStoredZan(const TZanRec& a, const TZanRec& b);

class TZanJournal {
public:
    enum TOp : unsigned char {
        OpAppend, // a lesson appended at Pos; Recs[Rec] is it
        OpSet,    // lesson Pos overwritten; Recs[Rec] before, Recs[Rec + 1] after
        OpDelete, // lesson Pos removed; Recs[Rec] was it
        OpRemove, // a bulk removal; Bulks[Rec] holds the positions and lessons
        OpAssign, // the whole list replaced; Bulks[Rec] holds both lists
        OpPlace,  // lesson Pos moved; Places[Rec] before, Places[Rec + 1] after
    };
    // The fields that say where a lesson stands, and the engine's work field,
    // which an overwrite has always restored with the rest.
    struct TPlace {
        TTimePos Time;
        TStr<10> Aud;
        bool Fix = false;
        int Mark = 0;
        static TPlace Of(const TZanRec& z) { return {z.Time, z.Aud, z.Fix, z.Mark}; }
        void ApplyTo(TZanRec& z) const {
            z.Time = Time;
            z.Aud = Aud;
            z.Fix = Fix;
            z.Mark = Mark;
        }
    };
    struct TEntry {
        TOp Op;
        int Pos;
        int Rec;
    };
    struct TBulk {
        std::vector<int> Positions;  // OpRemove: ascending positions before the removal
        std::vector<TZanRec> Before; // OpRemove: the removed lessons; OpAssign: the old list
        std::vector<TZanRec> After;  // OpAssign: the new list
    };

    void Append(int pos, const TZanRec& z);
    void Set(int pos, const TZanRec& before, const TZanRec& after);
    void Delete(int pos, const TZanRec& z);
    // The bulk entries are filled by the list itself.
    TBulk& Remove();
    TBulk& Assign();

    bool Empty() const { return Entries.empty(); }
    // Whether every entry only overwrites a lesson in place.
    bool OnlySets() const;
    // Merges the overwrites of one position into one entry and drops those that
    // end where they began. Past MergeFrom entries, an overwrite that changed
    // only the placement fields keeps only those (OpPlace). Only for a journal
    // of overwrites (OnlySets).
    void Compact();
    size_t Bytes() const;

    const std::vector<TEntry>& Items() const { return Entries; }
    const TZanRec& Rec(int i) const { return Recs[static_cast<size_t>(i)]; }
    const TBulk& Bulk(int i) const { return Bulks[static_cast<size_t>(i)]; }
    const TPlace& Place(int i) const { return Places[static_cast<size_t>(i)]; }

    // The lessons the journal names (before and after), for the notification.
    // Moves kept as placement fields alone (OpPlace) name no lesson: they are
    // only in steps of more lessons than a notification names.
    template <class Fn> void ForEachLesson(Fn fn, size_t limit) const {
        size_t n = 0;
        for (const TZanRec& z : Recs) {
            if (n++ >= limit)
                return;
            fn(z);
        }
        for (const TBulk& b : Bulks) {
            for (const TZanRec& z : b.Before) {
                if (n++ >= limit)
                    return;
                fn(z);
            }
            for (const TZanRec& z : b.After) {
                if (n++ >= limit)
                    return;
                fn(z);
            }
        }
    }
    size_t LessonCount() const;

private:
    // After this many entries the overwrites of one position are merged as
    // they come (a run that releases and then places every lesson keeps one
    // entry per lesson); positions are stable until the first removal.
    static constexpr size_t MergeFrom = 64;
    void Shifted();
    // Compact: the overwrites that changed only placement fields become OpPlace.
    void KeepOnlyPlaces();

    std::vector<TEntry> Entries;
    std::vector<TZanRec> Recs;
    std::vector<TPlace> Places;
    std::vector<TBulk> Bulks;
    std::vector<int> SetAt; // [pos]: the entry of the last overwrite of pos, or -1
    bool Unstable = false;  // a removal moved positions: no more merging
};
