#pragma once
// TfSetTypeZan (form fSetTypeZan): the lesson types and the main type. The
// dialog edits its own grid; "OK" hands all rows and the main type's short
// name to the schedule.

#include "ui/widgets/GridListDialog.h"

#include <QSet>
#include <QString>

class QCheckBox;
class QComboBox;

class TfSetTypeZan : public TGridListDialog {
    Q_OBJECT
public:
    TfSetTypeZan(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // The short-name list of CB: the short names of the grid's rows, in order;
    // the text typed in CB stays.
    void SetCb();

    QComboBox* CB = nullptr;
    // "без аудитории": the lesson type of the current row needs no room.
    QCheckBox* cbNoRoom = nullptr;

private:
    void ShowNoRoom();
    // The short names of the types marked as needing no room.
    QSet<QString> NoRoom;

    void NewRow() override;
    // The main type's row stays.
    void DeleteRow() override;
    void Standard() override;
    void Ok() override;
};
