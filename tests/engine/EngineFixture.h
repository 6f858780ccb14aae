#pragma once
// A small hand-built schedule for the engine tests: two weeks of six 8-hour
// days (day limit 5, week limit 30), three groups, three teachers, three rooms,
// one stream, a subject per group; lessons are added by each test.

#include "model/Cp1251.h"
#include "model/Raspisaniy.h"
#include "support/RasBuilder.h"

#include <gtest/gtest.h>

#include <memory>

class EngineTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        R.PlainScan = GetParam();
        B.Grid(2, 6, 8, 5, 30);
        for (const char* gr : {"ИС-11", "ИС-12", "ИС-13"}) {
            B.Group(gr);
            B.Subject({.Gr = gr, .Kod = "Мат", .Name = "Математика", .Alias = "Матем"});
        }
        B.Teacher({.Kod = "П1", .Fam = "Иванов", .Imya = "Иван", .Otch = "Ильич", .Alias = "Ива"});
        B.Teacher({.Kod = "П2", .Fam = "Петров", .Imya = "Иван", .Otch = "Ильич", .Alias = "Пет"});
        B.Teacher({.Kod = "П3", .Fam = "Сидоров", .Imya = "Иван", .Otch = "Ильич", .Alias = "Сид"});
        B.Room({.Kod = "101", .Alias = "A1"});
        B.Room({.Kod = "102", .Alias = "A2"});
        B.Room({.Kod = "103", .Alias = "A3"});
        B.Stream({.Name = "Поток1", .Alias = "П1", .Prep = "П1"});
        // Lessons of subject "Мат" unless given: B.Place({.Gr = "ИС-11", .Time = P(1, 1, 1)}).
        B.LessonDefaults("", "Мат", 1, "Зан");
    }

    void AddPosAud(const char* owner, int num, const char* aud, const char* pred = "Мат") {
        B.PosAud(owner, pred, num, {aud});
    }
    TZanRec Stored(const char* gr, int num, int pg) {
        EXPECT_GE(R.FindZan(LessonKey(gr, "Мат", num, pg)), 1);
        return B.Stored(gr, "Мат", num, pg);
    }

    std::unique_ptr<TRaspisaniy> ras = std::make_unique<TRaspisaniy>();
    TRaspisaniy& R = *ras;
    TRasBuilder B{R};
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
