/*
 * Sets up a two-list chooser for rooms and fills it from the schedule. ShowRooms replaces the
 * contents of both lists, while EnableRoomButtons reads their current counts, so it has to run
 * again after the lists change.
 */
#include "ui/editors/RoomChooser.h"

#include "model/Raspisaniy.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/TwoListChooser.h"

#include <QListWidget>
#include <QToolButton>

TTwoListChooser* NewRoomChooser(const QString& chosenTitle, const QString& othersTitle,
                                QWidget* parent) {
    TTwoListChooser::TOptions o;
    o.SrcTitle = chosenTitle;
    o.DstTitle = othersTitle;
    // Sorting the left list would destroy the order of preference that Reorder lets the user set.
    o.SrcSorted = false;
    o.DstSorted = true;
    o.Reorder = true;
    auto* rooms = new TTwoListChooser(o, parent);
    rooms->SameKey = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    return rooms;
}

void ShowRooms(TTwoListChooser& rooms, const QStringList& chosen, const TRaspisaniy& ras) {
    rooms.SetSrcItems(chosen);
    QStringList others;
    for (int a = 1; a <= ras.AudCount; ++a) {
        const QString room = FromCp(ras.Aud[static_cast<size_t>(a)].KodAud);
        // This follows the same case rule as SameKey: with "a1" chosen, the schedule's "A1" is not
        // offered again on the right.
        if (!chosen.contains(room, Qt::CaseInsensitive))
            others << room;
    }
    rooms.SetDstItems(others);
}

void EnableRoomButtons(TTwoListChooser& rooms, bool enabled) {
    const bool chosen = rooms.SrcList->count() > 0;
    const bool others = rooms.DstList->count() > 0;
    for (QToolButton* b : {rooms.sbUp, rooms.sbDown, rooms.IncludeBtn, rooms.IncAllBtn})
        b->setEnabled(enabled && chosen);
    for (QToolButton* b : {rooms.ExcludeBtn, rooms.ExAllBtn})
        b->setEnabled(enabled && others);
}
