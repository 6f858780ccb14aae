// The curriculum editor tables: one row per lesson number of the subject being
// edited, gathering its subgroup lessons. They are loaded from the lessons,
// edited row by row, and written back as the subject's lessons.

#include "model/PosAudInternal.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <algorithm>

namespace {

bool InTable(int row) {
    return row >= 1 && row <= MaxUpRows;
}
bool IsSubgroup(int pg) {
    return pg >= 1 && pg <= MaxSubgroups;
}
int RowsOf(int count) {
    return std::clamp(count, 0, MaxUpRows);
}

// Fills table rows from the subject's lessons of one list. A lesson whose
// number is outside 1..MaxUpRows or whose subgroup is outside 1..5 has no row or
// column in the tables: it is skipped rather than written outside them.
// Returns which rows got a lesson.
std::vector<bool> LoadRows(const TZanList& list, const TPredRec& subject, TUpRows& rows,
                           bool withFix) {
    rows.Clear();
    std::vector<bool> used(static_cast<size_t>(MaxUpRows) + 1, false);
    for (int k = 1; k <= list.Count(); ++k) {
        const TZanRec& z = list[k];
        if (!(z.Gr == subject.Gr) || !(z.Pred == subject.Kod))
            continue;
        if (!InTable(z.Num) || !IsSubgroup(z.Pg))
            continue;
        TUpRow& r = rows[static_cast<size_t>(z.Num)];
        r.Hours = z.Hours;
        r.TZ = z.TZ;
        r.Potok = z.Potok;
        r.Prep[z.Pg] = z.Prep;
        r.Aud[z.Pg] = z.Aud;
        r.Time[z.Pg] = z.Time;
        if (withFix)
            r.Fix[z.Pg] = z.Fix;
        r.MaxPg = std::max(r.MaxPg, z.Pg);
        used[static_cast<size_t>(z.Num)] = true;
    }
    return used;
}

TUpRow EmptyRow(const TRaspisaniy& r) {
    TUpRow row;
    row.Hours = r.DefHours;
    row.TZ = r.DefTZ.Alias;
    return row;
}

int AddRow(TUpRows& rows, int& count, int a, const TUpRow& empty) {
    if (count >= MaxUpRows)
        return a;
    count = std::max(count, 0); // a count set below zero is an empty table
    ++count;
    rows[static_cast<size_t>(count)] = a > 0 && a < count ? rows[static_cast<size_t>(a)] : empty;
    return count;
}

int DelRow(TUpRows& rows, int& count, int i) {
    if (i >= 1 && i <= RowsOf(count)) {
        for (int j = i; j < RowsOf(count); ++j)
            rows[static_cast<size_t>(j)] = rows[static_cast<size_t>(j) + 1];
        --count;
    }
    return count;
}

void SetRow(TUpRows& rows, int count, int i, const TUpRow& row, int mode) {
    if (mode != 1 && mode != -1)
        return;
    if (mode == -1) {
        for (int j = 1; j <= RowsOf(count); ++j) {
            TUpRow& r = rows[static_cast<size_t>(j)];
            r.TZ = row.TZ;
            r.Potok = row.Potok;
            r.PosAudCount = row.PosAudCount;
            std::copy(std::begin(row.PosAud), std::end(row.PosAud), std::begin(r.PosAud));
            r.MaxPg = row.MaxPg;
            std::copy(std::begin(row.Prep), std::end(row.Prep), std::begin(r.Prep));
        }
    }
    if (InTable(i))
        rows[static_cast<size_t>(i)] = row;
}

// Subgroup lessons a row stands for: its subgroups for a group row, one for a
// stream row or a row without a valid subgroup count.
int LessonsOfRow(const TUpRow& r) {
    return r.Potok.Empty() && IsSubgroup(r.MaxPg) ? r.MaxPg : 1;
}

TZanRec RowLesson(const TPredRec& subject, int i, const TUpRow& r, int j) {
    TZanRec z;
    z.Gr = subject.Gr;
    z.Pred = subject.Kod;
    z.Num = i;
    z.Hours = r.Hours;
    z.TZ = r.TZ;
    z.Potok = r.Potok;
    z.Pg = j;
    z.Prep = r.Prep[j];
    z.Time = r.Time[j];
    return z;
}

// A stream lesson is taught by its stream's teacher in every group, whatever
// the row says.
void TakeStreamTeacher(const TRaspisaniy& ras, TZanRec& z) {
    if (!z.Potok.Empty())
        z.Prep = TStr<14>(ras.PotokPrep(z.Potok.View()));
}

} // namespace

void TRaspisaniy::ZanToUp(const TPredRec& subject, TUpTables& up) const {
    const std::vector<bool> used = LoadRows(Zan, subject, up.UpZan, true);
    // Every row with a lesson gets its number's room list (PosAudList of the
    // key), gathered in one pass over the list. The subject's lessons are the
    // group's own, so the lists' owner is the subject's group.
    for (int i = 1; i <= PosAudCount; ++i) {
        const TPosAudRec& e = PosAud[static_cast<size_t>(i)];
        if (!InTable(e.Num) || !used[static_cast<size_t>(e.Num)] ||
            e.Owner.View() != subject.Gr.View() || !(e.Pred == subject.Kod))
            continue;
        TUpRow& r = up.UpZan[static_cast<size_t>(e.Num)];
        if (r.PosAudCount < MaxUpPosAud && std::find(r.PosAud + 1, r.PosAud + 1 + r.PosAudCount,
                                                     e.Aud) == r.PosAud + 1 + r.PosAudCount)
            r.PosAud[++r.PosAudCount] = e.Aud;
    }
}

void TRaspisaniy::DopToUp(const TPredRec& subject, TUpTables& up) const {
    LoadRows(DopZan, subject, up.UpDop, false);
}

int TRaspisaniy::AddUpZan(TUpTables& up, int a) const {
    if (ZanCount() >= MaxZan)
        return a;
    return AddRow(up.UpZan, up.UpZanCount, a, EmptyRow(*this));
}

int TRaspisaniy::AddUpDop(TUpTables& up, int a) const {
    if (DopZanCount() >= MaxDopZan)
        return a;
    return AddRow(up.UpDop, up.UpDopCount, a, EmptyRow(*this));
}

int TRaspisaniy::DelUpZan(TUpTables& up, int i) {
    return DelRow(up.UpZan, up.UpZanCount, i);
}
int TRaspisaniy::DelUpDop(TUpTables& up, int i) {
    return DelRow(up.UpDop, up.UpDopCount, i);
}

void TRaspisaniy::SetUpZan(TUpTables& up, int i, const TUpRow& row, int mode) {
    SetRow(up.UpZan, up.UpZanCount, i, row, mode);
}
void TRaspisaniy::SetUpDop(TUpTables& up, int i, const TUpRow& row, int mode) {
    SetRow(up.UpDop, up.UpDopCount, i, row, mode);
}

void TRaspisaniy::UpToZan(const TPredRec& subject, const TUpTables& up) {
    TRasEdit edit(*this, StepName::Curriculum, RcCurricula);
    DelPredZan(subject);
    const int rows = RowsOf(up.UpZanCount);
    TPosAudRec key;
    key.Owner = subject.Gr.View();
    key.Pred = subject.Kod;
    // The rooms of every number's list, gathered in one pass. Row i changes
    // only the list of number i, so these stay right for the rows not yet
    // written, and a number without entries needs no deletion before its
    // list is stored.
    std::vector<TAudCodeList> listed(static_cast<size_t>(rows) + 1);
    for (int e = 1; e <= PosAudCount; ++e) {
        const TPosAudRec& p = PosAud[static_cast<size_t>(e)];
        if (p.Num >= 1 && p.Num <= rows && p.Owner == key.Owner && p.Pred == key.Pred)
            listed[static_cast<size_t>(p.Num)].push_back(p.Aud);
    }
    for (int i = 1; i <= rows; ++i) {
        const TUpRow& r = up.UpZan[static_cast<size_t>(i)];
        key.Num = i;
        // The rooms the number's list holds once the row's list is stored.
        TAudCodeList& allowed = listed[static_cast<size_t>(i)];
        if (r.Potok.Empty()) {
            const int n = std::clamp(r.PosAudCount, 0, MaxUpPosAud);
            allowed = StorePosAudList(*this, key, TAudCodeList(r.PosAud + 1, r.PosAud + 1 + n),
                                      !allowed.empty());
        }
        for (int j = 1; j <= LessonsOfRow(r); ++j) {
            TZanRec z = RowLesson(subject, i, r, j);
            TakeStreamTeacher(*this, z);
            z.Fix = r.Fix[j];
            z.History = false;
            if (std::find(allowed.begin(), allowed.end(), r.Aud[j]) != allowed.end())
                z.Aud = r.Aud[j];
            // The subject has no main lessons left, so every key is new here:
            // storing by key (SetZan) appends, without a search of the list.
            AddZan(z); // at the capacity this raises; the lessons stored so far stay
            Zan.Set(ZanCount(), z);
        }
    }
    RebuildGrid();
}

void TRaspisaniy::UpDopToZan(const TPredRec& subject, TUpTables& up) {
    TRasEdit edit(*this, StepName::Curriculum, RcLessons);
    DelPredDopZan(subject);
    for (int i = 1; i <= RowsOf(up.UpDopCount); ++i) {
        TUpRow& r = up.UpDop[static_cast<size_t>(i)];
        if (!r.Potok.Empty() || !IsSubgroup(r.MaxPg))
            r.MaxPg = 1;
        for (int j = 1; j <= r.MaxPg; ++j) {
            TZanRec z = RowLesson(subject, i, r, j);
            TakeStreamTeacher(*this, z);
            AddDopZan(z); // at the capacity this raises; the lessons stored so far stay
            DopZan.Set(DopZanCount(), z);
        }
    }
}
