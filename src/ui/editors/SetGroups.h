#pragma once
// TfSetGroups (form fSetGroups): the list of the schedule's groups with a
// summary of their curricula. Adds a group (through TfInputNewGr), deletes
// one, clears the list and opens a group's curriculum editor (TfSetUp).
//
// With the institution database connected, "Импорт.." opens the five tables
// of the group import and shows the import panel beside the list: the
// specialities with a navigator, the current speciality's study periods and
// groups, the current period's subjects, and "Импортировать", which imports
// the current group with the current period's curriculum. The panel shows
// exactly while the tables are open; they are closed by "Закрыть", whenever
// the dialog loses activation, and when it closes.

#include "model/Records.h"
#include "ui/widgets/RasDialog.h"

#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDbGrid;
class TListTable;
class TRasListModel;
class Tdm_Ras;

class TfSetGroups : public TRasDialog {
    Q_OBJECT
public:
    TfSetGroups(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);
    ~TfSetGroups() override;

    // Rebuilds the list and the enabling of the buttons from the schedule.
    void setAll();

    QLabel* lAllGr = nullptr;
    QLabel* LGroups = nullptr;
    TListTable* sgGrRas = nullptr;
    QPushButton* sbNew = nullptr;
    QPushButton* sbEdit = nullptr;
    QPushButton* sbDel = nullptr;
    QPushButton* sbClear = nullptr;
    QPushButton* sbConstraints = nullptr; // the group's own constraints
    QPushButton* sbImport = nullptr;
    QPushButton* sbOk = nullptr;
    QPushButton* sbHelp = nullptr;

    // The import panel; built only with a connected institution database.
    QWidget* pImport = nullptr;
    QGroupBox* gbSuz = nullptr;
    QLabel* NameSuz = nullptr;
    QToolButton* nbFirst = nullptr;
    QToolButton* nbPrior = nullptr;
    QToolButton* nbNext = nullptr;
    QToolButton* nbLast = nullptr;
    QGroupBox* gbBudPer = nullptr;
    TDbGrid* DBGBudPer = nullptr;
    QGroupBox* gbGroup = nullptr;
    TDbGrid* DBGGroup = nullptr;
    TDbGrid* DBGPredPer = nullptr;
    QPushButton* sbPost = nullptr;
    QPushButton* sbCancel = nullptr;

protected:
    bool event(QEvent* e) override;

private:
    QWidget* BuildImportPanel();
    // The speciality's name and the navigator's enabling.
    void ShowSuz();
    void Navigate(void (*move)(Tdm_Ras&));
    void CloseImport();
    void New();
    void Edit();
    void EditConstraints();
    void Del();
    void Clear();
    // The row of the selected group (1-based), row 1 when none is selected;
    // 0 without groups.
    int SelectedGroup();
    QString CellText(int g, int column) const;
    // The refresh after every action: setAll.
    void Refresh() override;

    // The curriculum summary of each group, taken at the last refresh.
    std::vector<TGrUpSum> Sums;
    // The connected data module, or null (stand-alone).
    Tdm_Ras* Dm = nullptr;
    // The client width without the import panel.
    int BaseWidth = 0;
};
