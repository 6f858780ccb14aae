// The main window's menu bar, tool bar, popup menus, status bar and
// information panel, and the connection of each command to its handler.

#include "edit/Commands.h"
#include "model/Cp1251.h"
#include "ui/ActionTable.h"
#include "ui/CellColours.h"
#include "ui/Help.h"
#include "ui/Icons.h"
#include "ui/Legend.h"
#include "ui/Ras1.h"
#include "ui/Zoom.h"
#include "view/RaspGrid.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// A status bar panel at least as wide as its design width and as its text.
class TStatusPanel : public QLabel {
public:
    TStatusPanel(int width, QWidget* parent) : QLabel(parent), DesignWidth(width) {}
    // The larger of the two widths wins: with a design width of 60, a text needing 40 gives 60 and
    // one needing 85 gives 85.
    QSize minimumSizeHint() const override {
        const QSize s = QLabel::minimumSizeHint();
        return {qMax(DesignWidth, s.width()), s.height()};
    }
    // Preferring the minimum leaves spare width to the panel that BuildStatusBar gives a stretch.
    QSize sizeHint() const override { return minimumSizeHint(); }

private:
    int DesignWidth;
};

// The parent given here is provisional: Box puts the label into a layout, which reparents it to
// the group box.
QLabel* ValueLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

// Adding content to the layout makes the group box its parent, so the box takes over its lifetime
// whatever parent it was created with.
QGroupBox* Box(const QString& name, const QString& caption, QWidget* content, QWidget* parent) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    auto* lay = new QVBoxLayout(g);
    lay->setContentsMargins(4, 2, 4, 2);
    lay->addWidget(content);
    return g;
}

QWidget* Row(const QString& name, QWidget* a, QWidget* b, QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    auto* lay = new QHBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(a);
    lay->addWidget(b);
    return w;
}

// The caption of a group item: the name exactly, an '&' doubled so that it
// is shown and no accelerator is made of it.
QString GroupCaption(const std::string& cp1251Name) {
    // For a group named "A&B" the caption is "A&&B", which Qt draws as "A&B". GroupOfCaption must
    // undo exactly this.
    return QString::fromStdString(U8(cp1251Name)).replace('&', "&&");
}

// The group named by an item's caption: escapes undone, and any accelerator
// marker a platform may have inserted dropped.
QString GroupOfCaption(const QString& caption) {
    // Walks the caption once: "&&" yields one '&' and skips both characters, while a lone '&'
    // yields nothing. So "&A&&B" gives "A&B", the name before GroupCaption.
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

} // namespace

// Gives null for a name that is not registered, without adding an entry. RefreshUndo relies on
// this to pass over commands that are not there.
QAction* TfRas::Action(const QString& name) const {
    return Actions.value(name, nullptr);
}

// Menus reach this map from NewMenu and BuildPopups; BuildToolBar uses it to find the print
// submenu.
QMenu* TfRas::Menu(const QString& name) const {
    return Menus.value(name, nullptr);
}

// Takes caption, checkability and shortcuts from the action table, so a new command needs an entry
// there first. The window is the action's parent and the menu merely shows it. Registering it
// under its name is what later lets Action and Bind find it; a second action of the same name
// would replace the first in the map.
QAction* TfRas::NewAction(QMenu* menu, const QString& name) {
    const TActionDef& d = ActionDef(name);
    auto* a = new QAction(QString::fromUtf8(d.Caption), this);
    a->setObjectName(name);
    a->setCheckable(d.Checkable);
    // An empty string in the table means no shortcut; otherwise it may hold several sequences
    // separated by semicolons.
    if (*d.Shortcut)
        a->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(d.Shortcut)));
    menu->addAction(a);
    Actions.insert(name, a);
    return a;
}

// Checks a caller's caption against the table. On a mismatch the action is already in the menu and
// in Actions when the exception leaves.
QAction* TfRas::NewAction(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = NewAction(menu, name);
    if (a->text() != caption)
        throw std::invalid_argument("the caption of " + name.toStdString() +
                                    " differs from the action table");
    return a;
}

// A null parent puts the menu on the menu bar, in the order of the calls. The menu's own action is
// registered in Actions under the same name, so Action gives access to the submenu's entry too.
QMenu* TfRas::NewMenu(QMenu* parent, const QString& name) {
    const TActionDef& d = ActionDef(name);
    auto* m = new QMenu(QString::fromUtf8(d.Caption), this);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    if (parent)
        parent->addMenu(m);
    else
        menuBar()->addMenu(m);
    Menus.insert(name, m);
    Actions.insert(name, m->menuAction());
    return m;
}

QMenu* TfRas::NewMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* m = NewMenu(parent, name);
    if (m->title() != caption)
        throw std::invalid_argument("the caption of " + name.toStdString() +
                                    " differs from the action table");
    return m;
}

// The button is an action like the menu's and shares the Actions map with it, so a button and a
// menu item for one command need different names, such as btUndo and mUndo.
QAction* TfRas::NewButton(const QString& name) {
    const TActionDef& d = ActionDef(name);
    const QString glyph = QString::fromUtf8(d.Glyph);
    static const QColor colours[] = {QColor(60, 110, 180), QColor(70, 140, 90),
                                     QColor(170, 110, 40), QColor(140, 70, 140)};
    // The hash is unsigned, so the remainder is 0 to 3 and stays inside the array; the same glyph
    // gets the same colour during a run.
    const QColor c = colours[qHash(glyph) % 4];
    QAction* a = tbTools->addAction(GlyphIcon(glyph, c), QString());
    a->setObjectName(name);
    // The hint is shown over the button only: as a status tip it would hide
    // the status bar's panels while the mouse rests on the button.
    a->setToolTip(QString::fromUtf8(d.Hint));
    if (QWidget* w = tbTools->widgetForAction(a))
        w->setObjectName(name);
    Actions.insert(name, a);
    return a;
}

QAction* TfRas::NewButton(const QString& name, const QString& hint, const QString& glyph) {
    QAction* a = NewButton(name);
    if (a->toolTip() != hint || QString::fromUtf8(ActionDef(name).Glyph) != glyph)
        throw std::invalid_argument("the hint of " + name.toStdString() +
                                    " differs from the action table");
    return a;
}

// Attaches a command to an action built earlier, so the menus or the tool bar must exist first. It
// goes through OnCommand, and a second Bind on the same name adds another handler instead of
// replacing the first: one click would then run both.
void TfRas::Bind(const QString& name, std::function<void()> command) {
    ActionDef(name); // a name outside the table raises
    QAction* a = Action(name);
    if (!a)
        throw std::invalid_argument("the action " + name.toStdString() + " is not built");
    OnCommand(a, std::move(command));
}

// The command is moved into the connection, which lives as long as both the action and the window.
// The flag given to RunCommand is the sole difference from OnCommand.
void TfRas::OnTriggered(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this,
            [this, command = std::move(command)] { RunCommand(command, false); });
}

void TfRas::OnCommand(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this,
            [this, command = std::move(command)] { RunCommand(command, true); });
}

// ---- information panel -----------------------------------------------------------

void TfRas::BuildInfoPanel() {
    GBEdit = new QGroupBox("Информационная панель", this);
    GBEdit->setObjectName("GBEdit");
    // 231 pixels at first; the splitter widens it for long texts.
    GBEdit->setMinimumWidth(231);
    auto* lay = new QVBoxLayout(GBEdit);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(2);

    lGroup = ValueLabel("lGroup", GBEdit);
    {
        // Runs after ValueLabel so that this size and green replace the defaults that function
        // set.
        QFont f = lGroup->font();
        f.setPointSize(10);
        lGroup->setFont(f);
        QPalette p = lGroup->palette();
        p.setColor(QPalette::WindowText, QColor(0, 128, 0));
        lGroup->setPalette(p);
    }
    lPredHour = ValueLabel("lPredHour", GBEdit);
    lAllZan = ValueLabel("lAllZan", GBEdit);
    lTime = ValueLabel("lTime", GBEdit);
    lZanAud = ValueLabel("lZanAud", GBEdit);
    lZanPrep = ValueLabel("lZanPrep", GBEdit);

    lay->addWidget(Row("Panel1", Box("GroupBox1", "Группа", lGroup, GBEdit),
                       Box("gbGroup", "Предметов(час)", lPredHour, GBEdit), GBEdit));
    lay->addWidget(Row("Panel3", Box("GroupBox5", "Всего зан/час", lAllZan, GBEdit),
                       Box("GroupBox4", "Имеют время", lTime, GBEdit), GBEdit));
    lay->addWidget(Row("Panel2", Box("GroupBox3", "Имеют место", lZanAud, GBEdit),
                       Box("GroupBox2", "Имеют препод.", lZanPrep, GBEdit), GBEdit));

    // Diagnostics of the grid's hit zones, filled by the mouse handling.
    auto* diag = new QGroupBox("GroupBox6", GBEdit);
    diag->setObjectName("GroupBox6");
    auto* dl = new QHBoxLayout(diag);
    for (const char* n : {"lx", "ly", "lleftcol", "lCol", "lw", "lwn", "ln"}) {
        auto* l = new QLabel(diag);
        l->setObjectName(n);
        dl->addWidget(l);
    }
    // An explicit hide survives the showing of the parent, so these labels stay out of sight
    // although they are part of the layout and can be found by name.
    diag->hide();
    lay->addWidget(diag);

    auto* splitter2 = new QSplitter(Qt::Vertical, GBEdit);
    splitter2->setObjectName("Splitter2");
    tvUP = new QTreeWidget(GBEdit);
    tvUP->setObjectName("tvUP");
    tvUP->setHeaderHidden(true);
    tvUP->setColumnCount(1);
    splitter2->addWidget(Box("GroupBox7", "Учебный план", tvUP, GBEdit));
    mBuf = new QPlainTextEdit(GBEdit);
    mBuf->setObjectName("mBuf");
    mBuf->setReadOnly(true);
    mBuf->setFocusPolicy(Qt::NoFocus);
    mBuf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mBuf->setAutoFillBackground(true);
    auto* gbBuf = Box("gbBuf", "Буфер обмена", mBuf, GBEdit);
    splitter2->addWidget(gbBuf);
    splitter2->setStretchFactor(0, 3);
    splitter2->setStretchFactor(1, 1);
    lay->addWidget(splitter2, 1);
}

// ---- menu bar --------------------------------------------------------------------

void TfRas::BuildMenus() {
    // The calls fix the order on the menu bar. The status bar, tool bar and information panel may
    // be built later, as the commands that toggle them read the pointers when triggered.
    menuBar()->setObjectName("mmGlobal");
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildBeginDataMenu();
    BuildSettingsMenu();
    QMenu* help = NewMenu(nullptr, "N16");
    NewAction(help, "N17")->setEnabled(false);
    NewAction(help, "N18")->setEnabled(false);
    NewAction(help, "N19")->setEnabled(false);
    // HelpSection is evaluated at each click, not when the menu is built.
    OnTriggered(NewAction(help, "mGuide"), [this] { ShowHelp(Dialogs(), HelpSection()); });
    InstallLegend(*this, NewAction(help, "mLegend"));
}

void TfRas::BuildFileMenu() {
    QMenu* file = NewMenu(nullptr, "mFile");
    QAction* a = NewAction(file, "mNew");
    OnTriggered(a, [this] { NewCommand(); });
    a = NewAction(file, "mOpen");
    OnTriggered(a, [this] { OpenCommand(); });
    a = NewAction(file, "mSaveOldFile");
    OnTriggered(a, [this] { SaveCommand(); });
    a = NewAction(file, "mSaveNewFile");
    OnTriggered(a, [this] { SaveAsCommand(); });

    QMenu* prn = NewMenu(file, "mPrn");
    // These items are only created here; a command can be attached to each by name through Bind.
    // The nine exports below follow the same pattern.
    NewAction(prn, "mPrnRasPrepAll");
    NewAction(prn, "mPrnRasPrep");
    NewAction(prn, "mPrnRasGrAll");
    NewAction(prn, "mPrnGr");
    NewAction(prn, "mPrnRasAud");
    NewAction(prn, "mPrnRasAudAll");
    NewAction(prn, "mNagrPrep");
    NewAction(prn, "mNagPrep");
    NewAction(prn, "mNagrGr");

    // The same reports as spreadsheets.
    QMenu* xlsx = NewMenu(file, "mExportXlsx");
    for (const char* name : {"mExportXlsxRasPrepAll", "mExportXlsxRasPrep", "mExportXlsxRasGrAll",
                             "mExportXlsxGr", "mExportXlsxRasAud", "mExportXlsxRasAudAll",
                             "mExportXlsxNagrPrep", "mExportXlsxNagPrep", "mExportXlsxNagrGr"})
        NewAction(xlsx, name);

    // The recent files stand just above "Выход", as in most programs.
    NewMenu(file, "mRecentFiles");
    RefreshRecentMenu();

    a = NewAction(file, "mExit");
    // Closing the window instead of quitting outright lets its close event still refuse.
    OnTriggered(a, [this] { close(); });
}

void TfRas::BuildEditMenu() {
    QMenu* edit = NewMenu(nullptr, "mEdit");
    // Undo and redo come first; their captions name the step (RefreshUndo).
    OnCommand(NewAction(edit, "mUndo"), [this] { Command::Undo(R1()); });
    OnCommand(NewAction(edit, "mRedo"), [this] { Command::Redo(R1()); });
    edit->addSeparator();
    // Both submenus stay empty until the edit menu is about to open; the handler below then fills
    // them from the current groups, so a group added or removed shows at the next opening.
    QMenu* optGr = NewMenu(edit, "mOptimRasGr");
    QMenu* audGr = NewMenu(edit, "mOptimAudGr");
    OnTriggered(NewAction(edit, "mOptimRasAll"), [this] { OptimizeAllCommand(); });
    OnTriggered(NewAction(edit, "mOptimRasGlobal"), [this] { OptimizeGlobalCommand(); });
    OnTriggered(NewAction(edit, "mImproveRas"), [this] { ImproveCommand(); });
    NewAction(edit, "mEditNagr");
    OnTriggered(NewAction(edit, "mClearBuf"), [this] { ClearBufCommand(); });
    OnTriggered(NewAction(edit, "mSetHistory"), [this] { SetHistoryCommand(); });

    connect(edit, &QMenu::aboutToShow, this, [this, optGr, audGr] {
        const bool any = R1().GrCount > 0;
        RebuildGroupMenu(
            optGr, [this](const QString& g) { OptimizeGroupCommand(g); }, any);
        RebuildGroupMenu(
            audGr, [this](const QString& g) { AssignRoomsGroupCommand(g); }, any);
    });
}

void TfRas::BuildViewMenu() {
    QMenu* view = NewMenu(nullptr, "N3");
    const char* const modes[] = {"mViewGroup", "mViewPrep", "mViewAud"};
    for (int m = 0; m < 3; ++m) {
        // The position in the array is the mode passed to SetViewCommand: 0 for mViewGroup, 1 for
        // mViewPrep, 2 for mViewAud. BuildToolBar and BuildPopups use the same order.
        QAction* a = NewAction(view, modes[m]);
        OnTriggered(a, [this, m] { SetViewCommand(m); });
    }
    view->addSeparator();
    QAction* a = NewAction(view, "mViewSbRas");
    OnTriggered(a, [this] { ToggleVisible(sbRas); });
    a = NewAction(view, "mViewTools");
    OnTriggered(a, [this] { ToggleVisible(tbTools); });
    a = NewAction(view, "mViewGbEdit");
    OnTriggered(a, [this] { ToggleVisible(GBEdit); });
    a = NewAction(view, "mViewDetail");
    OnTriggered(a, [this] {
        // The flag lives in the object R1 returns, not in the menu item; setAll runs after the
        // flip so that it finds the new value.
        R1().ShowDetails = !R1().ShowDetails;
        setAll();
    });
    NewAction(view, "mViewProblems"); // wired by BuildProblemsPanel
    // Read by the drag hints when a drag enters a column; off by default.
    NewAction(view, "mDropHintColumn");

    view->addSeparator();
    // GridWidget must be a TRaspGrid by the time this runs, since the cast gives null for anything
    // else.
    InstallGridZoom(*qobject_cast<TRaspGrid*>(GridWidget), NewAction(view, "mZoomIn"),
                    NewAction(view, "mZoomOut"), NewAction(view, "mZoomReset"));
    QMenu* colours = NewMenu(view, "mColorZan");
    InstallCellColouring(*qobject_cast<TRaspGrid*>(GridWidget), NewAction(colours, "mColorNone"),
                         NewAction(colours, "mColorPred"), NewAction(colours, "mColorPrep"));
}

void TfRas::BuildBeginDataMenu() {
    QMenu* data = NewMenu(nullptr, "mBeginData");
    NewAction(data, "mSetPreps");
    NewAction(data, "mSetAud");
    NewAction(data, "mSetGroups");
    QMenu* up = NewMenu(data, "mSetUP");
    NewAction(data, "mSetPotoks");
    NewAction(data, "mSetSetka");
    NewAction(data, "mSetTZ");
    NewAction(data, "mSetKat");
    // Filled at each opening, like the group submenus of the edit menu. Enabling works on two
    // levels: with three groups and no SetUpEditor the submenu opens, but its three items are
    // grey.
    connect(data, &QMenu::aboutToShow, this, [this, up] {
        RebuildGroupMenu(
            up, [this](const QString& g) { SetUpGroupCommand(g); }, R1().GrCount > 0);
        // The items open the curriculum editor; without it they stay disabled.
        for (QAction* a : up->actions())
            a->setEnabled(static_cast<bool>(SetUpEditor));
    });
}

void TfRas::BuildSettingsMenu() {
    QMenu* nastr = NewMenu(nullptr, "mNastr");
    QMenu* hand = NewMenu(nastr, "mHandEdit");
    QAction* a = NewAction(hand, "mPlusPg");
    OnCommand(a, [] {});
    QMenu* levels = NewMenu(hand, "mLevelErrore");
    const char* const items[] = {"mNoAud",   "mNoPrep",  "mNoOrder",
                                 "mNoAHDay", "mNoAHNed", "mErNoControl"};
    // The array position is the level handed to ErrorLevelClicked, so mNoOrder sends 2; inserting
    // an item in the middle would shift the ones after it.
    for (int i = 0; i < 6; ++i) {
        a = NewAction(levels, items[i]);
        OnTriggered(a, [this, i] { ErrorLevelClicked(i); });
    }
    QMenu* autoEdit = NewMenu(nastr, "mAutoEdit");
    a = NewAction(autoEdit, "mPlusPgAuto");
    OnCommand(a, [] {});
}

void TfRas::RebuildGroupMenu(QMenu* menu, const std::function<void(const QString&)>& command,
                             bool enabled) {
    // actions() returns a list by value, so an action leaving the menu as it is deleted does not
    // upset the loop. Deleting also drops the old connections. The items are not entered in
    // Actions, so no stale pointer stays there.
    for (QAction* a : menu->actions())
        delete a;
    menu->clear();
    const TRaspisaniy& ras = R1();
    // Groups are numbered from 1, and GrCount is itself a valid index.
    for (int g = 1; g <= ras.GrCount; ++g) {
        QAction* a = menu->addAction(GroupCaption(ras.Gr[g].Name.Str()));
        // The command reads its group back from the caption.
        connect(a, &QAction::triggered, this, [this, a, command] {
            // Copying the name out before the command runs keeps it usable even if the command
            // leads to the menu being rebuilt and the action deleted.
            const QString group = GroupOfCaption(a->text());
            Guarded(Dialogs(), [&] { command(group); });
        });
    }
    menu->setEnabled(enabled);
    menu->menuAction()->setEnabled(enabled);
}

// ---- tool bar ----------------------------------------------------------------------

void TfRas::BuildToolBar() {
    // Buttons appear in the order of these calls. Those created without a command, such as
    // btSetPreps, can be given one by name through Bind.
    tbTools = addToolBar("tbTools");
    tbTools->setObjectName("tbTools");
    tbTools->setMovable(false);
    tbTools->setIconSize(QSize(20, 20));
    tbTools->setToolButtonStyle(Qt::ToolButtonIconOnly);

    for (int m = 0; m < 3; ++m) {
        static const char* const b[] = {"btRezGroup", "btRezPrep", "btRezAud"};
        OnTriggered(NewButton(b[m]), [this, m] { SetViewCommand(m); });
    }
    tbTools->addSeparator();
    OnTriggered(NewButton("btExit"), [this] { close(); });
    OnTriggered(NewButton("btNewRas"), [this] { NewCommand(); });
    OnTriggered(NewButton("btSaveRas"), [this] { SaveCommand(); });
    OnTriggered(NewButton("btOpenRas"), [this] { OpenCommand(); });
    tbTools->addSeparator();
    OnCommand(NewButton("btUndo"), [this] { Command::Undo(R1()); });
    OnCommand(NewButton("btRedo"), [this] { Command::Redo(R1()); });
    tbTools->addSeparator();
    NewButton("btSetPreps");
    NewButton("btSetAud");
    NewButton("btSetGroups");
    NewButton("btSetPotoks");
    NewButton("btSetSetka");
    NewButton("btSetTZ");
    NewButton("btSetKat");
    tbTools->addSeparator();
    OnTriggered(NewButton("btOptimGlobal"), [this] { OptimizeGlobalCommand(); });
    OnTriggered(NewButton("btOptimRasAll"), [this] { OptimizeAllCommand(); });
    OnTriggered(NewButton("btImproveRas"), [this] { ImproveCommand(); });
    NewButton("btEditNagr");
    NewButton("btRaspNagr");
    tbTools->addSeparator();
    OnTriggered(NewButton("ToolButton5"), [this] { ClearBufCommand(); });
    tbTools->addSeparator();

    // "Печать" drops down the print submenu and follows its enabled state.
    QMenu* prn = Menu("mPrn");
    auto* print = new QToolButton(tbTools);
    print->setObjectName("ToolButton2");
    print->setToolTip("Печать");
    print->setIcon(GlyphIcon("Пч", QColor(90, 90, 90)));
    print->setMenu(prn);
    print->setPopupMode(QToolButton::InstantPopup);
    tbTools->addWidget(print);
}

// ---- popup menus -----------------------------------------------------------------

void TfRas::BuildPopups() {
    // A popup is registered in Menus but belongs to no bar or parent menu, so it appears only
    // where some code looks it up and opens it. Its items go through NewAction and so share the
    // action table and the Actions map with the menu bar.
    auto popup = [this](const QString& name) {
        auto* m = new QMenu(this);
        m->setObjectName(name);
        Menus.insert(name, m);
        return m;
    };
    QMenu* pm00 = popup("pm00");
    const char* const views[] = {"pm00_ViewGr", "pm00_ViewPrep", "pm00_ViewAud"};
    for (int m = 0; m < 3; ++m)
        OnTriggered(NewAction(pm00, views[m]), [this, m] { SetViewCommand(m); });

    QMenu* data = popup("pmBeginData");
    NewAction(data, "pmBeginData_Gr");
    NewAction(data, "pmBeginData_Prep");
    NewAction(data, "pmBeginData_Aud");
    NewAction(data, "pmBeginData_Setka");
    NewAction(data, "pmBeginData_Potok");
    NewAction(data, "pmBeginData_Kat");
    NewAction(data, "pmBeginData_TZ");

    QMenu* setka = popup("pmSetka");
    NewAction(setka, "pmSetka_Edit");
}

// ---- status bar --------------------------------------------------------------------

void TfRas::BuildStatusBar() {
    sbRas = statusBar();
    sbRas->setObjectName("sbRas");
    sbRas->setSizeGripEnabled(true);
    // The form's 8 pt font. The widths are minima: a panel never cuts its
    // text (the texts of a full schedule need more room in the platform's
    // font), and the last panel takes what is left of the window's width.
    QFont f = sbRas->font();
    f.setPointSize(8);
    sbRas->setFont(f);
    const int widths[3] = {60, 570, 100};
    for (int i = 0; i < 3; ++i) {
        sbPanel[i] = new TStatusPanel(widths[i], sbRas);
        sbPanel[i]->setObjectName("sbRas" + QString::number(i));
        sbPanel[i]->setFrameShape(QFrame::StyledPanel);
        sbPanel[i]->setFrameShadow(QFrame::Sunken);
        sbRas->addWidget(sbPanel[i], i == 2 ? 1 : 0);
    }
}
