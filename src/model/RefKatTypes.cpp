// Teacher categories and lesson types are replaced as whole lists by their
// editors; lessons and teachers keep the texts they name.

#include "model/Cp1251.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"

void TRaspisaniy::SetKatList(const std::vector<std::string>& names) {
    TRasEdit edit(*this, StepName::Categories, RcLists);
    KatCount = 0;
    for (const std::string& n : names) {
        if (KatCount >= MaxKat)
            break;
        if (!n.empty())
            Kat[++KatCount].Name = n;
    }
    if (KatCount == 0) {
        KatCount = 3;
        Kat[1].Name = Cp("Бк");
        Kat[2].Name = Cp("1");
        Kat[3].Name = Cp("2");
    }
    SortKat();
}

void TRaspisaniy::SetTypeZanList(std::string_view defAlias, const std::vector<TTypeZanRec>& types) {
    TRasEdit edit(*this, StepName::TypicalLessons, RcLists);
    TZCount = 0;
    DefTZ = TTypeZanRec{};
    bool matched = false;
    const auto def = CutKey<3>(defAlias);
    for (const TTypeZanRec& t : types) {
        if (TZCount >= MaxTZ)
            break;
        if (t.Alias.Empty())
            continue;
        TypeZan[++TZCount] = t;
        if (t.Alias.View() == def) {
            DefTZ = t; // the last one with the short name wins
            matched = true;
        }
    }
    if (TZCount == 0) {
        TZCount = 1;
        TypeZan[1].Alias = Cp("Зан");
        TypeZan[1].Name = Cp("Обычное занятие");
        DefTZ = TypeZan[1];
    } else if (!matched) {
        DefTZ = TypeZan[1];
    }
    // A lesson type no longer in the list needs no mark of its own.
    std::erase_if(Constraints.NoRoomTZ,
                  [&](const std::string& alias) { return FindTypeZan(alias) < 1; });
}
