#pragma once
// TfSetGroups (form fSetGroups): the list of the schedule's groups with a
// summary of their curricula. Adds a group (through TfInputNewGr), deletes
// one, clears the list and opens a group's curriculum editor (TfSetUp). The
// import of groups from the institution database is not offered yet: its
// button stays disabled.

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class TDialogs;
class TRaspisaniy;

class TfSetGroups : public QDialog {
    Q_OBJECT
public:
    TfSetGroups(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // Rebuilds the list and the enabling of the buttons from the schedule.
    void setAll();

    QLabel* lAllGr = nullptr;
    QLabel* LGroups = nullptr;
    QTableWidget* sgGrRas = nullptr;
    QPushButton* sbNew = nullptr;
    QPushButton* sbEdit = nullptr;
    QPushButton* sbDel = nullptr;
    QPushButton* sbClear = nullptr;
    QPushButton* sbImport = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbHelp = nullptr;

private:
    void New();
    void Edit();
    void Del();
    void Clear();
    // The row of the selected group (1-based), row 1 when none is selected;
    // 0 without groups.
    int SelectedGroup();
    // Runs an action under the error handler, then refreshes.
    template <class F> void Act(F&& action);

    TRaspisaniy& Ras;
    TDialogs& Dlg;
};
