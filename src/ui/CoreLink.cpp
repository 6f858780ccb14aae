#include "ui/CoreLink.h"

#include "model/Cp1251.h"
#include "model/ERasError.h"

// The engine and the load computations are being built alongside the windows;
// until each one is linked in, its command refuses with a plain message rather
// than pretending to have done something.

namespace {

[[noreturn]] void NotLinked(const char* what) {
    throw ERasError(std::string("Эта операция ещё не подключена: ") + what);
}

} // namespace

namespace CoreLink {

TGrStatView GroupStat(const TRaspisaniy&, std::string_view) { NotLinked("статистика группы"); }

TUpSumView GroupUpSum(const TRaspisaniy&, std::string_view) { NotLinked("итоги учебного плана"); }

std::vector<TUpTreeRow> CurriculumTree(TRaspisaniy&, std::string_view) {
    NotLinked("учебный план группы");
}

std::vector<std::string> BufferText(const TRaspisaniy& ras) {
    if (ras.BufZan.Gr.Empty())
        return {"Буфер обмена пуст"};
    NotLinked("описание буфера");
}

void OptimizeGroup(TRaspisaniy&, std::string_view) { NotLinked("оптимизация группы"); }

void OptimizeAll(TRaspisaniy&) { NotLinked("оптимизация всех групп"); }

void OptimizeGlobal(TRaspisaniy&) { NotLinked("глобальная оптимизация"); }

void AssignRoomsGroup(TRaspisaniy&, std::string_view) { NotLinked("аудитории группы"); }

void MarkHistory(TRaspisaniy&, std::string_view, const TTimePos&, const TTimePos&, int) {
    NotLinked("отметки о проведении");
}

} // namespace CoreLink
