// The main window's menu bar, tool bar, popup menus, status bar and
// information panel, and the connection of each command to its handler.

#include "edit/Commands.h"
#include "engine/Occupancy.h"
#include "model/Cp1251.h"
#include "ui/help/Help.h"
#include "ui/help/Legend.h"
#include "ui/main/ActionTable.h"
#include "ui/main/CellColours.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/Icons.h"
#include "ui/main/Ras1.h"
#include "ui/main/Zoom.h"
#include "ui/widgets/TypeAhead.h"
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
    // The larger of the two widths wins: with a design width of 60, a text 40 wide still gets 60
    // and a text 85 wide gets 85.
    QSize minimumSizeHint() const override {
        const QSize s = QLabel::minimumSizeHint();
        return {qMax(DesignWidth, s.width()), s.height()};
    }
    // Asking for no more than the minimum leaves spare width to the stretch factors that
    // BuildStatusBar gives the panels.
    QSize sizeHint() const override { return minimumSizeHint(); }

private:
    int DesignWidth;
};

QLabel* ValueLabel(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // The text colour is fixed here instead of following the platform's palette; BuildInfoPanel
    // overrides it for lGroup.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QGroupBox* Box(const QString& name, const QString& caption, QWidget* content, QWidget* parent) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    auto* lay = new QVBoxLayout(g);
    lay->setContentsMargins(4, 2, 4, 2);
    // Adding content to the layout makes the group box its parent, so the parent the caller built
    // it with is only temporary. Row does the same with its two widgets.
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
    // A group "A&B" gets the caption "A&&B" and is shown as "A&B". RebuildGroupMenu has to undo
    // the doubling through ShownCaption before it uses the caption as a name again.
    return QString::fromStdString(U8(cp1251Name)).replace('&', "&&");
}

} // namespace

// The name may be that of a command, a submenu, a tool button or a popup item, since all of them
// share this one table. The result is null for a name whose place has not been built, and callers
// such as CommandActions and WireCommand rely on that.
QAction* TfRas::Action(const QString& name) const {
    return Actions.value(name, nullptr);
}

QMenu* TfRas::Menu(const QString& name) const {
    return Menus.value(name, nullptr);
}

// ---- building from the table ------------------------------------------------------

QAction* TfRas::CommandAction(const TActionDef& def) {
    const QString name = QString::fromUtf8(def.Name);
    // Whichever of the menus, popups or tool bar asks first makes the action, and later callers
    // get the same one. Enabled state, check mark and shortcut therefore agree in all these places
    // without being copied.
    if (QAction* a = Action(name))
        return a;
    auto* a = new QAction(QString::fromUtf8(def.Caption), this);
    a->setObjectName(name);
    a->setCheckable(def.Checkable);
    a->setChecked(def.CheckedByDefault);
    // The default is also kept as a property because the checked state itself changes with the
    // user's clicks.
    a->setProperty(CheckedByDefaultProperty, def.CheckedByDefault);
    // An empty string stands for "none" here and for Button below. Both pointers are dereferenced,
    // so a table row must hold "" and not null.
    if (*def.Shortcut)
        a->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(def.Shortcut)));
    Actions.insert(name, a);
    if (*def.Button) {
        const QString glyph = QString::fromUtf8(def.Glyph);
        static const QColor colours[] = {QColor(60, 110, 180), QColor(70, 140, 90),
                                         QColor(170, 110, 40), QColor(140, 70, 140)};
        // The glyph's hash picks the colour, so buttons with the same glyph look alike: a hash of
        // 10 gives 10 % 4 = 2, the third colour.
        a->setIcon(GlyphIcon(glyph, colours[qHash(glyph) % 4]));
        // The icon is the tool button's; the menu item shows its caption alone.
        a->setIconVisibleInMenu(false);
        // The hint is shown over the button only: as a status tip it would
        // hide the status bar's panels while the mouse rests on the button.
        a->setToolTip(QString::fromUtf8(def.Hint));
        // The button's name becomes a second key to the same QAction, so Action() finds the
        // command under either name.
        Actions.insert(QString::fromUtf8(def.Button), a);
    }
    return a;
}

QMenu* TfRas::NewMenu(QMenu* parent, const TActionDef& def) {
    const QString name = QString::fromUtf8(def.Name);
    auto* m = new QMenu(QString::fromUtf8(def.Caption), this);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    if (parent)
        parent->addMenu(m);
    else
        menuBar()->addMenu(m);
    Menus.insert(name, m);
    // Registering the menu's own action lets CommandActions, and through it SetCommandEnabled,
    // treat a submenu like any other command.
    Actions.insert(name, m->menuAction());
    // A menu without a layout is allowed and starts empty, to be filled by other code. FillMenu
    // would throw for it, hence the test.
    if (MenuLayout(name))
        FillMenu(m, name);
    return m;
}

QMenu* TfRas::NewPopup(const QString& name) {
    auto* m = new QMenu(this);
    m->setObjectName(name);
    Menus.insert(name, m);
    FillMenu(m, name);
    return m;
}

// Builds recursively: an entry that is a menu goes through AddMenuEntry and NewMenu back to this
// method with its own layout. Layouts must therefore form a tree, since one that contained itself
// would never end.
void TfRas::FillMenu(QMenu* menu, const QString& layoutName) {
    const TMenuLayout* layout = MenuLayout(layoutName);
    if (!layout)
        throw std::invalid_argument("no layout named " + layoutName.toStdString());
    for (const char* entry : layout->Entries)
        AddMenuEntry(menu, QString::fromUtf8(entry));
}

void TfRas::AddMenuEntry(QMenu* menu, const QString& name) {
    if (name == "-") {
        menu->addSeparator();
        return;
    }
    // Any name of a command is resolved to its definition here, so a layout may list a popup item
    // or a button name as well as the command's own.
    const TActionDef& def = ActionDef(name);
    if (def.Menu) {
        NewMenu(menu, def);
        return;
    }
    // A popup item with its own caption is a QAction of its own, run and
    // enabled with its command.
    for (const TPopupItem& item : def.PopupItems) {
        if (name != QLatin1String(item.Name))
            continue;
        // This action gets a caption only, with no shortcut, icon or check mark. The shortcut
        // stays with the command's main action, so one key press does not become ambiguous between
        // two actions.
        auto* a = new QAction(QString::fromUtf8(item.Caption), this);
        a->setObjectName(name);
        menu->addAction(a);
        Actions.insert(name, a);
        return;
    }
    menu->addAction(CommandAction(def));
}

// Places not built yet, and popup items that have no action of their own, are skipped. The
// button's name is not looked up because it leads to the main action again, and a handler would
// then be connected twice.
QList<QAction*> TfRas::CommandActions(const TActionDef& def) const {
    QList<QAction*> out;
    if (QAction* a = Action(QString::fromUtf8(def.Name)))
        out << a;
    for (const TPopupItem& item : def.PopupItems)
        if (QAction* a = Action(QString::fromUtf8(item.Name)))
            out << a;
    return out;
}

// Has to run after the menus, popups and tool bar are built, because CommandActions finds only
// existing actions and one made later would stay unconnected. It also has to precede WireCommand,
// whose enabling the last step here would undo.
void TfRas::ConnectTableCommands() {
    for (const TActionDef& def : ActionTable()) {
        if (def.Source == TSource::Table) {
            const auto handler = def.Handler;
            for (QAction* a : CommandActions(def)) {
                std::function<void()> run = [this, handler] { handler(*this); };
                if (def.AlwaysRefresh)
                    OnCommand(a, std::move(run));
                else
                    OnTriggered(a, std::move(run));
            }
        }
        // EnableCommands keeps these disabled later too: Holds answers false for Never, and
        // IsWired answers false for a module command until WireCommand has named it.
        if (def.When == TWhen::Never || def.Source == TSource::Module)
            SetCommandEnabled(def, false);
    }
}

bool TfRas::IsWired(const QString& actionName) const {
    // HasActionDef is asked first because ActionDef throws for an unknown name. A command with a
    // table handler answers false here, since only WireCommand adds to Wired; the overload below
    // counts it as wired.
    return HasActionDef(actionName) &&
           Wired.contains(QString::fromUtf8(ActionDef(actionName).Name));
}

bool TfRas::IsWired(const TActionDef& def) const {
    return def.Source != TSource::Module || Wired.contains(QString::fromUtf8(def.Name));
}

void TfRas::Bind(const QString& name, std::function<void()> command) {
    ActionDef(name); // a name outside the table raises
    QAction* a = Action(name);
    if (!a)
        throw std::invalid_argument("the action " + name.toStdString() + " is not built");
    // The connection is added to those the action already has. Nothing is entered in Wired, so a
    // command whose source is a module still counts as unwired for EnableCommands; WireCommand is
    // the way to wire those.
    OnCommand(a, std::move(command));
}

void TfRas::WireCommand(const QStringList& actionNames, const std::function<void()>& handler) {
    QSet<QString> done;
    for (const QString& name : actionNames) {
        const TActionDef& def = ActionDef(name); // a name outside the table raises
        const QString command = QString::fromUtf8(def.Name);
        if (!Action(name))
            throw std::invalid_argument("the action " + name.toStdString() + " is not built");
        // Several names may lead to one command, such as a menu item and its tool button. Without
        // this test the handler would be connected once per name and one click would run it
        // several times. The set lasts for this call only, so wiring a command again in another
        // call adds a second handler.
        if (done.contains(command))
            continue;
        done.insert(command);
        Wired.insert(command);
        for (QAction* a : CommandActions(def)) {
            // Enabled at once, whatever the command's condition says; the next EnableCommands for
            // its subject applies the condition.
            a->setEnabled(true);
            OnCommand(a, handler);
        }
    }
}

void TfRas::OnTriggered(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this,
            [this, command = std::move(command)] { RunCommand(command, false); });
}

void TfRas::OnCommand(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this,
            [this, command = std::move(command)] { RunCommand(command, true); });
}

// ---- enabling -----------------------------------------------------------------------

void TfRas::EnableCommands(TWhenSubject subject) {
    // Only conditions of the given subject are evaluated, so commands that depend on other facts
    // keep the state they have.
    for (const TActionDef& def : ActionTable())
        if (SubjectOf(def.When) == subject)
            SetCommandEnabled(def, IsWired(def) && Holds(def.When));
}

void TfRas::SetCommandEnabled(const TActionDef& def, bool state) {
    for (QAction* a : CommandActions(def))
        a->setEnabled(state);
    if (!def.Menu)
        return;
    // A QMenu and its tool button each have an enabled state apart from the menu's action, so all
    // three are set. The button is searched by object name because Actions has no entry for it,
    // and before the tool bar is built it is simply not found.
    if (QMenu* m = Menu(QString::fromUtf8(def.Name)))
        m->setEnabled(state);
    if (*def.Button)
        if (auto* b = findChild<QWidget*>(QString::fromUtf8(def.Button)))
            b->setEnabled(state);
}

bool TfRas::Holds(TWhen when) const {
    const TRaspisaniy& ras = *Ras;
    const bool work = ras.ZanCount() > 0 && ras.PrepCount > 0;
    switch (when) {
    case TWhen::Always:
        return true;
    case TWhen::Never:
        return false;
    case TWhen::Work:
        return work;
    case TWhen::WorkWithRooms:
        return work && ras.AudCount > 0;
    case TWhen::Print: {
        // Printing needs lessons, and at least one report to print.
        bool anyReport = false;
        // The overload taking a name is used, so a report counts only once WireCommand has wired
        // it. The menu mPrn must already exist, as its pointer is not tested.
        for (QAction* a : Menu("mPrn")->actions())
            anyReport = anyReport || IsWired(a->objectName());
        return ras.ZanCount() > 0 && anyReport;
    }
    case TWhen::Groups:
        return ras.GrCount > 0;
    case TWhen::GroupsToShow:
        // ViewMode 0, 1 and 2 are the views by group, teacher and room. A view already on screen
        // is not offered: with ViewMode 1, TeachersToShow is false however many teachers there
        // are.
        return ras.ViewMode != 0 && ras.GrCount > 0;
    case TWhen::TeachersToShow:
        return ras.ViewMode != 1 && ras.PrepCount > 0;
    case TWhen::RoomsToShow:
        return ras.ViewMode != 2 && ras.AudCount > 0;
    case TWhen::CanUndo:
        return ras.CanUndo();
    case TWhen::CanRedo:
        return ras.CanRedo();
    case TWhen::CurriculumEditor:
        return static_cast<bool>(SetUpEditor);
    case TWhen::GroupRoomLeft:
        // True while one more group fits: at MaxGr - 1 groups it still holds, at MaxGr it no
        // longer does.
        return ras.GrCount < MaxGr;
    case TWhen::Lesson:
        // Sel.Lesson must name the cell in question before this and the next condition are
        // evaluated; an empty Pred there means the cell holds no lesson.
        return !GetCellGr(ras, Sel.Lesson.Gr, Sel.Lesson.Time).Pred.Empty();
    case TWhen::LessonRoom:
        return !GetCellGr(ras, Sel.Lesson.Gr, Sel.Lesson.Time).Aud[1].Empty();
    }
    return false;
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

    // The boxes and rows are created with GBEdit as parent and then move into their row's or
    // panel's layout. The value labels stay reachable through the members set above, which the
    // refresh fills.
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
    // No member keeps these labels, so they can be reached only by object name.
    for (const char* n : {"lx", "ly", "lleftcol", "lCol", "lw", "lwn", "ln"}) {
        auto* l = new QLabel(diag);
        l->setObjectName(n);
        dl->addWidget(l);
    }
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
    // A click or drag on the memo leaves the keyboard focus where it was, so the grid's keys go on
    // working.
    mBuf->setFocusPolicy(Qt::NoFocus);
    mBuf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mBuf->setAutoFillBackground(true);
    auto* gbBuf = Box("gbBuf", "Буфер обмена", mBuf, GBEdit);
    splitter2->addWidget(gbBuf);
    // Extra height is shared about 3 to 1: of 400 more pixels the curriculum tree gets some 300
    // and the buffer 100.
    splitter2->setStretchFactor(0, 3);
    splitter2->setStretchFactor(1, 1);
    lay->addWidget(splitter2, 1);
}

// ---- menu bar --------------------------------------------------------------------

void TfRas::BuildMenus() {
    menuBar()->setObjectName("mmGlobal");
    for (const char* name : MenuLayout("mmGlobal")->Entries)
        NewMenu(nullptr, ActionDef(QString::fromUtf8(name)));
}

// Needs the grid and all menus in place: the cast result is dereferenced and the menus are used
// without a null test.
void TfRas::HookMenus() {
    auto* grid = qobject_cast<TRaspGrid*>(GridWidget);
    InstallGridZoom(*grid, Action("mZoomIn"), Action("mZoomOut"), Action("mZoomReset"));
    InstallCellColouring(*grid, Action("mColorNone"), Action("mColorPred"), Action("mColorPrep"));
    InstallLegend(*this, Action("mLegend"));
    RefreshRecentMenu();

    QMenu* optGr = Menu("mOptimRasGr");
    QMenu* audGr = Menu("mOptimAudGr");
    // The lists are rebuilt when the parent menu opens, so they show the current groups. Hooking
    // the submenus' own opening would be too late, because their enabled state must be right as
    // soon as mEdit is shown.
    connect(Menu("mEdit"), &QMenu::aboutToShow, this, [this, optGr, audGr] {
        const bool any = R1().GrCount > 0;
        RebuildGroupMenu(
            optGr, [this](const QString& g) { OptimizeGroupCommand(g); }, any);
        RebuildGroupMenu(
            audGr, [this](const QString& g) { AssignRoomsGroupCommand(g); }, any);
    });
    QMenu* up = Menu("mSetUP");
    // Up to the model's capacity of groups: the item of one is found by typing it.
    for (QMenu* groups : {optGr, audGr, up})
        FindAsYouType(groups);
    connect(Menu("mBeginData"), &QMenu::aboutToShow, this, [this, up] {
        RebuildGroupMenu(
            up, [this](const QString& g) { SetUpGroupCommand(g); }, R1().GrCount > 0);
        // The items open the curriculum editor; without it they stay disabled.
        for (QAction* a : up->actions())
            a->setEnabled(static_cast<bool>(SetUpEditor));
    });
}

void TfRas::RebuildGroupMenu(QMenu* menu, const std::function<void(const QString&)>& command,
                             bool enabled) {
    // actions() returns a copy of the list, so deleting entries does not disturb the loop. Each
    // deletion also ends that item's connection, so no old command is left behind.
    for (QAction* a : menu->actions())
        delete a;
    menu->clear();
    const TRaspisaniy& ras = R1();
    for (int g = 1; g <= ras.GrCount; ++g) {
        QAction* a = menu->addAction(GroupCaption(ras.Gr[g].Name.Str()));
        // The command reads its group back from the caption.
        connect(a, &QAction::triggered, this, [this, a, command] {
            // The name is copied out of the action before the command starts, and the action is
            // not used afterwards; the next rebuild deletes it.
            const QString group = ShownCaption(a->text());
            Guarded(Dialogs(), [&] { command(group); });
        });
    }
    // The submenu and its entry in the parent menu are set together, so that without groups the
    // entry is greyed as well.
    menu->setEnabled(enabled);
    menu->menuAction()->setEnabled(enabled);
}

// ---- tool bar ----------------------------------------------------------------------

void TfRas::BuildToolBar() {
    tbTools = addToolBar("tbTools");
    tbTools->setObjectName("tbTools");
    tbTools->setMovable(false);
    tbTools->setIconSize(QSize(20, 20));
    tbTools->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // Each button shows its command's QAction, the one of its menu item; the
    // tool bar's entry carries the button's name.
    for (const char* entry : MenuLayout("tbTools")->Entries) {
        const QString name = QString::fromUtf8(entry);
        if (name == "-") {
            tbTools->addSeparator();
            continue;
        }
        const TActionDef& def = ActionDef(name);
        auto* b = new QToolButton(tbTools);
        b->setObjectName(name);
        b->setAutoRaise(true);
        // Clicking a button leaves the focus in the grid or panel, which HelpSection reads to
        // choose the section for F1.
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(tbTools->iconSize());
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        if (def.Menu) {
            // A menu's button drops the menu down and follows its enabled
            // state; it is the button alone that carries the name.
            b->setToolTip(QString::fromUtf8(def.Hint));
            b->setIcon(GlyphIcon(QString::fromUtf8(def.Glyph), QColor(90, 90, 90)));
            // The menus must be built before the tool bar, otherwise Menu() returns null here and
            // the button would have nothing to drop down.
            b->setMenu(Menu(QString::fromUtf8(def.Name)));
            b->setPopupMode(QToolButton::InstantPopup);
            tbTools->addWidget(b);
        } else {
            // The default action supplies icon, hint, enabled state and check mark, and keeps the
            // button in step with the menu item, so SetCommandEnabled need not touch such buttons.
            b->setDefaultAction(CommandAction(def));
            tbTools->addWidget(b)->setObjectName(name);
        }
    }
}

// ---- popup menus -----------------------------------------------------------------

void TfRas::BuildPopups() {
    // Each name needs a layout, since NewPopup passes it straight to FillMenu, which throws when
    // there is none.
    for (const char* name :
         {"pm00", "pmBeginData", "pmSetka", "pmGr0", "pmPrep0", "pmAud0", "pmGrZan"})
        NewPopup(QString::fromUtf8(name));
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
        // Only the last panel has a stretch factor. In a bar 900 pixels wide with short texts, the
        // first two take 60 and 570 and the third gets roughly the remaining 270.
        sbRas->addWidget(sbPanel[i], i == 2 ? 1 : 0);
    }
}
