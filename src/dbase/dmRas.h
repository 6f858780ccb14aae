#pragma once
// Tdm_Ras, the data module: the one connection "bdRas" to the institution
// database and its tables.
//
//   tbPrep    "Kadry.DB"   without archived rows, by "KodOtd;KodL"
//   tbSuz     "Suz.DB"     without archived rows
//   tbBudPer  "Budper.DB"  the periods of tbSuz's current speciality
//   tbGroup   "Grups.DB"   the groups of tbSuz's current speciality, without archived rows
//   tbPredPer "PredPer.DB" the subjects of tbBudPer's current period
//   tbPlanZan "PlanZan.DB" the planned lessons of tbPredPer's current subject
//
// The tables start closed; each import opens what it needs and closes it when
// its panel closes. Details follow their master's current row at once. The
// rooms table of the rooms editor and the passport of the reports are read
// through Db() (or a TDbTable the editor holds itself, see MakeAudTable).
//
// The connection is opened once at start (Connect) and stays open; when it
// cannot be opened the program works stand-alone and IsConnected() is false.

#include "dbase/DbConfig.h"
#include "dbase/DbTable.h"
#include "dbase/SqlInstitution.h"

#include <QString>

class Tdm_Ras {
public:
    // The connection's name in Qt SQL.
    static constexpr const char* ConnectionName = "bdRas";
    // The message of a failed connection at start.
    static constexpr const char* NoServerMessage = "К серверу не подключиться, работаем автономно!";

    explicit Tdm_Ras(QString connectionName = ConnectionName);
    ~Tdm_Ras();
    Tdm_Ras(const Tdm_Ras&) = delete;
    Tdm_Ras& operator=(const Tdm_Ras&) = delete;

    // Opens the connection; answers the reason when it fails (empty on
    // success). The caller shows NoServerMessage then.
    QString Connect(const TDbConfig& config);
    void Disconnect();
    bool IsConnected() const { return Db_.IsConnected(); }
    const TDbConfig& Config() const { return Config_; }

    // The database as plain records.
    TInstitutionDb& Db() { return Db_; }

    TDbTable<TDbPrep> tbPrep;
    TDbTable<TDbSuz> tbSuz;
    TDbTable<TDbBudPer> tbBudPer;
    TDbTable<TDbGroup> tbGroup;
    TDbTable<TDbPredPer> tbPredPer;
    TDbTable<TDbPlanZan> tbPlanZan;

    // The five tables of the group import: opened together, closed together.
    void OpenGroupTables();
    void CloseGroupTables();
    bool GroupTablesOpen() const { return tbSuz.Active(); }

    // A rooms table over this connection for the rooms editor.
    TDbTable<TDbRoom> MakeAudTable();

private:
    QString Connection;
    TDbConfig Config_;
    TSqlInstitution Db_;
};
