#pragma once
// A small through schedule tied to dates for the report tests, and helpers
// that read laid-out pages: the texts of a page in order, a text's item, the
// bands of a page.

#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "model/Raspisaniy.h"
#include "reports/ReportRuns.h"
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

    void SetUp() override {
        TRaspisaniy& r = *Ras;
        r.NewRas(false);
        r.NedCount = 2;
        r.Ned[2] = r.Ned[1];
        const int hours1[8] = {0, 3, 3, 2, 3, 3, 0, 0};
        for (int d = 1; d <= 7; ++d) {
            r.Ned[1].Days[d].WH = hours1[d];
            r.Ned[2].Days[d].WH = d == 1 ? 2 : 0;
        }
        r.SetStartDate(DateFromCivil(2026, 9, 7));
        r.RecalcSetka();
        Group("ИС-11", "Информационные системы");
        Group("БУ-12", "Бухгалтерский учет");
        Teacher("P1", "Иванов", "Иван", "Иванович", "Иван");
        Teacher("P2", "Петров", "Петр", "Петрович", "Петр");
        Room("101", "a101");
        Room("202", "a202");
        Subject("ИС-11", "МАТ", "Математика");
        Subject("БУ-12", "МАТ", "Математика");
        Subject("ИС-11", "ФИЗ", "Физика");
        Subject("ИС-11", "ИСТ", "История");
        Subject("БУ-12", "ИСТ", "История");
        TPotokRec& p = r.Potok[++r.PotokCount];
        p.Name = Cp("П1");
        p.Alias = Cp("П1");
        p.Prep = Cp("P2");
        Lesson("ИС-11", "МАТ", 1, 1, "P1", "101", {1, 1, 1});
        Lesson("БУ-12", "МАТ", 1, 1, "P2", "101", {1, 1, 1});
        Lesson("ИС-11", "ФИЗ", 1, 1, "P1", "101", {1, 1, 2});
        Lesson("ИС-11", "ФИЗ", 1, 2, "P2", "202", {1, 1, 2});
        Lesson("ИС-11", "ИСТ", 1, 1, "P2", "202", {1, 2, 1}, "П1");
        Lesson("БУ-12", "ИСТ", 1, 1, "P2", "202", {1, 2, 1}, "П1");
    }

    void Group(const std::string& name, const std::string& suz) {
        TGrRec& g = Ras->Gr[++Ras->GrCount];
        g = TGrRec{};
        g.Name = Cp(name);
        g.SuzName = Cp(suz);
    }
    void Teacher(const std::string& kod, const std::string& fam, const std::string& imya,
                 const std::string& otch, const std::string& alias) {
        TPrepRec& p = Ras->Prep[++Ras->PrepCount];
        p = TPrepRec{};
        p.Kod = Cp(kod);
        p.Fam = Cp(fam);
        p.Imya = Cp(imya);
        p.Otch = Cp(otch);
        p.Alias = Cp(alias);
        p.Preds = Cp("Предметы " + fam);
    }
    void Room(const std::string& kod, const std::string& alias) {
        TAudRec& a = Ras->Aud[++Ras->AudCount];
        a = TAudRec{};
        a.KodAud = Cp(kod);
        a.Alias = Cp(alias);
    }
    void Subject(const std::string& gr, const std::string& kod, const std::string& name) {
        TPredRec& p = Ras->Pred[++Ras->PredCount];
        p = TPredRec{};
        p.Gr = Cp(gr);
        p.Kod = Cp(kod);
        p.Name = Cp(name);
        p.Alias = Cp(name).substr(0, 6);
        p.Ned = 2;
    }
    TZanRec& Lesson(const std::string& gr, const std::string& pred, int num, int pg,
                    const std::string& prep, const std::string& aud, const TTimePos& at,
                    const std::string& potok = "", int hours = 1) {
        TZanRec z;
        z.Gr = Cp(gr);
        z.Pred = Cp(pred);
        z.Num = num;
        z.Hours = hours;
        z.TZ = Ras->TypeZan[1].Alias;
        z.Prep = Cp(prep);
        z.Potok = Cp(potok);
        z.Pg = pg;
        z.Time = at;
        z.Aud = Cp(aud);
        Ras->Zan.Append(z);
        return Last = z;
    }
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
