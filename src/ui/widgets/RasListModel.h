#pragma once
// TRasListModel: a read-only table model over one of the document's 1-based
// lists. It holds no copy: the row count and every cell are read through two
// functions each time the view asks. Model row r shows list item r + 1.
//
//     auto* m = new TRasListModel({"Ф И О", "Код"},
//         [&ras] { return ras.PrepCount; },
//         [&ras](int k, int column) { return column == 0 ? ... : ...; }, this);
//     m->Reload();   // after the list changed
//
// TListTable is the view that goes with it: whole-row single selection, no
// editing, the design column widths (scaled to the font and widened to fit
// each title; a column designed narrower than 10 pixels stays so, hidden),
// the current item as a 1-based number.

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

class TRasListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using TCountFn = std::function<int()>;
    // The text of one cell: item (1-based) and column (0-based).
    using TCellFn = std::function<QString(int item, int column)>;

    TRasListModel(const QStringList& titles, TCountFn count, TCellFn cell, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Tells the views that the list changed.
    void Reload();
    // The cell text of item (1-based) and column, as shown.
    QString Text(int item, int column) const;

private:
    QStringList Titles;
    TCountFn Count;
    TCellFn Cell;
};

class TListTable : public QTableView {
    Q_OBJECT
public:
    TListTable(const QString& name, TRasListModel* model, const std::vector<int>& widths,
               QWidget* parent);

    TRasListModel* List() const { return Model; }
    // The 1-based item of the current row; 0 when no row is current.
    int CurrentItem() const;
    // Makes item (1-based) the current and selected row; nothing when out of range.
    void SelectItem(int item);
    // Reloads the model and keeps the current item where it still exists.
    void Reload();

private:
    TRasListModel* Model;
};
