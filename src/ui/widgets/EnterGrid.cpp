/*
 * A table in which Enter walks through the cells, left to right and then down. It does so from the
 * grid itself through keyPressEvent and out of an open cell editor through closeEditor, and both
 * leave the move to EnterStep. The contents go in and out as rows of strings; Cell reads a missing
 * item as empty text and SetCell creates it.
 */
#include "ui/widgets/EnterGrid.h"

#include "ui/widgets/DesignWidth.h"

#include <QHeaderView>
#include <QKeyEvent>

TEnterGrid::TEnterGrid(const QString& name, const QStringList& titles, QWidget* parent)
    : QTableWidget(0, static_cast<int>(titles.size()), parent) {
    setObjectName(name);
    setHorizontalHeaderLabels(titles);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
}

QString TEnterGrid::Cell(int row, int column) const {
    const QTableWidgetItem* i = item(row, column);
    return i ? i->text() : QString();
}

void TEnterGrid::SetCell(int row, int column, const QString& text) {
    // An existing item only gets a new text and keeps its other settings; a new one belongs to the
    // table.
    if (QTableWidgetItem* i = item(row, column))
        i->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

QList<QStringList> TEnterGrid::Rows() const {
    QList<QStringList> rows;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columnCount(); ++c)
            cells << Cell(r, c);
        rows << cells;
    }
    return rows;
}

void TEnterGrid::SetRows(const QList<QStringList>& rows) {
    // Going down to no rows first deletes the old items, so nothing set on them shows up in the
    // new rows.
    setRowCount(0);
    setRowCount(static_cast<int>(rows.size()));
    // A row that is too short is filled up with empty cells; texts beyond the last column are
    // dropped.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            SetCell(r, c, c < rows[r].size() ? rows[r][c] : QString());
}

void TEnterGrid::AppendRow(const QStringList& cells) {
    const int r = rowCount();
    insertRow(r);
    for (int c = 0; c < columnCount(); ++c)
        SetCell(r, c, c < cells.size() ? cells[c] : QString());
    SelectRow(r);
    setFocus();
}

void TEnterGrid::RemoveRowAt(int row) {
    if (row >= 0 && row < rowCount())
        removeRow(row);
}

void TEnterGrid::SelectRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    setCurrentCell(row, 0);
    if (selectionBehavior() == QAbstractItemView::SelectRows)
        selectRow(row);
}

// False means there was nowhere to go: no current cell, or the last one. With 3 columns and 2
// rows, row 0 column 2 leads to row 1 column 0, and row 1 column 2 gives false.
bool TEnterGrid::EnterStep() {
    const int r = currentRow();
    const int c = currentColumn();
    if (r < 0)
        return false;
    if (c < columnCount() - 1) {
        setCurrentCell(r, c + 1);
        return true;
    }
    if (r < rowCount() - 1) {
        setCurrentCell(r + 1, 0);
        return true;
    }
    return false;
}

void TEnterGrid::SetDesignWidths(const std::vector<int>& widths) {
    const QFontMetrics fm = horizontalHeader()->fontMetrics();
    // Stops at the shorter of the two, so columns without a given width keep theirs.
    for (int c = 0; c < columnCount() && c < static_cast<int>(widths.size()); ++c) {
        const QTableWidgetItem* title = horizontalHeaderItem(c);
        setColumnWidth(c, DesignWidth(fm, widths[c], title ? title->text() : QString()));
    }
}

void TEnterGrid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // When EnterStep has nowhere to go, the key is left to the base class.
    if (enter && event->modifiers() == Qt::NoModifier && EnterStep()) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TEnterGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Enter in a cell editor commits the text; the cursor then moves on.
    QTableWidget::closeEditor(editor, hint == QAbstractItemDelegate::SubmitModelCache
                                          ? QAbstractItemDelegate::NoHint
                                          : hint);
    // The step waits until the editor is closed; at the last cell the cursor stays where it is.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        EnterStep();
}
