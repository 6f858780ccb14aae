// The lesson buffer: taking a lesson aside, exchanging it with another lesson
// of its group, and describing it.

#include "engine/Buffer.h"

#include "model/RasEdit.h"

#include "model/Cp1251.h"
#include "model/TimeUtil.h"

namespace {

bool BufEmpty(const TRaspisaniy& ras) {
    return ras.BufZan.Gr.Empty();
}

// Stores the lesson with x's key at time t, changing nothing else of it; a
// record that names no stored lesson is left alone.
void MoveStored(TRaspisaniy& ras, const TZanRec& x, const TTimePos& t) {
    const int k = ras.FindZan(x);
    if (k < 0)
        return;
    TZanRec z = ras.Zan[k];
    z.Time = t;
    ras.SetZan(z);
}

} // namespace

void SwapBuf(TRaspisaniy& ras, const TZanRec& x) {
    TRasEdit edit(ras, "", RcLessons);
    if (BufEmpty(ras)) {
        if (ras.FindZan(x) >= 0)
            ras.PutBuf(x);
        return;
    }
    if (!(x.Gr == ras.BufZan.Gr))
        return;
    const TZanRec buf = ras.BufZan;
    MoveStored(ras, buf, x.Time);
    ras.ClearBuf();
    MoveStored(ras, x, buf.Time);
    const int k = ras.FindZan(x);
    if (k >= 0)
        ras.PutBuf(ras.Zan[k]);
}

std::vector<std::string> BufText(const TRaspisaniy& ras) {
    if (BufEmpty(ras))
        return {"Буфер обмена пуст"};
    const TZanRec& z = ras.BufZan;
    std::vector<std::string> lines;
    lines.push_back("ГРУППА: " + U8(z.Gr));
    lines.push_back("ПРЕДМЕТ: " + U8(ras.PredName(z.Gr, z.Pred)));
    lines.push_back("ПРЕПОДАВАТЕЛЬ: " + U8(ras.PrepFIO(z.Prep)));
    lines.push_back("ПОДГРУППА: " + std::to_string(z.Pg));
    if (!z.Potok.Empty())
        lines.push_back("ПОТОК: " + U8(z.Potok));
    lines.push_back("ЗАНЯТИЕ №: " + std::to_string(z.Num));
    lines.push_back("ПРОДОЛЖИТЕЛЬНОСТЬ, ЧАС: " + std::to_string(z.Hours));
    lines.push_back("ТИП ЗАНЯТИЯ: " + U8(ras.TypeZanName(z.TZ)));
    if (!z.Aud.Empty())
        lines.push_back("АУДИТОРИЯ: " + U8(z.Aud) + " (" + U8(ras.GetAud(z.Aud).Name) + ")");
    if (z.Time.Ned == -1) {
        lines.push_back("Время НЕОПРЕДЕЛЕНО");
    } else {
        lines.push_back("Неделя: " + std::to_string(z.Time.Ned));
        lines.push_back("День: " + U8(DayName(z.Time.Day, 1)));
        lines.push_back("Час: " + std::to_string(z.Time.Hour));
    }
    return lines;
}
