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
// The connection is opened once at start (Connect, or ConnectInBackground so
// that the window is never held up by the database) and stays open; when it
// cannot be opened the program works stand-alone and IsConnected() is false.

#include "dbase/DbConfig.h"
#include "dbase/DbTable.h"
#include "dbase/SqlInstitution.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QThread;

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
    // The same without waiting: the database is first reached from a thread
    // of its own (a server that never answers holds up only that thread, until
    // the connect timeout), then the connection is opened in the caller's
    // thread. done runs there, from its event loop, with the reason of a
    // failure (empty on success). Needs a running event loop.
    void ConnectInBackground(const TDbConfig& config, std::function<void(const QString&)> done);
    // Whether a ConnectInBackground has not finished yet.
    bool Connecting() const { return Pending != nullptr; }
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
    void StopConnecting();

    QString Connection;
    TDbConfig Config_;
    TSqlInstitution Db_;
    // The thread of a ConnectInBackground and the receiver of its end, which
    // goes with it so that no late call reaches a module that is gone.
    std::unique_ptr<QThread> Pending;
    std::unique_ptr<QObject> PendingReceiver;
};
