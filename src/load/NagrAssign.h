#pragma once
// Giving teachers to lessons and taking them away. A lesson key is a lesson
// record of which only Gr, Pred, Num, Pg, Prep (the teacher to set) and Aud
// (a room to set, or empty) are read. Texts are code page 1251.
//
// Stream-aware operations change, for a matched lesson of a stream, the
// teacher of the stream record instead of the lesson and then refresh the
// streams, so that every lesson of the stream takes it. The others write the
// lesson itself; for a stream lesson the load still counts the stream's
// teacher (load/StreamView.h). The operations run inside the step of the
// dialog that calls them and name none themselves.
// Teacher codes are not checked against the teacher list.

#include <string_view>

class TRaspisaniy;
struct TZanRec;

// Main lessons with the key's Gr, Pred, Num, Pg: teacher := key's Prep. Stream-aware.
void NagrSetZan(TRaspisaniy& ras, const TZanRec& key);
// Main lessons with the key's Gr, Pred, Pg (any number): teacher := key's Prep,
// and the lesson's room := key's Aud when that is not empty. Stream-aware.
void NagrSetPred(TRaspisaniy& ras, const TZanRec& key);
// Additional lessons with the key's Gr, Pred, Num, Pg: Prep := key's Prep.
void NagrSetDopZan(TRaspisaniy& ras, const TZanRec& key);
// Additional lessons with the key's Gr, Pred, Pg: Prep := key's Prep.
void NagrSetDopPred(TRaspisaniy& ras, const TZanRec& key);

// The clearing operations do nothing when the key's Gr or Pred is empty.
// Main lessons with the key's Gr, Pred (any number and subgroup). Stream-aware.
void NagrClearPred(TRaspisaniy& ras, const TZanRec& key);
// Additional lessons with the key's Gr, Pred. Stream-aware.
void NagrClearDopPred(TRaspisaniy& ras, const TZanRec& key);
// Main lessons with the key's Gr, Pred, Num (any subgroup). Stream-aware.
void NagrClearZan(TRaspisaniy& ras, const TZanRec& key);
// Additional lessons with the key's Gr, Pred, Num (any subgroup).
void NagrClearDopZan(TRaspisaniy& ras, const TZanRec& key);
// Every main lesson. Stream-aware.
void NagrClearAll(TRaspisaniy& ras);
// Every additional lesson.
void NagrClearAllDop(TRaspisaniy& ras);

// The removals act on both lists and on the lessons themselves, and do
// nothing when the teacher code is empty.
// Every lesson of the teacher.
void NagrDelPrep(TRaspisaniy& ras, std::string_view prep);
// The teacher's lessons of subject pred, group gr, subgroup pg.
void NagrDelPrepPred(TRaspisaniy& ras, std::string_view prep, std::string_view pred, int pg,
                     std::string_view gr);
// The same, of lesson type tz (short name) only.
void NagrDelPrepTZ(TRaspisaniy& ras, std::string_view prep, std::string_view pred,
                   std::string_view tz, int pg, std::string_view gr);
