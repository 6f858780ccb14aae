#pragma once
// TfSetPotoks (form fSetPotoks): the list of the schedule's streams with their
// teachers and possible rooms. Creates, deletes and clears streams and opens
// the stream editor (TfEditPotok) of one.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class TDialogs;
class TRaspisaniy;

class TfSetPotoks : public QDialog {
    Q_OBJECT
public:
    TfSetPotoks(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // Rebuilds the list and the enabling from the schedule.
    void SetAllSP();

    QLabel* LZagl = nullptr;
    QTableWidget* sgPot = nullptr;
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
    template <class F> void Act(F&& action);

    TRaspisaniy& Ras;
    TDialogs& Dlg;
};
