#include "ui/LessonEditCommand.h"

#include "load/PredNagr.h"
#include "model/RasEdit.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "ui/EditZan.h"
#include "ui/widgets/EditorSession.h"

#include <algorithm>

namespace {

// The marker TfEditZan reads in CurZan.Hours for a main lesson.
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
    // CurZan is the editors' hand-over record; the grid's lesson commands set
    // it themselves, so the session gives it back as it found it.
    TKeepValue<TZanRec> current(ras.CurZan);
    ras.UpZanCount = rows;
    ras.UpDopCount = dopRows;
    ras.ZanToUp(key);
    TZanRec hand;
    hand.Gr = key.Gr;
    hand.Pred = key.Kod;
    hand.Num = row;
    hand.Pg = lesson.Pg;
    hand.Hours = MainLessonMarker;
    hand.Time = UndefinedTime;
    ras.CurZan = hand;
    ras.CurUp = ras.UpZan[static_cast<size_t>(row)];
    {
        TfEditZan editor(ras, dialogs, parent);
        dialogs.Exec(editor);
    }
    // The editor's outcome: 1 replaces the row, -1 copies its properties to
    // the subject's other rows too; 0 (cancelled) writes nothing.
    const int mode = ras.CurZan.Hours;
    if (mode != 1 && mode != -1)
        return true;
    ras.UpZanCount = rows;
    ras.SetUpZan(row, ras.CurUp, mode);
    ras.UpToZan(key);
    return true;
}
