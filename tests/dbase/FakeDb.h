/*
 * Answers the import's queries from vectors that a test fills beforehand, without SQL or a
 * connection. The import walks down the links: a speciality selects its periods and groups, a
 * period its subjects, and a subject its planned lessons. Results are copies, so rows changed
 * later appear only in the next call.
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
    std::vector<TDbPrep> Prep() override {
        std::vector<TDbPrep> r;
        // Rows marked "A" in Arhiv are left out.
        for (const auto& p : PrepRows)
            if (!(p.Arhiv == "A"))
                r.push_back(p);
        return r;
    }
    std::vector<TDbSuz> Suz() override { return SuzRows; }
    std::vector<TDbBudPer> BudPer(const TDbSuz& suz) override {
        std::vector<TDbBudPer> r;
        for (const auto& p : BudPerRows)
            if (p.KodSuz == suz.KodSuz)
                r.push_back(p);
        return r;
    }
    std::vector<TDbGroup> Groups(const TDbSuz& suz) override {
        std::vector<TDbGroup> r;
        for (const auto& g : GroupRows)
            if (g.KodSuz == suz.KodSuz)
                r.push_back(g);
        return r;
    }
    std::vector<TDbPredPer> PredPer(const TDbBudPer& per) override {
        std::vector<TDbPredPer> r;
        // A subject row names its speciality in KodSp, a period row in KodSuz; year and period
        // must match too.
        for (const auto& p : PredPerRows)
            if (p.KodSp == per.KodSuz && p.YearNum == per.YearNum && p.PerNum == per.PerNum)
                r.push_back(p);
        return r;
    }
    std::vector<TDbPlanZan> PlanZan(const TDbPredPer& subject) override {
        std::vector<TDbPlanZan> r;
        // Year and period play no part here, so a subject taught in two periods gets the same
        // planned lessons in both.
        for (const auto& p : PlanZanRows)
            if (p.KodSp == subject.KodSp && p.KodPred == subject.KodPred)
                r.push_back(p);
        return r;
    }
    std::vector<TDbRoom> Rooms() override { return RoomRows; }
    TPasport Pasport() override { return Pass; }
    // The count is 0 whatever the vectors hold.
    int CountRows(TDbTableId) override { return 0; }
};
