#pragma once
// The chooser of the possible rooms of a lesson or of a stream: the chosen
// rooms on the left in order of preference (sbUp/sbDown reorder them), the
// schedule's other rooms on the right, sorted; a room's code is compared
// without regard to case.

#include <QStringList>

class QWidget;
class TRaspisaniy;
class TTwoListChooser;

// The chooser with its lists titled chosenTitle and othersTitle.
TTwoListChooser* NewRoomChooser(const QString& chosenTitle, const QString& othersTitle,
                                QWidget* parent);

// Shows chosen on the left and every room of the schedule not among them on
// the right.
void ShowRooms(TTwoListChooser& rooms, const QStringList& chosen, const TRaspisaniy& ras);

// Enables, when enabled, the buttons that move or reorder the chosen rooms if
// there are any and those that move the other rooms if there are any;
// disables them all otherwise.
void EnableRoomButtons(TTwoListChooser& rooms, bool enabled);
