#pragma once
// TDbGrid: the read-only grid of an import panel over one table of the data
// module (a TDbSource), whole-row selection, one row at a time. The grid and
// its table share one current row: selecting a row moves the table there
// (MoveTo, so that detail tables follow at once), and whenever the table's
// rows are read again (opened, or its master moved) the grid selects the
// table's current row.
//
//     auto* grid = new TDbGrid("DBGPrep", source, {90, 70, 80, 120},
//                              [&t] { return t.RecNo(); }, [&t](int r) { t.MoveTo(r); }, this);

#include <QTableView>

#include <functional>
#include <vector>

class QAbstractItemModel;

class TDbGrid : public QTableView {
    Q_OBJECT
public:
    TDbGrid(const QString& name, QAbstractItemModel* source, const std::vector<int>& widths,
            std::function<int()> recNo, std::function<void(int recNo)> moveTo, QWidget* parent);

    // Selects the table's current row (none when the table has no rows).
    void ShowCurrent();
    // The text shown in a cell (0-based row and column).
    QString Text(int row, int column) const;
    // Makes row (0-based) the current row, as a click on it does.
    void SelectRow(int row);

private:
    std::function<int()> RecNo;
    std::function<void(int)> MoveTo;
    bool Syncing = false;
};
