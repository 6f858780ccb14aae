// The command "Улучшить расписание": the improvement pass over the whole
// schedule, with the window's long-run machinery (progress bar, "Стоп"), the
// current counts beside the button while it runs and the outcome (with the
// gaps of groups and teachers before and after, and why the run ended) in the
// status bar afterwards. The pass writes its result in one step at its end, so the
// grid and the information panel are refreshed once, by the command's refresh.

#include "edit/Commands.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/Ras1.h"

#include "engine/Improve.h"
#include "model/RaspHost.h"

#include <QLabel>
#include <QStatusBar>

#include <memory>

namespace {

// How long the outcome stays in the status bar, in milliseconds.
constexpr int OutcomeShownMs = 30000;

QString CountsText(const TImproveCounts& c) {
    return QString("Не размещено занятий: %1 (часов: %2), без аудитории: %3")
        .arg(c.Unplaced)
        .arg(c.UnplacedHours)
        .arg(c.NoAud);
}

QString ImproveOutcomeText(const TImproveResult& r) {
    return QString("Улучшение расписания%1: не размещено занятий %2 → %3 (часов %4 → %5), "
                   "без аудитории %6 → %7, окна групп %8 → %9, окна преподавателей %10 → %11, "
                   "%12 с (%13)")
        .arg(r.Stopped ? " остановлено" : "")
        .arg(r.Before.Unplaced)
        .arg(r.After.Unplaced)
        .arg(r.Before.UnplacedHours)
        .arg(r.After.UnplacedHours)
        .arg(r.Before.NoAud)
        .arg(r.After.NoAud)
        .arg(r.QualityBefore.GroupGapHours)
        .arg(r.QualityAfter.GroupGapHours)
        .arg(r.QualityBefore.TeacherGapHours)
        .arg(r.QualityAfter.TeacherGapHours)
        .arg(r.Seconds, 0, 'f', 1)
        .arg(QString::fromUtf8(ImproveStopText(r.Stop)));
}

} // namespace

void TfRas::ImproveCommand() {
    const TImproveSettings settings = LoadImproveSettings();
    // The counts lie beside the "Стоп" button (LongRun.cpp puts it at 0, 44)
    // for the length of the run; like the bar, the label is painted with the
    // run's pictures only, since nothing else processes events meanwhile.
    auto counts = std::make_unique<QLabel>(GridWidget);
    counts->setObjectName("lImproveCounts");
    counts->setGeometry(88, 44, qMax(200, GridWidget->width() - 108), 24);
    counts->setText(CountsText(ImproveCounts(*Ras)));
    counts->setAutoFillBackground(true);
    counts->show();

    TImproveOptions opt;
    opt.Seconds = settings.Seconds;
    opt.Seed = settings.Seed;
    opt.Quality = settings.Quality;
    opt.OnCounts = [label = counts.get()](const TImproveCounts& c) {
        label->setText(CountsText(c));
    };
    TImproveResult result;
    try {
        TBusyGuard busy(*this);
        result = Command::Improve(*Ras, opt);
    } catch (...) {
        // What the pass wrote before the error is shown by the command's
        // refresh; the panel follows it also when nothing was written.
        counts.reset();
        RefreshInfo();
        throw;
    }
    counts.reset();
    sbRas->showMessage(ImproveOutcomeText(result), OutcomeShownMs);
}
