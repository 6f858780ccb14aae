#pragma once
// TfSetAud (form fSetAud): the rooms of the schedule. Rooms are added and
// edited one by one, and moved between the schedule's list and a buffer of
// rooms that lives as long as the dialog. Every change of the schedule's
// rooms goes straight through the room operations.
//
// Both lists show each room as one room line in fixed columns (AudToStr) and
// every action that needs the room reads it back from its line (StrToAud).
//
// With the institution database connected, "Импорт.." reads the rooms table
// into the buffer (each room name once), once until "Очистить"; an empty
// table is refused with its message and still counts as imported.

#include "dbase/DbRecords.h"
#include "dbase/DbTable.h"
#include "model/Records.h"
#include "ui/widgets/RasDialog.h"

#include <QStringList>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QToolButton;
class TUnsavedGuard;
class TTwoListChooser;
class TAvailabilityGrid;

// The room line: KodAud in columns 1-10, Alias in 12-15, Name in 17-36 and
// from column 38 the capacity in decimal ("0" when it is 0 or less).
QString AudToStr(const TAudRec& room);
// The room of a line: the three texts with their blanks trimmed, the capacity
// from the digits from column 38 on.
TAudRec StrToAud(const QString& line);
// Whether lines holds a line of the same room (equal KodAud, exactly).
bool SovAud(const QStringList& lines, const QString& line);

class TfSetAud : public TRasDialog {
    Q_OBJECT
public:
    TfSetAud(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    enum TMode { Browsing = 0, Editing = 1, Entering = 2 };
    TMode Mode() const { return CurMode; }
    // The enabling rule, run after every action.
    void SetButtons();

    TTwoListChooser* Chooser = nullptr;
    QGroupBox* pSpisok = nullptr;
    QGroupBox* pBufer = nullptr;
    QListWidget* SrcList = nullptr; // the schedule's rooms
    QListWidget* DstList = nullptr; // the buffer
    QToolButton* IncludeBtn = nullptr;
    QToolButton* IncAllBtn = nullptr;
    QToolButton* ExcludeBtn = nullptr;
    QToolButton* ExAllBtn = nullptr;
    QPushButton* sbNew = nullptr;
    QPushButton* sbEdit = nullptr;
    QPushButton* sbImport = nullptr;
    QPushButton* sbClear = nullptr;
    QGroupBox* pEdit = nullptr;
    QLabel* lKodAud = nullptr;
    QLineEdit* eKodAud = nullptr;
    QLabel* lAlias = nullptr;
    QLineEdit* eAlias = nullptr;
    QLabel* lName = nullptr;
    QLineEdit* eName = nullptr;
    QLabel* lV = nullptr;
    QSpinBox* eV = nullptr;
    // The room's unavailable hours.
    QWidget* gbAvailability = nullptr;
    TAvailabilityGrid* Availability = nullptr;
    QPushButton* sbPost = nullptr;
    QPushButton* sbCancel = nullptr;
    QPushButton* sbOk = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Set by an import of the institution's rooms, cleared by "Очистить".
    bool Imported() const { return WasImported; }

private:
    QGroupBox* BuildEditPanel();
    void FillSchedule();
    void EmptyFields();
    void NewRoom();
    void EditRoom();
    void Post();
    void CancelEdit();
    void ClearBuffer();
    void ImportRooms();
    TAudRec FieldsRoom() const;

    TMode CurMode = Browsing;
    // Escape with a room entered or edited but not written asks first.
    TUnsavedGuard* Guard = nullptr;
    bool WasImported = false;
    // The rooms table of the institution database; only while connected.
    std::optional<TDbTable<TDbRoom>> tbAud;
};
