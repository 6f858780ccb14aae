#pragma once
// TfLegend (form fLegend): the legend of the grid, a window beside the main
// window that stays open while the planner works. It shows what the grid's
// marks mean, drawn by the grid's own painter (fixed, conducted, double
// bookings, "???", subgroup bands, a day without hours, the colour coding),
// the colours of the drag hints, and the program's version, licence and
// libraries. Opened from the help menu's "Условные обозначения" and from the
// small button btLegend in the status bar.

#include "ui/widgets/RasDialog.h"

class QAction;
class QImage;
class TfRas;
struct TLegendCell;
struct TLegendHint;

class TfLegend : public TRasDialog {
    Q_OBJECT
public:
    // F1 opens the guide's section of the legend through dialogs. The
    // legend shows no document of its own; it is not modal.
    TfLegend(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);

    // The pictures as the legend draws them.
    QImage CellPicture(const TLegendCell& cell) const;
    QImage HintPicture(const TLegendHint& hint) const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* BuildMarks();
    QWidget* BuildHints();
    QWidget* BuildAbout();
};

// Connects the item and adds the status bar's button; the legend is made when
// first asked for and kept (its placement in the settings file).
void InstallLegend(TfRas& win, QAction* item);
