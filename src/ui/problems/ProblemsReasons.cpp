/*
 * Keeps one diagnosis together with an index from lesson position to its entry, so that the panel
 * can ask for each lesson without a search. Build renews both and has to run before the other
 * methods have anything to give.
 */
#include "ui/problems/ProblemsReasons.h"

#include <QTreeWidgetItem>

#include <algorithm>

void TProblemsReasons::Build(TRaspisaniy& ras, const std::vector<TProblem>& found) {
    // Double bookings of teachers alone leave every lesson with a room.
    Built = std::any_of(found.begin(), found.end(),
                        [](const TProblem& p) { return p.Kind != TProblemKind::PrepTwice; });
    Diag = Built ? Diagnose(ras) : TDiagnosis{};
    // Positions count from 1, hence the extra slot. The index is reset even when nothing was
    // diagnosed, which leaves AddItems with nothing to add.
    Row.assign(static_cast<size_t>(ras.ZanCount()) + 1, -1);
    for (size_t i = 0; i < Diag.Lessons.size(); ++i)
        Row[static_cast<size_t>(Diag.Lessons[i].Lesson)] = static_cast<int>(i);
}

QString TProblemsReasons::BoundCaption() const {
    if (!Built)
        return {};
    return QString::fromStdString(LowerBoundText(Diag.LowerBound));
}

void TProblemsReasons::AddItems(QTreeWidgetItem* item, int lesson) const {
    if (lesson < 1 || lesson >= static_cast<int>(Row.size()) ||
        Row[static_cast<size_t>(lesson)] < 0)
        return;
    const TLessonDiagnosis& l = Diag.Lessons[static_cast<size_t>(Row[static_cast<size_t>(lesson)])];
    auto add = [&](const QString& text) {
        auto* child = new QTreeWidgetItem(item, QStringList{text});
        child->setData(0, Qt::UserRole, lesson);
    };
    // A lesson that was diagnosed without a proven reason gets this line instead; one without an
    // entry has already returned above.
    if (l.Reasons.empty())
        add(QStringLiteral("Невозможность не доказана: лучший поиск может разместить занятие"));
    for (const int r : l.Reasons)
        add(QString::fromStdString(Diag.Reasons[static_cast<size_t>(r)].Text));
}
