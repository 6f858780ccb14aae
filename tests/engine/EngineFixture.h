#pragma once
// A small hand-built schedule for the engine tests: two weeks of six 8-hour
// days (day limit 5, week limit 30), three groups, three teachers, three rooms,
// one stream, a subject per group; lessons are added by each test.

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"

#include <gtest/gtest.h>

#include <memory>

class EngineTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        R.PlainScan = GetParam();
        R.NedCount = 2;
        for (int n = 1; n <= 2; ++n) {
            R.Ned[n] = TNedRec{};
            R.Ned[n].AH = 30;
            for (int d = 1; d <= 6; ++d)
                R.Ned[n].Days[d] = TDayRec{8, 5, 0};
        }
        R.RecalcSetka();
        const char* groups[] = {"ИС-11", "ИС-12", "ИС-13"};
        R.GrCount = 3;
        for (int i = 0; i < 3; ++i) {
            R.Gr[i + 1].Name = Cp(groups[i]);
            TPredRec& p = R.Pred[++R.PredCount];
            p.Gr = Cp(groups[i]);
            p.Kod = Cp("Мат");
            p.Name = Cp("Математика");
            p.Alias = Cp("Матем");
        }
        const char* fam[] = {"Иванов", "Петров", "Сидоров"};
        R.PrepCount = 3;
        for (int i = 0; i < 3; ++i) {
            TPrepRec& p = R.Prep[i + 1];
            p.Kod = Cp("П") + std::to_string(i + 1);
            p.Fam = Cp(fam[i]);
            p.Imya = Cp("Иван");
            p.Otch = Cp("Ильич");
            p.Alias = Cp(fam[i]).substr(0, 3);
        }
        R.AudCount = 3;
        for (int i = 0; i < 3; ++i) {
            TAudRec& a = R.Aud[i + 1];
            a.KodAud = std::to_string(101 + i);
            a.Alias = "A" + std::to_string(i + 1);
        }
        R.PotokCount = 1;
        R.Potok[1].Name = Cp("Поток1");
        R.Potok[1].Alias = Cp("П1");
        R.Potok[1].Prep = Cp("П1");
    }

    // Stores a lesson of subject "Мат" (placed when t is defined).
    TZanRec Add(const char* gr, int num, int pg, TTimePos t = UndefinedTime, int hours = 1,
                const char* prep = "", const char* aud = "", const char* potok = "") {
        TZanRec z;
        z.Gr = Cp(gr);
        z.Pred = Cp("Мат");
        z.Num = num;
        z.Pg = pg;
        z.Hours = hours;
        z.TZ = Cp("Зан");
        z.Prep = Cp(prep);
        z.Aud = Cp(aud);
        z.Potok = Cp(potok);
        z.Time = t;
        R.SetZan(z);
        return z;
    }
    void AddPosAud(const char* owner, int num, const char* aud, const char* pred = "Мат") {
        TPosAudRec& e = R.PosAud[static_cast<size_t>(++R.PosAudCount)];
        e.Owner = Cp(owner);
        e.Pred = Cp(pred);
        e.Num = num;
        e.Aud = Cp(aud);
    }
    TZanRec Stored(const char* gr, int num, int pg) {
        TZanRec key;
        key.Gr = Cp(gr);
        key.Pred = Cp("Мат");
        key.Num = num;
        key.Pg = pg;
        const int k = R.FindZan(key);
        EXPECT_GE(k, 1);
        return k >= 1 ? R.Zan[k] : key;
    }

    std::unique_ptr<TRaspisaniy> ras = std::make_unique<TRaspisaniy>();
    TRaspisaniy& R = *ras;
};

inline TTimePos P(int w, int d, int h) {
    return TTimePos{w, d, h};
}

// Every engine test runs once on the indexes and once on the plain scan.
#define ENGINE_TEST_SUITE(Suite)                                                                   \
    INSTANTIATE_TEST_SUITE_P(Both, Suite, ::testing::Values(false, true),                          \
                             [](const ::testing::TestParamInfo<bool>& i) {                         \
                                 return i.param ? std::string("Plain") : std::string("Indexed");   \
                             })
