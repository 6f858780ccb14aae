#pragma once
// TInstitutionDb: the institution database as the imports and the reports see
// it, a source of plain records. Every list comes in the table's order, after
// the table's filter ("Arhiv<>'A'" where the table has one: an empty or
// missing mark is not archived) and restricted to the master row given.
//
// A table that cannot be read raises an ERasError with its message; so does
// any read while not connected. Nothing here writes to the database.

#include "dbase/DbRecords.h"

#include <vector>

// The tables, in the order the data module lists them.
enum class TDbTableId { Prep, Suz, BudPer, Group, PredPer, PlanZan, Aud, Pasport };
constexpr TDbTableId AllDbTables[] = {TDbTableId::Prep,  TDbTableId::Suz,     TDbTableId::BudPer,
                                      TDbTableId::Group, TDbTableId::PredPer, TDbTableId::PlanZan,
                                      TDbTableId::Aud,   TDbTableId::Pasport};

// The table's name in the database ("Kadry.DB", ...).
const char* DbTableName(TDbTableId table);

class TInstitutionDb {
public:
    virtual ~TInstitutionDb() = default;

    virtual bool IsConnected() const = 0;

    // "Kadry.DB" without the archived rows, by department and code.
    virtual std::vector<TDbPrep> Prep() = 0;
    // "Suz.DB" without the archived rows.
    virtual std::vector<TDbSuz> Suz() = 0;
    // The study periods of a speciality.
    virtual std::vector<TDbBudPer> BudPer(const TDbSuz& suz) = 0;
    // The groups of a speciality, without the archived ones.
    virtual std::vector<TDbGroup> Groups(const TDbSuz& suz) = 0;
    // The subjects of one study period of a speciality.
    virtual std::vector<TDbPredPer> PredPer(const TDbBudPer& per) = 0;
    // The planned lessons of one subject of a speciality.
    virtual std::vector<TDbPlanZan> PlanZan(const TDbPredPer& subject) = 0;
    // "Room.db".
    virtual std::vector<TDbRoom> Rooms() = 0;
    // The first row of "Pasport.DB" (empty fields when it has none).
    virtual TPasport Pasport() = 0;

    // The number of rows a table shows after its filter (all rows for the
    // detail tables, whatever their master).
    virtual int CountRows(TDbTableId table) = 0;

    // Every read between the two calls sees one state of the database (one
    // read-only transaction), however the tables change meanwhile. The calls
    // nest; the outermost pair counts. Use TDbSnapshot rather than these.
    virtual void BeginSnapshot() {}
    virtual void EndSnapshot() {}
};

// The reads of one import as one snapshot of the database, for the guard's
// lifetime.
class TDbSnapshot {
public:
    explicit TDbSnapshot(TInstitutionDb& db) : Db(db) { Db.BeginSnapshot(); }
    ~TDbSnapshot() { Db.EndSnapshot(); }
    TDbSnapshot(const TDbSnapshot&) = delete;
    TDbSnapshot& operator=(const TDbSnapshot&) = delete;

private:
    TInstitutionDb& Db;
};
