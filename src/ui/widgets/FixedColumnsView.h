#pragma once
// TFixedColumnsView: a table view whose first columns stay in place while the
// others scroll sideways, as the fixed columns of a string grid do. A second
// view, laid over the left edge, shows the fixed columns of the same model
// with the same selection and scrolls up and down with the table; presses,
// double clicks and popup requests on it arrive as the table's own signals.
//
//     auto* v = new TFixedColumnsView(5, this);
//     v->setModel(model);

#include <QTableView>

class TFixedColumnsView : public QTableView {
    Q_OBJECT
public:
    TFixedColumnsView(int fixedColumns, QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // The overlaid view of the fixed columns.
    QTableView* FixedPart() const { return Fixed; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    int FixedWidth() const;
    void PlaceFixedPart();

    QTableView* Fixed;
    int FixedColumns;
};
