#include "load/PotokRefresh.h"

#include "model/RasEdit.h"

#include "load/TextKeys.h"
#include "model/Raspisaniy.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// Writes the teacher into lesson k when it differs; unchanged lessons are not
// stored again, so the store's derived data is left alone.
void SetPrep(TZanList& list, int k, const TStr<14>& prep) {
    if (list[k].Prep == prep)
        return;
    TZanRec z = list[k];
    z.Prep = prep;
    list.Set(k, z);
}

TStr<14> StreamTeacher(const TRaspisaniy& ras, const TStr<10>& potok) {
    const int i = ras.FindPotok(potok);
    return i < 0 ? TStr<14>() : ras.Potok[i].Prep;
}

void RefreshPlain(const TRaspisaniy& ras, TZanList& list) {
    const int n = list.Count();
    for (int k = 1; k <= n; ++k)
        list.SetMark(k, -1);
    for (int j = 1; j <= n; ++j) {
        if (list[j].Potok.Empty() || list[j].Mark >= 0)
            continue;
        const TStr<10> potok = list[j].Potok;
        const int num = list[j].Num;
        list.SetMark(j, 0);
        const TStr<14> prep = StreamTeacher(ras, potok);
        SetPrep(list, j, prep);
        for (int k = 1; k <= n; ++k)
            if (list[k].Potok == potok && list[k].Mark < 0 && list[k].Num == num) {
                list.SetMark(k, 1);
                SetPrep(list, k, prep);
            }
    }
}

// One pass: the first lesson of each (stream, number) pair is the counted one;
// the stream teachers are looked up once per stream name.
void RefreshFast(const TRaspisaniy& ras, TZanList& list) {
    std::unordered_map<TTextKey<10>, TStr<14>, TPackedHash> teachers;
    std::unordered_set<TPotokNumKey, TPackedHash> counted;
    const int n = list.Count();
    for (int k = 1; k <= n; ++k) {
        const TStr<10>& potok = list[k].Potok;
        if (potok.Empty()) {
            list.SetMark(k, -1);
            continue;
        }
        auto t = teachers.find(TextKey(potok));
        if (t == teachers.end())
            t = teachers.emplace(TextKey(potok), StreamTeacher(ras, potok)).first;
        const bool first = counted.insert(PotokNumKey(potok, list[k].Num)).second;
        list.SetMark(k, first ? 0 : 1);
        SetPrep(list, k, t->second);
    }
}

} // namespace

void PotokPrepRefreshList(const TRaspisaniy& ras, TZanList& list, bool plain) {
    if (plain)
        RefreshPlain(ras, list);
    else
        RefreshFast(ras, list);
}

void PotokPrepRefresh(TRaspisaniy& ras, bool plain) {
    // Part of the step of the change that made it needed.
    TRasEdit edit(ras, "", RcLessons);
    PotokPrepRefreshList(ras, ras.Zan, plain);
    PotokPrepRefreshList(ras, ras.DopZan, plain);
}
