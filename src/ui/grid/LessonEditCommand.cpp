#include "ui/grid/LessonEditCommand.h"

#include "load/PredNagr.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "ui/editors/EditZan.h"
#include "ui/widgets/EditorSession.h"

#include <algorithm>

namespace {

// The marker TfEditZan reads in the Hours of its lesson for a main lesson.
constexpr int MainLessonMarker = 0;

} // namespace

bool Command::EditLesson(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent,
                         const TZanRec& lesson) {
    TPredRec key;
    key.Gr = lesson.Gr;
    key.Kod = lesson.Pred;
    const int p = ras.FindPred(key);
    if (p < 1)
        return false;
    key = ras.Pred[static_cast<size_t>(p)];
    // The subject's rows as the curriculum editor loads them: one row for
    // each lesson number of subgroup 1.
    const TPredNagr n = PredNagr(ras, key.Gr, key.Kod);
    const int rows = std::clamp(n.KolZan1, 0, MaxUpRows);
    const int dopRows = std::clamp(n.KolDop, 0, MaxUpRows);
    const int row = lesson.Num;
    if (row < 1 || row > rows)
        return false;

    TRasEdit step(ras, StepName::Lesson);
    TUpTables tables;
    tables.UpZanCount = rows;
    tables.UpDopCount = dopRows;
    ras.ZanToUp(key, tables);
    TZanRec hand;
    hand.Gr = key.Gr;
    hand.Pred = key.Kod;
    hand.Num = row;
    hand.Pg = lesson.Pg;
    hand.Hours = MainLessonMarker;
    hand.Time = UndefinedTime;
    TfEditZan editor(ras, dialogs, parent, hand, tables.UpZan[static_cast<size_t>(row)]);
    dialogs.Exec(editor);
    // The editor's outcome: 1 replaces the row, -1 copies its properties to
    // the subject's other rows too; 0 (cancelled) writes nothing.
    const int mode = editor.Outcome();
    if (mode != 1 && mode != -1)
        return true;
    TRaspisaniy::SetUpZan(tables, row, editor.Row(), mode);
    ras.UpToZan(key, tables);
    return true;
}
