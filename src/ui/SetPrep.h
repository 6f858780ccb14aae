#pragma once
// TfSetPrep (form fSetPrep): the teachers list. It adds, edits, deletes and
// clears the teachers of the schedule; every change goes straight into the
// schedule. The teacher itself is edited in TfEditPrep.

#include "model/Records.h"
#include "ui/widgets/RasDialog.h"

class QLabel;
class QPushButton;
class TListTable;
class TRasListModel;

class TfSetPrep : public TRasDialog {
    Q_OBJECT
public:
    TfSetPrep(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // The refresh: the rows, the count, the enabling of the buttons.
    void setAll();

    QLabel* LPrep = nullptr;
    TListTable* sgPrep = nullptr;
    QPushButton* sbNew = nullptr;
    QPushButton* sbEdit = nullptr;
    QPushButton* sbDel = nullptr;
    QPushButton* sbClear = nullptr;
    QPushButton* sbImport = nullptr;
    QPushButton* sbOk = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NewPrep();
    void EditSelected();
    void DeleteSelected();
    void ClearAll();
    void OpenTeacher(const std::string& kod);
    // The code of the teacher in the current row; empty when no row is current.
    std::string SelectedKod() const;

    TRasListModel* Preps = nullptr;
};

// The first column of the teachers list: the surname, a blank and the
// initials of the first name and the patronymic, each followed by a point.
QString PrepListName(const TPrepRec& p);
