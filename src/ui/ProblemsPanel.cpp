/*
 * Lists the problems found in the timetable as a dock panel's tree, one group per problem kind,
 * and jumps to a lesson when its row is activated. Changes gather as bits in Reported through
 * NoteChange; Refresh reads them to decide whether Found and Reasons must be computed again, then
 * Fill draws the tree from them. ShowFor and FollowCurrent redraw for another current object and
 * search again only when a change is still pending. A change must therefore be noted before the
 * refresh that follows it.
 */
#include "ui/ProblemsPanel.h"

#include "engine/Placement.h"
#include "model/Cp1251.h"
#include "model/RasChange.h"
#include "model/TimeUtil.h"
#include "ui/FenmarUnit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString Q8(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// QSettings can be neither copied nor moved; returning the temporary directly builds it in the
// caller's variable.
QSettings Settings() {
    return QSettings(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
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
        // Reached when Reported is 0, when it holds a bit besides RcView, or on the first call.
        // Reasons is built from Found, so the search comes first.
        Found = FindProblems(Ras);
        Reasons.Build(Ras, Found);
        ++BuildCount;
    }
    Reported = 0;
    Fill(filterMode, filterName);
}

void TProblemsPanel::NoteChange(unsigned kinds) {
    Reported |= kinds;
}

void TProblemsPanel::FollowCurrent(int filterMode, const std::string& filterName) {
    if (isHidden() || !cbProblemsFilter->isChecked() ||
        (filterMode == ShownMode && filterName == ShownName))
        return;
    ShowFor(filterMode, filterName);
}

// With nothing reported this only refills the tree, whereas Refresh treats an empty mask as a
// request to search again. A lone RcView bit is masked out and stays set for the next Refresh.
void TProblemsPanel::ShowFor(int filterMode, const std::string& filterName) {
    // A change reported and not refreshed yet: the built list may name
    // lessons that are no longer there, so the problems are found again.
    if (Reported & ~static_cast<unsigned>(RcView))
        Refresh(filterMode, filterName);
    else
        Fill(filterMode, filterName);
}

void TProblemsPanel::Fill(int filterMode, const std::string& filterName) {
    ShownMode = filterMode;
    ShownName = filterName;
    const bool filter = cbProblemsFilter->isChecked();
    // Both arrays are indexed by the numeric value of TProblemKind, so the kinds must run from 0
    // to ProblemKindCount - 1.
    QTreeWidgetItem* groups[ProblemKindCount] = {};
    int counts[ProblemKindCount] = {};
    tvProblems->setUpdatesEnabled(false);
    tvProblems->clear();
    // The groups are made before any lesson row so that they keep the order of the kinds; the 0
    // stored in each is no lesson, and Activated ignores it.
    for (int i = 0; i < ProblemKindCount; ++i) {
        groups[i] = new QTreeWidgetItem(tvProblems);
        groups[i]->setData(0, Qt::UserRole, 0);
    }
    for (const TProblem& p : Found) {
        if (p.Lesson > Ras.ZanCount())
            continue; // a lesson gone since the list was built
        if (filter && !ProblemConcerns(Ras, p, filterMode, filterName))
            continue;
        const int i = static_cast<int>(p.Kind);
        // Counting goes on past the limit: were it 2, five problems would give two rows and the
        // title "(5), показаны первые 2".
        if (++counts[i] > MaxShownPerKind)
            continue;
        auto* item = new QTreeWidgetItem(groups[i], QStringList{ItemText(p)});
        item->setData(0, Qt::UserRole, p.Lesson);
        if (p.Kind == TProblemKind::Unplaced || p.Kind == TProblemKind::NoAud ||
            p.Kind == TProblemKind::AudTwice)
            Reasons.AddItems(item, p.Lesson);
    }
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
    tvProblems->setUpdatesEnabled(true);
}

QString TProblemsPanel::ItemText(const TProblem& p) const {
    const TZanRec& z = Ras.Zan[p.Lesson];
    QString s = Q8(U8(z.Gr.View())) + QStringLiteral(" ") + Q8(U8(Ras.PredAlias(z.Gr, z.Pred))) +
                QStringLiteral(" №%1").arg(z.Num);
    if (z.Pg > 0)
        s += QStringLiteral(" пг %1").arg(z.Pg);
    if (z.Time.Defined())
        s += QStringLiteral(", ") + Q8(U8(TimeText(z.Time, 2)));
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

// A null item or one without data gives 0. The upper bound is checked again because lessons may
// have been removed since the tree was filled.
void TProblemsPanel::Activated(QTreeWidgetItem* item) {
    const int lesson = item ? item->data(0, Qt::UserRole).toInt() : 0;
    if (lesson >= 1 && lesson <= Ras.ZanCount() && OnJump)
        OnJump(lesson);
}

void TProblemsPanel::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    if (OnClosed)
        OnClosed();
}

// The group is the window's object name, and LoadPlacement must use the same name and keys to find
// these values.
void TProblemsPanel::SavePlacement(QMainWindow& window) {
    QSettings s = Settings();
    s.beginGroup(window.objectName());
    s.setValue("ProblemsArea", static_cast<int>(window.dockWidgetArea(this)));
    s.setValue("ProblemsFloating", isFloating());
    s.setValue("ProblemsGeometry", saveGeometry());
}

// The panel is docked first, then floated, and only a floating panel gets its saved geometry,
// since the main window's layout sizes a docked one. A saved NoDockWidgetArea falls back to the
// bottom.
void TProblemsPanel::LoadPlacement(QMainWindow& window) {
    QSettings s = Settings();
    s.beginGroup(window.objectName());
    const int area = s.value("ProblemsArea", static_cast<int>(Qt::BottomDockWidgetArea)).toInt();
    const Qt::DockWidgetArea where = static_cast<Qt::DockWidgetArea>(area);
    window.addDockWidget(where == Qt::NoDockWidgetArea ? Qt::BottomDockWidgetArea : where, this);
    setFloating(s.value("ProblemsFloating", false).toBool());
    const QByteArray geometry = s.value("ProblemsGeometry").toByteArray();
    if (isFloating() && !geometry.isEmpty())
        restoreGeometry(geometry);
}
