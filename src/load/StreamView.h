#pragma once
// The lessons as the load computations see them, worked out from a document
// that is only read. A stream lesson exists once in every group of the
// stream; the load counts it once, at its first lesson in list order, and
// under the stream's teacher. For every lesson the view gives its mark (-1
// when it is not in a stream, 0 when it is the counted lesson of its (stream,
// number) pair, 1 when it is a copy in another group) and its teacher (the
// stream's for a stream lesson, empty when the stream is not in the list).
// The view is made for one query and does not outlive the document's state.

#include "model/Records.h"

#include <vector>

class TRaspisaniy;
class TZanList;

// The teacher the load counts for lesson z: the stream's for a stream lesson
// (empty when no stream has its name), else the lesson's own.
TStr<14> CountedTeacher(const TRaspisaniy& ras, const TZanRec& z);

class TStreamView {
public:
    // plain: the literal walk (one pass over the list per stream lesson), the
    // reference for tests and the baseline for benchmarks.
    explicit TStreamView(const TRaspisaniy& ras, bool plain = false);

    // Lesson k (1-based) of the main list or of the additional list with the
    // teacher the load counts: the stored lesson, or for a stream lesson a
    // copy in scratch with its stream's teacher. Its Mark field is not the
    // view's: ask Counted (most lessons are not copied, which keeps a query
    // over every lesson as fast as a walk of the list).
    const TZanRec& Zan(int k, TZanRec& scratch) const { return Lesson(Main, k, scratch); }
    const TZanRec& DopZan(int k, TZanRec& scratch) const { return Lesson(Dop, k, scratch); }
    // Whether the load counts lesson k: it is not a stream copy (Mark < 1).
    bool CountedZan(int k) const { return Main.Marks[static_cast<size_t>(k - 1)] < 1; }
    bool CountedDopZan(int k) const { return Dop.Marks[static_cast<size_t>(k - 1)] < 1; }
    // The mark itself: -1 not in a stream, 0 counted, 1 a copy.
    int MarkZan(int k) const { return Main.Marks[static_cast<size_t>(k - 1)]; }
    int MarkDopZan(int k) const { return Dop.Marks[static_cast<size_t>(k - 1)]; }

    // The counted teacher of a stream: empty when no stream has that name.
    TStr<14> StreamTeacher(const TStr<10>& potok) const;

private:
    struct TListView {
        const TZanList* List = nullptr;
        std::vector<int> Marks; // index k - 1
        // Index into the stream list of a stream lesson's stream (0: not in
        // a stream, -1: the stream is not in the list); index k - 1.
        std::vector<int> Streams;
    };

    void Build(TListView& v, bool plain) const;
    const TZanRec& Lesson(const TListView& v, int k, TZanRec& scratch) const;

    const TRaspisaniy& Ras;
    TListView Main;
    TListView Dop;
};
