/*
 * Works out which lesson of each stream and number pair counts and which teacher it carries,
 * leaving the document unchanged. The constructor fills marks and stream indexes for the main and
 * the additional list separately, so a pair present in both has a counted lesson in each. Later
 * reads index those vectors instead of searching again. CountedTeacher needs no view, but looks
 * the stream up on every call.
 */
#include "load/StreamView.h"

#include "load/TextKeys.h"
#include "model/Raspisaniy.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// The stream's index, -1 when no stream has that name.
int StreamIndex(const TRaspisaniy& ras, const TStr<10>& potok) {
    const int i = ras.FindPotok(potok);
    // Every miss becomes exactly -1, because Build stores the result beside 0, which stands for a
    // lesson outside any stream.
    return i < 0 ? -1 : i;
}

} // namespace

TStr<14> CountedTeacher(const TRaspisaniy& ras, const TZanRec& z) {
    if (z.Potok.Empty())
        return z.Prep;
    const int i = StreamIndex(ras, z.Potok);
    return i < 0 ? TStr<14>() : ras.Potok[static_cast<size_t>(i)].Prep;
}

TStreamView::TStreamView(const TRaspisaniy& ras, bool plain) : Ras(ras) {
    Main.List = &ras.Zan;
    Dop.List = &ras.DopZan;
    Build(Main, plain);
    Build(Dop, plain);
}

TStr<14> TStreamView::StreamTeacher(const TStr<10>& potok) const {
    const int i = StreamIndex(Ras, potok);
    return i < 0 ? TStr<14>() : Ras.Potok[static_cast<size_t>(i)].Prep;
}

void TStreamView::Build(TListView& v, bool plain) const {
    const TZanList& list = *v.List;
    const int n = list.Count();
    v.Marks.assign(static_cast<size_t>(n), -1);
    v.Streams.assign(static_cast<size_t>(n), 0);
    if (plain) {
        for (int j = 1; j <= n; ++j) {
            if (list[j].Potok.Empty() || v.Marks[static_cast<size_t>(j - 1)] >= 0)
                continue;
            const TStr<10> potok = list[j].Potok;
            const int num = list[j].Num;
            const int stream = StreamIndex(Ras, potok);
            // Marked before the inner loop, whose test for a negative mark then skips lesson j
            // itself and leaves it the counted one.
            v.Marks[static_cast<size_t>(j - 1)] = 0;
            v.Streams[static_cast<size_t>(j - 1)] = stream;
            for (int k = 1; k <= n; ++k)
                if (list[k].Potok == potok && v.Marks[static_cast<size_t>(k - 1)] < 0 &&
                    list[k].Num == num) {
                    v.Marks[static_cast<size_t>(k - 1)] = 1;
                    v.Streams[static_cast<size_t>(k - 1)] = stream;
                }
        }
        return;
    }
    // One pass: the first lesson of each (stream, number) pair is the counted
    // one; each stream name is looked up once.
    std::unordered_map<TTextKey<10>, int, TPackedHash> streams;
    std::unordered_set<TPotokNumKey, TPackedHash> counted;
    for (int k = 1; k <= n; ++k) {
        const TStr<10>& potok = list[k].Potok;
        if (potok.Empty())
            continue;
        auto s = streams.find(TextKey(potok));
        if (s == streams.end())
            s = streams.emplace(TextKey(potok), StreamIndex(Ras, potok)).first;
        // The insert succeeds only for a new pair: if lessons 3, 7 and 9 share stream and number,
        // 3 gets mark 0 while 7 and 9 get 1.
        const bool first = counted.insert(PotokNumKey(potok, list[k].Num)).second;
        v.Marks[static_cast<size_t>(k - 1)] = first ? 0 : 1;
        v.Streams[static_cast<size_t>(k - 1)] = s->second;
    }
}

const TZanRec& TStreamView::Lesson(const TListView& v, int k, TZanRec& scratch) const {
    const TZanRec& z = (*v.List)[k];
    const size_t i = static_cast<size_t>(k - 1);
    const int stream = v.Streams[i];
    if (stream == 0)
        return z;
    // The result refers to scratch, so the next stream lesson read with the same scratch
    // overwrites it.
    scratch = z;
    scratch.Mark = v.Marks[i];
    scratch.Prep = stream < 0 ? TStr<14>() : Ras.Potok[static_cast<size_t>(stream)].Prep;
    return scratch;
}
