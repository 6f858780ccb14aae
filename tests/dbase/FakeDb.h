/*
 * Answers the queries of the import rules from public lists that a test fills beforehand, with no
 * connection behind them. The queries return copies, so a caller can change its result without
 * touching the stored rows. Lists asked for by code, year or period are filtered by exact
 * equality, and an unknown key gives an empty list, not an error.
 */
#pragma once
// An institution database held in memory, for the import rules. It answers as
// the real one does: filters and links applied, rows in the given order.

#include "dbase/InstitutionDb.h"

class TFakeDb : public TInstitutionDb {
public:
    std::vector<TDbPrep> PrepRows;
    std::vector<TDbSuz> SuzRows;
    std::vector<TDbBudPer> BudPerRows;
    std::vector<TDbGroup> GroupRows;
    std::vector<TDbPredPer> PredPerRows;
    std::vector<TDbPlanZan> PlanZanRows;
    std::vector<TDbRoom> RoomRows;
    TPasport Pass;

    bool IsConnected() const override { return true; }
    // Rows marked "A" are left out here. The other queries look at no such mark, so what a test
    // puts into their lists is returned whenever the keys match.
    std::vector<TDbPrep> Prep() override {
        std::vector<TDbPrep> r;
        for (const auto& p : PrepRows)
            if (!(p.Arhiv == "A"))
                r.push_back(p);
        return r;
    }
    std::vector<TDbSuz> Suz() override { return SuzRows; }
    std::vector<TDbBudPer> BudPer(std::string_view kodSuz) override {
        std::vector<TDbBudPer> r;
        for (const auto& p : BudPerRows)
            if (p.KodSuz == kodSuz)
                r.push_back(p);
        return r;
    }
    std::vector<TDbGroup> Groups(std::string_view kodSuz) override {
        std::vector<TDbGroup> r;
        for (const auto& g : GroupRows)
            if (g.KodSuz == kodSuz)
                r.push_back(g);
        return r;
    }
    // All three keys must match: a row of the same speciality and year but another period is
    // passed over.
    std::vector<TDbPredPer> PredPer(std::string_view kodSp, int year, int per) override {
        std::vector<TDbPredPer> r;
        for (const auto& p : PredPerRows)
            if (p.KodSp == kodSp && p.YearNum == year && p.PerNum == per)
                r.push_back(p);
        return r;
    }
    std::vector<TDbPlanZan> PlanZan(std::string_view kodSp, std::string_view kodPred) override {
        std::vector<TDbPlanZan> r;
        for (const auto& p : PlanZanRows)
            if (p.KodSp == kodSp && p.KodPred == kodPred)
                r.push_back(p);
        return r;
    }
    std::vector<TDbRoom> Rooms() override { return RoomRows; }
    TPasport Pasport() override { return Pass; }
    // The count is a constant and does not follow the lists, even when they are filled.
    int CountRows(TDbTableId) override { return 0; }
};
