#pragma once
// TEnterGrid (unit Entgrid): a string grid whose only addition is its handling
// of the Enter key. On Enter the cursor moves to the next column of its row;
// from the last column it moves to the first column of the next row; in the
// last column of the last row Enter goes on to the ordinary handling. Enter
// that finishes the editing of a cell commits the text and moves the same way.
// Every other key is handled as usual.
//
// The column titles are the grid's header (the fixed title row of the grid);
// rows and columns here are 0-based data rows and columns:
//
//     auto* sg = new TEnterGrid("sg", {"Тип занятия", "Кратко"}, this);
//     sg->SetRows({{"Семинар", "Сем"}});
//     sg->AppendRow({"Новый тип", "Нтп"});   // and selects it
//     QString alias = sg->Cell(0, 1);

#include <QList>
#include <QStringList>
#include <QTableWidget>

#include <vector>

class TEnterGrid : public QTableWidget {
    Q_OBJECT
public:
    TEnterGrid(const QString& name, const QStringList& titles, QWidget* parent);

    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    // Every row as its cells' texts; SetRows replaces the grid's rows.
    QList<QStringList> Rows() const;
    void SetRows(const QList<QStringList>& rows);
    // Appends a row, makes it the current one and gives the grid the focus.
    void AppendRow(const QStringList& cells);
    // Removes a row; the rows below move up.
    void RemoveRowAt(int row);
    // Makes a row current (first column) and selects it.
    void SelectRow(int row);
    // The move of the Enter key; false in the last column of the last row.
    bool EnterStep();
    // Column widths in design units (see DesignWidth.h).
    void SetDesignWidths(const std::vector<int>& widths);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};
