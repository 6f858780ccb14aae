#pragma once
// TSqlInstitution: the institution database read through an open Qt SQL
// connection. Each list is one parameterised SELECT with the table's filter
// and order; nothing else is ever sent.

#include "dbase/InstitutionDb.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

class TSqlInstitution : public TInstitutionDb {
public:
    // connectionName: an open connection (see DbConnection.h), or none at all
    // (then every read refuses: not connected).
    explicit TSqlInstitution(QString connectionName);

    bool IsConnected() const override;
    std::vector<TDbPrep> Prep() override;
    std::vector<TDbSuz> Suz() override;
    std::vector<TDbBudPer> BudPer(const TDbSuz& suz) override;
    std::vector<TDbGroup> Groups(const TDbSuz& suz) override;
    std::vector<TDbPredPer> PredPer(const TDbBudPer& per) override;
    std::vector<TDbPlanZan> PlanZan(const TDbPredPer& subject) override;
    std::vector<TDbRoom> Rooms() override;
    TPasport Pasport() override;
    int CountRows(TDbTableId table) override;
    // PostgreSQL: one REPEATABLE READ READ ONLY transaction; SQLite: one read
    // transaction. A snapshot that cannot begin raises its message.
    void BeginSnapshot() override;
    void EndSnapshot() override;

private:
    struct TOrderKey {
        QString Name;
        bool Text; // a text key, compared byte by byte on every engine
    };
    // One SELECT of the named fields of a table: without archived rows
    // (Archived), restricted to the master's values of the link fields, in
    // the order of the keys; or the number of such rows (Count).
    struct TSelect {
        TDbTableId Table;
        QStringList Fields;
        bool Archived = false;
        QStringList Link;
        QVariantList Values;
        std::vector<TOrderKey> Order;
        bool Count = false;
    };
    // The names of the table's fields; raises the message of a missing table.
    QStringList TableFields(TDbTableId table);
    // Runs the SELECT, parameterised; raises the table's message when the
    // table, one of its fields, or the reading fails.
    QSqlQuery Select(const TSelect& select);

    QString Connection;
    int SnapshotDepth = 0;
};
