#pragma once
// TFnTableModel: a read-only table model that keeps no cells. The sizes, the
// column titles and every cell's text are asked of functions when a view
// needs them, so a view of a very large table builds only what it shows.
//
//     auto* m = new TFnTableModel(rows, columns, title, cell, this);
//     m->Reload();   // after the figures changed (sizes included)
//     m->Repaint();  // the same sizes, new contents

#include <QAbstractTableModel>
#include <QString>

#include <functional>

class TFnTableModel : public QAbstractTableModel {
public:
    using TSizeFn = std::function<int()>;
    using TTitleFn = std::function<QString(int column)>;
    // row and column are 0-based.
    using TCellFn = std::function<QString(int row, int column)>;

    TFnTableModel(TSizeFn rows, TSizeFn columns, TTitleFn title, TCellFn cell, QObject* parent)
        : QAbstractTableModel(parent), Rows(std::move(rows)), Columns(std::move(columns)),
          Title(std::move(title)), Cell(std::move(cell)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : Rows();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : Columns();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        return Cell(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return Title(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    QString Text(int row, int column) const { return Cell(row, column); }

    void Reload() {
        beginResetModel();
        endResetModel();
    }
    void Repaint() {
        if (rowCount() > 0 && columnCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

private:
    TSizeFn Rows, Columns;
    TTitleFn Title;
    TCellFn Cell;
};
