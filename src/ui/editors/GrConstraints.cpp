/*
 * Edits one group's availability together with its daily and weekly hour limits. The constructor
 * fills the fields from the constraints held under the group's name; Ok writes them all into a
 * copy of the whole constraint set and hands that over in a single SetConstraints call.
 */
#include "ui/editors/GrConstraints.h"

#include "model/ConstraintCsv.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "ui/editors/ConstraintEdits.h"
#include "ui/widgets/AvailabilityGrid.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/MakeWidgets.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfGrConstraints::TfGrConstraints(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent,
                                 std::string group)
    : TRasDialog(ras, dialogs, parent), Group(std::move(group)) {
    setObjectName("fGrConstraints");
    setWindowTitle("Ограничения группы");
    const TConstraints& c = Ras.Constraints;
    lGroup = NewLabel("lGroup", "Группа " + FromCp(Group), this);
    seDayMax = NewLimitBox("seDayMax", MaxDayWH, FindLimit(c.GrDayMax, Group), this);
    // The ceiling for a week is seven days filled to MaxDayWH hours each.
    seWeekMax = NewLimitBox("seWeekMax", 7 * MaxDayWH, FindLimit(c.GrWeekMax, Group), this);
    Availability = NewAvailabilityGrid(Ras, c.GrOff, Group, this, &gbAvailability);

    auto* form = new QFormLayout;
    form->addRow("Не более часов в день:", seDayMax);
    form->addRow("Не более часов в неделю:", seWeekMax);
    const TOkCancelHelp buttons = OkCancelHelp(this);
    sbOk = buttons.Ok;
    sbCancel = buttons.Cancel;

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lGroup);
    lay->addLayout(form);
    lay->addWidget(gbAvailability);
    lay->addLayout(buttons.Row);
    OnClick(sbOk, [this] { Ok(); });
}

void TfGrConstraints::Ok() {
    // The edits go into a copy, so the stored set stays as it was until SetConstraints, and the
    // comparison below can tell whether anything changed. Unchanged values just close the dialog
    // without a step.
    TConstraints c = Ras.Constraints;
    PutOff(c.GrOff, Group, Availability->Value());
    PutLimit(c.GrDayMax, Group, seDayMax->value());
    PutLimit(c.GrWeekMax, Group, seWeekMax->value());
    if (!(c == Ras.Constraints))
        SetConstraints(Ras, std::move(c), StepName::GroupConstraints);
    accept();
}
