// A new group inherits another group's curriculum: lessons with their
// placement, additional lessons, subjects and possible rooms.

#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

int CountOfGroup(const TZanList& list, std::string_view gr) {
    int n = 0;
    for (int k = 1; k <= list.Count(); ++k)
        n += list[k].Gr.View() == gr;
    return n;
}

// (Pred, Num, Pg) of a lesson as one string: the rest of the key within one group.
std::string KeyInGroup(const TZanRec& z) {
    std::string k;
    k += static_cast<char>(z.Pred.Length());
    k += z.Pred.View();
    k.append(reinterpret_cast<const char*>(&z.Num), sizeof z.Num);
    k.append(reinterpret_cast<const char*>(&z.Pg), sizeof z.Pg);
    return k;
}

} // namespace

void TRaspisaniy::CopyGrUp(std::string_view newName, std::string_view fromName) {
    TRasEdit edit(*this, StepName::CopyCurriculum(U8(fromName)), RcCurricula);
    const TStr<7> to(newName);
    const TStr<7> from(fromName);
    const TGrUpSum t = GrUpSum(fromName);

    // The totals count the lessons of the group's subjects; every lesson of the
    // group is copied, so the lists must also hold those that name no subject.
    const int mainCopies = CountOfGroup(Zan, from);
    const int dopCopies = CountOfGroup(DopZan, from);
    if (PredCount + t.KolPred > MaxPred)
        throw ERasError("Не хватает памяти для размещения массива предметов (" +
                        std::to_string(t.KolPred) + ")");
    if (ZanCount() + t.KolZan > MaxZan || ZanCount() + mainCopies > MaxZan)
        throw ERasError("Не хватает памяти для размещения массива занятий  (" +
                        std::to_string(std::max(t.KolZan, mainCopies)) + ")");
    if (DopZanCount() + t.KolDop > MaxDopZan || DopZanCount() + dopCopies > MaxDopZan)
        throw ERasError("Не хватает памяти для размещения массива дополнительных занятий  (" +
                        std::to_string(std::max(t.KolDop, dopCopies)) + ")");

    // Main lessons are stored as SetZan stores them: a copy whose key the new
    // group already has overwrites the first lesson with that key, any other is
    // appended. The new group's keys are indexed once instead of a search of
    // the whole list per copied lesson.
    std::unordered_map<std::string, int> firstOfKey;
    for (int k = 1; k <= ZanCount(); ++k)
        if (Zan[k].Gr == to)
            firstOfKey.emplace(KeyInGroup(Zan[k]), k);
    const int mainEnd = ZanCount();
    for (int k = 1; k <= mainEnd; ++k) {
        if (!(Zan[k].Gr == from))
            continue;
        TZanRec c = Zan[k];
        c.Gr = to;
        auto [it, added] = firstOfKey.emplace(KeyInGroup(c), ZanCount() + 1);
        if (added)
            Zan.Append(c);
        else
            Zan.Set(it->second, c);
    }

    const int dopEnd = DopZanCount();
    for (int k = 1; k <= dopEnd; ++k) {
        if (DopZan[k].Gr == from) {
            TZanRec c = DopZan[k];
            c.Gr = to;
            DopZan.Append(c);
        }
    }

    const int predEnd = PredCount;
    for (int i = 1; i <= predEnd; ++i) {
        if (Pred[i].Gr == from) {
            Pred[++PredCount] = Pred[i];
            Pred[PredCount].Gr = to;
        }
    }

    // Room lists beyond the list's capacity are dropped without a message.
    const int posEnd = PosAudCount;
    for (int i = 1; i <= posEnd && PosAudCount < MaxPosAud; ++i) {
        const TPosAudRec& e = PosAud[static_cast<size_t>(i)];
        if (e.Owner.View() == from.View()) {
            TPosAudRec c = e;
            c.Owner = to.View();
            PosAud[static_cast<size_t>(++PosAudCount)] = c;
        }
    }
    RebuildGrid();
}
