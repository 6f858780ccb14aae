#pragma once
// "Расписание звонков" (TfBells): the start and the end of every teaching hour
// and the institution's time zone, kept in the settings file's section
// [Bells] (dbase/BellsConfig.h), where tavrilo-cli publish reads them too.
//
//   tblBells      one row per hour: "Начало", "Конец" as HH:MM
//   btnAddHour    a new last hour after the last one (45 minutes, 10 minutes' break)
//   btnDelHour    removes the last hour
//   btnDefaults   the default bells
//   eTimeZone     an IANA zone name; empty for the system's zone
//   btnOk         checks the bells (in order, none overlapping) and the zone,
//                 writes them and closes; a refusal keeps the dialog open
//   btnCancel     closes without writing
//   btnHelp       the guide's section on the bells

#include "publish/Bells.h"
#include "ui/widgets/RasDialog.h"

class QLineEdit;
class QTableWidget;

class TfBells : public TRasDialog {
    Q_OBJECT
public:
    TfBells(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // The bells as the table and the zone field hold them; throws ERasError
    // for a time that is not HH:MM.
    TBells Edited() const;

private:
    void Show(const TBells& bells);
    void AddHour();
    void Save();

    QTableWidget* tblBells;
    QLineEdit* eTimeZone;
};

// Opens the dialog from the settings menu.
void RunBellsDialog(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);
