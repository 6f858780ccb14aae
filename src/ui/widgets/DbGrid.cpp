/*
 * Keeps a table view and an outside record position in step, in both directions. A change of the
 * current row goes out through MoveTo, while a model reset brings the position back in through
 * RecNo and ShowCurrent. Syncing marks the second direction, so that a selection made from the
 * record position is not reported back as a move. Records count from 1 and rows from 0.
 */
#include "ui/widgets/DbGrid.h"

#include "ui/widgets/DesignWidth.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QItemSelectionModel>

TDbGrid::TDbGrid(const QString& name, QAbstractItemModel* source, const std::vector<int>& widths,
                 std::function<int()> recNo, std::function<void(int)> moveTo, QWidget* parent)
    : QTableView(parent), RecNo(std::move(recNo)), MoveTo(std::move(moveTo)) {
    setObjectName(name);
    setModel(source);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < static_cast<int>(widths.size()) && c < source->columnCount(); ++c)
        setColumnWidth(c, DesignWidth(fontMetrics(), widths[static_cast<size_t>(c)],
                                      source->headerData(c, Qt::Horizontal).toString()));

    // Must follow setModel, which gives the view a new selection model; a connection made earlier
    // would watch the old one.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!Syncing && current.isValid())
                    MoveTo(current.row() + 1);
            });
    // Connected after the view's own handling of the reset.
    connect(source, &QAbstractItemModel::modelReset, this, [this] { ShowCurrent(); });
    ShowCurrent();
}

void TDbGrid::ShowCurrent() {
    Syncing = true;
    // Record 3 is row 2. Record 0 gives -1, which fails the range check and clears the selection.
    const int row = RecNo() - 1;
    if (row >= 0 && row < model()->rowCount()) {
        const QModelIndex index = model()->index(row, 0);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clear();
    }
    Syncing = false;
}

QString TDbGrid::Text(int row, int column) const {
    return model()->index(row, column).data().toString();
}

// Syncing stays false here, so a change of row also reaches MoveTo.
void TDbGrid::SelectRow(int row) {
    selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows);
}
