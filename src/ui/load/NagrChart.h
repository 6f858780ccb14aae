#pragma once
// TNagrChart (chNagr): the load of every teacher at a glance, a stacked bar
// per teacher with one segment per lesson type, largest load first, the hours
// without a teacher as the first bar and the current teacher picked out in a
// darker shade and with a mark before the name.

#include "ui/load/NagrChartData.h"

#include <QtCharts/QChartView>

class QBarSet;
class QStackedBarSeries;

class TNagrChart : public QChartView {
    Q_OBJECT
public:
    explicit TNagrChart(QWidget* parent);

    void SetData(const TNagrChartData& data);
    const TNagrChartData& Data() const { return Shown; }
    // The series as shown: one bar set per lesson type.
    QStackedBarSeries* Series() const { return Bars; }
    // The category labels, one per bar.
    QStringList Labels() const;

private:
    TNagrChartData Shown;
    QStackedBarSeries* Bars = nullptr;
};
