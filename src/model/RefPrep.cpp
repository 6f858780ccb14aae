// Teachers: adding or updating by code, and deleting a teacher, which takes
// the teacher away from every lesson.

#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <string>

// Maintains the teacher list, a dense array counted from 1, and the references to it. SetPrepRec
// finds a teacher by code, appends a blank record if there is none, then fills it and sorts the
// list. DelPrep clears the code from both lesson lists before closing the gap and dropping the
// teacher's constraints.
void TRaspisaniy::SetPrepRec(const TPrepRec& teacher) {
    TRasEdit edit(*this, StepName::ChangeTeacher(U8(teacher.Kod)), RcLists);
    if (teacher.Kod.Empty())
        return;
    int i = FindPrep(teacher.Kod);
    if (i < 0) {
        if (PrepCount + 1 > MaxPrep)
            throw ERasError("Количество преподавателей НЕ может превышать " +
                            std::to_string(MaxPrep));
        i = ++PrepCount;
        Prep[i] = TPrepRec{};
        Prep[i].Kod = teacher.Kod;
    }
    TPrepRec& p = Prep[i];
    p.Fam = teacher.Fam;
    p.Imya = teacher.Imya;
    p.Otch = teacher.Otch;
    p.Preds = teacher.Preds;
    p.Alias = teacher.Alias.Empty() ? TStr<5>(teacher.Kod.View()) : teacher.Alias;
    // The category must be one from the Kat list; an unknown one becomes the first of the list, or
    // empty when the list is empty.
    if (FindKat(teacher.Kat) >= 0)
        p.Kat = teacher.Kat;
    else if (KatCount >= 1)
        p.Kat = Kat[1].Name;
    else
        p.Kat.Clear();
    // Sorting may move records, so neither p nor i can be relied on after this call.
    SortPrep();
    RebuildGrid();
}

namespace {

// Empties Prep of every lesson of the list that names the teacher, in one pass.
void ClearPrepIn(TZanList& list, const TStr<14>& kod) {
    for (int k = 1; k <= list.Count(); ++k) {
        if (list[k].Prep == kod) {
            TZanRec z = list[k];
            z.Prep.Clear();
            list.Set(k, z);
        }
    }
}

} // namespace

void TRaspisaniy::DelPrep(std::string_view kod) {
    TRasEdit edit(*this, StepName::DeleteTeacher(U8(kod)), RcLists);
    const int i = FindPrep(kod);
    if (i >= 0) {
        // A copy, since the shift below puts the next teacher into slot i while the code is still
        // needed for ForgetTeacher.
        const TStr<14> code = Prep[i].Kod;
        ClearPrepIn(Zan, code);
        ClearPrepIn(DopZan, code);
        for (int j = i; j < PrepCount; ++j)
            Prep[j] = Prep[j + 1];
        --PrepCount;
        ForgetTeacher(Constraints, code.View());
    }
    RebuildGrid();
}
