/*
 * Edits the schedule's rooms through two lists of fixed-column text lines and an edit panel driven
 * by a three-state mode. The line is the lists' only record of a room, so AudToStr and StrToAud
 * must agree on every column. Moves between the lists change the schedule at once through OnMove,
 * whereas typed values reach it only in Post. Each action sets CurMode or the lists first and then
 * calls SetButtons, which derives the enabling from them. An import fills only the buffer; its
 * rooms enter the schedule when they are moved there.
 */
#include "ui/editors/SetAud.h"

#include "dbase/ImportAud.h"
#include "dbase/dmRas.h"
#include "model/ConstraintCsv.h"
#include "model/Raspisaniy.h"
#include "model/StepNames.h"
#include "ui/editors/ConstraintEdits.h"
#include "ui/main/Ras1Db.h"
#include "ui/widgets/AvailabilityGrid.h"
#include "ui/widgets/ButtonRow.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/FixedFont.h"
#include "ui/widgets/MakeWidgets.h"
#include "ui/widgets/TwoListChooser.h"
#include "ui/widgets/UnsavedGuard.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Only pads, never cuts: a text longer than its column would push the following columns to the
// right and StrToAud would then read them wrongly.
QString PadTo(QString s, int length) {
    while (s.size() < length)
        s += ' ';
    return s;
}

QLineEdit* Field(const QString& name, int maxLength, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

QListWidget* Lines(QListWidget* list) {
    // Room lines are columns of characters: a fixed-pitch font.
    list->setFont(FixedPitchFont());
    // A line with a three-digit capacity has 37 + 3 = 40 characters, so 44 wide letters leave some
    // room to spare.
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(44, 'W')));
    return list;
}

} // namespace

// Each width is the total length so far, including one blank as separator. "101", "A", "Lab" and
// 30 give "101" with 8 blanks, "A" with 4, "Lab" with 18, and then "30" at offset 37. A negative
// capacity is written as 0.
QString AudToStr(const TAudRec& room) {
    QString s = PadTo(FromCp(room.KodAud), 11);
    s = PadTo(s + FromCp(room.Alias), 16);
    s = PadTo(s + FromCp(room.Name), 37);
    return s + QString::number(room.V > 0 ? room.V : 0);
}

// The offsets are zero-based and mirror the paddings in AudToStr: 0, 11, 16 and 37. A line that
// ends early gives empty texts for the missing columns, and a capacity that is blank or not a
// number becomes 0.
TAudRec StrToAud(const QString& line) {
    TAudRec room;
    room.KodAud = ToCp(line.mid(0, 10).trimmed());
    room.Alias = ToCp(line.mid(11, 4).trimmed());
    room.Name = ToCp(line.mid(16, 20).trimmed());
    QString digits = line.mid(37);
    digits.remove(' ');
    room.V = digits.toInt();
    return room;
}

// Both sides go through StrToAud, so only the trimmed KodAud counts. Lines that differ in alias,
// name or capacity still stand for the same room.
bool SovAud(const QStringList& lines, const QString& line) {
    const TStr<10> kod = StrToAud(line).KodAud;
    for (const QString& l : lines)
        if (StrToAud(l).KodAud == kod)
            return true;
    return false;
}

TfSetAud::TfSetAud(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent)
    : TRasDialog(ras, dialogs, parent) {
    setObjectName("fSetAud");
    setWindowTitle("ТАВРИЛО - Расписание - Редактирование списка аудиторий");

    TTwoListChooser::TOptions o;
    o.SrcTitle = "Список аудиторий расписания";
    o.DstTitle = "Буфер аудиторий";
    o.SrcSorted = true;
    o.DstSorted = true;
    o.Hints = {"Удалить из расписания в буфер аудиторию",
               "Удалить из расписания в буфер все аудитории",
               "Переместить из буфера в расписание аудиторию",
               "Переместить все аудитории из буфера в расписание"};
    Chooser = new TTwoListChooser(o, this);
    pSpisok = Chooser->SrcBox();
    pSpisok->setObjectName("pSpisok");
    pBufer = Chooser->DstBox();
    pBufer->setObjectName("pBufer");
    SrcList = Lines(Chooser->SrcList);
    DstList = Lines(Chooser->DstList);
    IncludeBtn = Chooser->IncludeBtn;
    IncAllBtn = Chooser->IncAllBtn;
    ExcludeBtn = Chooser->ExcludeBtn;
    ExAllBtn = Chooser->ExAllBtn;
    // Wrapping one line in a list lets SovAud serve as the pairwise test, so the chooser and other
    // callers share one definition of the same room.
    Chooser->SameKey = [](const QString& a, const QString& b) { return SovAud({a}, b); };
    // Removal needs only the key, but a return to the schedule rebuilds the whole record from the
    // line. Alias, name and capacity therefore survive a stay in the buffer only as far as the
    // line holds them.
    Chooser->OnMove = [this](const QString& line, TTwoListChooser::TDir dir) {
        if (dir == TTwoListChooser::TDir::ToDst)
            Ras.DelAud(StrToAud(line).KodAud);
        else
            Ras.AddAud(StrToAud(line));
    };
    Chooser->Guard = [this](const std::function<void()>& move) { Run(move); };
    connect(Chooser, &TTwoListChooser::Changed, this, [this] { SetButtons(); });
    // A double click anywhere on the schedule list, also on an empty one.
    SrcList->viewport()->installEventFilter(this);

    auto* srcButtons = new QHBoxLayout;
    sbNew = new QPushButton("Новая", pSpisok);
    sbNew->setObjectName("sbNew");
    sbEdit = new QPushButton("Параметры", pSpisok);
    sbEdit->setObjectName("sbEdit");
    srcButtons->addWidget(sbNew);
    srcButtons->addWidget(sbEdit);
    static_cast<QVBoxLayout*>(pSpisok->layout())->addLayout(srcButtons);
    auto* dstButtons = new QHBoxLayout;
    sbImport = new QPushButton("Импорт..", pBufer);
    sbImport->setObjectName("sbImport");
    sbClear = new QPushButton("Очистить", pBufer);
    sbClear->setObjectName("sbClear");
    dstButtons->addWidget(sbImport);
    dstButtons->addWidget(sbClear);
    static_cast<QVBoxLayout*>(pBufer->layout())->addLayout(dstButtons);

    auto* row = new TButtonRow(this);
    sbOk = row->AddClose();
    row->AddHelp();

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Chooser, 1);
    lay->addWidget(BuildEditPanel());
    lay->addWidget(row);

    OnClick(sbNew, [this] { NewRoom(); });
    OnClick(sbEdit, [this] { EditRoom(); });
    OnClick(sbPost, [this] { Post(); });
    OnClick(sbCancel, [this] { CancelEdit(); });
    OnClick(sbClear, [this] { ClearBuffer(); });
    OnClick(sbImport, [this] { ImportRooms(); });
    // Without a connected data module tbAud stays empty, which keeps the import button disabled
    // and makes ImportRooms return at once.
    if (Tdm_Ras* dm = ConnectedDataModule(parent))
        tbAud.emplace(dm->MakeAudTable());

    // The guard takes pEdit by reference, so it can be created only after BuildEditPanel has run.
    // Any mode other than Browsing counts as unsaved work.
    Guard = new TUnsavedGuard(*this, Dlg, *pEdit, [this] { return CurMode != Browsing; });

    // The list is filled before SetButtons, which looks at its count to enable the edit and move
    // buttons.
    FillSchedule();
    EmptyFields();
    CurMode = Browsing;
    SetButtons();
}

// Mouse events of an item view arrive at its viewport, hence the comparison with viewport(). The
// event is passed on afterwards, so the list still handles the double click itself.
bool TfSetAud::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SrcList->viewport() && event->type() == QEvent::MouseButtonDblClick)
        Run([this] { EditRoom(); });
    return TRasDialog::eventFilter(watched, event);
}

QGroupBox* TfSetAud::BuildEditPanel() {
    pEdit = new QGroupBox(this);
    pEdit->setObjectName("pEdit");
    lKodAud = NewLabel("lKodAud", "Название:", pEdit);
    // The length limits 10, 4 and 20 here and below equal the text columns of the room line, so
    // typed values fit without shifting it.
    eKodAud = Field("eKodAud", 10, pEdit);
    lAlias = NewLabel("lAlias", "Кратко:", pEdit);
    eAlias = Field("eAlias", 4, pEdit);
    lName = NewLabel("lName", "Назначение:", pEdit);
    eName = Field("eName", 20, pEdit);
    lV = NewLabel("lV", "Вместимость:", pEdit);
    eV = new QSpinBox(pEdit);
    eV->setObjectName("eV");
    eV->setRange(0, 999);
    sbPost = new QPushButton("Записать", pEdit);
    sbPost->setObjectName("sbPost");
    sbCancel = new QPushButton("Отмена", pEdit);
    sbCancel->setObjectName("sbCancel");

    auto* fields = new QHBoxLayout;
    auto* left = new QFormLayout;
    left->addRow(lKodAud, eKodAud);
    left->addRow(lAlias, eAlias);
    auto* right = new QFormLayout;
    right->addRow(lName, eName);
    right->addRow(lV, eV);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(sbPost);
    buttons->addWidget(sbCancel);
    fields->addLayout(left);
    fields->addLayout(right);
    fields->addLayout(buttons);
    // The call returns the grid and also sets gbAvailability, the box around it, which goes into
    // the layout and is enabled as a whole.
    Availability = NewAvailabilityGrid(Ras, {}, "", pEdit, &gbAvailability);
    auto* panel = new QVBoxLayout;
    panel->addLayout(fields);
    panel->addWidget(gbAvailability);
    pEdit->setLayout(panel);
    return pEdit;
}

void TfSetAud::FillSchedule() {
    QStringList lines;
    for (int k = 1; k <= Ras.AudCount; ++k)
        lines << AudToStr(Ras.Aud[k]);
    Chooser->SetSrcItems(lines);
}

void TfSetAud::EmptyFields() {
    eKodAud->clear();
    eAlias->clear();
    eName->clear();
    eV->setValue(0);
    Availability->SetValue(TOffHours{});
}

void TfSetAud::SetButtons() {
    const bool browsing = CurMode == Browsing;
    for (QWidget* f :
         {static_cast<QWidget*>(eAlias), static_cast<QWidget*>(eName), static_cast<QWidget*>(eV)})
        SetFieldEnabled(f, !browsing);
    // The name is the key of a room: it cannot change while the room is edited.
    SetFieldEnabled(eKodAud, CurMode == Entering);
    for (QLabel* l : {lKodAud, lAlias, lName, lV})
        l->setEnabled(!browsing);
    sbPost->setEnabled(!browsing);
    sbCancel->setEnabled(!browsing);
    gbAvailability->setEnabled(!browsing);

    // The Include buttons empty the schedule list and the Exclude buttons empty the buffer, so
    // each pair depends on the list it takes from.
    const bool inSchedule = SrcList->count() > 0;
    const bool inBuffer = DstList->count() > 0;
    SetFieldEnabled(SrcList, browsing);
    SetFieldEnabled(DstList, browsing);
    sbNew->setEnabled(browsing);
    sbEdit->setEnabled(browsing && inSchedule);
    IncludeBtn->setEnabled(browsing && inSchedule);
    IncAllBtn->setEnabled(browsing && inSchedule);
    ExcludeBtn->setEnabled(browsing && inBuffer);
    ExAllBtn->setEnabled(browsing && inBuffer);
    sbClear->setEnabled(browsing && inBuffer);
    // One import until "Очистить".
    sbImport->setEnabled(browsing && tbAud && !WasImported);

    const bool entering = CurMode == Entering;
    pEdit->setTitle(entering ? "Ввод новой аудитории" : "Редактирование параметров аудитории");
    pEdit->setStyleSheet(entering ? QString("QGroupBox::title { color: %1; }").arg(MaroonColour)
                                  : QString());
}

// The texts are trimmed just as StrToAud trims them, so a posted room equals the one later read
// back from its line.
TAudRec TfSetAud::FieldsRoom() const {
    TAudRec room;
    room.KodAud = ToCp(eKodAud->text().trimmed());
    room.Alias = ToCp(eAlias->text().trimmed());
    room.Name = ToCp(eName->text().trimmed());
    room.V = eV->value();
    return room;
}

void TfSetAud::NewRoom() {
    // The mode is set and the fields enabled before setFocus, because a disabled widget cannot
    // take the focus. MarkClean comes last so that the preset texts belong to the guard's starting
    // state.
    CurMode = Entering;
    SetButtons();
    eKodAud->setText("название");
    eAlias->setText("НАЗВ");
    eName->setText("назначение");
    eV->setValue(30);
    eKodAud->setFocus();
    Guard->MarkClean();
}

// An empty schedule turns the request into entering a new room, which is how a double click on an
// empty list adds one. With rooms present but none selected, nothing happens and the mode stays as
// it was.
void TfSetAud::EditRoom() {
    if (SrcList->count() == 0) {
        NewRoom();
        return;
    }
    const int row = TTwoListChooser::GetFirstSelection(SrcList);
    if (row < 0)
        return;
    const TAudRec room = StrToAud(SrcList->item(row)->text());
    CurMode = Editing;
    SetButtons();
    eKodAud->setText(FromCp(room.KodAud));
    eAlias->setText(FromCp(room.Alias));
    eName->setText(FromCp(room.Name));
    eV->setValue(room.V);
    // The line carries no hours, so they are looked up in the constraints by KodAud. A room
    // without an entry gets an empty grid, which also clears what the previous room showed.
    const TOffHours* off = FindOff(Ras.Constraints.AudOff, room.KodAud.View());
    Availability->SetValue(off ? *off : TOffHours{});
    eAlias->setFocus();
    Guard->MarkClean();
}

// The fields are read first, before anything can change them. When editing, KodAud is locked, so
// EditAud receives the key the room already has and the selected line is rewritten in place; when
// entering, the room is added to the schedule first and then to the list.
void TfSetAud::Post() {
    const TAudRec room = FieldsRoom();
    if (CurMode == Editing) {
        const int row = TTwoListChooser::GetFirstSelection(SrcList);
        Ras.EditAud(room);
        if (row >= 0)
            SrcList->item(row)->setText(AudToStr(room));
    } else if (CurMode == Entering) {
        Ras.AddAud(room);
        Chooser->AddItem(SrcList, AudToStr(room));
    }
    // The copy is taken after the room operation, so it includes whatever that did to the
    // constraints. Only the hours of this room are replaced, and if the result equals the present
    // constraints, SetConstraints is not called.
    TConstraints c = Ras.Constraints;
    PutOff(c.AudOff, room.KodAud.Str(), Availability->Value());
    if (!(c == Ras.Constraints))
        SetConstraints(Ras, std::move(c), StepName::RoomAvailability);
    EmptyFields();
    CurMode = Browsing;
    SetButtons();
}

// Nothing typed has reached the schedule before Post, so emptying the fields is enough to drop the
// edit.
void TfSetAud::CancelEdit() {
    EmptyFields();
    CurMode = Browsing;
    SetButtons();
}

// Clears the buffer list only; the schedule is untouched. Resetting WasImported lets SetButtons
// offer the import again.
void TfSetAud::ClearBuffer() {
    DstList->clear();
    WasImported = false;
    SetButtons();
}

void TfSetAud::ImportRooms() {
    if (!tbAud || WasImported)
        return;
    // Whatever happens, also after a refusal: the table is closed, the import
    // counts as done and the cursor comes back.
    struct TFinish {
        TfSetAud& D;
        explicit TFinish(TfSetAud& d) : D(d) { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~TFinish() {
            D.tbAud->Close();
            D.WasImported = true;
            D.SetButtons();
            QApplication::restoreOverrideCursor();
        }
    } finish(*this);
    // Opened only once finish exists, so its destructor also runs when opening or reading the
    // table throws.
    tbAud->Open();
    // The rooms already in the buffer are handed to the import, so it can compare the table's rows
    // with them.
    std::vector<TAudRec> buffer;
    for (const QString& line : Chooser->DstItems())
        buffer.push_back(StrToAud(line));
    ImportAudToBuffer(tbAud->AllRows(), buffer, &Ras.GetHost());
    for (const TAudRec& room : buffer) {
        // The vector still includes the rooms listed before the import, so Holds keeps them from
        // being added a second time.
        const QString line = AudToStr(room);
        if (!Chooser->Holds(DstList, line))
            Chooser->AddItem(DstList, line);
    }
}
