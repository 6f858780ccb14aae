#pragma once
// Possible-room list steps shared by the operations that change many entries
// at once: one-pass removal, and adding without a grid rebuild per entry (the
// caller rebuilds once).

#include "model/Raspisaniy.h"

// Removes every entry 1..PosAudCount for which drop holds; returns how many.
template <class Drop> int CompactPosAud(TRaspisaniy& r, Drop drop) {
    int first = 1;
    while (first <= r.PosAudCount && !drop(r.PosAud[static_cast<size_t>(first)]))
        ++first;
    if (first > r.PosAudCount)
        return 0;
    r.NoteDataChange(RcCurricula);
    int out = first;
    for (int in = first; in <= r.PosAudCount; ++in) {
        if (drop(r.PosAud[static_cast<size_t>(in)]))
            continue;
        if (out != in)
            r.PosAud[static_cast<size_t>(out)] = r.PosAud[static_cast<size_t>(in)];
        ++out;
    }
    const int removed = r.PosAudCount - (out - 1);
    r.PosAudCount = out - 1;
    return removed;
}

// AddPosAud without the grid rebuild: true when the entry was appended.
bool AppendPosAud(TRaspisaniy& r, const TPosAudRec& entry);

// SetPosAudList without the grid rebuild; returns the key's rooms as stored.
// Raises at the list's capacity, with the rooms added so far kept. A caller
// that knows the key has no entries passes keyHasEntries false to save the
// pass that would delete them.
TAudCodeList StorePosAudList(TRaspisaniy& r, const TPosAudRec& key, const TAudCodeList& rooms,
                             bool keyHasEntries = true);
