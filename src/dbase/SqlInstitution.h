#pragma once
// TSqlInstitution: the institution database read through an open Qt SQL
// connection. Each list is one parameterised SELECT with the table's filter
// and order; nothing else is ever sent.

#include "dbase/InstitutionDb.h"

#include <QString>

class QSqlQuery;

class TSqlInstitution : public TInstitutionDb {
public:
    // connectionName: an open connection (see DbConnection.h), or none at all
    // (then every read refuses: not connected).
    explicit TSqlInstitution(QString connectionName);

    bool IsConnected() const override;
    std::vector<TDbPrep> Prep() override;
    std::vector<TDbSuz> Suz() override;
    std::vector<TDbBudPer> BudPer(std::string_view kodSuz) override;
    std::vector<TDbGroup> Groups(std::string_view kodSuz) override;
    std::vector<TDbPredPer> PredPer(std::string_view kodSp, int yearNum, int perNum) override;
    std::vector<TDbPlanZan> PlanZan(std::string_view kodSp, std::string_view kodPred) override;
    std::vector<TDbRoom> Rooms() override;
    TPasport Pasport() override;
    int CountRows(TDbTableId table) override;

private:
    // Runs the statement with its bound values; raises the table's message
    // when it fails.
    void Run(QSqlQuery& query, TDbTableId table, const QVariantList& values);
    // ORDER BY text of the keys (text keys compared byte by byte on every engine).
    struct TOrderKey {
        QString Name;
        bool Text;
    };
    QString OrderBy(const std::vector<TOrderKey>& keys) const;

    QString Connection;
};
