/*
 * Assigns, replaces and clears teachers by running one loop, ChangeTeachers, over the main or the
 * additional lesson list. Each public function only picks the list, a matcher that selects lessons
 * and a TChange that says what to write. The matchers differ in how much of the key they compare,
 * and SetTo and Clear build the change. The removals by teacher go through DelPrepWhere, which
 * runs the loop on both lists and bypasses the streams.
 */
#include "load/NagrAssign.h"

#include "model/RasEdit.h"

#include "load/PotokRefresh.h"
#include "model/Raspisaniy.h"

#include <functional>

namespace {

using TMatch = std::function<bool(const TZanRec&)>;

// What happens to every matched lesson of one list.
struct TChange {
    TStr<14> Prep;        // the new teacher (empty clears it)
    TStr<10> Aud;         // a room to set as well, or empty
    bool Streams = false; // stream-aware
};

// Applies the change to the matched lessons; a stream-aware change of a stream
// lesson goes to its stream record, and the streams are refreshed once at the
// end, which gives every lesson of a changed stream its new teacher.
void ChangeTeachers(TRaspisaniy& ras, TZanList& list, const TMatch& match, const TChange& c) {
    // Inside the step of the dialog or command that assigns.
    TRasEdit edit(ras, "", RcLessons);
    // Set even when the stream code finds no record. In that case the lesson keeps its own teacher
    // here and the refresh still runs.
    bool streamTouched = false;
    for (int k = 1; k <= list.Count(); ++k) {
        const TZanRec& cur = list[k];
        if (!match(cur))
            continue;
        // Work on a copy, so that the old record stays available for the comparison that decides
        // whether to store anything.
        TZanRec z = cur;
        if (c.Streams && !z.Potok.Empty()) {
            const int i = ras.FindPotok(z.Potok);
            if (i >= 0) {
                // Stream records are written directly, not through a list's Set, so the change of
                // the lists is announced here, before the write.
                ras.NoteDataChange(RcLists);
                // One matched lesson is enough to change the teacher of the whole stream,
                // including lessons of other groups that the matcher did not select.
                ras.Potok[i].Prep = c.Prep;
            }
            streamTouched = true;
        } else {
            z.Prep = c.Prep;
        }
        // A room goes into the matched lesson itself even when its teacher goes to the stream
        // record.
        if (!c.Aud.Empty())
            z.Aud = c.Aud;
        // Unchanged records are not stored again. A stream lesson with no room to set therefore
        // never reaches Set here; only its stream record changes.
        if (!(z.Prep == cur.Prep && z.Aud == cur.Aud))
            list.Set(k, z);
    }
    if (streamTouched)
        PotokPrepRefresh(ras);
}

// Guards the clearing operations: an empty Gr or Pred would otherwise match the lessons in which
// that field is empty too.
bool KeyEmpty(const TZanRec& key) {
    return key.Gr.Empty() || key.Pred.Empty();
}

// The matchers capture the key by value, so they do not depend on the caller's record while the
// list is being rewritten.
TMatch SameSubject(const TZanRec& key) {
    return [key](const TZanRec& z) { return z.Gr == key.Gr && z.Pred == key.Pred; };
}
// Ignores the subgroup: a key with Num 3 matches lesson 3 of subgroups 1 and 2 alike.
TMatch SameNum(const TZanRec& key) {
    return [key](const TZanRec& z) {
        return z.Num == key.Num && z.Gr == key.Gr && z.Pred == key.Pred;
    };
}
TMatch SameSubjectPg(const TZanRec& key) {
    return
        [key](const TZanRec& z) { return z.Pg == key.Pg && z.Gr == key.Gr && z.Pred == key.Pred; };
}
TMatch SameKey(const TZanRec& key) {
    return [key](const TZanRec& z) { return SameZanKey(z, key); };
}
bool Any(const TZanRec&) {
    return true;
}

// An empty teacher in the key is passed on as it is, so a set operation with such a key clears the
// teacher.
TChange SetTo(const TZanRec& key, bool streams, bool withAud = false) {
    TChange c;
    c.Prep = key.Prep;
    if (withAud)
        c.Aud = key.Aud;
    c.Streams = streams;
    return c;
}
TChange Clear(bool streams) {
    TChange c;
    c.Streams = streams;
    return c;
}

// The teacher is compared with the code stored in the lesson, and the stream records are left as
// they are.
void DelPrepWhere(TRaspisaniy& ras, std::string_view prep, const TMatch& more) {
    TRasEdit edit(ras, "", RcLessons);
    const TStr<14> p(prep);
    if (p.Empty())
        return;
    // Captures p and more by reference, which works because both outlive the two calls below.
    const TMatch match = [&](const TZanRec& z) { return z.Prep == p && more(z); };
    ChangeTeachers(ras, ras.Zan, match, Clear(false));
    ChangeTeachers(ras, ras.DopZan, match, Clear(false));
}

} // namespace

void NagrSetZan(TRaspisaniy& ras, const TZanRec& key) {
    ChangeTeachers(ras, ras.Zan, SameKey(key), SetTo(key, true));
}
void NagrSetPred(TRaspisaniy& ras, const TZanRec& key) {
    // The one operation that also passes the key's room on.
    ChangeTeachers(ras, ras.Zan, SameSubjectPg(key), SetTo(key, true, true));
}
void NagrSetDopZan(TRaspisaniy& ras, const TZanRec& key) {
    ChangeTeachers(ras, ras.DopZan, SameKey(key), SetTo(key, false));
}
void NagrSetDopPred(TRaspisaniy& ras, const TZanRec& key) {
    ChangeTeachers(ras, ras.DopZan, SameSubjectPg(key), SetTo(key, false));
}

void NagrClearPred(TRaspisaniy& ras, const TZanRec& key) {
    if (!KeyEmpty(key))
        ChangeTeachers(ras, ras.Zan, SameSubject(key), Clear(true));
}
void NagrClearDopPred(TRaspisaniy& ras, const TZanRec& key) {
    if (!KeyEmpty(key))
        ChangeTeachers(ras, ras.DopZan, SameSubject(key), Clear(true));
}
void NagrClearZan(TRaspisaniy& ras, const TZanRec& key) {
    if (!KeyEmpty(key))
        ChangeTeachers(ras, ras.Zan, SameNum(key), Clear(true));
}
void NagrClearDopZan(TRaspisaniy& ras, const TZanRec& key) {
    if (!KeyEmpty(key))
        ChangeTeachers(ras, ras.DopZan, SameNum(key), Clear(false));
}
void NagrClearAll(TRaspisaniy& ras) {
    ChangeTeachers(ras, ras.Zan, Any, Clear(true));
}
void NagrClearAllDop(TRaspisaniy& ras) {
    ChangeTeachers(ras, ras.DopZan, Any, Clear(false));
}

void NagrDelPrep(TRaspisaniy& ras, std::string_view prep) {
    DelPrepWhere(ras, prep, Any);
}

void NagrDelPrepPred(TRaspisaniy& ras, std::string_view prep, std::string_view pred, int pg,
                     std::string_view gr) {
    const TStr<14> s(pred);
    const TStr<7> g(gr);
    // Comparing the fixed-length copies s and g keeps the arguments in the same form as the record
    // fields.
    DelPrepWhere(ras, prep,
                 [&](const TZanRec& z) { return z.Pg == pg && z.Pred == s && z.Gr == g; });
}

void NagrDelPrepTZ(TRaspisaniy& ras, std::string_view prep, std::string_view pred,
                   std::string_view tz, int pg, std::string_view gr) {
    const TStr<14> s(pred);
    const TStr<7> g(gr);
    const TStr<3> t(tz);
    DelPrepWhere(ras, prep, [&](const TZanRec& z) {
        return z.Pg == pg && z.TZ == t && z.Pred == s && z.Gr == g;
    });
}
