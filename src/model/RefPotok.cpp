// Streams: several groups taught together. A deleted stream leaves its main
// lessons as lessons of their groups alone and takes its room lists with it;
// additional lessons keep the stream's name.

#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/PosAudInternal.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <algorithm>
#include <string>
#include <vector>

// Keeps the list of streams, a dense array counted from 1, in step with the lessons and room lists
// that refer to a stream by name. Changes run inside a TRasEdit opened before the list is touched.
// An edited stream passes its teacher on to its lessons through GiveStreamTeacher, while both
// deletions ask the host first and then share ReleaseStreams. An empty or unknown name ends a call
// quietly, but a full list, a clashing name or a refused confirmation throws.
void TRaspisaniy::AddPotok(const TPotokRec& stream) {
    TRasEdit edit(*this, StepName::AddStream(U8(stream.Name)), RcLists);
    if (stream.Name.Empty())
        return;
    if (PotokCount >= MaxPotok)
        throw ERasError("Количество потоков НЕ может превышать " + std::to_string(MaxPotok));
    // Group names hold at most 7 characters, so the stream name is cut to that width before the
    // search; a longer stream name that begins with a full 7-character group name is refused too.
    const auto asGroup = CutKey<7>(stream.Name.View());
    if (FindGr(asGroup) >= 0)
        throw ERasError("У Вас фантазии не хватает? Не надо называть поток именем группы " +
                        U8(asGroup));
    if (FindPotok(stream.Name) >= 0)
        throw ERasError("Проблемы с памятью? Поток таким именем уже существует" + U8(stream.Name));
    Potok[++PotokCount] = stream;
    RebuildGrid();
}

// The record is found by its name, so this call cannot rename a stream.
void TRaspisaniy::EditPotokRec(const TPotokRec& stream) {
    TRasEdit edit(*this, StepName::ChangeStream(U8(stream.Name)), RcLists);
    const int i = FindPotok(stream.Name);
    if (i < 0)
        return;
    Potok[i] = stream;
    GiveStreamTeacher(stream.Name);
}

// Copies the stream's teacher into its main and additional lessons. If the stream is unknown or
// has no teacher, those lessons lose theirs.
void TRaspisaniy::GiveStreamTeacher(const TStr<10>& name) {
    if (name.Empty())
        return;
    TRasEdit edit(*this, "", RcLessons);
    const int i = FindPotok(name);
    const TStr<14> prep = i < 0 ? TStr<14>() : Potok[i].Prep;
    for (TZanList* list : {&Zan, &DopZan})
        for (int k = 1; k <= list->Count(); ++k) {
            const TZanRec& cur = (*list)[k];
            if (!(cur.Potok == name) || cur.Prep == prep)
                continue;
            TZanRec z = cur;
            z.Prep = prep;
            list->Set(k, z);
        }
}

namespace {

// Main lessons of the given streams become lessons of their groups alone, and
// the room lists owned by those streams are deleted; one pass over each list.
void ReleaseStreams(TRaspisaniy& r, const std::vector<TStr<10>>& names) {
    auto named = [&](std::string_view s) {
        return std::any_of(names.begin(), names.end(), [&](const TStr<10>& n) { return n == s; });
    };
    for (int k = 1; k <= r.ZanCount(); ++k) {
        if (!r.Zan[k].Potok.Empty() && named(r.Zan[k].Potok)) {
            TZanRec z = r.Zan[k];
            z.Potok.Clear();
            r.Zan.Set(k, z);
        }
    }
    // Owner may name a group as well as a stream; matching by name alone relies on AddPotok
    // refusing a stream named like a group.
    CompactPosAud(r, [&](const TPosAudRec& e) { return named(e.Owner); });
}

} // namespace

void TRaspisaniy::DelPotok(std::string_view name) {
    TRasEdit edit(*this, StepName::DeleteStream(U8(name)), RcLists | RcCurricula);
    const int i = FindPotok(name);
    if (i < 0)
        return;
    if (!GetHost().ConfirmOkCancel(
            "Вы безответственно хотите удалить из расписания такую общность людей, как поток " +
            U8(name) +
            "?, вместе с ним будут удалены и надежды на совместное образование в ряде групп!"))
        throw ERasError("Удаление потока из расписания отменено");
    // The name is copied first because the shift below overwrites slot i. Deleting stream 1 of 3
    // moves 2 and 3 down to 1 and 2.
    const TStr<10> stream = Potok[i].Name;
    for (int j = i; j < PotokCount; ++j)
        Potok[j] = Potok[j + 1];
    ReleaseStreams(*this, {stream});
    --PotokCount;
    RebuildGrid();
}

void TRaspisaniy::ClearPotok() {
    TRasEdit edit(*this, StepName::DeleteAllStreams, RcLists | RcCurricula);
    if (PotokCount <= 0)
        return;
    if (!GetHost().ConfirmOkCancel(
            "Варварское уничтожение всех потоков сразу-это почти геноцид! Вы что расист?"))
        throw ERasError("Очистка списка потоков отменена");
    // The names must be collected while PotokCount still tells how many there are.
    std::vector<TStr<10>> names;
    for (int i = 1; i <= PotokCount; ++i)
        names.push_back(Potok[i].Name);
    ReleaseStreams(*this, names);
    PotokCount = 0;
    RebuildGrid();
}
