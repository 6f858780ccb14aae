#pragma once
// TfRas, the main window (form name fRas): it owns the one schedule document
// and the grid widget R1 that shows it, and around them the menu bar mmGlobal,
// the tool bar tbTools, the status bar sbRas and the information panel GBEdit.
// Every command of the program starts here; after a command the refresh setAll
// brings every control into line with the document.
//
// The window is the document's host: confirmations go through the dialogs
// object, long operations show the busy cursor and a progress bar on the grid.

#include "engine/Placement.h"
#include "model/RaspHost.h"
#include "model/Raspisaniy.h"
#include "reports/ReportFrame.h"
#include "ui/main/ActionTable.h"
#include "ui/main/Dialogs.h"
#include "ui/main/Selection.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QSplitter;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class TDragRouter;
class TDropHints;
class TfChanges;
class TProblemsPanel;
class TLongRun;
class TScheduleLock;
class Tdm_Ras;

class TfRas : public QMainWindow, public TRaspHost {
    Q_OBJECT
public:
    // Without a dialogs object the real message boxes are used.
    explicit TfRas(std::unique_ptr<TDialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~TfRas() override;

    // The schedule document and the grid widget that shows it.
    TRaspisaniy& R1() { return *Ras; }
    // What the grid has selected: the lesson the popups and keys work on.
    TSelection& Selection() { return Sel; }
    QWidget* Grid() const { return GridWidget; }
    TDialogs& Dialogs() { return *Dlg; }

    // The institution database's data module (created by the program right
    // after the window); null where no database is used, which counts as not
    // connected. The dialogs reach the import tables through it.
    Tdm_Ras* DataModule() const { return dm_Ras; }
    void SetDataModule(Tdm_Ras* dm) { dm_Ras = dm; }
    // Whether the institution database is connected: every "Импорт.." needs it.
    bool DbConnected() const;

    // The last print request: its object presets the next load report's
    // selection, as the print commands keep it between runs (SetRezPrn.h).
    TPrnRequest LastPrint;
    // Grid cells of the last mouse press and under a dragged item.
    int DownRow = 0, DownCol = 0;
    // The live hints of a drag over the grid (DropHints.cpp).
    TDropHints* DragHints = nullptr;
    int OverRow = 0, OverCol = 0;
    // The smallest placement-check code (engine/Placement.h) that blocks a
    // manual move; the refresh sets it from the settings menu.
    int ErLevel = PcCellTaken;
    // The constraint codes (Placement.h) that do not block a manual move.
    unsigned ErPassing = 0;
    // Set at creation, cleared by the first activation (which shows the start dialog).
    bool FirstActivate = true;

    // The refresh after every command.
    void setAll();
    // The information panel refresh (also run by a double click on the grid).
    void RefreshInfo();
    // setAll's work, run by setAll once or, after a change made while it ran, twice.
    void FillWindow();
    // What every activation of the window does.
    void Activate();

    // File commands; OpenCommand answers whether a file was loaded.
    void NewCommand();
    // Offers to save a schedule that has lessons (Yes, No, Cancel; Yes saves);
    // false on Cancel.
    bool OfferSave();
    // An empty schedule of the type, in the folder of new schedules, with the
    // view options of the window kept.
    void NewSchedule(bool typical);
    bool OpenCommand();
    // Loads a schedule file as the open command does: the load, a status
    // message and the file at the front of the recent files.
    void LoadScheduleFile(const QString& path);
    void SaveCommand();
    // Answers whether the schedule was written (false when the user cancelled).
    bool SaveAsCommand();
    // Saves into the schedule's own file; when someone else wrote that file
    // since this window loaded or saved it, asks first: overwrite, save under
    // another name, or cancel. Answers whether the schedule was written
    // (Ras1Files.cpp).
    bool SaveCurrentFile();
    // The mark beside the schedule's file that it is open here, taken when
    // the window's file changes (a load, a save under a new name, a new
    // schedule); the user is told when another running program has it open.
    void FollowFileLock();
    const TScheduleLock* FileLock() const { return Lock.get(); }
    // Loads one of the recent files; a file no longer there leaves the list.
    void OpenRecentCommand(const QString& path);
    // Rebuilds the recent-files submenu from the settings file.
    void RefreshRecentMenu();
    // The start dialog's "Отмена": the program ends at once, without questions.
    void Terminate();
    bool Terminating() const { return TerminateAsked; }

    // Commands whose dialogs are built elsewhere (TSource::Module in the action
    // table) are present but disabled until they are wired here; the handler
    // then runs under the error handler and is followed by setAll. Any object
    // name of a command names it (its menu item, tool button or popup item);
    // the handler is connected once to each QAction of every command named.
    // A name outside the action table raises std::invalid_argument.
    void WireCommand(const QStringList& actionNames, const std::function<void()>& handler);
    // Connects the command of one action of the table (a command followed by
    // setAll); a name outside the table raises std::invalid_argument.
    void Bind(const QString& name, std::function<void()> command);
    // Whether the command of a name has been wired by WireCommand.
    bool IsWired(const QString& actionName) const;
    // The curriculum editor opened by the items of the mSetUP submenu; they are
    // disabled while it is not set. It is given the group (code page 1251).
    std::function<void(const std::string& group)> SetUpEditor;

    QAction* Action(const QString& name) const;
    QMenu* Menu(const QString& name) const;

    // TRaspHost
    bool ConfirmOkCancel(const std::string& text) override;
    TAnswer AskYesNoCancel(const std::string& text) override;
    void BusyBegin() override;
    void BusyEnd() override;
    void ProgressStart(int max) override;
    void ProgressStep() override;
    void ProgressFinish() override;
    // Every change of the document: the window refreshes once (setAll, which
    // rebuilds the grid), at once or at the end of the running command.
    void Changed(const TRasChange& change) override;
    // The grid rebuilds its dimensions from the document.
    void RebuildGrid();
    void SaveLastFile(const std::string& path) override;
    void Warn(const std::string& text) override;
    bool StopRequested() override;
    int BusyDepth() const { return Busy; }
    // The long run under way (its "Стоп" button), null between runs.
    TLongRun* LongRun() const { return Run.get(); }
    int ProgressDepth() const { return static_cast<int>(ProgressBars.size()); }
    // How many times setAll has run: a command refreshes the window once.
    int RefreshCount() const { return Refreshes; }

    // ---- mouse work on the grid R1 and the buffer memo mBuf ----------------------
    // (Ras1Mouse.cpp, GridDrag.cpp, PopupGrZan.cpp, PopupHeaders.cpp)
    // Where a dragged lesson comes from.
    enum class TDragFrom { Grid, Buf };
    // Shows a popup menu at a global point. Tests override it to record the menu.
    virtual void ShowPopup(QMenu* menu, const QPoint& globalPos);
    // Runs a drag from the grid or the memo to its end. Tests override it and
    // deliver the drag events themselves.
    virtual void StartDrag(TDragFrom from);
    // A mouse press on R1 or mBuf at a viewport point.
    void GridMouseDown(Qt::MouseButton button, const QPoint& pos);
    void BufMouseDown(Qt::MouseButton button, const QPoint& pos);
    // The drag-over tests and the drops, at viewport points of R1.
    bool GridDragOver(TDragFrom from, const QPoint& pos);
    void GridDrop(TDragFrom from, const QPoint& pos);
    bool BufDragOver(TDragFrom from) const;
    void BufDrop(TDragFrom from);
    // The keyboard on the current cell of R1 (GridKeys.cpp): its popup, and
    // taking its lesson out of the grid. The lesson's position, 0 for none.
    void GridKeyPopup();
    void GridKeyDelete();
    int CurrentCellLesson();
    // The lesson editor on the current cell's lesson; false when the cell
    // holds none.
    bool GridKeyEdit();
    // The handlers of the lesson popup's room and teacher items.
    void SetAudZan(const TStr<10>& room);
    void SetPrepZan(const TStr<14>& kod);

    // ---- the problems panel and the status messages (Ras1Problems.cpp) ------------
    TProblemsPanel* Problems() const { return ProblemsDock; }
    // Scrolls the grid to lesson k's cell and makes it current; an unplaced
    // lesson selects its group's column and goes into the buffer.
    void JumpToLesson(int k);
    // Shows day (its first hour) in the column of group (mode 0) or teacher
    // (mode 1) `name` (code page 1251), switching the view to it.
    void JumpToDay(int mode, const std::string& name, const TTimePos& day);
    // A message in the status bar for a few seconds.
    void StatusMessage(const QString& text);
    // Offers to open the problems panel after a run that left lessons unplaced.
    void OfferProblems(int placed, int total);

    // ---- the day-to-day changes (Ras1Changes.cpp) -------------------------------------
    // The "Замены" window, null while it is not open.
    TfChanges* ChangesWindow() const;
    // The date the grid shows as changed: the one chosen in "Замены" (before
    // the window is first opened, today within the hour grid, otherwise its
    // first date) while "Показывать замены" is checked, else 0.
    int ShownChangesDate() const;

signals:
    // Every change report of the document, as it arrives (an undo and a redo
    // included): the windows beside this one follow it.
    void DocumentChanged();

public:
    // ---- the user guide (Ras1Help.cpp) ----------------------------------------------
    // The guide's section for F1: the panel holding the focus (problems,
    // information), otherwise the current view of the grid.
    QString HelpSection() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Puts path at the front of the recent files if it is the document's file
    // now (a load the user cancelled leaves the list alone).
    void NoteRecentFile(const QString& path);
    void BuildInfoPanel();

    // ---- the commands of the action table (ActionTable.h, Ras1Menus.cpp) -----------
    // The table's handlers are written in it, as lambdas of this friend.
    friend const std::vector<TActionDef>& ActionTable();
    // The menu bar, the tool bar and the popups, each from its layout.
    void BuildMenus();
    void BuildToolBar();
    void BuildPopups();
    // The builders of the menus' own items: zoom, colours, the legend, the
    // recent files, the group submenus filled when their menu opens.
    void HookMenus();
    // Fills menu from its layout, submenus included.
    void FillMenu(QMenu* menu, const QString& layoutName);
    // The entry of a layout in menu: a command, a popup item or a submenu.
    void AddMenuEntry(QMenu* menu, const QString& name);
    QMenu* NewMenu(QMenu* parent, const TActionDef& def);
    QMenu* NewPopup(const QString& name);
    // The command's one QAction, made at its first place.
    QAction* CommandAction(const TActionDef& def);
    // The QActions that run a command: its own and those of its popup items
    // shown under their own captions.
    QList<QAction*> CommandActions(const TActionDef& def) const;
    // Connects the table's handlers, and disables what waits for a module.
    void ConnectTableCommands();
    // The one loop of enabling: every command whose condition needs the
    // subject's facts gets its state.
    void EnableCommands(TWhenSubject subject);
    bool Holds(TWhen when) const;
    void SetCommandEnabled(const TActionDef& def, bool state);
    bool IsWired(const TActionDef& def) const;
    void BuildStatusBar();
    // The search field and its items (GridSearch.cpp).
    void BuildSearch();
    // The mouse and drag hooks of the grid.
    void BuildMouseWork();
    // The commands of the hour grid, teachers, categories, rooms and lesson types editors.
    void WireSourceEditors();
    // The lesson popup's room and teacher lists, its check marks and its
    // enabled items, when it opens (PopupGrZan.cpp).
    void FillPopupGrZan();
    // The commands of the column headers' popups on their group (the selection's) or
    // teacher (CurPrep) (PopupHeaders.cpp).
    void DeleteGroupCommand();
    void GroupCurriculumCommand();
    void OptimizeColumnGroupCommand();
    void AssignColumnGroupRoomsCommand();
    void ClearColumnGroupCommand();
    void DeleteColumnTeacherCommand();
    // The commands of the lesson popup on the selected lesson (PopupGrZan.cpp).
    void FixLessonCommand();
    void UnplaceLessonCommand();
    void ClearLessonRoomCommand();
    void AssignLessonRoomCommand();
    void ConductedLessonCommand();

    // Connects an action to a command that runs under the error handler; the
    // window refreshes once afterwards when the command changed something.
    void OnTriggered(QAction* action, std::function<void()> command);
    // The same, always followed by setAll.
    void OnCommand(QAction* action, std::function<void()> command);
    // Runs a command under the error handler. The change reports it causes
    // are gathered into one refresh at its end (always with refresh).
    void RunCommand(const std::function<void()>& command, bool refresh);
    // setAll now, or at the end of the running command.
    void RequestRefresh();
    // The captions of the undo and redo items and buttons name the step they
    // take back or make again (Ras1Undo.cpp).
    void RefreshUndo();

    void ShowBeginWork(bool atStart);
    void SetViewCommand(int mode);
    void ToggleVisible(QWidget* w);
    void ErrorLevelClicked(int index);
    void RebuildGroupMenu(QMenu* menu, const std::function<void(const QString&)>& command,
                          bool enabled);
    void OptimizeGroupCommand(const QString& group);
    void AssignRoomsGroupCommand(const QString& group);
    void SetUpGroupCommand(const QString& group);
    // Runs an optimization, then refreshes the information panel (also after
    // an error), since the runs are not followed by setAll.
    void RunKeepingInfo(const std::function<void()>& run);
    void OptimizeAllCommand();
    void OptimizeGlobalCommand();
    // The improvement pass (Ras1Improve.cpp).
    void ImproveCommand();
    void ClearBufCommand();
    void SetHistoryCommand();
    // Opens the "Замены" window, or raises it when it is open.
    void ChangesCommand();

    // The warnings of the core's last operation, each in a warning box.
    void ShowWarnings();
    void SetAllStatusBar();
    void ClearInfoLabels();
    void FillCurriculumTree(const std::string& gr);
    void FillGroupFigures(const std::string& gr);
    void FillBuffer();
    void BuildProblemsPanel();
    void RefreshProblems();
    // The grid's current group, teacher or room (code page 1251), empty for none.
    std::string ProblemsFilterName() const;
    // Tells the problems panel what the document reported changed.
    void NoteProblemsChange(const TRasChange& change);
    // The status messages after a run and after a room assignment.
    void ReportPlaced();
    void ReportRooms();

    std::unique_ptr<TDialogs> Dlg;
    std::unique_ptr<TRaspisaniy> Ras;
    TSelection Sel;
    Tdm_Ras* dm_Ras = nullptr;
    QWidget* GridWidget = nullptr;

    QToolBar* tbTools = nullptr;
    QSplitter* Splitter1 = nullptr;
    QGroupBox* GBEdit = nullptr;
    QStatusBar* sbRas = nullptr;
    QLabel* sbPanel[3] = {};
    QLabel* lGroup = nullptr;
    QLabel* lPredHour = nullptr;
    QLabel* lAllZan = nullptr;
    QLabel* lTime = nullptr;
    QLabel* lZanAud = nullptr;
    QLabel* lZanPrep = nullptr;
    QTreeWidget* tvUP = nullptr;
    QPlainTextEdit* mBuf = nullptr;
    TDragRouter* GridDragRouter = nullptr;
    TDragRouter* BufDragRouter = nullptr;
    TProblemsPanel* ProblemsDock = nullptr;
    QPointer<TfChanges> ChangesWin;
    // The date last chosen in "Замены"; 0 before it was opened.
    int ChangesDate = 0;

    // Every object name of the table's places, to its QAction.
    QHash<QString, QAction*> Actions;
    QHash<QString, QMenu*> Menus;
    // The commands a module has wired, by their names.
    QSet<QString> Wired;
    std::vector<QProgressBar*> ProgressBars;
    std::unique_ptr<TLongRun> Run;
    std::unique_ptr<TScheduleLock> Lock;
    QStringList PendingWarnings;
    int Busy = 0;
    int CommandDepth = 0;
    bool RefreshPending = false;
    // setAll is running; a change made while it reads the document for the
    // panels asks for one more refresh after it (SetAllAgain).
    bool InSetAll = false;
    bool SetAllAgain = false;
    int Refreshes = 0;
    bool TerminateAsked = false;
    bool FirstShown = false;
};
