#pragma once
// TfSetPotoks (form fSetPotoks): the list of the schedule's streams with their
// teachers and possible rooms. Creates, deletes and clears streams and opens
// the stream editor (TfEditPotok) of one.

#include "ui/widgets/RasDialog.h"

#include <QStringList>

class QLabel;
class QPushButton;
class TListTable;

class TfSetPotoks : public TRasDialog {
    Q_OBJECT
public:
    TfSetPotoks(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // Rebuilds the list and the enabling from the schedule.
    void SetAllSP();

    QLabel* LZagl = nullptr;
    TListTable* sgPot = nullptr;
    QPushButton* sbNew = nullptr;
    QPushButton* sbEdit = nullptr;
    QPushButton* sbDel = nullptr;
    QPushButton* sbClear = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbHelp = nullptr;

private:
    void SetButtons();
    void New();
    void Edit();
    void Del();
    // The stream of the selected row (1-based), 0 when no stream row is selected.
    int SelectedStream() const;
    // The refresh after every action: SetAllSP.
    void Refresh() override;
    QString CellText(int p, int column) const;

    // The possible rooms of each stream, taken at the last refresh.
    QStringList Rooms;
};
