// Groups: adding, deleting with their lessons, and replacing a group's lessons
// (also as the import of a group with its curriculum).

#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/LessonCascade.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <string>

void TRaspisaniy::AddGr(const TGrRec& group) {
    TRasEdit edit(*this, StepName::AddGroup(U8(group.Name)), RcLists);
    if (GrCount >= MaxGr)
        throw ERasError("Количество групп НЕ может превышать " + std::to_string(MaxGr));
    if (FindGr(group.Name) >= 0)
        throw ERasError("Группа " + U8(group.Name) + " уже есть в списке");
    if (group.Name.Empty())
        throw ERasError("Не бывает группы БЕЗ ИМЕНИ!");
    Gr[++GrCount] = group;
    SortGr();
    RebuildGrid();
}

void TRaspisaniy::AddGrQuiet(const TGrRec& group) {
    // An existing group is looked for first: adding nothing can never exceed
    // the capacity, so re-importing a group of a full list must not fail.
    if (FindGr(group.Name) >= 0)
        return;
    AddGr(group);
}

void TRaspisaniy::DelGr(std::string_view name) {
    TRasEdit edit(*this, StepName::DeleteGroup(U8(name)), RcLists | RcCurricula);
    const std::string shown = U8(name);
    if (!GetHost().ConfirmOkCancel("Вы действительно хотите удалить из расписания группу " + shown +
                                   "?, вместе с ней будет удален и ее учебный план!"))
        throw ERasError("Удаление группы из расписания отменено");
    const int i = FindGr(name);
    if (i < 0)
        throw ERasError("Такой группы в расписании НЕТ!-" + shown);
    const TStr<7> gr = Gr[i].Name;
    for (int j = i; j < GrCount; ++j)
        Gr[j] = Gr[j + 1];
    DelGrZan(gr);
    ForgetGroup(Constraints, gr.View());
    --GrCount;
    RebuildGrid();
}

void TRaspisaniy::DelGrZan(std::string_view name) {
    TRasEdit edit(*this, StepName::ClearGroupLessons(U8(name)), RcLessons);
    const auto gr = CutKey<7>(name);
    auto ofGroup = [gr](const TZanRec& z) { return z.Gr.View() == gr; };
    DelZanWhere(*this, ofGroup);
    DelDopZanWhere(*this, ofGroup);
    RebuildGrid();
}

void TRaspisaniy::SetGrZan(std::string_view name, const std::vector<TZanRec>& lessons) {
    TRasEdit edit(*this, StepName::ReplaceGroupLessons(U8(name)), RcLessons);
    if (FindGr(name) < 0)
        throw ERasError("Группы " + U8(name) + " НЕТ в расписании");
    DelGrZan(name);
    for (const TZanRec& z : lessons)
        AddZan(z); // at the capacity this raises; the lessons added so far stay
    RebuildGrid();
}

void TRaspisaniy::ImportGr(const TGrRec& group, const std::vector<TZanRec>& lessons) {
    TRasEdit edit(*this, StepName::ImportGroup(U8(group.Name)), RcLists);
    AddGrQuiet(group);
    SetGrZan(group.Name, lessons);
}
