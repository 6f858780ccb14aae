#pragma once
// TfSetGroups (form fSetGroups): the list of the schedule's groups with a
// summary of their curricula. Adds a group (through TfInputNewGr), deletes
// one, clears the list and opens a group's curriculum editor (TfSetUp). The
// import of groups from the institution database is not offered yet: its
// button stays disabled.

#include "model/Records.h"
#include "ui/widgets/RasDialog.h"

#include <vector>

class QLabel;
class QPushButton;
class TListTable;
class TRasListModel;

class TfSetGroups : public TRasDialog {
    Q_OBJECT
public:
    TfSetGroups(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // Rebuilds the list and the enabling of the buttons from the schedule.
    void setAll();

    QLabel* lAllGr = nullptr;
    QLabel* LGroups = nullptr;
    TListTable* sgGrRas = nullptr;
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
    QString CellText(int g, int column) const;
    // Runs an action under the error handler, then refreshes.
    template <class F> void Act(F&& action);

    // The curriculum summary of each group, taken at the last refresh.
    std::vector<TGrUpSum> Sums;
};
