// The timetable reports laid out: their titles, week lines, cell texts, the
// grey and open columns of days without hours, strips of seven objects with
// their footer, and the order of the pages of a run.

#include "ReportsFixture.h"

#include "reports/CellTexts.h"
#include "reports/PrnAll.h"
#include "reports/PrnOne.h"

#include <algorithm>

namespace {

class PrnRas : public TReportsFixture {};

TEST_F(PrnRas, CellTextsOfGroupsTeachersAndRooms) {
    const std::string fio1 = U8(Ras->PrepFIO(Cp("P1")));
    const std::string tz = U8(Ras->TypeZan[1].Alias.View());
    struct TCase {
        int Kind, Obj;
        TTimePos At;
        std::string Text;
    } cases[] = {
        {1, 1, {1, 1, 1}, "Математика(1-" + tz + ") " + fio1 + " (ауд:a101)"},
        {1, 1, {1, 1, 2}, "Физика(1-" + tz + ")  1-Иван(a101) 2-Петр(a202)"},
        {1,
         1,
         {1, 2, 1},
         "История(1-" + tz + ") (поток:П1) " + U8(Ras->PrepFIO(Cp("P2"))) + " (ауд:a202)"},
        {1, 1, {1, 3, 1}, ""},
        {0, 1, {1, 1, 1}, "Математика (1) Группа ИС-11 (ауд: a101)"},
        // One stream lesson of two groups is one entry, named by the stream.
        {0, 2, {1, 2, 1}, "История (1) Группа П1 (ауд: a202)"},
        {0, 2, {1, 4, 1}, ""},
        // Two lessons in one room at one hour.
        {2, 1, {1, 1, 1}, "????????"},
        {2, 2, {1, 1, 2}, "Физика  Группа:ИС-11  " + U8(Ras->PrepFIO(Cp("P2")))},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CellText(*Ras, c.Kind, c.Obj, c.At), c.Text)
            << c.Kind << " " << c.Obj << " " << c.At.Day << "," << c.At.Hour;
}

TEST_F(PrnRas, OneGroupWeekHasTitleNameWeekLineHeadersAndOneRowPerHour) {
    const TReportContext ctx = Context();
    TfPrnRasOne r(ctx, {1, false, 1, 1});
    const std::vector<TReportPage> pages = r.Run();
    ASSERT_EQ(pages.size(), 1u);
    const TReportPage& p = pages[0];
    EXPECT_EQ(p.Orientation, TPageOrientation::Landscape);
    EXPECT_EQ(p.Bands, (std::vector<TBandKind>{TBandKind::PageHeader, TBandKind::Title,
                                               TBandKind::ColumnHeader, TBandKind::Detail,
                                               TBandKind::Detail, TBandKind::Detail,
                                               TBandKind::Summary, TBandKind::PageFooter}));
    const std::vector<std::string> t = Texts(p);
    auto at = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) - t.begin(); };
    ASSERT_NE(FindText(p, "Расписание занятий группы"), nullptr);
    EXPECT_TRUE(FindText(p, "Расписание занятий группы")->Bold);
    EXPECT_NE(FindText(p, "ИС-11 (Информационные системы)"), nullptr);
    // Through schedule tied to dates: the week's Monday, after a Latin "c".
    EXPECT_NE(FindText(p, "Неделя №: 1 c 07.09.2026"), nullptr);
    for (const char* day : {"Номер часа", "Понедельник", "Вторник", "Среда", "Четверг", "Пятница",
                            "Суббота", "Воскресенье"})
        EXPECT_NE(FindText(p, day), nullptr) << day;
    // Header, title, column header, hours 1..3 in order, footer.
    EXPECT_LT(at("Город"), at("Расписание занятий группы"));
    EXPECT_LT(at("Понедельник"), at("1"));
    EXPECT_LT(at("1"), at("2"));
    EXPECT_LT(at("2"), at("3"));
    EXPECT_LT(at("3"), at("20.12.2026 10:30:15"));
    // The cell of Monday's first hour sits in the Monday column, in the first row.
    const TDrawItem* math = FindText(p, CellText(*Ras, 1, 1, {1, 1, 1}));
    const TDrawItem* monday = FindText(p, "Понедельник");
    const TDrawItem* hour1 = FindText(p, "1");
    ASSERT_TRUE(math && monday && hour1);
    EXPECT_GE(math->Rect.L, monday->Rect.L - 10);
    EXPECT_LE(math->Rect.R, monday->Rect.R + 10);
    EXPECT_GT(math->Rect.T, monday->Rect.B);
    EXPECT_NEAR(math->Rect.T, hour1->Rect.T, 20);
    EXPECT_TRUE(math->Wrap);
    EXPECT_EQ(math->FontSize, 80);
    // Page header: city and short name at the left, the schedule's identity at the right.
    const TDrawItem* id = FindText(p, ScheduleIdentity(*Ras));
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->Align, TTextAlign::Right);
    EXPECT_TRUE(id->Italic);
    EXPECT_NE(FindText(p, "Колледж"), nullptr);
    // Footer: page number 1 at the right, bold.
    const TDrawItem* num = nullptr;
    for (const TDrawItem& it : p.Items)
        if (it.Kind == TDrawItem::TKind::Text && it.Text == "1" && it.Align == TTextAlign::Right)
            num = &it;
    ASSERT_NE(num, nullptr);
    EXPECT_TRUE(num->Bold);
    EXPECT_GT(num->Rect.T, math->Rect.T);
}

TEST_F(PrnRas, DayWithoutHoursIsGreyAndDaysEndAfterTheirLastHour) {
    const TReportContext ctx = Context();
    TfPrnRasOne r(ctx, {1, false, 1, 1});
    const TReportPage p = r.Run().at(0);
    // The frames of the day columns, row by row (three rows of seven days).
    std::vector<const TDrawItem*> frames, fills;
    for (const TDrawItem& it : p.Items) {
        if (it.Rect.T < FindText(p, "Понедельник")->Rect.B)
            continue;
        if (it.Kind == TDrawItem::TKind::Frame && it.Rect.L >= TfPrnRasOne::HourColumn + 100)
            frames.push_back(&it);
        if (it.Kind == TDrawItem::TKind::Fill && it.Rect.L >= TfPrnRasOne::HourColumn + 100 &&
            it.Rect.R - it.Rect.L == TfPrnRasOne::DayColumn)
            fills.push_back(&it);
    }
    ASSERT_EQ(frames.size(), 21u);
    ASSERT_EQ(fills.size(), 21u);
    for (int row = 0; row < 3; ++row) {
        for (int d = 1; d <= 7; ++d) {
            const TDrawItem& f = *frames[static_cast<size_t>(row * 7 + d - 1)];
            const int hours = DayHours(*Ras, 1, d);
            EXPECT_EQ((f.Sides & SideBottom) != 0, hours >= row + 1) << row << " " << d;
            EXPECT_EQ(fills[static_cast<size_t>(row * 7 + d - 1)]->Color,
                      hours > 0 ? TDrawColor::White : TDrawColor::Silver)
                << row << " " << d;
        }
    }
}

TEST_F(PrnRas, WeekLineHasNoDateInATypicalScheduleOrWithoutDates) {
    EXPECT_EQ(WeekLine(*Ras, 2), "Неделя №: 2 c 14.09.2026");
    Ras->Typical = true;
    EXPECT_EQ(WeekLine(*Ras, 2), "Неделя №: 2");
    Ras->Typical = false;
    Ras->SetkaLinkDate = false;
    EXPECT_EQ(WeekLine(*Ras, 2), "Неделя №: 2");
}

TEST_F(PrnRas, IncompleteRequestsAndWeeksWithoutHoursPrintNothing) {
    const TReportContext ctx = Context();
    for (TPrnRequest req : {TPrnRequest{1, false, 0, 1}, TPrnRequest{1, false, 1, 0},
                            TPrnRequest{1, false, 3, 1}, TPrnRequest{1, false, 1, 3}}) {
        TfPrnRasOne r(ctx, req);
        EXPECT_TRUE(r.Run().empty()) << req.Obj << " " << req.Ned;
    }
    for (int d = 1; d <= 7; ++d)
        Ras->Ned[2].Days[d].WH = 0;
    TfPrnRasOne r(ctx, {1, false, 1, 2});
    EXPECT_TRUE(r.Run().empty());
}

TEST_F(PrnRas, AllGroupsHaveDayTitleRowsAndHourRows) {
    const TReportContext ctx = Context();
    TfPrnRasAll r(ctx, {1, true, 2, 1});
    const std::vector<TReportPage> pages = r.Run();
    ASSERT_FALSE(pages.empty());
    size_t details = 0;
    for (const TReportPage& p : pages)
        details +=
            static_cast<size_t>(std::count(p.Bands.begin(), p.Bands.end(), TBandKind::Detail));
    // 3 + 3 + 2 + 3 + 3 hours and seven day titles.
    EXPECT_EQ(details, 14u + 7u);
    const TReportPage& p = pages[0];
    EXPECT_NE(FindText(p, "Расписание занятий групп"), nullptr);
    EXPECT_NE(FindText(p, "1 - 2  Всего:2"), nullptr);
    EXPECT_NE(FindText(p, "ИС-11 Информационные системы"), nullptr);
    EXPECT_NE(FindText(p, "БУ-12 Бухгалтерский учет"), nullptr);
    // Every one of the seven labels of a day title row shows the day.
    EXPECT_EQ(CountText(p, "понедельник"), 7);
    EXPECT_NE(FindText(p, CellText(*Ras, 1, 2, {1, 1, 1})), nullptr);
    // Saturday has no hours: its grey title row is followed at once by Sunday's.
    const TReportPage& last = pages.back();
    const TDrawItem* sat = FindText(last, "суббота");
    const TDrawItem* sun = FindText(last, "воскресенье");
    ASSERT_TRUE(sat && sun);
    EXPECT_EQ(sun->Rect.T - sat->Rect.T, TfPrnRasAll::DayRowHeight);
    ASSERT_NE(FillUnder(last, *sat), nullptr);
    EXPECT_EQ(FillUnder(last, *sat)->Color, TDrawColor::Silver);
    // The first strip's footer has no strip label.
    for (const TReportPage& pg : pages)
        for (const std::string& s : Texts(pg))
            EXPECT_EQ(s.find("Полоса"), std::string::npos);
}

// 23 rooms: four strips of 7, 7, 7 and 2.
class PrnRasStrips : public TReportsFixture {
protected:
    void SetUp() override {
        TReportsFixture::SetUp();
        for (int k = 3; k <= 23; ++k)
            B.Room({.Kod = std::to_string(100 + k), .Alias = "r" + std::to_string(k)});
    }
};

TEST_F(PrnRasStrips, TwentyThreeObjectsGiveFourStripsInTheOrderOfTheRun) {
    const TReportContext ctx = Context();
    EXPECT_EQ(StripCount(23), 4);
    EXPECT_EQ(StripCount(7), 1);
    EXPECT_EQ(StripCount(0), 0);
    // All weeks: strip by strip, and within a strip week by week.
    const TReportDocument doc = RunRasAll(ctx, {2, true, 23, 0});
    std::vector<std::string> order;
    for (const TReportPage& p : doc.Pages) {
        if (p.Number != 1)
            continue;
        std::string range, week;
        for (const std::string& s : Texts(p)) {
            if (s.find("Всего:") != std::string::npos)
                range = s;
            if (s.rfind("Неделя №: ", 0) == 0)
                week = s.substr(std::string("Неделя №: ").size(), 1);
        }
        order.push_back(range + " / " + week);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"1 - 7  Всего:23 / 1", "1 - 7  Всего:23 / 2",
                                               "8 - 14  Всего:23 / 1", "8 - 14  Всего:23 / 2",
                                               "15 - 21  Всего:23 / 1", "15 - 21  Всего:23 / 2",
                                               "22 - 23  Всего:23 / 1", "22 - 23  Всего:23 / 2"}));

    TfPrnRasAll r(ctx, {2, true, 23, 2});
    r.Strip = 4;
    const std::vector<TReportPage> pages = r.Run();
    ASSERT_EQ(pages.size(), 1u);
    const TReportPage& p = pages[0];
    EXPECT_NE(FindText(p, "22 - 23  Всего:23"), nullptr);
    const TDrawItem* polosa = FindText(p, "Полоса 4");
    ASSERT_NE(polosa, nullptr);
    EXPECT_TRUE(polosa->Bold && polosa->Italic);
    EXPECT_EQ(polosa->Align, TTextAlign::Center);
    EXPECT_NE(FindText(p, "122 (r22)"), nullptr);
    EXPECT_NE(FindText(p, "123 (r23)"), nullptr);
    // The labels of objects 3..7 of the strip stay empty: only two column
    // labels beside "Номер часа" in the column header.
    const TDrawItem* head = FindText(p, "Номер часа");
    ASSERT_NE(head, nullptr);
    int labels = 0;
    for (const TDrawItem& it : p.Items)
        labels +=
            it.Kind == TDrawItem::TKind::Text && !it.Text.empty() && it.Rect.T == head->Rect.T;
    EXPECT_EQ(labels, 3);
    // Week 2 has two hours on Monday: hour rows only show their first two objects' cells.
    EXPECT_EQ(CountText(p, "понедельник"), 7);
}

} // namespace
