#include "ui/load/NagrChart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <QSet>

namespace {

// The mark before the current teacher's name.
const QString CurrentMark = QStringLiteral("► ");

// The chart is handed to the view as it is made: a view made without one makes
// a default chart of its own, and setChart only releases that one, never frees it.
QChart* NewLoadChart() {
    auto* chart = new QChart;
    chart->setTitle("Нагрузка преподавателей по типам занятий, час");
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

} // namespace

TNagrChart::TNagrChart(QWidget* parent) : QChartView(NewLoadChart(), parent) {
    setObjectName("chNagr");
    setRenderHint(QPainter::Antialiasing);
}

QStringList TNagrChart::Labels() const {
    QStringList labels;
    // A category axis holds each label once: namesakes get a number.
    QSet<QString> seen;
    for (const TNagrChartBar& b : Shown.Bars) {
        QString label = b.Label;
        for (int n = 2; seen.contains(label); ++n)
            label = b.Label + " (" + QString::number(n) + ")";
        seen.insert(label);
        labels << label;
    }
    if (Shown.Current >= 0)
        labels[Shown.Current] = CurrentMark + labels[Shown.Current];
    return labels;
}

void TNagrChart::SetData(const TNagrChartData& data) {
    Shown = data;
    QChart* c = chart();
    c->removeAllSeries();
    // removeAllSeries deletes the series, but removeAxis only gives the axis
    // back: without the delete every refill would leave two axes behind.
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    Bars = new QStackedBarSeries;
    Bars->setBarWidth(0.8);
    for (int t = 0; t < Shown.Types.size(); ++t) {
        auto* set = new QBarSet(Shown.Types[t]);
        for (const TNagrChartBar& b : Shown.Bars)
            *set << b.Hours[static_cast<size_t>(t)];
        Bars->append(set);
    }
    c->addSeries(Bars);
    // Colours come from the theme once the sets are in the chart; the current
    // teacher's segments take a darker shade of their type's colour.
    for (QBarSet* set : Bars->barSets()) {
        set->setSelectedColor(set->color().darker(190));
        if (Shown.Current >= 0)
            set->selectBar(Shown.Current);
        // Lesson types nobody gives stay out of the legend.
        if (set->sum() == 0)
            for (QLegendMarker* m : c->legend()->markers(Bars))
                if (m->label() == set->label())
                    m->setVisible(false);
    }
    auto* x = new QBarCategoryAxis;
    x->append(Labels());
    x->setLabelsAngle(-90);
    // The axis takes the room of its longest name: cutting the names to the
    // room would lay each of thousands of labels out again and again.
    x->setTruncateLabels(false);
    QFont small = x->labelsFont();
    small.setPointSizeF(qMax(6.0, small.pointSizeF() - 2));
    x->setLabelsFont(small);
    c->addAxis(x, Qt::AlignBottom);
    Bars->attachAxis(x);
    auto* y = new QValueAxis;
    int top = 0;
    for (const TNagrChartBar& b : Shown.Bars)
        top = qMax(top, b.Total);
    y->setRange(0, qMax(1, top));
    y->setLabelFormat("%d");
    y->applyNiceNumbers();
    c->addAxis(y, Qt::AlignLeft);
    Bars->attachAxis(y);
}
