/*
 * Ties the tables to one named connection and keeps details in step with their masters. A detail's
 * loader reads with its master's current row, and change handlers pass a new row in tbSuz down to
 * tbPlanZan. Connecting happens in the caller's thread, or is tried first in a worker thread; both
 * ways start with Disconnect, which ends a pending attempt before closing tables and connection.
 */
#include "dbase/dmRas.h"

#include "dbase/DbConnection.h"

#include <QObject>
#include <QThread>

#include <utility>

// The loaders may only run after construction: Db_ is declared after the tables, so it does not
// exist yet when they are stored.
Tdm_Ras::Tdm_Ras(QString connectionName)
    : tbPrep([this] { return Db_.Prep(); }), tbSuz([this] { return Db_.Suz(); }), tbBudPer([this] {
          const TDbSuz* suz = tbSuz.Current();
          return suz ? Db_.BudPer(*suz) : std::vector<TDbBudPer>{};
      }),
      tbGroup([this] {
          const TDbSuz* suz = tbSuz.Current();
          return suz ? Db_.Groups(*suz) : std::vector<TDbGroup>{};
      }),
      tbPredPer([this] {
          const TDbBudPer* per = tbBudPer.Current();
          return per ? Db_.PredPer(*per) : std::vector<TDbPredPer>{};
      }),
      tbPlanZan([this] {
          const TDbPredPer* pred = tbPredPer.Current();
          return pred ? Db_.PlanZan(*pred) : std::vector<TDbPlanZan>{};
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

void Tdm_Ras::ConnectInBackground(const TDbConfig& config,
                                  std::function<void(const QString&)> done) {
    Disconnect();
    Config_ = config;
    auto problem = std::make_shared<QString>();
    // Qt allows a connection to be used only in the thread that created it, so the worker opens
    // and closes one under its own name.
    const QString probe = Connection + "-probe";
    Pending.reset(QThread::create([config, probe, problem] {
        *problem = OpenDbConnection(probe, config);
        CloseDbConnection(probe);
    }));
    PendingReceiver = std::make_unique<QObject>();
    QObject::connect(Pending.get(), &QThread::finished, PendingReceiver.get(),
                     [this, config, problem, done = std::move(done)] {
                         // This call belongs to the receiver: it goes later.
                         Pending->wait();
                         // Emptied before done runs, so done already finds Connecting() false.
                         Pending.reset();
                         PendingReceiver.release()->deleteLater();
                         // The server answered a moment ago: the connection of
                         // the module opens at once now.
                         const QString reason =
                             problem->isEmpty() ? OpenDbConnection(Connection, config) : *problem;
                         done(reason);
                     });
    Pending->start();
}

void Tdm_Ras::StopConnecting() {
    if (!Pending)
        return;
    Pending->wait(); // at most the connect timeout
    // Destroying the receiver drops a finish call still waiting in the event loop: done is not
    // called for a stopped attempt.
    PendingReceiver.reset();
    Pending.reset();
}

void Tdm_Ras::Disconnect() {
    StopConnecting();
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

// The loader holds this module's address, so the table must not be read after the module is gone.
TDbTable<TDbRoom> Tdm_Ras::MakeAudTable() {
    return TDbTable<TDbRoom>([this] { return Db_.Rooms(); });
}
