// The load reports laid out: their rows, sums and percentages against the
// load tables, and the all-teachers rows with their per-type comments.

#include "ReportsFixture.h"

#include "load/NagrTables.h"
#include "reports/PrnNagrAllPrep.h"
#include "reports/PrnNagrGr.h"
#include "reports/PrnNagrPrep.h"

#include <algorithm>

namespace {

// The fixture's lessons plus a subject ЭКО of ИС-11 taught by P1: 40 lessons
// of one hour, 20 of them placed (before the query date), 15 conducted; an
// additional lesson of 3 hours of P1; and a teacher P3 without lessons.
class PrnNagr : public TReportsFixture {
protected:
    void SetUp() override {
        TReportsFixture::SetUp();
        Subject("ИС-11", "ЭКО", "Экономика");
        for (int n = 1; n <= 40; ++n) {
            TZanRec z = Lesson({.Gr = "ИС-11",
                                .Pred = "ЭКО",
                                .Num = n,
                                .Prep = "P1",
                                .Time = n <= 20 ? TTimePos{1, 3, 1} : UndefinedTime});
            if (n <= 15) {
                z.History = true;
                Ras->SetZan(z);
            }
        }
        TZanRec dop = Last;
        dop.Num = 1;
        dop.Hours = 3;
        dop.Pred = Cp("ЭКО");
        Ras->DopZan.Append(dop);
        Teacher("P3", "Сидоров", "Сидор", "Сидорович", "Сид");
    }
    double QueryDate = DateFromCivil(2026, 10, 1);

    // The texts of the row whose first column reads n, left to right.
    static std::vector<std::string> RowOf(const TReportPage& p, const std::string& n) {
        const TDrawItem* first = nullptr;
        for (const TDrawItem& it : p.Items)
            if (it.Kind == TDrawItem::TKind::Text && it.Text == n && it.Rect.L < 200 &&
                it.FontSize == 80 && it.Rect.T > 300)
                first = first ? first : &it;
        std::vector<const TDrawItem*> row;
        if (!first)
            return {};
        for (const TDrawItem& it : p.Items)
            if (it.Kind == TDrawItem::TKind::Text && !it.Text.empty() && it.Rect.T == first->Rect.T)
                row.push_back(&it);
        std::sort(row.begin(), row.end(),
                  [](const TDrawItem* a, const TDrawItem* b) { return a->Rect.L < b->Rect.L; });
        std::vector<std::string> t;
        for (const TDrawItem* it : row)
            t.push_back(it->Text);
        return t;
    }
    // The texts on the line of "Итого", left to right.
    static std::vector<std::string> SummaryOf(const TReportPage& p) {
        const TDrawItem* itogo = FindText(p, "Итого");
        if (!itogo)
            return {};
        std::vector<const TDrawItem*> row;
        for (const TDrawItem& it : p.Items)
            if (it.Kind == TDrawItem::TKind::Text && it.Rect.T >= itogo->Rect.T - 10 &&
                it.Rect.T <= itogo->Rect.T + 10)
                row.push_back(&it);
        std::sort(row.begin(), row.end(),
                  [](const TDrawItem* a, const TDrawItem* b) { return a->Rect.L < b->Rect.L; });
        std::vector<std::string> t;
        for (const TDrawItem* it : row)
            t.push_back(it->Text);
        return t;
    }
};

TEST_F(PrnNagr, PercentagesAreWholeNumbersAndLeftOutForAZeroDivisor) {
    EXPECT_EQ(TPrnNagrObj::WithPercent(15, 20), "15(75%)");
    EXPECT_EQ(TPrnNagrObj::WithPercent(25, 40), "25(62%)");
    EXPECT_EQ(TPrnNagrObj::WithPercent(0, 0), "0");
    EXPECT_EQ(TPrnNagrObj::WithPercent(3, 0), "3");
}

TEST_F(PrnNagr, TeacherReportRowsAndSumsFollowTheLoadTables) {
    const TReportContext ctx = Context();
    TfPrnNagrPrep r(ctx, {0, false, 1, 0});
    r.QueryDate = QueryDate;
    const std::vector<TReportPage> pages = r.Run();
    ASSERT_EQ(pages.size(), 1u);
    const TReportPage& p = pages[0];
    EXPECT_EQ(p.Orientation, TPageOrientation::Portrait);
    EXPECT_NE(FindText(p, "Результаты педагогической работы преподавателя"), nullptr);
    EXPECT_NE(FindText(p, U8(Ras->PrepFIO(Cp("P1")))), nullptr);
    EXPECT_NE(FindText(p, "Дата запроса: 01.10.2026"), nullptr);
    for (const char* c :
         {"№  п/п", "Группа", "Предметы", "Учебная нагрузка - всего, час",
          "План на дату запроса, час", "Выполнение плана, час(%)", "Остаток учебной нагрузки, час"})
        EXPECT_NE(FindText(p, c), nullptr) << c;
    // P1's entries in the order of their first lessons: Математика, Физика,
    // then Экономика (main lessons), nothing more for the additional lesson
    // of the same entry.
    EXPECT_EQ(RowOf(p, "1"), (std::vector<std::string>{"1", "ИС-11", "Матема,ИС-11", "1", "1",
                                                       "0(0%)", "1(100%)"}));
    EXPECT_EQ(RowOf(p, "2")[1], "ИС-11");
    EXPECT_EQ(RowOf(p, "3"), (std::vector<std::string>{"3", "ИС-11", "Эконом,ИС-11", "40", "20",
                                                       "15(75%)", "25(62%)"}));
    EXPECT_TRUE(RowOf(p, "4").empty());
    // The sums are the teacher's whole load table (every subject of every group).
    Ras->NagrDate = QueryDate;
    const TNagrRec all = NagrPrep(*Ras, Cp("P1"), "", "", 0).at(0);
    EXPECT_EQ(all.Vsego.Sum, 42);
    EXPECT_EQ(SummaryOf(p),
              (std::vector<std::string>{"Итого", std::to_string(all.Vsego.Sum),
                                        std::to_string(all.Plan.Sum),
                                        TPrnNagrObj::WithPercent(all.Prov.Sum, all.Plan.Sum),
                                        TPrnNagrObj::WithPercent(all.NeProv.Sum, all.Vsego.Sum)}));
}

TEST_F(PrnNagr, SubgroupsShowAfterTheGroupAndNothingIsDueBeforeTheLessons) {
    const TReportContext ctx = Context();
    TfPrnNagrPrep r(ctx, {0, false, 2, 0});
    r.QueryDate = DateFromCivil(2026, 9, 1); // before the first week
    const TReportPage p = r.Run().at(0);
    // P2: БУ-12 Математика, ИС-11 Физика subgroup 2, the stream lesson once.
    EXPECT_EQ(RowOf(p, "1")[1], "БУ-12");
    EXPECT_EQ(RowOf(p, "2")[1], "ИС-11(2)");
    EXPECT_EQ(RowOf(p, "2")[4], "0");
    EXPECT_EQ(RowOf(p, "2")[5], "0");
    EXPECT_EQ(RowOf(p, "3")[2], "Истори,ИС-11(П1)");
    EXPECT_TRUE(RowOf(p, "4").empty());
}

TEST_F(PrnNagr, GroupReportRowsAndSumsFollowTheLoadTables) {
    const TReportContext ctx = Context();
    TfPrnNagrGr r(ctx, {1, false, 1, 0});
    r.QueryDate = QueryDate;
    const TReportPage p = r.Run().at(0);
    EXPECT_NE(FindText(p, "Учебная работа группы(класса)"), nullptr);
    EXPECT_NE(FindText(p, "Дисциплина (предмет)"), nullptr);
    EXPECT_NE(FindText(p, "Ведущий преподаватель"), nullptr);
    EXPECT_EQ(RowOf(p, "2"),
              (std::vector<std::string>{"2", "Физика,", ".", "1", "1", "0(0%)", "1(100%)"}));
    EXPECT_EQ(RowOf(p, "3")[1], "Физика,(2)");
    Ras->NagrDate = QueryDate;
    const TNagrRec all = NagrGr(*Ras, Cp("ИС-11"), "", 0).at(0);
    EXPECT_EQ(SummaryOf(p)[1], std::to_string(all.Vsego.Sum));
    EXPECT_EQ(SummaryOf(p)[3], TPrnNagrObj::WithPercent(all.Prov.Sum, all.Plan.Sum));
}

TEST_F(PrnNagr, ObjectWithoutEntriesPrintsNothing) {
    const TReportContext ctx = Context();
    TfPrnNagrPrep r(ctx, {0, false, 3, 0});
    EXPECT_TRUE(r.Run().empty());
}

TEST_F(PrnNagr, AllTeachersOneRowEachWithTypesGroupsAndTheGrandTotal) {
    const TReportContext ctx = Context();
    TfPrnNagrAllPrep r(ctx);
    const TReportPage p = r.Run().at(0);
    EXPECT_NE(FindText(p, "Учебная нагрузка преподавателей"), nullptr);
    const std::string tz = U8(Ras->TypeZan[1].Alias.View());
    // P1: Математика 1, Физика 1, Экономика 40, and the additional 3 hours,
    // which count here in a through schedule.
    EXPECT_EQ(RowOf(p, "1"),
              (std::vector<std::string>{"1", U8(Ras->PrepFIO(Cp("P1"))), "Предметы Иванов",
                                        "ИС-11, ", "45", "Из них: " + tz + "-45, "}));
    // P2: Математика of БУ-12, Физика(2) of ИС-11 and the stream lesson once.
    EXPECT_EQ(RowOf(p, "2")[3], "ИС-11, БУ-12, ");
    EXPECT_EQ(RowOf(p, "2")[4], "3");
    // A teacher without lessons: total 0, no groups and the comment alone.
    EXPECT_EQ(RowOf(p, "3"), (std::vector<std::string>{"3", U8(Ras->PrepFIO(Cp("P3"))),
                                                       "Предметы Сидоров", "0", "Из них: "}));
    EXPECT_EQ(SummaryOf(p), (std::vector<std::string>{"Итого", "48"}));
    const TDrawItem* hour = FindText(p, "45");
    ASSERT_NE(hour, nullptr);
    EXPECT_TRUE(hour->Bold);
    ASSERT_NE(FillUnder(p, *hour), nullptr);
    EXPECT_EQ(FillUnder(p, *hour)->Color, TDrawColor::Silver);
}

TEST_F(PrnNagr, TypicalScheduleScalesMainLessonsByTheSubjectsCycles) {
    Ras->Typical = true; // NedCount 2, every subject Ned 2: a factor of one
    for (int k = 1; k <= Ras->PredCount; ++k)
        Ras->Pred[k].Ned = 4; // two cycles: main lessons count twice
    const TReportContext ctx = Context();
    TfPrnNagrAllPrep r(ctx);
    const TReportPage p = r.Run().at(0);
    EXPECT_EQ(RowOf(p, "1")[4], "87"); // 2 x 42 + 3
}

} // namespace
