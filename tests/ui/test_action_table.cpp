// The action table of the main window: a row per command, whose menu item and
// tool button are one QAction, whose popup items run and are enabled with it,
// and whose layouts place every row exactly where the window shows it.

#include "Generator.h"
#include "UiSupport.h"
#include "ui/main/ActionTable.h"

#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

// Every menu the window holds, with the menu bar's, and the actions in them.
QSet<QAction*> PlacedInMenus(QWidget& win) {
    QSet<QAction*> out;
    for (QMenu* m : win.findChildren<QMenu*>())
        for (QAction* a : m->actions())
            out.insert(a);
    for (QMenuBar* bar : win.findChildren<QMenuBar*>())
        for (QAction* a : bar->actions())
            out.insert(a);
    return out;
}

} // namespace

TEST_F(UiTest, AMenuItemAndItsToolButtonAreOneAction) {
    NewWindow();
    int shared = 0;
    for (const TActionDef& d : ActionTable()) {
        if (!*d.Button)
            continue;
        SCOPED_TRACE(d.Button);
        auto* button = W<QToolButton>(d.Button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), Q(d.Hint));
        if (d.Menu) {
            EXPECT_EQ(button->menu(), Win->Menu(Q(d.Name)));
            continue;
        }
        EXPECT_EQ(A(d.Button), A(d.Name));
        EXPECT_EQ(button->defaultAction(), A(d.Name));
        if (*d.Caption) {
            ++shared;
            // The icon is the button's: the menu item shows its caption alone.
            EXPECT_FALSE(A(d.Name)->isIconVisibleInMenu());
        }
    }
    EXPECT_GT(shared, 0);
    // One action, so a state set once shows in both places.
    A("mSetAud")->setEnabled(false);
    EXPECT_FALSE(W<QToolButton>("btSetAud")->isEnabled());
    A("mSetAud")->setEnabled(true);
    EXPECT_TRUE(W<QToolButton>("btSetAud")->isEnabled());
}

TEST_F(UiTest, EveryRowAndEveryPopupItemIsPlaced) {
    NewWindow();
    const QSet<QAction*> inMenus = PlacedInMenus(*Win);
    for (const TActionDef& d : ActionTable()) {
        SCOPED_TRACE(d.Name);
        QAction* a = A(d.Name);
        ASSERT_NE(a, nullptr);
        if (*d.Caption || d.Menu) {
            EXPECT_TRUE(inMenus.contains(a)) << "a menu item in no menu";
        }
        for (const TPopupItem& p : d.PopupItems) {
            QAction* item = A(p.Name);
            ASSERT_NE(item, nullptr) << p.Name;
            EXPECT_NE(item, a) << p.Name;
            EXPECT_EQ(item->text(), Q(p.Caption)) << p.Name;
            EXPECT_TRUE(inMenus.contains(item)) << p.Name;
        }
    }
    // Every entry of every layout is a row's name, a popup item's or a separator.
    for (const TMenuLayout& l : MenuLayouts())
        for (const char* e : l.Entries)
            EXPECT_TRUE(Q(e) == "-" || HasActionDef(Q(e))) << l.Name << " " << e;
}

TEST_F(UiTest, APopupItemRunsItsCommandOnce) {
    NewWindow();
    int runs = 0;
    Win->WireCommand({"mPrnGr"}, [&runs] { ++runs; });
    // Wired by its menu item's name, the popup item runs the same command.
    EXPECT_TRUE(Win->IsWired("pmGr0_Print"));
    Dlg->Scripts.clear();
    const int before = runs;
    A("pmGr0_Print")->trigger();
    EXPECT_EQ(runs, before + 1);
    // A command wired through two of its names is connected once.
    Win->WireCommand({"mSetAud", "btSetAud", "pmBeginData_Aud"}, [&runs] { ++runs; });
    Dlg->Scripts.push_back([](QDialog& d) { d.reject(); });
    const int beforeRooms = runs;
    A("btSetAud")->trigger();
    EXPECT_EQ(runs, beforeRooms + 1);
}

TEST_F(UiTest, TheRowsThatDoNothingAreAlwaysDisabled) {
    NewWindow();
    TGenOptions o = TinyInstance();
    o.PlacedShare = 100;
    GenerateInstitution(Win->R1(), o);
    Win->setAll();
    int never = 0;
    for (const TActionDef& d : ActionTable()) {
        if (d.When != TWhen::Never)
            continue;
        ++never;
        EXPECT_FALSE(A(d.Name)->isEnabled()) << d.Name;
    }
    EXPECT_EQ(never, 6);
    // Commands with work to do are on, in the menu and on the tool bar.
    EXPECT_TRUE(A("mGuide")->isEnabled());
    EXPECT_TRUE(A("mImproveRas")->isEnabled());
    EXPECT_TRUE(W<QToolButton>("btImproveRas")->isEnabled());
}

TEST_F(UiTest, ThePrintButtonFollowsThePrintMenu) {
    NewWindow();
    auto* print = W<QToolButton>("ToolButton2");
    ASSERT_NE(print, nullptr);
    Win->setAll();
    EXPECT_FALSE(A("mPrn")->isEnabled());
    EXPECT_FALSE(print->isEnabled());
    GenerateInstitution(Win->R1(), TinyInstance());
    Win->setAll();
    EXPECT_TRUE(A("mPrn")->isEnabled());
    EXPECT_TRUE(print->isEnabled());
    EXPECT_TRUE(A("mExportXlsx")->isEnabled());
}
