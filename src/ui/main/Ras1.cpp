#include "ui/main/Ras1.h"

#include "edit/Commands.h"
#include "model/Cp1251.h"
#include "ui/editors/EditorCommands.h"
#include "ui/editors/QuSetHistory.h"
#include "ui/grid/GridSeam.h"
#include "ui/load/LoadCommands.h"
#include "ui/main/ActionTable.h"
#include "ui/main/BeginWork.h"
#include "ui/main/CoreLink.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/FileFolders.h"
#include "ui/main/Icons.h"
#include "ui/main/LongRun.h"
#include "ui/main/RecentFiles.h"
#include "ui/main/ScheduleLock.h"
#include "ui/main/WindowSizes.h"
#include "ui/print/ExportCommands.h"
#include "ui/print/PassportLink.h"
#include "ui/print/PrintCommands.h"
#include "ui/problems/ProblemsPanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <stdexcept>

namespace {

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
std::string S(const QString& s) {
    return s.toStdString();
}

const QString OpenTitle = QStringLiteral("Открыть файл расписания");
const QString OpenFilter = QStringLiteral("Файлы расписания (*.rsp)");
const QString SaveTitle = QStringLiteral("Сохранение файла расписания");
const QString SaveFilter = QStringLiteral("Файл расписания  (*.rsp)");

} // namespace

TfRas::TfRas(std::unique_ptr<TDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), Dlg(dialogs ? std::move(dialogs) : std::make_unique<TQtDialogs>()),
      Ras(std::make_unique<TRaspisaniy>()) {
    setObjectName("fRas");
    setWindowTitle("ТАВРИЛО - Расписание занятий");
    setWindowIcon(AppIcon());
    resize(790, 524);

    GridWidget = CreateGrid(*Ras, this);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(GridWidget);
    BuildInfoPanel();
    Splitter1->addWidget(GBEdit);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    setCentralWidget(Splitter1);

    BuildMenus();
    BuildToolBar();
    BuildPopups();
    BuildStatusBar();
    HookMenus();
    BuildProblemsPanel();

    // The mouse work on the grid (popup menus, drag and drop) hooks in here too.
    GridOnDoubleClick(GridWidget, this, [this] { Guarded(Dialogs(), [this] { RefreshInfo(); }); });
    BuildMouseWork();
    ConnectTableCommands();
    WireSourceEditors();
    WireCurriculumEditors(*this);
    (new TPrintCommands(*this))->SetPassportSource(std::make_unique<TDbPassportSource>(*this));
    new TExportCommands(*this);
    WireLoadDialogs(*this);

    Ras->SetHost(this);
    // A settings file that cannot be read or written is said once, as a warning.
    SetSettingsWarning([this](const QString& text) { Warn(text.toStdString()); });
    const TUndoLimits undo = LoadUndoLimits();
    Ras->UndoHistory().SetLimits(static_cast<size_t>(undo.Steps),
                                 static_cast<size_t>(undo.MegaBytes) << 20);
    RebuildGrid();
    GridWidget->setFocus();

    FirstActivate = true;
    LoadFormPos(this);
    ApplyFirstSize(*this);
    Splitter1->setSizes({std::max(1, width() - 231 - Splitter1->handleWidth()), 231});
    // The restored check mark of "Подробности" is the view option itself:
    // the refresh shows the option, so it must hold the stored state.
    Ras->ShowDetails = Action("mViewDetail")->isChecked();
    // New schedules are named in the program's folder, or in the user's
    // documents folder when the program's own cannot take a file.
    Ras->SetProgramDir(S(NewScheduleFolder()));
    Ras->FileName = Ras->NewFileName();
}

TfRas::~TfRas() {
    ProblemsDock->SavePlacement(*this);
    SaveFormPos(this);
    SetSettingsWarning(nullptr);
    Ras->SetHost(nullptr);
}

// ---- activation and closing ------------------------------------------------------

void TfRas::Activate() {
    // Under a long run the window only shows the run; it refreshes after it.
    if (Run)
        return;
    Guarded(Dialogs(), [&] { setAll(); });
    if (FirstActivate) {
        FirstActivate = false;
        ShowBeginWork(true);
    }
}

void TfRas::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Without a window manager the window may never be told that it became
    // active; its first showing counts as the first activation then.
    if (!FirstShown) {
        FirstShown = true;
        QTimer::singleShot(0, this, [this] {
            if (FirstActivate)
                Activate();
        });
    }
}

void TfRas::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !TerminateAsked)
        QTimer::singleShot(0, this, [this] { Activate(); });
}

void TfRas::closeEvent(QCloseEvent* event) {
    if (TerminateAsked) {
        event->accept();
        return;
    }
    bool stay = false;
    const bool done = Guarded(Dialogs(), [&] { stay = !OfferSave(); });
    // A failed save keeps the window open: closing would lose the schedule.
    if (stay || !done) {
        event->ignore();
        return;
    }
    ::SaveLastFile(Q(Ras->FileName));
    Lock.reset(); // the schedule is no longer open here
    event->accept();
}

bool TfRas::OfferSave() {
    if (Ras->ZanCount() == 0)
        return true;
    const TAnswer a = Dialogs().AskYesNoCancel(
        Q("Предлагаю сохранить расписание в файле -" + Ras->FileName + "? Согласны?"));
    if (a == TAnswer::Cancel)
        return false;
    if (a == TAnswer::Yes)
        return SaveCurrentFile();
    return true;
}

void TfRas::NewSchedule(bool typical) {
    Command::NewSchedule(*Ras, typical);
    FollowFileLock();
}

void TfRas::Terminate() {
    TerminateAsked = true;
    close();
    QCoreApplication::exit(0);
}

// ---- file commands -----------------------------------------------------------------

void TfRas::ShowBeginWork(bool atStart) {
    TfBeginWork dlg(*this, atStart);
    Dialogs().Exec(dlg);
}

void TfRas::NewCommand() {
    ShowBeginWork(false);
    RequestRefresh();
}

bool TfRas::OpenCommand() {
    const auto file = Dialogs().OpenFileName(
        OpenTitle, OpenFilter, OpenDialogStart(Q(Ras->FileName), !LoadRecentFiles().isEmpty()));
    if (!file || !QFileInfo(*file).isFile())
        return false;
    LoadScheduleFile(*file);
    return true;
}

void TfRas::LoadScheduleFile(const QString& path) {
    // The window offers the save itself: its save asks about a file written
    // by someone else meanwhile.
    if (!OfferSave())
        return;
    Ras->LoadRas(S(path), false); // reports the new document, which refreshes the window
    StatusMessage(QStringLiteral("Загружен файл ") + path);
    NoteRecentFile(path);
    FollowFileLock();
}

void TfRas::SaveCommand() {
    SaveCurrentFile();
}

bool TfRas::SaveAsCommand() {
    const auto file =
        Dialogs().SaveFileName(SaveTitle, SaveFilter, SaveDialogStart(Q(Ras->FileName)));
    if (!file)
        return false;
    const std::string old = Ras->FileName;
    Ras->FileName = S(*file);
    try {
        Ras->SaveRas();
    } catch (...) {
        // The schedule was not written there; it still belongs to its old file.
        Ras->FileName = old;
        throw;
    }
    StatusMessage(QStringLiteral("Записан файл ") + *file);
    NoteRecentFile(*file);
    FollowFileLock();
    RequestRefresh();
    return true;
}

// ---- commands ------------------------------------------------------------------------

void TfRas::SetViewCommand(int mode) {
    Ras->SetViewMode(mode); // reports the view, which refreshes the window
}

void TfRas::ToggleVisible(QWidget* w) {
    w->setVisible(w->isHidden());
    RequestRefresh();
}

void TfRas::ErrorLevelClicked(int index) {
    static const char* const names[] = {"mNoAud",   "mNoPrep",  "mNoOrder",
                                        "mNoAHDay", "mNoAHNed", "mErNoControl"};
    for (int i = 0; i < 6; ++i)
        Action(names[i])->setChecked(i >= index);
    RequestRefresh();
}

void TfRas::OptimizeGroupCommand(const QString& group) {
    Command::OptimizeGroup(*Ras, Cp(S(group)));
    ReportPlaced();
}

void TfRas::AssignRoomsGroupCommand(const QString& group) {
    Command::AssignRoomsGroup(*Ras, Cp(S(group)));
    ReportRooms();
}

void TfRas::SetUpGroupCommand(const QString& group) {
    const std::string name = Cp(S(group));
    if (name.empty() || !SetUpEditor)
        return;
    SetUpEditor(name);
    RequestRefresh();
}

// The information panel shows the figures of the schedule the run left, also
// when a stop or an error ended it.
void TfRas::OptimizeAllCommand() {
    RunKeepingInfo([this] {
        TBusyGuard busy(*this);
        Command::OptimizeAll(*Ras);
    });
    ReportPlaced();
}

void TfRas::OptimizeGlobalCommand() {
    RunKeepingInfo([this] {
        TBusyGuard busy(*this);
        Command::OptimizeGlobal(*Ras);
    });
    ReportPlaced();
}

void TfRas::RunKeepingInfo(const std::function<void()>& run) {
    try {
        run();
    } catch (...) {
        RefreshInfo();
        throw;
    }
    RefreshInfo();
}

void TfRas::ClearBufCommand() {
    Ras->ClearBuf();
    RequestRefresh();
}

void TfRas::SetHistoryCommand() {
    TfrmQuSetHistory dlg(*Ras, Dialogs(), this);
    Dialogs().Exec(dlg);
    RequestRefresh();
}

// ---- host ----------------------------------------------------------------------------

bool TfRas::ConfirmOkCancel(const std::string& text) {
    return Dialogs().ConfirmOkCancel(Q(text));
}

TAnswer TfRas::AskYesNoCancel(const std::string& text) {
    return Dialogs().AskYesNoCancel(Q(text));
}

void TfRas::BusyBegin() {
    ++Busy;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TfRas::BusyEnd() {
    if (Busy == 0)
        return;
    --Busy;
    QApplication::restoreOverrideCursor();
}

void TfRas::ProgressStart(int max) {
    // A bar lies across the top of the grid at 20. A run inside a run (each
    // group of a sequential optimization) takes that place, and the outer
    // run's bar moves below it, to 32.
    for (QProgressBar* outer : ProgressBars)
        outer->move(0, outer->y() + 12);
    auto* bar = new QProgressBar(GridWidget);
    bar->setObjectName("ProgressBar" + QString::number(ProgressBars.size() + 1));
    bar->setTextVisible(false);
    bar->setRange(0, max > 0 ? max : 1);
    bar->setValue(0);
    bar->setGeometry(0, 20, qMax(20, GridWidget->width() - 20), 10);
    bar->show();
    ProgressBars.push_back(bar);
    // The outermost run brings the "Стоп" button and the window's first
    // picture of the run: the menu that started it is gone from the grid.
    if (!Run)
        Run = std::make_unique<TLongRun>(*this, *GridWidget);
    Run->PaintOnlyWhenPumped(bar);
    if (ProgressBars.size() == 1)
        Run->PumpNow();
}

void TfRas::ProgressStep() {
    if (ProgressBars.empty())
        return;
    QProgressBar* bar = ProgressBars.back();
    bar->setValue(qMin(bar->maximum(), bar->value() + 1));
    // Painted with the rest of the window at the run's bounded rate, not at
    // every step.
    if (Run)
        Run->Pump();
}

void TfRas::ProgressFinish() {
    if (ProgressBars.empty())
        return;
    delete ProgressBars.back();
    ProgressBars.pop_back();
    if (ProgressBars.empty())
        Run.reset();
}

bool TfRas::StopRequested() {
    if (!Run)
        return false;
    Run->Pump();
    return Run->StopAsked();
}

void TfRas::Warn(const std::string& text) {
    // Shown when the operation is done (by the refresh after it), not in the
    // middle of it: a half-read schedule is not painted under a message box.
    PendingWarnings << Q(text);
}

void TfRas::ShowWarnings() {
    while (!PendingWarnings.isEmpty())
        Dialogs().Warning(PendingWarnings.takeFirst());
}

void TfRas::Changed(const TRasChange& change) {
    NoteProblemsChange(change);
    emit DocumentChanged();
    RequestRefresh();
}

void TfRas::RequestRefresh() {
    if (CommandDepth > 0) {
        RefreshPending = true;
        return;
    }
    Guarded(Dialogs(), [&] { setAll(); });
}

void TfRas::RunCommand(const std::function<void()>& command, bool refresh) {
    ++CommandDepth;
    Guarded(Dialogs(), command);
    --CommandDepth;
    if (CommandDepth == 0 && (refresh || RefreshPending)) {
        RefreshPending = false;
        Guarded(Dialogs(), [&] { setAll(); });
    }
}

void TfRas::RebuildGrid() {
    if (!GridWidget)
        return;
    GridShowChanges(GridWidget, ShownChangesDate());
    GridRebuild(GridWidget);
}

void TfRas::SaveLastFile(const std::string& path) {
    ::SaveLastFile(Q(path));
}
