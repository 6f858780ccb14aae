/*
 * Builds a branch of the problems tree from figures that are already measured: a section, a head
 * line for each list, the objects with gaps under it and their days below them. FillQualitySection
 * decides from the filter which lists apply, has FillGaps fill them and then adds two lines of
 * counts. The day items carry the mode, name, week and day that a jump to the grid needs.
 */
#include "ui/problems/ProblemsQuality.h"

#include "model/Cp1251.h"
#include "model/TimeUtil.h"

#include <QTreeWidget>

namespace {

QString Q8(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QTreeWidgetItem* Item(QTreeWidgetItem* parent, const QString& text) {
    auto* item = new QTreeWidgetItem(parent, QStringList{text});
    // Lesson items keep their position, from 1 up, in this role; 0 marks a line that stands for no
    // lesson.
    item->setData(0, Qt::UserRole, 0);
    return item;
}

// One list (groups: mode 0, teachers: mode 1) under the section.
void FillGaps(QTreeWidgetItem* section, const TRaspisaniy& ras, const TQuality& q, int mode,
              bool filter, const std::string& filterName, int most) {
    const auto& list = mode == 0 ? q.Groups : q.Teachers;
    int hours = 0, shown = 0, objects = 0;
    // The head is added before its children but gets its text last, as its sums are known only
    // after the loop.
    auto* head = Item(section, {});
    for (const TObjectQuality& o : list) {
        if (filter && o.Name != filterName)
            continue;
        hours += o.GapHours;
        if (o.GapHours == 0)
            continue;
        ++objects;
        // Objects past the limit get no item but still count: with most = 2 and gaps of 3, 1 and 4
        // hours the title gives 8 hours and 3 objects, and two are listed.
        if (++shown > most)
            continue;
        QString name = Q8(U8(o.Name));
        if (mode == 1)
            name += QStringLiteral(" ") + Q8(U8(ras.PrepFIO(o.Name)));
        auto* obj = Item(
            head, QStringLiteral("%1: %2 ч, дней: %3").arg(name).arg(o.GapHours).arg(o.GapDays));
        for (const TObjectQuality::TGapDay& d : o.Days) {
            auto* day = Item(obj, QStringLiteral("Неделя %1, %2: %3 ч")
                                      .arg(d.Ned)
                                      .arg(Q8(U8(DayName(d.Day, 1))))
                                      .arg(d.Hours));
            day->setData(0, QualityModeRole, mode);
            // The name is kept as the document's own bytes, not as the text shown, so that it can
            // be looked up there again.
            day->setData(0, QualityNameRole, QByteArray::fromStdString(o.Name));
            day->setData(0, QualityWeekRole, d.Ned);
            day->setData(0, QualityDayRole, d.Day);
        }
    }
    QString title = (mode == 0 ? QStringLiteral("Окна групп: %1 ч (групп: %2)")
                               : QStringLiteral("Окна преподавателей: %1 ч (преподавателей: %2)"))
                        .arg(hours)
                        .arg(objects);
    if (shown > most)
        title += QStringLiteral(", показаны первые %1").arg(most);
    head->setText(0, title);
}

} // namespace

void FillQualitySection(QTreeWidget* tree, const TRaspisaniy& ras, const TQuality& q, bool filter,
                        int filterMode, const std::string& filterName, int most) {
    auto* section = new QTreeWidgetItem(tree, QStringList{QStringLiteral("Качество")});
    section->setData(0, Qt::UserRole, 0);
    // Rooms have no gaps here: a filter on a room shows the whole section.
    const bool byObject = filter && (filterMode == 0 || filterMode == 1);
    // A filter that names no group or teacher lets both lists through.
    if (!byObject || filterMode == 0)
        FillGaps(section, ras, q, 0, byObject, filterName, most);
    if (!byObject || filterMode == 1)
        FillGaps(section, ras, q, 1, byObject, filterName, most);
    int same = q.Totals.SameSubjectTwice, longDays = q.Totals.LongDays;
    if (byObject) {
        // The totals cover all objects, so under a filter both counts start again from the
        // object's own record; a name that is not found leaves them at 0.
        same = longDays = 0;
        // The comparison of addresses tells which list is being walked, so a teacher named like
        // the filtered group is not counted.
        for (const auto* list : {&q.Groups, &q.Teachers})
            for (const TObjectQuality& o : *list)
                if (o.Name == filterName && (list == &q.Groups) == (filterMode == 0)) {
                    same += o.SameSubjectTwice;
                    longDays += o.LongDays;
                }
    }
    Item(section, QStringLiteral("Предмет дважды в день: %1").arg(same));
    Item(section, QStringLiteral("Дней длиннее желаемого: %1").arg(longDays));
    section->setExpanded(true);
}
