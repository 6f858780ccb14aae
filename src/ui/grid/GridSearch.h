#pragma once
// Finding a group, teacher or room by typing: the field edSearch on the tool
// bar (Ctrl+F, "mSearch", puts the cursor there) finds every group, teacher
// and room whose name or alias holds the text; Enter goes to the first match
// and F3 ("mSearchNext") to the next one, round and round. Going to a match
// switches the grid to its view and scrolls to its column, and a group found
// shows in the information panel. While the text is
// typed, a completer lists the group names, teachers' surnames and room
// numbers that hold it; choosing one goes to it.

#include "engine/EntitySearch.h"

#include <QObject>
#include <QString>

#include <vector>

class QLineEdit;
class QStringListModel;
class TfRas;

class TGridSearch : public QObject {
public:
    TGridSearch(TfRas& win, QLineEdit* field);

    void Focus();
    // Goes to the next match of the field's text (the first for a new text).
    void Next();

    // The names the completer offers, from the schedule as it stands.
    static QStringList CompletionNames(const TRaspisaniy& ras);

private:
    void GoTo(const TFoundColumn& f);

    TfRas& Win;
    QLineEdit* Field;
    QStringListModel* Names;
    QString Searched; // the text the matches were found for
    std::vector<TFoundColumn> Matches;
    int Index = -1;
};
