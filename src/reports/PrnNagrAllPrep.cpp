#include "reports/PrnNagrAllPrep.h"

#include "load/PotokRefresh.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/Raspisaniy.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace {

// A row tall enough for its longest text, estimated without measuring: a
// character of the 8 pt font takes at most about 2 mm, a line 3.4 mm.
int RowHeightFor(const std::string* texts, int count) {
    int lines = 1;
    for (int i = 0; i < count; ++i) {
        const int width = TfPrnNagrAllPrep::Columns[i] - 16;
        int chars = 0;
        for (unsigned char ch : texts[i])
            chars += (ch & 0xC0) != 0x80;
        lines = std::max(lines, (chars * 20 + width - 1) / width);
    }
    return std::max(TfPrnNagrAllPrep::RowHeight, lines * 34 + 20);
}

int ColumnLeft(int i) {
    int x = 0;
    for (int k = 0; k < i; ++k)
        x += TfPrnNagrAllPrep::Columns[k];
    return x;
}

void AddHours(int& sum, long long h) {
    const long long s = sum + h;
    if (s > std::numeric_limits<int>::max() || s < std::numeric_limits<int>::min())
        throw ERasError("Переполнение суммы часов учебной нагрузки");
    sum = static_cast<int>(s);
}

} // namespace

TfPrnNagrAllPrep::TfPrnNagrAllPrep(const TReportContext& ctx) : Ctx(ctx) {
    Report.Orientation = TPageOrientation::Portrait;
    SetCommonBands(Report, Ctx);
    Report.Title.Height = 120;
    Report.Title.Paint = [this](TBandCanvas& c) { PaintTitle(c); };
    Report.ColumnHeader.Height = 130;
    Report.ColumnHeader.Paint = [this](TBandCanvas& c) { PaintColumnHeader(c); };
    Report.Detail.Height = RowHeight;
    Report.Detail.Paint = [this](TBandCanvas& c) { PaintDetail(c); };
    Report.Summary.Height = 80;
    Report.Summary.Paint = [this](TBandCanvas& c) { PaintSummary(c); };
    Report.Prepare = [this] { return Prepare(); };
    Report.DataStep = [this] { return DataStep(); };
}

std::vector<TReportPage> TfPrnNagrAllPrep::Run() {
    return Report.Run();
}

bool TfPrnNagrAllPrep::Prepare() {
    TRaspisaniy& ras = Ctx.Ras;
    PrepNo = 1;
    if (ras.PrepCount <= 0)
        return false;
    PotokPrepRefresh(ras);
    SumAll = 0;
    // Every counted lesson (Mark < 1) adds to its teacher's row; a teacher
    // named by several entries of the list takes the first, as a lookup by
    // code does.
    TypeSums.assign(static_cast<size_t>(ras.PrepCount) + 1,
                    std::vector<int>(static_cast<size_t>(ras.TZCount) + 1, 0));
    Taught.assign(static_cast<size_t>(ras.PrepCount) + 1,
                  std::vector<bool>(static_cast<size_t>(ras.GrCount) + 1, false));
    std::unordered_map<std::string_view, int> prepOf;
    for (int k = ras.PrepCount; k >= 1; --k)
        prepOf[ras.Prep[static_cast<size_t>(k)].Kod.View()] = k;
    auto add = [&](const TZanRec& z, bool main) {
        if (z.Mark >= 1 || z.Prep.Empty())
            return;
        const auto it = prepOf.find(z.Prep.View());
        if (it == prepOf.end())
            return;
        long long h = z.Hours;
        if (main && ras.Typical) {
            TPredRec key;
            key.Gr = z.Gr;
            key.Kod = z.Pred;
            const int p = ras.FindPred(key);
            const int ned = p < 0 ? 0 : ras.Pred[static_cast<size_t>(p)].Ned;
            h = h * ned / ras.NedCount;
        }
        std::vector<int>& sums = TypeSums[static_cast<size_t>(it->second)];
        AddHours(sums[0], h);
        SumAll += h;
        const int t = ras.FindTypeZan(z.TZ.View());
        if (t >= 1)
            AddHours(sums[static_cast<size_t>(t)], h);
        const int g = ras.FindGr(z.Gr.View());
        if (g >= 1)
            Taught[static_cast<size_t>(it->second)][static_cast<size_t>(g)] = true;
    };
    for (int k = 1; k <= ras.ZanCount(); ++k)
        add(ras.Zan[k], true);
    for (int k = 1; k <= ras.DopZanCount(); ++k)
        add(ras.DopZan[k], false);
    return true;
}

bool TfPrnNagrAllPrep::DataStep() {
    const TRaspisaniy& ras = Ctx.Ras;
    const int k = PrepNo;
    if (k > ras.PrepCount)
        return false;
    const TPrepRec& p = ras.Prep[static_cast<size_t>(k)];
    const std::vector<int>& sums = TypeSums[static_cast<size_t>(k)];
    Row[0] = std::to_string(k);
    Row[1] = U8(ras.PrepFIO(p.Kod.View()));
    Row[2] = U8(p.Preds.View());
    Row[3].clear();
    for (int g = 1; g <= ras.GrCount; ++g)
        if (Taught[static_cast<size_t>(k)][static_cast<size_t>(g)])
            Row[3] += U8(ras.Gr[static_cast<size_t>(g)].Name.View()) + ", ";
    Row[4] = std::to_string(sums[0]);
    Row[5] = "Из них: ";
    for (int t = 1; t <= ras.TZCount; ++t)
        if (sums[static_cast<size_t>(t)] != 0)
            Row[5] += U8(ras.TypeZan[static_cast<size_t>(t)].Alias.View()) + "-" +
                      std::to_string(sums[static_cast<size_t>(t)]) + ", ";
    Report.Detail.Height = RowHeightFor(Row, 6);
    PrepNo = k + 1;
    return true;
}

void TfPrnNagrAllPrep::PaintTitle(TBandCanvas& c) const {
    TDrawItem& title =
        c.Text({0, 25, c.Width(), 95}, "Учебная нагрузка преподавателей", Pt14, TTextAlign::Center);
    title.Bold = true;
    title.Underline = true;
}

void TfPrnNagrAllPrep::PaintColumnHeader(TBandCanvas& c) const {
    static const char* const Captions[6] = {
        "№  п/п",    "ФИО Преподавателя", "Предметы", "Группы", "Суммарная учебная нагрузка, час",
        "Примечание"};
    const int h = c.Height();
    c.Fill({0, 0, c.Width(), h}, TDrawColor::Silver);
    for (int i = 0; i < 6; ++i) {
        const int x = ColumnLeft(i);
        c.Frame({x, 0, x + Columns[i], h});
        c.Text({x + 8, 10, x + Columns[i] - 8, h - 5}, Captions[i], Pt8, TTextAlign::Center, true)
            .Bold = true;
    }
}

void TfPrnNagrAllPrep::PaintDetail(TBandCanvas& c) const {
    const int h = c.Height();
    for (int i = 0; i < 6; ++i) {
        const int x = ColumnLeft(i);
        if (i == 4)
            c.Fill({x, 0, x + Columns[i], h}, TDrawColor::Silver);
        c.Frame({x, 0, x + Columns[i], h});
        TDrawItem& t = c.Text({x + 8, 8, x + Columns[i] - 8, h - 4}, Row[i], Pt8,
                              i == 0 || i == 4 ? TTextAlign::Center : TTextAlign::Left, true);
        t.Bold = i == 4;
    }
}

void TfPrnNagrAllPrep::PaintSummary(TBandCanvas& c) const {
    const int h = c.Height();
    c.Fill({0, 0, c.Width(), h}, TDrawColor::Silver);
    c.Frame({0, 0, c.Width(), h});
    c.Text({ColumnLeft(1), 15, ColumnLeft(4) - 20, h}, "Итого", Pt12, TTextAlign::Right).Bold =
        true;
    c.Text({ColumnLeft(4), 15, ColumnLeft(5), h}, std::to_string(SumAll), Pt12, TTextAlign::Center)
        .Bold = true;
}
