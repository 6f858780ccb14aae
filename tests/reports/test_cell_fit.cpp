// Long subject and teacher names in the printed timetables: every cell's text
// lies inside its cell, in a smaller font where needed, and the teacher and
// the room always show, a too long subject name being shortened instead.

#include "ReportsFixture.h"

#include "reports/CellFit.h"
#include "reports/CellTexts.h"
#include "reports/PrnAll.h"
#include "reports/PrnOne.h"

namespace {

class CellFit : public TReportsFixture {
protected:
    void SetUp() override {
        TReportsFixture::SetUp();
        Teacher("P3", "Константинопольский", "Вольдемар", "Всеволодович", "Конст");
        B.Room({.Kod = "305", .Alias = "a305"});
        // Long enough for a smaller font, short enough to show whole in it.
        Subject("ИС-11", "ОАП", "Основы алгоритмизации и программирования");
        Lesson({.Gr = "ИС-11", .Pred = "ОАП", .Prep = "P3", .Aud = "305", .Time = {1, 3, 1}});
        // No font makes this one fit: its name is shortened.
        Subject("ИС-11", "ДЛН", "Делопроизводствоиархивоведениевпрофессиональнойсфере");
        Lesson({.Gr = "ИС-11", .Pred = "ДЛН", .Prep = "P3", .Aud = "305", .Time = {1, 4, 1}});
        // Two subgroups with long names in a stream.
        Subject("БУ-12", "МЕН", "Менеджмент в профессиональной деятельности");
        B.Stream({.Name = "ПотокДлин", .Alias = "ПД", .Prep = "P3"});
        Lesson({.Gr = "БУ-12",
                .Pred = "МЕН",
                .Prep = "P3",
                .Aud = "305",
                .Time = {1, 5, 1},
                .Potok = "ПотокДлин"});
        Lesson({.Gr = "БУ-12",
                .Pred = "МЕН",
                .Pg = 2,
                .Prep = "P1",
                .Aud = "101",
                .Time = {1, 5, 1},
                .Potok = "ПотокДлин"});
    }

    std::vector<TReportPage> Pages(int kind, bool all) {
        const TReportContext ctx = Context();
        const int obj = all ? ObjectCount(*Ras, kind) : 1;
        if (all)
            return TfPrnRasAll(ctx, {kind, true, obj, 1}).Run();
        std::vector<TReportPage> pages;
        for (int o = 1; o <= ObjectCount(*Ras, kind); ++o)
            for (TReportPage& p : TfPrnRasOne(ctx, {kind, false, o, 1}).Run())
                pages.push_back(std::move(p));
        return pages;
    }
};

bool Inside(const TDrawRect& in, const TDrawRect& out) {
    return in.L >= out.L && in.R <= out.R && in.T >= out.T && in.B <= out.B;
}

// The frame of the cell a text item is drawn in.
const TDrawItem* CellFrame(const TReportPage& page, const TDrawItem& text) {
    const TDrawItem* found = nullptr;
    for (const TDrawItem& it : page.Items)
        if (it.Kind == TDrawItem::TKind::Frame && Inside(text.Rect, it.Rect))
            found = &it;
    return found;
}

} // namespace

TEST_F(CellFit, EveryCellTextLiesInsideItsCellWithTheTeacherAndTheRoom) {
    const std::string fio3 = U8(Ras->PrepFIO(Cp("P3")));
    struct TCase {
        int Kind;
        bool All;
        std::vector<std::string> MustShow; // each in some cell's text
    } cases[] = {
        {1, false, {fio3 + " (ауд:a305)", "(поток:ПотокДлин)", "2-Иван(a101)"}},
        {1, true, {fio3 + " (ауд:a305)", "2-Иван(a101)"}},
        {0, false, {"Группа ИС-11 (ауд: a305)", "Группа ПотокДлин (ауд: a305)"}},
        {0, true, {"Группа ИС-11 (ауд: a305)"}},
        {2, false, {"Группа:ИС-11  " + fio3}},
        {2, true, {"Группа:ИС-11  " + fio3}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + (c.All ? " all" : " one"));
        int cells = 0;
        std::vector<int> shown(c.MustShow.size(), 0);
        for (const TReportPage& p : Pages(c.Kind, c.All)) {
            for (const TDrawItem& it : p.Items) {
                // The cells' texts are the left-aligned wrapping ones.
                if (it.Kind != TDrawItem::TKind::Text || !it.Wrap || it.Align != TTextAlign::Left ||
                    it.Text.empty())
                    continue;
                ++cells;
                EXPECT_TRUE(TextFitsItsRect(it)) << it.Text << " at " << it.FontSize;
                EXPECT_GE(it.FontSize, MinCellFont) << it.Text;
                EXPECT_LE(it.FontSize, Pt8) << it.Text;
                const TDrawItem* frame = CellFrame(p, it);
                EXPECT_NE(frame, nullptr) << it.Text;
                for (size_t k = 0; k < c.MustShow.size(); ++k)
                    shown[k] += it.Text.find(c.MustShow[k]) != std::string::npos;
            }
        }
        EXPECT_GT(cells, 4);
        for (size_t k = 0; k < c.MustShow.size(); ++k)
            EXPECT_GT(shown[k], 0) << c.MustShow[k];
    }
}

TEST_F(CellFit, ALongNameGetsASmallerFontAndAnOverlongOneIsShortened) {
    const TReportContext ctx = Context();
    const std::vector<TReportPage> pages = TfPrnRasOne(ctx, {1, false, 1, 1}).Run();
    ASSERT_EQ(pages.size(), 1u);
    const TReportPage& p = pages[0];

    // A short text keeps its size and all its words.
    const TDrawItem* math = FindText(p, CellText(*Ras, 1, 1, {1, 1, 1}));
    ASSERT_NE(math, nullptr);
    EXPECT_EQ(math->FontSize, Pt8);

    // Whole, in a smaller font.
    const TDrawItem* oap = FindText(p, CellText(*Ras, 1, 1, {1, 3, 1}));
    ASSERT_NE(oap, nullptr);
    EXPECT_LT(oap->FontSize, Pt8);
    EXPECT_GE(oap->FontSize, MinCellFont);

    // Shortened at the smallest size: the name's beginning, the mark, and
    // everything after the name whole.
    const TCellText full = CellTextParts(*Ras, 1, 1, {1, 4, 1});
    const std::string tail = full.Text.substr(full.Head);
    const TDrawItem* dln = nullptr;
    for (const TDrawItem& it : p.Items)
        if (it.Kind == TDrawItem::TKind::Text && it.Text.starts_with("Делопроизвод"))
            dln = &it;
    ASSERT_NE(dln, nullptr);
    EXPECT_EQ(dln->FontSize, MinCellFont);
    EXPECT_TRUE(dln->Text.ends_with("…" + tail)) << dln->Text;
    EXPECT_LT(dln->Text.size(), full.Text.size() + std::string("…").size());
    EXPECT_TRUE(TextFitsItsRect(*dln));
}
