/*
 * Keeps the schedule's problems, their reasons and the quality figures, and shows them as a
 * grouped tree. Refresh rebuilds these lists when the reported changes call for it, and Fill
 * writes the tree from them; FollowCurrent and ShowFor serve a change of the current object and
 * reuse the lists where they still hold. NoteChange collects the change bits in Reported, on which
 * that choice rests. Tree items carry a lesson position or a quality day as data, and Activated
 * reads it to choose the handler.
 */
#include "ui/problems/ProblemsPanel.h"

#include "engine/Placement.h"
#include "model/Cp1251.h"
#include "model/RasChange.h"
#include "model/TimeUtil.h"
#include "ui/main/FenmarUnit.h"
#include "ui/problems/ProblemsQuality.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Takes UTF-8, so the schedule's code page 1251 strings go through U8 first.
QString Q8(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

TProblemsPanel::TProblemsPanel(TRaspisaniy& ras, QWidget* parent)
    : QDockWidget(QStringLiteral("Проблемы"), parent), Ras(ras) {
    setObjectName("dkProblems");
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    cbProblemsFilter = new QCheckBox(QStringLiteral("Только текущий столбец"), body);
    cbProblemsFilter->setObjectName("cbProblemsFilter");
    lProblemsBound = new QLabel(body);
    lProblemsBound->setObjectName("lProblemsBound");
    lProblemsBound->setWordWrap(true);
    tvProblems = new QTreeWidget(body);
    tvProblems->setObjectName("tvProblems");
    tvProblems->setHeaderHidden(true);
    tvProblems->setUniformRowHeights(true);
    tvProblems->setToolTip(QStringLiteral(
        "Двойной щелчок или Enter: перейти к занятию (неразмещённое занятие попадает в буфер). "
        "Неразмещённое занятие можно перетащить мышью прямо на сетку расписания."));
    layout->addWidget(cbProblemsFilter);
    layout->addWidget(lProblemsBound);
    layout->addWidget(tvProblems);
    setWidget(body);
    connect(tvProblems, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Activated(item); });
    connect(cbProblemsFilter, &QCheckBox::toggled, this, [this] {
        // The window knows the current object; it refreshes the panel.
        if (OnFilterChanged)
            OnFilterChanged();
    });
}

void TProblemsPanel::Refresh(int filterMode, const std::string& filterName) {
    // A view switch changes no lesson: the built list still holds. Anything
    // else (or a refresh without a report) finds the problems again.
    if (Reported != RcView || BuildCount == 0) {
        // Reported is compared as a whole: RcView alone keeps the lists, while 0, or RcView joined
        // with another bit, leads here.
        Found = FindProblems(Ras);
        QualityFound = MeasureQuality(Ras, LoadImproveSettings().Quality);
        // Works from Found, so it must follow FindProblems.
        Reasons.Build(Ras, Found);
        ++BuildCount;
    }
    Reported = 0;
    Fill(filterMode, filterName);
}

void TProblemsPanel::NoteChange(unsigned kinds) {
    // Bits add up until the next Refresh, so a later view report cannot hide an earlier change of
    // lessons.
    Reported |= kinds;
}

// With the filter off the tree does not depend on the current object, so a move on the grid needs
// no refill.
void TProblemsPanel::FollowCurrent(int filterMode, const std::string& filterName) {
    if (isHidden() || !cbProblemsFilter->isChecked() ||
        (filterMode == ShownMode && filterName == ShownName))
        return;
    ShowFor(filterMode, filterName);
}

// Unlike in Refresh, Reported equal to 0 means here that nothing has changed since the last
// refresh, so the built list is shown again. Bits other than RcView lead to Refresh, which then
// decides on the rebuild.
void TProblemsPanel::ShowFor(int filterMode, const std::string& filterName) {
    // A change reported and not refreshed yet: the built list may name
    // lessons that are no longer there, so the problems are found again.
    if (Reported & ~static_cast<unsigned>(RcView))
        Refresh(filterMode, filterName);
    else
        Fill(filterMode, filterName);
}

void TProblemsPanel::Fill(int filterMode, const std::string& filterName) {
    // Remembered so that FollowCurrent can skip a refill for the same object.
    ShownMode = filterMode;
    ShownName = filterName;
    const bool filter = cbProblemsFilter->isChecked();
    QTreeWidgetItem* groups[ProblemKindCount] = {};
    int counts[ProblemKindCount] = {};
    // Painting is held off until the tree is complete, so the cleared and half-filled states are
    // not drawn.
    tvProblems->setUpdatesEnabled(false);
    tvProblems->clear();
    for (int i = 0; i < ProblemKindCount; ++i) {
        // One heading per kind is made in the order of the enum, so the kind's value indexes both
        // groups and counts. The stored 0 marks a heading as no lesson for Activated and for the
        // drag out of the tree.
        groups[i] = new QTreeWidgetItem(tvProblems);
        groups[i]->setData(0, Qt::UserRole, 0);
    }
    for (const TProblem& p : Found) {
        if (p.Lesson > Ras.ZanCount())
            continue; // a lesson gone since the list was built
        if (filter && !ProblemConcerns(Ras, p, filterMode, filterName))
            continue;
        const int i = static_cast<int>(p.Kind);
        // Counting goes on past the limit: 2500 matching problems of a kind give 2000 items and a
        // title with "(2500), показаны первые 2000". Problems dropped by the filter are not
        // counted.
        if (++counts[i] > MaxShownPerKind)
            continue;
        auto* item = new QTreeWidgetItem(groups[i], QStringList{ItemText(p)});
        item->setData(0, Qt::UserRole, p.Lesson);
        if (p.Kind == TProblemKind::Unplaced || p.Kind == TProblemKind::NoAud ||
            p.Kind == TProblemKind::AudTwice)
            Reasons.AddItems(item, p.Lesson);
    }
    // The bound is taken from the reasons as a whole and does not follow the filter. An empty
    // caption hides the label.
    lProblemsBound->setText(Reasons.BoundCaption());
    lProblemsBound->setVisible(!lProblemsBound->text().isEmpty());
    for (int i = 0; i < ProblemKindCount; ++i) {
        QString title = Q8(ProblemKindTitle(static_cast<TProblemKind>(i))) +
                        QStringLiteral(" (%1)").arg(counts[i]);
        if (counts[i] > MaxShownPerKind)
            title += QStringLiteral(", показаны первые %1").arg(MaxShownPerKind);
        groups[i]->setText(0, title);
        groups[i]->setExpanded(counts[i] > 0);
    }
    // Added after the problem groups, from the figures of the last rebuild, with the same filter
    // and limit.
    FillQualitySection(tvProblems, Ras, QualityFound, filter, filterMode, filterName,
                       MaxShownPerKind);
    tvProblems->setUpdatesEnabled(true);
}

// Indexes Zan directly, so the caller must have checked the position, as Fill does. A Num of 2
// with a Pg of 1 gives "№2 пг 1"; a Pg of 0 is left out, and so is the time of an unplaced lesson.
QString TProblemsPanel::ItemText(const TProblem& p) const {
    const TZanRec& z = Ras.Zan[p.Lesson];
    QString s = Q8(U8(z.Gr.View())) + QStringLiteral(" ") + Q8(U8(Ras.PredAlias(z.Gr, z.Pred))) +
                QStringLiteral(" №%1").arg(z.Num);
    if (z.Pg > 0)
        s += QStringLiteral(" пг %1").arg(z.Pg);
    if (z.Time.Defined())
        s += QStringLiteral(", ") + Q8(U8(TimeText(z.Time, 2)));
    // Adds what the problem is about: the teacher or the room booked twice, or the code of the
    // failed check with its text. Other kinds are told by their heading.
    switch (p.Kind) {
    case TProblemKind::PrepTwice:
        s += QStringLiteral(", ") + Q8(U8(Ras.PrepFIO(z.Prep)));
        break;
    case TProblemKind::AudTwice:
        s += QStringLiteral(", ауд. ") + Q8(U8(z.Aud.View()));
        break;
    case TProblemKind::BadCheck:
        s += QStringLiteral(": %1 (").arg(p.Code) + Q8(PlaceCheckText(p.Code)) + ")";
        break;
    default:
        break;
    }
    return s;
}

void TProblemsPanel::Activated(QTreeWidgetItem* item) {
    if (!item)
        return;
    // A jump refreshes the window, which fills the tree anew: the item is
    // read before either handler runs.
    const int lesson = item->data(0, Qt::UserRole).toInt();
    const QVariant mode = item->data(0, QualityModeRole);
    if (lesson >= 1 && lesson <= Ras.ZanCount()) {
        if (OnJump)
            OnJump(lesson);
        // A lesson item ends here even without a jump handler and is not tried as a day.
        return;
    }
    // Items with neither a lesson nor a mode, such as the problem headings, do nothing.
    if (!mode.isValid() || !OnJumpToDay)
        return;
    // The name is kept as bytes because it is in code page 1251; reading it as a QString would
    // decode it.
    const std::string name = item->data(0, QualityNameRole).toByteArray().toStdString();
    const TTimePos day{item->data(0, QualityWeekRole).toInt(),
                       item->data(0, QualityDayRole).toInt(), 1};
    OnJumpToDay(mode.toInt(), name, day);
}

// The base class handles the event before OnClosed runs. A plain hide() sends no close event and
// so does not call the handler.
void TProblemsPanel::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    if (OnClosed)
        OnClosed();
}

// The window's object name selects the settings section, so it must be set, and be the same, for
// saving and loading.
void TProblemsPanel::SavePlacement(QMainWindow& window) {
    TSettingsFile s;
    s.beginGroup(window.objectName());
    s.setValue("ProblemsArea", static_cast<int>(window.dockWidgetArea(this)));
    s.setValue("ProblemsFloating", isFloating());
    s.setValue("ProblemsGeometry", saveGeometry());
}

void TProblemsPanel::LoadPlacement(QMainWindow& window) {
    TSettingsFile s;
    s.beginGroup(window.objectName());
    const int area = s.value("ProblemsArea", static_cast<int>(Qt::BottomDockWidgetArea)).toInt();
    // One of the four sides; anything else the file holds puts it at the bottom.
    Qt::DockWidgetArea where = Qt::BottomDockWidgetArea;
    for (const Qt::DockWidgetArea side : {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea,
                                          Qt::TopDockWidgetArea, Qt::BottomDockWidgetArea})
        if (area == static_cast<int>(side))
            where = side;
    // The panel is docked first, so that it belongs to the window and has a side to return to, and
    // is made floating after that. The geometry comes last and just for a floating panel, since
    // the main window's layout sizes a docked one.
    window.addDockWidget(where, this);
    setFloating(s.value("ProblemsFloating", false).toBool());
    const QByteArray geometry = s.value("ProblemsGeometry").toByteArray();
    if (isFloating() && !geometry.isEmpty())
        restoreGeometry(geometry);
}
