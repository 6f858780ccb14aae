#pragma once
// A small through schedule tied to dates for the report tests, and helpers
// that read laid-out pages: the texts of a page in order, a text's item, the
// bands of a page.

#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"
#include "reports/ReportRuns.h"
#include "support/RasBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Two weeks from Monday 7 September 2026. Week 1: Monday, Tuesday, Thursday
// and Friday 3 hours, Wednesday 2, no hours at the weekend; week 2: 2 hours
// on Monday only.
//   groups  ИС-11 (Информационные системы), БУ-12 (Бухгалтерский учет)
//   teachers P1 Иванов Иван Иванович, P2 Петров Петр Петрович
//   rooms   101 (a101), 202 (a202)
//   ИС-11 Математика 1 at (1,1,1), P1, room 101
//   БУ-12 Математика 1 at (1,1,1), P2, room 101 too: a double booking of the room
//   ИС-11 Физика 1 at (1,1,2) in two subgroups: P1 in 101, P2 in 202
//   История 1 of stream П1 (ИС-11 and БУ-12) at (1,2,1), P2, room 202
class TReportsFixture : public ::testing::Test {
protected:
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    TRasBuilder B{*Ras};

    void SetUp() override {
        B.New().RepeatWeek(2).DayHours(1, {3, 3, 2, 3, 3}).DayHours(2, {2});
        B.StartDate(DateFromCivil(2026, 9, 7));
        B.Group({.Name = "ИС-11", .SuzName = "Информационные системы"});
        B.Group({.Name = "БУ-12", .SuzName = "Бухгалтерский учет"});
        Teacher("P1", "Иванов", "Иван", "Иванович", "Иван");
        Teacher("P2", "Петров", "Петр", "Петрович", "Петр");
        B.Room({.Kod = "101", .Alias = "a101"});
        B.Room({.Kod = "202", .Alias = "a202"});
        Subject("ИС-11", "МАТ", "Математика");
        Subject("БУ-12", "МАТ", "Математика");
        Subject("ИС-11", "ФИЗ", "Физика");
        Subject("ИС-11", "ИСТ", "История");
        Subject("БУ-12", "ИСТ", "История");
        B.Stream({.Name = "П1", .Alias = "П1", .Prep = "P2"});
        Lesson({.Gr = "ИС-11", .Pred = "МАТ", .Prep = "P1", .Aud = "101", .Time = {1, 1, 1}});
        Lesson({.Gr = "БУ-12", .Pred = "МАТ", .Prep = "P2", .Aud = "101", .Time = {1, 1, 1}});
        Lesson({.Gr = "ИС-11", .Pred = "ФИЗ", .Prep = "P1", .Aud = "101", .Time = {1, 1, 2}});
        Lesson(
            {.Gr = "ИС-11", .Pred = "ФИЗ", .Pg = 2, .Prep = "P2", .Aud = "202", .Time = {1, 1, 2}});
        Lesson({.Gr = "ИС-11",
                .Pred = "ИСТ",
                .Prep = "P2",
                .Aud = "202",
                .Time = {1, 2, 1},
                .Potok = "П1"});
        Lesson({.Gr = "БУ-12",
                .Pred = "ИСТ",
                .Prep = "P2",
                .Aud = "202",
                .Time = {1, 2, 1},
                .Potok = "П1"});
    }

    // A teacher whose subjects read "Предметы <family name>".
    void Teacher(const std::string& kod, const std::string& fam, const std::string& imya,
                 const std::string& otch, const std::string& alias) {
        B.Teacher({.Kod = kod,
                   .Fam = fam,
                   .Imya = imya,
                   .Otch = otch,
                   .Alias = alias,
                   .Preds = "Предметы " + fam});
    }
    // A subject of two weeks whose alias is the first six letters of its name.
    void Subject(const std::string& gr, const std::string& kod, const std::string& name) {
        B.Subject(
            {.Gr = gr, .Kod = kod, .Name = name, .Alias = U8(Cp(name).substr(0, 6)), .Ned = 2});
    }
    // Appends a lesson ("Зан", the first type, unless given); Last keeps a copy.
    TZanRec& Lesson(const TLesson& l) { return Last = B.Append(l); }
    TZanRec Last;

    TReportContext Context() { return TReportContext{*Ras, TPassport{"Город", "Колледж"}, Now}; }
    // 20.12.2026 10:30:15
    double Now = DateFromCivil(2026, 12, 20) + (10 * 3600 + 30 * 60 + 15) / 86400.0;
};

// The texts of a page in their order.
inline std::vector<std::string> Texts(const TReportPage& page) {
    std::vector<std::string> t;
    for (const TDrawItem& it : page.Items)
        if (it.Kind == TDrawItem::TKind::Text && !it.Text.empty())
            t.push_back(it.Text);
    return t;
}

inline const TDrawItem* FindText(const TReportPage& page, const std::string& text) {
    for (const TDrawItem& it : page.Items)
        if (it.Kind == TDrawItem::TKind::Text && it.Text == text)
            return &it;
    return nullptr;
}

inline int CountText(const TReportPage& page, const std::string& text) {
    int n = 0;
    for (const TDrawItem& it : page.Items)
        n += it.Kind == TDrawItem::TKind::Text && it.Text == text;
    return n;
}

// The fill whose rectangle contains the text item's.
inline const TDrawItem* FillUnder(const TReportPage& page, const TDrawItem& text) {
    const TDrawItem* found = nullptr;
    for (const TDrawItem& it : page.Items)
        if (it.Kind == TDrawItem::TKind::Fill && it.Rect.L <= text.Rect.L &&
            it.Rect.R >= text.Rect.R && it.Rect.T <= text.Rect.T && it.Rect.B >= text.Rect.B)
            found = &it; // the last one drawn shows
    return found;
}
