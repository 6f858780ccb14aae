#pragma once
// The data sources of the import panels (dsPrep, dsBudPer, dsGroup,
// dsPredPer): read-only table models over the data module's tables, with the
// panels' column titles, for a QTableView. The model follows its table: it
// resets when the table's rows are read again (the table opened or closed,
// or its master moved). Moving the current row is the panel's part: on a new
// selection it calls the table's MoveTo(row + 1).

#include "dbase/DbTable.h"
#include "dbase/dmRas.h"
#include "model/Cp1251.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

template <class TRec> class TDbSource : public QAbstractTableModel {
public:
    struct TColumn {
        QString Title;
        std::function<QVariant(const TRec&)> Value;
    };

    TDbSource(TDbTable<TRec>& table, std::vector<TColumn> columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent), Table(table), Columns(std::move(columns)) {
        Listener = Table.Listen([this](bool rowsChanged) {
            if (rowsChanged) {
                beginResetModel();
                endResetModel();
            }
        });
    }
    ~TDbSource() override { Table.RemoveListener(Listener); }

    TDbTable<TRec>& DataSet() { return Table; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : Table.RecordCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(Columns.size());
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Table.RecordCount() ||
            index.column() >= columnCount())
            return {};
        return Columns[index.column()].Value(Table.AllRows()[index.row()]);
    }
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
            section >= columnCount())
            return {};
        return Columns[section].Title;
    }

private:
    TDbTable<TRec>& Table;
    std::vector<TColumn> Columns;
    int Listener = 0;
};

// A text field of a record for display.
template <int N> QString DbText(const TStr<N>& s) {
    return QString::fromStdString(U8(s.View()));
}

// The data sources with the panels' columns; each carries its name as objectName.
std::unique_ptr<TDbSource<TDbPrep>> MakeDsPrep(Tdm_Ras& dm, QObject* parent = nullptr);
std::unique_ptr<TDbSource<TDbBudPer>> MakeDsBudPer(Tdm_Ras& dm, QObject* parent = nullptr);
std::unique_ptr<TDbSource<TDbGroup>> MakeDsGroup(Tdm_Ras& dm, QObject* parent = nullptr);
std::unique_ptr<TDbSource<TDbPredPer>> MakeDsPredPer(Tdm_Ras& dm, QObject* parent = nullptr);
