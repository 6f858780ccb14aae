/*
 * Chains the database tables so that a move in one reloads those below it. Each detail table gets
 * a loader that asks Db_ for the rows of its master's current record, or gives an empty list when
 * there is none. OnChange links then call Refresh from specialities to periods and groups, from
 * periods to subjects, and from subjects to planned lessons.
 */
#include "dbase/dmRas.h"

#include "dbase/DbConnection.h"

#include <utility>

// The loaders use Db_, which is built after the tables, so none may run during construction.
Tdm_Ras::Tdm_Ras(QString connectionName)
    : tbPrep([this] { return Db_.Prep(); }), tbSuz([this] { return Db_.Suz(); }), tbBudPer([this] {
          const TDbSuz* suz = tbSuz.Current();
          return suz ? Db_.BudPer(suz->KodSuz) : std::vector<TDbBudPer>{};
      }),
      tbGroup([this] {
          const TDbSuz* suz = tbSuz.Current();
          return suz ? Db_.Groups(suz->KodSuz) : std::vector<TDbGroup>{};
      }),
      tbPredPer([this] {
          const TDbBudPer* per = tbBudPer.Current();
          return per ? Db_.PredPer(per->KodSuz, per->YearNum, per->PerNum)
                     : std::vector<TDbPredPer>{};
      }),
      tbPlanZan([this] {
          const TDbPredPer* pred = tbPredPer.Current();
          return pred ? Db_.PlanZan(pred->KodSp, pred->KodPred) : std::vector<TDbPlanZan>{};
      }),
      Connection(std::move(connectionName)), Db_(Connection) {
    tbSuz.OnChange([this] {
        tbBudPer.Refresh();
        tbGroup.Refresh();
    });
    tbBudPer.OnChange([this] { tbPredPer.Refresh(); });
    tbPredPer.OnChange([this] { tbPlanZan.Refresh(); });
}

Tdm_Ras::~Tdm_Ras() {
    Disconnect();
}

QString Tdm_Ras::Connect(const TDbConfig& config) {
    Disconnect();
    Config_ = config;
    return OpenDbConnection(Connection, config);
}

void Tdm_Ras::Disconnect() {
    // Tables are closed while the connection still exists; CloseDbConnection comes last.
    CloseGroupTables();
    tbPrep.Close();
    CloseDbConnection(Connection);
}

void Tdm_Ras::OpenGroupTables() {
    // Details first, so that opening the master fills them through the links;
    // a failure closes them all again.
    try {
        tbPlanZan.Open();
        tbPredPer.Open();
        tbBudPer.Open();
        tbGroup.Open();
        tbSuz.Open();
    } catch (...) {
        CloseGroupTables();
        throw;
    }
}

void Tdm_Ras::CloseGroupTables() {
    tbSuz.Close();
    tbGroup.Close();
    tbBudPer.Close();
    tbPredPer.Close();
    tbPlanZan.Close();
}

TDbTable<TDbRoom> Tdm_Ras::MakeAudTable() {
    // The loader keeps this, so the returned table must not be loaded after the module is gone.
    return TDbTable<TDbRoom>([this] { return Db_.Rooms(); });
}
