#pragma once
// Stream marks and stream teachers of the lessons. A stream lesson exists once
// in every group of the stream; the load counts it once, at its first lesson
// in list order. After a refresh every lesson's Mark is -1 when it is not in a
// stream, 0 when it is the counted lesson of its (stream, number) pair and 1
// when it is a copy in another group, and every stream lesson carries the
// stream's teacher.
//
// This is a change of the document, made inside the step of the change that
// needs it (a stream's teacher, a lesson's stream or a stream lesson's
// teacher). Queries never refresh: they see the lessons through
// TStreamView (load/StreamView.h), which works the same out while reading.

class TRaspisaniy;
class TZanList;

// Refreshes the main list, then the additional list, each on its own.
// plain: the literal walk (one pass over the list per stream lesson), kept as
// the reference for tests and the baseline for benchmarks.
void PotokPrepRefresh(TRaspisaniy& ras, bool plain = false);

// One list only.
void PotokPrepRefreshList(const TRaspisaniy& ras, TZanList& list, bool plain = false);
