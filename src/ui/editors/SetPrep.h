#pragma once
// TfSetPrep (form fSetPrep): the teachers list. It adds, edits, deletes and
// clears the teachers of the schedule; every change goes straight into the
// schedule. The teacher itself is edited in TfEditPrep.
//
// With the institution database connected, "Импорт.." opens the personnel
// table and shows its panel beside the list: "Добавить" (or a double click)
// imports the current row, "Добавить все" every row, after which the panel
// closes; "Закрыть" closes the table. The panel shows exactly while the table
// is open; the table is closed when the dialog closes.

#include "model/Records.h"
#include "ui/widgets/RasDialog.h"

class QLabel;
class QPushButton;
class TDbGrid;
class TListTable;
class TRasListModel;
class Tdm_Ras;

class TfSetPrep : public TRasDialog {
    Q_OBJECT
public:
    TfSetPrep(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);
    ~TfSetPrep() override;

    // The refresh: the rows, the count, the enabling of the buttons, the
    // import panel shown while its table is open. Run after every action.
    void setAll();

    QLabel* LPrep = nullptr;
    TListTable* sgPrep = nullptr;
    QPushButton* sbNew = nullptr;
    QPushButton* sbEdit = nullptr;
    QPushButton* sbDel = nullptr;
    QPushButton* sbClear = nullptr;
    QPushButton* sbImport = nullptr;
    QPushButton* sbOk = nullptr;

    // The import panel; built only with a connected institution database.
    QWidget* pTavrilo = nullptr;
    QLabel* lTavrilo = nullptr;
    TDbGrid* DBGPrep = nullptr;
    QPushButton* sbAddOne = nullptr;
    QPushButton* sbAddAll = nullptr;
    QPushButton* sbCloseTavrilo = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh() override;
    void NewPrep();
    void EditSelected();
    void DeleteSelected();
    void ClearAll();
    void OpenTeacher(const std::string& kod);
    QWidget* BuildImportPanel();
    void OpenImport();
    void AddOne();
    void AddAll();
    void CloseImport();
    // The code of the teacher in the current row; empty when no row is current.
    std::string SelectedKod() const;

    TRasListModel* Preps = nullptr;
    // The connected data module, or null (stand-alone).
    Tdm_Ras* Dm = nullptr;
    // The dialog's width without the import panel.
    int BaseWidth = 0;
};

// The first column of the teachers list: the surname, a blank and the
// initials of the first name and the patronymic, each followed by a point.
QString PrepListName(const TPrepRec& p);
