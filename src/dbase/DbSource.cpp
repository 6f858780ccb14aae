/*
 * Builds the table models behind the import panels. Each function pairs one table of the data
 * module with a list of column titles and getters, and Make turns the pair into a named model. The
 * getters run whenever a view asks for a cell, so the cells come from the table's present rows and
 * not from a copy.
 */
#include "dbase/DbSource.h"

namespace {

// The model holds a reference to the table and unregisters its listener there when destroyed, so
// the table must outlive it. A parent, when given, deletes its children too: the returned pointer
// must be destroyed before the parent or released to it.
template <class TRec>
std::unique_ptr<TDbSource<TRec>> Make(TDbTable<TRec>& table, const char* name,
                                      std::vector<typename TDbSource<TRec>::TColumn> columns,
                                      QObject* parent) {
    auto ds = std::make_unique<TDbSource<TRec>>(table, std::move(columns), parent);
    ds->setObjectName(name);
    return ds;
}

} // namespace

std::unique_ptr<TDbSource<TDbPrep>> MakeDsPrep(Tdm_Ras& dm, QObject* parent) {
    return Make<TDbPrep>(
        dm.tbPrep, "dsPrep",
        {{"Фамилия", [](const TDbPrep& r) { return QVariant(DbText(r.F)); }},
         {"Имя", [](const TDbPrep& r) { return QVariant(DbText(r.I)); }},
         {"Отчество", [](const TDbPrep& r) { return QVariant(DbText(r.O)); }},
         {"Предмет", [](const TDbPrep& r) { return QVariant(DbText(r.Predmet)); }}},
        parent);
}

// List order is column order; the numbers go out as ints, without DbText.
std::unique_ptr<TDbSource<TDbBudPer>> MakeDsBudPer(Tdm_Ras& dm, QObject* parent) {
    return Make<TDbBudPer>(
        dm.tbBudPer, "dsBudPer",
        {{"Год", [](const TDbBudPer& r) { return QVariant(r.YearNum); }},
         {"Пер.", [](const TDbBudPer& r) { return QVariant(r.PerNum); }},
         {"Сумма часов", [](const TDbBudPer& r) { return QVariant(r.PredHour); }},
         {"Недель", [](const TDbBudPer& r) { return QVariant(r.UcNedMax); }}},
        parent);
}

std::unique_ptr<TDbSource<TDbGroup>> MakeDsGroup(Tdm_Ras& dm, QObject* parent) {
    return Make<TDbGroup>(dm.tbGroup, "dsGroup",
                          {{"Группа", [](const TDbGroup& r) { return QVariant(DbText(r.KodGr)); }}},
                          parent);
}

std::unique_ptr<TDbSource<TDbPredPer>> MakeDsPredPer(Tdm_Ras& dm, QObject* parent) {
    return Make<TDbPredPer>(
        dm.tbPredPer, "dsPredPer",
        {{"Предмет", [](const TDbPredPer& r) { return QVariant(DbText(r.NamePred)); }},
         {"Часы", [](const TDbPredPer& r) { return QVariant(r.Hour); }}},
        parent);
}
