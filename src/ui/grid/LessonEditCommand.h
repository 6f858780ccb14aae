#pragma once
// The lesson editor TfEditZan opened on one lesson of the grid (Enter on its
// cell): the lesson's curriculum row is handed to the editor as the
// curriculum editor hands it (the subject's rows loaded into tables of its
// own, the lesson and its row given to the editor), and "OK" writes the row
// back as the subject's lessons. The whole session is one undo step; "Отмена" changes nothing.

#include "model/Records.h"

class QWidget;
class TDialogs;
class TRaspisaniy;

namespace Command {

// Opens the editor on the main lesson with the key of lesson (group,
// subject, number, subgroup). Answers whether the editor was opened: not for
// a lesson whose subject has no record or whose number is no row of the
// subject's curriculum (it has no row to edit).
bool EditLesson(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent, const TZanRec& lesson);

} // namespace Command
