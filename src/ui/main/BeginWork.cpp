#include "ui/main/BeginWork.h"

#include "model/ERasError.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/Ras1.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/RadioGroup.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfBeginWork::TfBeginWork(TfRas& owner, bool atStart)
    : TRasDialog(owner.R1(), owner.Dialogs(), &owner), fRas(owner), AtStart(atStart) {
    setObjectName("fBeginWork");
    setWindowTitle("Расписание - начать новую работу");

    rgWork = new TRadioGroup("rgWork", "Что будем делать?",
                             {"Создать новое расписание", "Открыть файл последнего расписания",
                              "Выбрать расписание из файла"},
                             1, this);
    rgWork->SetItemIndex(0);
    rgTypeRas = new TRadioGroup("rgTypeRas", "Тип расписания", {"Сквозное ", "Типовое"}, 1, this);
    rgTypeRas->SetItemIndex(1);
    auto* buttons = new TButtonRow(this);
    BitBtn1 = buttons->Add("BitBtn1", "OK");
    BitBtn1->setDefault(true);
    BitBtn2 = buttons->Add("BitBtn2", "Отмена");

    auto* top = new QHBoxLayout;
    top->addWidget(rgWork, 3);
    top->addWidget(rgTypeRas, 2);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(buttons);

    connect(rgWork, &TRadioGroup::Clicked, this, [this] { WorkClicked(); });
    OnClick(BitBtn1, [this] { Ok(); });
    OnClick(BitBtn2, [this] { Cancel(); });
    WorkClicked();

    // A fixed dialog border: only the position is kept.
    const QSize size = QSize(325, 191).expandedTo(sizeHint());
    setFixedSize(size);
    LoadFormPos(this);
    LastFile = LoadLastFile();
}

void TfBeginWork::WorkClicked() {
    rgTypeRas->setEnabled(rgWork->ItemIndex() == 0);
}

void TfBeginWork::Ok() {
    // An error (an unreadable or missing last file, say) leaves the dialog
    // open as it was: the error handler of the button's action shows it.
    switch (rgWork->ItemIndex()) {
    case 0:
        // A schedule with lessons is offered for saving first, as
        // loading does; Cancel keeps it.
        if (fRas.OfferSave())
            fRas.NewSchedule(rgTypeRas->ItemIndex() == 1);
        break;
    case 1:
        if (LastFile.isEmpty())
            throw ERasError("Файл последнего расписания не известен: расписание ещё не "
                            "сохранялось");
        if (!QFileInfo(LastFile).isFile())
            throw ERasError("Не найден файл последнего расписания - " + LastFile.toStdString());
        fRas.LoadScheduleFile(LastFile);
        break;
    case 2:
        fRas.OpenCommand();
        break;
    default:
        break;
    }
    // Each choice that changes the schedule reports it, and the window
    // refreshes from that report.
    accept();
}

void TfBeginWork::Cancel() {
    reject();
    if (AtStart)
        fRas.Terminate();
}
