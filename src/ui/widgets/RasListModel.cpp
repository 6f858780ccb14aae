/*
 * Shows a list through the Count and Cell functions and keeps the current item over a reload.
 * Model rows count from 0 and items from 1, so data, CurrentItem and SelectItem convert between
 * them. The model does not notice a changed list by itself: its owner has to call Reload.
 */
#include "ui/widgets/RasListModel.h"

#include "ui/widgets/DesignWidth.h"

#include <QHeaderView>

TRasListModel::TRasListModel(const QStringList& titles, TCountFn count, TCellFn cell,
                             QObject* parent)
    : QAbstractTableModel(parent), Titles(titles), Count(std::move(count)), Cell(std::move(cell)) {}

int TRasListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : Count();
}

int TRasListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Titles.size());
}

QVariant TRasListModel::data(const QModelIndex& index, int role) const {
    // Count is asked afresh, so a row the view still remembers from a longer list gives an empty
    // value instead of a call to Cell.
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= Count())
        return {};
    return Cell(index.row() + 1, index.column());
}

QVariant TRasListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < Titles.size())
        return Titles[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TRasListModel::Reload() {
    // Nothing stands between the two calls because no copy is held. The reset makes views drop
    // their current index.
    beginResetModel();
    endResetModel();
}

QString TRasListModel::Text(int item, int column) const {
    return Cell(item, column);
}

TListTable::TListTable(const QString& name, TRasListModel* model, const std::vector<int>& widths,
                       QWidget* parent)
    : QTableView(parent), Model(model) {
    setObjectName(name);
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    // Some lists hide a column in a width of a few pixels.
    horizontalHeader()->setMinimumSectionSize(0);
    const QFontMetrics fm = horizontalHeader()->fontMetrics();
    for (size_t c = 0; c < widths.size(); ++c) {
        const int column = static_cast<int>(c);
        setColumnWidth(
            column,
            DesignWidth(fm, widths[c],
                        model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()));
    }
    horizontalHeader()->setStretchLastSection(true);
}

int TListTable::CurrentItem() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void TListTable::SelectItem(int item) {
    if (item < 1 || item > Model->rowCount())
        return;
    setCurrentIndex(Model->index(item - 1, 0));
    selectRow(item - 1);
}

void TListTable::Reload() {
    // The item is read before the reset, which would lose it.
    const int item = CurrentItem();
    Model->Reload();
    // Item 5 of a list cut to 3 becomes item 3, and no current item becomes item 1. In an empty
    // list SelectItem refuses either number.
    SelectItem(item < 1 ? 1 : (item > Model->rowCount() ? Model->rowCount() : item));
}
