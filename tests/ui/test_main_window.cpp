// The main window: its menus and tool bar, the refresh setAll, the settings
// menu, the file commands with their questions, and the group submenus.

#include "Generator.h"
#include "UiSupport.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "support/RasBuilder.h"
#include "ui/main/BeginWork.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/RasApplication.h"
#include "ui/widgets/RadioGroup.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

namespace {

// One expected row of the menu bar. Name is the object name the action is looked up by, Caption is
// UTF-8 text compared exactly, trailing spaces included, and Shortcut is handed to QKeySequence
// for the comparison.
struct TItem {
    const char* Name;
    const char* Caption;
    const char* Shortcut;
};

// Every menu item of the menu bar with its caption and shortcut.
const TItem MenuItems[] = {
    {"mNew", "Новое расписание", "Ctrl+N"},
    {"mOpen", "Открыть файл", "Ctrl+O"},
    {"mSaveOldFile", "Запомнить файл", "Ctrl+S"},
    {"mSaveNewFile", "Запомнить в новом файле", ""},
    {"mPrn", "Печать", ""},
    {"mExit", "Выход", "Ctrl+Q"},
    {"mOptimRasGr", "Оптимизировать расписание группы", ""},
    {"mOptimAudGr", "Оптимизировать аудитории группы", ""},
    {"mOptimRasAll", "Последовательно оптимизировать расписание всех групп", ""},
    {"mOptimRasGlobal", "Глобальная оптимизация расписания", ""},
    {"mImproveRas", "Улучшить расписание", ""},
    {"mEditNagr", "Планирование учебной нагрузки", ""},
    {"mClearBuf", "Очистить буфер обмена", ""},
    {"mSetHistory", "Выполнение расписания", ""},
    {"mViewGroup", "По группам", ""},
    {"mViewPrep", "По преподавателям", ""},
    {"mViewAud", "По аудиториям", ""},
    {"mViewSbRas", "Панель состояния", ""},
    {"mViewTools", "Панель инструментов", ""},
    {"mViewGbEdit", "Информационная панель ", ""},
    {"mViewDetail", "Подробности", ""},
    {"mSetPreps", "Список преподавателей", ""},
    {"mSetAud", "Список аудиторий", ""},
    {"mSetGroups", "Группы", ""},
    {"mSetUP", "Учебные планы", ""},
    {"mSetPotoks", "Потоки", ""},
    {"mSetSetka", "Сетка часов", ""},
    {"mSetTZ", "Типовые занятия", ""},
    {"mSetKat", "Категории преподавателей", ""},
    {"mHandEdit", "При ручном редактировании", ""},
    {"mAutoEdit", "При автоматической оптимизации", ""},
    {"mPlusPg", "Склеивать занятия подгрупп", ""},
    {"mLevelErrore", "Контролировать ошибки перемещения", ""},
    {"mNoAud", "Нет свободной аудитории", ""},
    {"mNoPrep", "Занятость преподавателя", ""},
    {"mNoOrder", "Последовательность занятий", ""},
    {"mNoAHDay", "Лимит учебных часов в день", ""},
    {"mNoAHNed", "Лимит учебных часов в неделю", ""},
    {"mErNoControl", "Непреодолимые", ""},
    {"mPlusPgAuto", "", ""},
    {"N17", "О программе", ""},
    {"N18", "Инструкция оператору", ""},
    {"N19", "Методические рекомендации", ""},
    {"mPrnRasPrepAll", "Расписание всех преподавателей", ""},
    {"mPrnRasPrep", "Расписание одного преподавателя", ""},
    {"mPrnRasGrAll", "Расписание всех групп", ""},
    {"mPrnGr", "Расписание одной группы", ""},
    {"mPrnRasAud", "Занятость одной аудитории", ""},
    {"mPrnRasAudAll", "Занятость всех аудиторий", ""},
    {"mNagrPrep", "Учебная нагрузка преподавателей", ""},
    {"mNagPrep", "Выполнение нагрузки преподавателя", ""},
    {"mNagrGr", "Учебная работа группы", ""},
    {"mPrnChanges", "Замены на дату...", ""},
};

// The order is part of the test data. ErrorLevelItemsFormATail pairs position i with the i-th
// level code and expects a click to check that position and all later ones, so a reordering here
// changes what is asserted.
const char* const ErrorLevels[] = {"mNoAud",   "mNoPrep",  "mNoOrder",
                                   "mNoAHDay", "mNoAHNed", "mErNoControl"};

// Groups are added in the order of the vector, which the submenu tests rely on when they compare
// captions in sequence. Just the name is given; everything else about a group stays at the
// builder's defaults.
void AddGroups(TRaspisaniy& ras, const std::vector<std::string>& names) {
    TRasBuilder b(ras);
    for (const std::string& n : names)
        b.Group({.Name = n});
}

// A generated institution with every lesson in place, saved to a file.
std::string SavedSchedule(const TTempDir& tmp, const char* name) {
    auto ras = std::make_unique<TRaspisaniy>();
    TGenOptions o = TinyInstance();
    o.PlacedShare = 100;
    GenerateInstitution(*ras, o);
    // SaveRas takes no path, so the name has to be in the schedule before the call. The schedule
    // itself dies with this function: callers get the name of a file on disk and load it through
    // the window.
    ras->FileName = tmp.File(name);
    ras->SaveRas();
    return ras->FileName;
}

// Returns the raw action texts in menu order. Nothing is filtered or unescaped, so a separator
// would add an entry of its own, and an ampersand in a group name appears doubled, as the action
// holds it.
QStringList Captions(QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions())
        out << a->text();
    return out;
}

} // namespace

TEST_F(UiTest, MenuItemsHaveTheirCaptionsAndShortcuts) {
    NewWindow();
    for (const TItem& it : MenuItems) {
        QAction* a = A(it.Name);
        // Stops the test at the first unknown name; the checks below dereference the pointer.
        ASSERT_NE(a, nullptr) << it.Name;
        EXPECT_EQ(a->text(), QString::fromUtf8(it.Caption)) << it.Name;
        EXPECT_EQ(a->shortcut(), QKeySequence(it.Shortcut)) << it.Name;
    }
    // The top-level titles are compared as a whole list, so a missing, extra or moved menu fails
    // too. Mnemonic markers are stripped first, which leaves the choice of access letters open,
    // while the item captions above are compared unstripped.
    QStringList top;
    for (QAction* a : Win->menuBar()->actions())
        top << a->text().remove('&');
    EXPECT_EQ(top, QStringList({"Файл", "Редактирование", "Вид", "Исходные данные", "Настройки",
                                "Помощь"}));
    EXPECT_EQ(Win->menuBar()->objectName(), "mmGlobal");
    // The three help items are expected to be present but switched off.
    for (const char* n : {"N17", "N18", "N19"})
        EXPECT_FALSE(A(n)->isEnabled()) << n;
}

TEST_F(UiTest, ToolBarButtonsInOrderWithHints) {
    NewWindow();
    // Row order is the expected order of the buttons on the tool bar, and the second column is the
    // exact hint, line breaks included.
    const char* const buttons[][2] = {
        {"btRezGroup", "Показать расписание по группам"},
        {"btRezPrep", "Расписание по преподавателям"},
        {"btRezAud", "Расписание занятости аудиторий"},
        {"btExit", "Выход из программы"},
        {"btNewRas", "Новое расписание"},
        {"btSaveRas", "Сохранить расписание в текущем файле"},
        {"btOpenRas", "Открыть файл расписания"},
        {"btUndo", "Отменить"},
        {"btRedo", "Повторить"},
        {"btSetPreps", "Редактирование списка ПРЕПОДАВАТЕЛЕЙ"},
        {"btSetAud", "Редактирование списка АУДИТОРИЙ"},
        {"btSetGroups", "Редактирование списка ГРУПП с УЧЕБНЫМИ ПЛАНАМИ"},
        {"btSetPotoks", "Редактирование списка ПОТОКОВ"},
        {"btSetSetka", "Редактирование СЕТКИ ЧАСОВ"},
        {"btSetTZ", "Редактирование списка ТИПОВЫХ ЗАНЯТИЙ"},
        {"btSetKat", "Редактирование списка КАТЕГОРИЙ ПРЕПОДАВАТЕЛЕЙ"},
        {"btOptimGlobal", "Глобальная оптимизация расписания"},
        {"btOptimRasAll", "Последовательная оптимизация расписания всех групп"},
        {"btImproveRas", "Улучшить расписание"},
        {"btEditNagr", "Планирование учебной нагрузки"},
        {"btRaspNagr", "Распределение\nучебной\nнагрузки"},
        {"ToolButton5", "Очистить буфер обмена"}};
    auto* tb = W<QToolBar>("tbTools");
    ASSERT_NE(tb, nullptr);
    // The real order is collected from the tool bar itself. Separators and actions without an
    // object name are passed over, so they may be added or moved without breaking the comparison.
    QStringList names;
    for (QAction* a : tb->actions())
        if (!a->isSeparator() && !a->objectName().isEmpty())
            names << a->objectName();
    QStringList expected;
    for (const auto& b : buttons) {
        expected << b[0];
        EXPECT_EQ(A(b[0])->toolTip(), QString::fromUtf8(b[1])) << b[0];
        // No status tip: it would replace the status bar's panels on hovering.
        EXPECT_TRUE(A(b[0])->statusTip().isEmpty()) << b[0];
    }
    EXPECT_EQ(names, expected);
    // The print button is a widget of its own and not one of the named actions collected above, so
    // it is checked apart.
    auto* print = W<QToolButton>("ToolButton2");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->toolTip(), "Печать");
    // Pointer comparison: the button must open the very same menu object as the menu bar, not a
    // copy with equal items. A change to the print menu then reaches both places.
    EXPECT_EQ(print->menu(), Win->Menu("mPrn"));
}

TEST_F(UiTest, PopupMenusRepeatTheMainCommands) {
    NewWindow();
    // Captions are compared as complete lists, so the number and order of the popup items are
    // fixed as well.
    EXPECT_EQ(Captions(Win->Menu("pm00")),
              QStringList({"Показать расписание групп", "Показать расписание преподавателей",
                           "Показать занятость аудиторий"}));
    EXPECT_EQ(
        Captions(Win->Menu("pmBeginData")),
        QStringList({"Список групп", "Список преподавателей", "Список аудиторий", "Сетка часов",
                     "Список потоков", "Категории преподавателей", "Типовые занятия"}));
    EXPECT_EQ(Captions(Win->Menu("pmSetka")), QStringList({"Редактировать сетку часов"}));
    // Just the counter is raised, without a room record, before the rooms view is asked for.
    Win->R1().AudCount = 1;
    A("pm00_ViewAud")->trigger();
    EXPECT_EQ(Win->R1().ViewMode, 2);
    // The command came from the popup, yet the check marks of the menu bar must follow. Both the
    // new mark and the removal of the old one are tested, since the three views exclude one
    // another.
    EXPECT_TRUE(A("mViewAud")->isChecked());
    EXPECT_FALSE(A("mViewGroup")->isChecked());
}

TEST_F(UiTest, NewTypicalScheduleWithoutGroups) {
    NewWindow();
    Win->R1().NewRas(true);
    // NewRas changes the document alone; setAll carries the new state into the title, buttons and
    // labels checked below.
    Win->setAll();
    EXPECT_TRUE(Win->windowTitle().endsWith(" (Типовое)")) << Win->windowTitle().toStdString();
    // The whole caption is rebuilt from the document's own file name, so the test does not depend
    // on what name a new schedule receives.
    EXPECT_EQ(Win->windowTitle(), QString::fromStdString("ТАВРИЛО - Расписание занятий - " +
                                                         Win->R1().FileName + " (Типовое)"));
    // Without groups there is nothing to switch to and nothing to print, so the view button, the
    // print menu and the print button must be off together.
    EXPECT_FALSE(A("btRezGroup")->isEnabled());
    EXPECT_FALSE(A("mPrn")->isEnabled());
    EXPECT_FALSE(W<QToolButton>("ToolButton2")->isEnabled());
    EXPECT_EQ(Label("lGroup"), "");
    EXPECT_EQ(Label("lTime"), "");
    EXPECT_EQ(W<QPlainTextEdit>("mBuf")->toPlainText(), "Буфер обмена пуст");
    EXPECT_EQ(Label("sbRas0"), "Ver-16");
    EXPECT_TRUE(Label("sbRas2").startsWith("Изменен: "));
}

TEST_F(UiTest, ProgramNamesLeaveTheCaptionAsItIs) {
    // A display name set by the program would be appended by the platform to
    // every window title, the main window's caption included; unset, it
    // follows the application name.
    TRasApplication::SetNames();
    // With no display name set, Qt answers with the application name. Getting \"probe\" back
    // therefore shows that SetNames left the display name alone; had it set one, that text would
    // be returned instead.
    QCoreApplication::setApplicationName("probe");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe");
    // Puts the real application name back over the probe, which would otherwise stay in force for
    // the rest of the process, and gives the last two checks their values.
    TRasApplication::SetNames();
    EXPECT_EQ(QCoreApplication::applicationName(), "tavrilo");
    EXPECT_EQ(QCoreApplication::organizationName(), "tavrilo");
}

TEST_F(UiTest, TheToolkitsOwnButtonsSpeakRussian) {
    // A default-constructed QLocale holds the current default locale, kept here so that it can be
    // restored at the end.
    const QLocale before;
    const QList<QTranslator*> installed = TRasApplication::InstallRussian();
    if (installed.isEmpty())
        GTEST_SKIP() << "the toolkit's Russian texts are not installed";
    // QPlatformTheme is the translation context from which Qt takes the texts of its standard
    // dialog buttons.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Да");
    // Translators act on the whole process, so they are taken out again before later tests run.
    // The test also owns the returned objects and deletes them.
    for (QTranslator* t : installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(before);
}

// Most of the counts are chosen so that cutting and rounding differ: 1510 of 2000 is 75.5%, 77 of
// 1000 is 7.7% and 1999 of 100000 is 1.999%, which must read 75, 7 and 1, not 76, 8 and 2. The 27
// groups give 5.4%, shown as 5.
TEST_F(UiTest, StatusBarPercentagesUseIntegerDivision) {
    NewWindow();
    TRaspisaniy& ras = Win->R1();
    std::vector<std::string> names;
    for (int i = 1; i <= 27; ++i)
        names.push_back("Г-" + std::to_string(i));
    AddGroups(ras, names);
    // The counters are set directly, with no records behind them, which is enough for a status bar
    // that shows counts and shares.
    ras.PrepCount = 1510;
    ras.AudCount = 77;
    ras.PosAudCount = 1999;
    Win->setAll();
    // 27 of 500 groups, 1510 of 2000 teachers, 77 of 1000 rooms, 1999 of
    // 100000 entries: every fraction cut, none rounded.
    EXPECT_EQ(Label("sbRas1"), "Групп:27(5%),  Препод:1510(75%),  Ауд:77(7%),  Зан:0(0%),  "
                               "Доп.зан:0(0%),  Возм.ауд:1999(1%),  ");
    // With teachers and rooms counted, the two other views can be chosen.
    EXPECT_TRUE(A("btRezPrep")->isEnabled());
    EXPECT_FALSE(A("btRezGroup")->isEnabled()); // already the groups view
    EXPECT_TRUE(A("btRezAud")->isEnabled());
}

TEST_F(UiTest, StatusBarPanelsShowTheirWholeTexts) {
    NewWindow();
    TRaspisaniy& ras = Win->R1();
    // Twelve groups, with the two- to four-digit counts set below, make the middle panel's text
    // long enough to be a real test of its width.
    AddGroups(ras, {"ИС-11", "ИС-12", "ИС-13", "ИС-14", "ИС-15", "ИС-16", "ИС-17", "ИС-18", "ИС-19",
                    "ИС-20", "ИС-21", "ИС-22"});
    ras.PrepCount = 199;
    ras.AudCount = 99;
    ras.PosAudCount = 9999;
    Win->setAll();
    // Room enough for all three texts: no panel cuts its own, the date included.
    Win->resize(1000, 524);
    // The window has to be shown and its pending events handled before the layout gives the labels
    // their final widths; measured earlier, the widths below would mean little.
    Win->show();
    QApplication::processEvents();
    EXPECT_EQ(W<QStatusBar>("sbRas")->font().pointSize(), 8);
    for (const char* n : {"sbRas0", "sbRas1", "sbRas2"}) {
        auto* l = W<QLabel>(n);
        // Compares the room inside the label with the width of its text in the label's own font,
        // so the check holds whichever font the machine supplies.
        EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << n;
    }
    EXPECT_GE(W<QLabel>("sbRas1")->width(), 570);
    Win->hide();
}

TEST_F(UiTest, ErrorLevelItemsFormATail) {
    NewWindow();
    // setChecked changes the mark without emitting triggered, so this builds the state with
    // nothing checked without clicking any item.
    for (const char* n : ErrorLevels)
        A(n)->setChecked(false);
    Win->setAll();
    // With no item checked, setAll must fall back to the level of the last one, mErNoControl.
    EXPECT_EQ(Win->ErLevel, 32);
    // Each position has its own power of two, and ErLevel is the code of the first checked item,
    // not the sum of the checked ones.
    const int codes[] = {1, 2, 4, 8, 16, 32};
    for (int clicked = 0; clicked < 6; ++clicked) {
        A(ErrorLevels[clicked])->trigger();
        // Clicking mNoOrder, position 2, must leave positions 0 and 1 unchecked and 2 to 5
        // checked, with ErLevel 4. All six items are looked at after each click, so a mark left
        // over from the previous click is caught.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(A(ErrorLevels[i])->isChecked(), i >= clicked)
                << ErrorLevels[clicked] << " then " << ErrorLevels[i];
        EXPECT_EQ(Win->ErLevel, codes[clicked]) << ErrorLevels[clicked];
    }
    // Clicking a checked item keeps it checked.
    A("mNoOrder")->trigger();
    // The loop ended on mErNoControl, which left mNoOrder unchecked. The first trigger checks it,
    // and this second one is the click on an already checked item; a plain checkable action would
    // switch off here.
    A("mNoOrder")->trigger();
    EXPECT_TRUE(A("mNoOrder")->isChecked());
    EXPECT_EQ(Win->ErLevel, 4);
}

TEST_F(UiTest, SubgroupGluingSwitchesAreCopiedIntoTheSchedule) {
    NewWindow();
    // Both marks are set without a click, so the starting point is known whatever the defaults
    // are. The trigger below first flips the checkable action, here from true to false, and then
    // runs its handler.
    A("mPlusPg")->setChecked(true);
    A("mPlusPgAuto")->setChecked(true);
    A("mPlusPg")->trigger();
    EXPECT_FALSE(Win->R1().PlusPg);
    // The other switch must agree with its own action too, although only mPlusPg has been
    // triggered so far.
    EXPECT_TRUE(Win->R1().PlusPgAuto);
    A("mPlusPgAuto")->trigger();
    EXPECT_FALSE(Win->R1().PlusPgAuto);
}

TEST_F(UiTest, ViewTogglesInvertVisibilityAndDetails) {
    NewWindow();
    A("mViewGbEdit")->trigger();
    // isHidden reports the widget's own state. isVisible would also depend on the parent window
    // being on screen, so it could be false for a panel that is switched on.
    EXPECT_TRUE(W<QGroupBox>("GBEdit")->isHidden());
    // The mark is tested along with the panel, because the two could drift apart if only one of
    // them were toggled.
    EXPECT_FALSE(A("mViewGbEdit")->isChecked());
    A("mViewGbEdit")->trigger();
    EXPECT_FALSE(W<QGroupBox>("GBEdit")->isHidden());
    A("mViewTools")->trigger();
    EXPECT_TRUE(W<QToolBar>("tbTools")->isHidden());
    A("mViewSbRas")->trigger();
    EXPECT_TRUE(W<QStatusBar>("sbRas")->isHidden());
    EXPECT_FALSE(A("mViewSbRas")->isChecked());
    A("mViewDetail")->trigger();
    // Unlike the panels above, this toggle is kept in the document, so the flag is read from the
    // schedule and not from a widget.
    EXPECT_TRUE(Win->R1().ShowDetails);
    EXPECT_TRUE(A("mViewDetail")->isChecked());
}

// Every command that opens a dialog has its handler: none is left disabled
// for want of one.
TEST_F(UiTest, EveryDialogCommandIsWired) {
    NewWindow();
    // The list covers the menu bar, the tool bar and the popup menus, because the same dialog can
    // be reached under several names and each name needs its own wiring.
    for (const char* n :
         {"mSetPreps",        "mSetAud",         "mSetGroups",        "mSetPotoks",
          "mSetSetka",        "mSetTZ",          "mSetKat",           "mEditNagr",
          "btSetPreps",       "btSetAud",        "btSetGroups",       "btSetPotoks",
          "btSetSetka",       "btSetTZ",         "btSetKat",          "btEditNagr",
          "btRaspNagr",       "mPrnRasPrepAll",  "mPrnRasPrep",       "mPrnRasGrAll",
          "mPrnGr",           "mPrnRasAud",      "mPrnRasAudAll",     "mNagrPrep",
          "mNagPrep",         "mNagrGr",         "mPrnChanges",       "pmBeginData_Gr",
          "pmBeginData_Prep", "pmBeginData_Aud", "pmBeginData_Setka", "pmBeginData_Potok",
          "pmBeginData_Kat",  "pmBeginData_TZ",  "pmSetka_Edit"})
        EXPECT_TRUE(Win->IsWired(n)) << n;
    TGenOptions o = TinyInstance();
    GenerateInstitution(Win->R1(), o);
    // The lessons were generated straight into the document, so the window learns of them only
    // through this refresh.
    Win->setAll();
    // With lessons, printing is on.
    EXPECT_TRUE(A("mPrn")->isEnabled());
    EXPECT_TRUE(A("mPrnGr")->isEnabled());
}

TEST_F(UiTest, AnErrorOfACommandShowsItsMessageAndTheWindowCarriesOn) {
    NewWindow();
    // Puts a handler that always throws behind an existing command, so the error takes the same
    // way as one raised by a real dialog.
    Win->WireCommand({"mSetPotoks"}, [] { throw ERasError("Не бывает группы БЕЗ ИМЕНИ!"); });
    A("mSetPotoks")->trigger();
    // Exactly one message with the text of the exception: it must be neither lost nor reported
    // twice.
    EXPECT_EQ(Dlg->Errors, QStringList({"Не бывает группы БЕЗ ИМЕНИ!"}));
    // The busy count must come back to zero although the handler was left by an exception;
    // otherwise the window would go on counting itself as busy.
    EXPECT_EQ(Win->BusyDepth(), 0);
}

// ---- group submenus --------------------------------------------------------------

TEST_F(UiTest, GroupSubmenusListTheGroupsInOrderWithExactCaptions) {
    NewWindow();
    AddGroups(Win->R1(), {"ИС-11", "A&B", "Б-2"});
    // Emitting the signal by hand stands for the user opening the menu. setAll is not called after
    // the groups are added, so the submenus have to read the document at this moment.
    emit Win->Menu("mEdit")->aboutToShow();
    // Qt takes a single ampersand in a menu text as a mnemonic marker, so A&B must be stored as
    // A&&B to be displayed correctly.
    const QStringList shown = {"ИС-11", "A&&B", "Б-2"};
    EXPECT_EQ(Captions(Win->Menu("mOptimRasGr")), shown);
    EXPECT_EQ(Captions(Win->Menu("mOptimAudGr")), shown);
    EXPECT_TRUE(Win->Menu("mOptimRasGr")->isEnabled());

    std::vector<std::string> opened;
    // Replaces the editor with a recorder, so a click shows which group name is passed on without
    // a dialog opening.
    Win->SetUpEditor = [&](const std::string& gr) { opened.push_back(U8(gr)); };
    emit Win->Menu("mBeginData")->aboutToShow();
    QMenu* up = Win->Menu("mSetUP");
    EXPECT_EQ(Captions(up), shown);
    // Menu actions count from 0 while the groups of the schedule count from 1, so actions 1 and 2
    // are the second and third groups.
    up->actions()[1]->trigger();
    up->actions()[2]->trigger();
    // The handler must receive the group's real name, A&B, and not the escaped caption A&&B, which
    // would match no group.
    EXPECT_EQ(opened, (std::vector<std::string>{"A&B", "Б-2"}));

    // Rebuilt each time: a removed group disappears.
    Win->R1().GrCount = 1;
    // The group count was cut from 3 to 1 directly in the document. Opening the menu again is
    // enough for the list to follow, and the pointer taken earlier stays usable because the same
    // submenu is refilled.
    emit Win->Menu("mBeginData")->aboutToShow();
    EXPECT_EQ(Captions(up), QStringList({"ИС-11"}));
}

TEST_F(UiTest, GroupSubmenusAreDisabledWithoutGroups) {
    NewWindow();
    // Both parent menus are opened because each fills its own submenus: mEdit those of the
    // optimizer, mBeginData the curricula.
    emit Win->Menu("mEdit")->aboutToShow();
    emit Win->Menu("mBeginData")->aboutToShow();
    EXPECT_FALSE(Win->Menu("mOptimRasGr")->isEnabled());
    EXPECT_FALSE(Win->Menu("mSetUP")->isEnabled());
    EXPECT_TRUE(Captions(Win->Menu("mSetUP")).isEmpty());
}

TEST_F(UiTest, OptimizingAGroupFromItsMenuPlacesItsLessons) {
    NewWindow();
    GenerateInstitution(Win->R1(), TinyInstance());
    Win->setAll();
    // Fills the submenu first; taking its first action below requires that the entries already
    // exist.
    emit Win->Menu("mEdit")->aboutToShow();
    // Gr counts from 1 and the menu actions from 0, so Gr[1] and actions()[0] are the same group.
    const std::string gr = Win->R1().Gr[1].Name.Str();
    Win->Menu("mOptimRasGr")->actions()[0]->trigger();
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
    int placed = 0;
    // Lesson numbers run from 1 to ZanCount inclusive. Lessons of the chosen group that have a
    // defined time are counted, so lessons placed for other groups cannot satisfy the check.
    for (int k = 1; k <= Win->R1().ZanCount(); ++k) {
        TZanRec z;
        Win->R1().GetZan(k, z);
        if (z.Gr == gr && z.Time.Defined())
            ++placed;
    }
    // Asks for at least one placed lesson and not for a full timetable, which leaves the quality
    // of the result out of this test.
    EXPECT_GT(placed, 0);
    // Each start of the busy state and of the progress display must have been matched by its end
    // once the command returns.
    EXPECT_EQ(Win->BusyDepth(), 0);
    EXPECT_EQ(Win->ProgressDepth(), 0);
}

TEST_F(UiTest, SequentialAndGlobalOptimizationRestoreTheCursor) {
    NewWindow();
    GenerateInstitution(Win->R1(), TinyInstance());
    Win->setAll();
    // The zero depths below say something only after a real run, so the command must be available
    // first.
    ASSERT_TRUE(A("mOptimRasAll")->isEnabled());
    A("mOptimRasAll")->trigger();
    EXPECT_EQ(Win->BusyDepth(), 0);
    EXPECT_EQ(Win->ProgressDepth(), 0);
    A("btOptimGlobal")->trigger();
    EXPECT_EQ(Win->BusyDepth(), 0);
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
}

TEST_F(UiTest, ProgressBarsLieAcrossTheTopOfTheGrid) {
    NewWindow();
    Win->resize(790, 524);
    // The bars are expected 20 pixels narrower than the grid. The width is read after the resize,
    // so the expected rectangles fit the size the bars are laid out in.
    const int width = Win->Grid()->width() - 20;
    // One run: its bar at 20. A group's run inside the sequential run: the
    // group's bar at 20, the sequence's below it at 32.
    Win->ProgressStart(3);
    auto* outer = Win->Grid()->findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->geometry(), QRect(0, 20, width, 10));
    Win->ProgressStart(5);
    auto* inner = Win->Grid()->findChild<QProgressBar*>("ProgressBar2");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->geometry(), QRect(0, 20, width, 10));
    // The second start pushes the outer bar from 20 down to 32: the 10 pixels of the inner bar and
    // a gap of 2.
    EXPECT_EQ(outer->geometry(), QRect(0, 32, width, 10));
    EXPECT_EQ(inner->maximum(), 5);
    // A step counts for the innermost run alone, so the outer bar must still stand at 0.
    Win->ProgressStep();
    EXPECT_EQ(inner->value(), 1);
    EXPECT_EQ(outer->value(), 0);
    Win->ProgressFinish();
    // With the inner run finished, the outer one is innermost again and the same call now advances
    // its bar.
    Win->ProgressStep();
    EXPECT_EQ(outer->value(), 1);
    // The outer bar stays at 32 after the inner run ends; it does not jump back up to 20 between
    // two groups.
    EXPECT_EQ(outer->y(), 32);
    Win->ProgressFinish();
    EXPECT_EQ(Win->ProgressDepth(), 0);
}

TEST_F(UiTest, ClearBufferEmptiesItAndTheMemo) {
    NewWindow();
    GenerateInstitution(Win->R1(), TinyInstance());
    TZanRec z;
    // Takes the first lesson, numbered 1, as the content of the buffer.
    Win->R1().GetZan(1, z);
    Win->R1().PutBuf(z);
    // PutBuf alters the document; the memo shows the lesson after this refresh.
    Win->RefreshInfo();
    auto* memo = W<QPlainTextEdit>("mBuf");
    EXPECT_TRUE(memo->toPlainText().startsWith("ГРУППА: "));
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(Qt::green));
    A("ToolButton5")->trigger();
    // An empty group name in the buffered lesson marks the buffer as empty, so this tests the
    // document itself, apart from the text in the memo.
    EXPECT_TRUE(Win->R1().BufZan.Gr.Empty());
    EXPECT_EQ(memo->toPlainText(), "Буфер обмена пуст");
    // Requires only that the green of a filled buffer is gone, since the usual background depends
    // on the palette in use.
    EXPECT_NE(memo->palette().color(QPalette::Base), QColor(Qt::green));
}

// ---- file commands ---------------------------------------------------------------

TEST_F(UiTest, OpenShowsTheFileDialogAndLoadsTheFile) {
    const std::string file = SavedSchedule(Tmp, "a.rsp");
    NewWindow();
    // Queues the answer for the next file dialog, so the command runs through without waiting for
    // a user.
    Dlg->Files = {QString::fromStdString(file)};
    A("mOpen")->trigger();
    // Must hold before the first entry is looked at below.
    ASSERT_EQ(Dlg->FileDialogs.size(), 1u);
    EXPECT_EQ(Dlg->FileDialogs[0].Title, "Открыть файл расписания");
    EXPECT_TRUE(Dlg->FileDialogs[0].Filter.contains("*.rsp"));
    EXPECT_TRUE(Dlg->FileDialogs[0].Filter.startsWith("Файлы расписания"));
    EXPECT_GT(Win->R1().ZanCount(), 0);
    EXPECT_EQ(Win->R1().FileName, file);
    EXPECT_TRUE(Win->windowTitle().contains(QString::fromStdString(file)));
    EXPECT_TRUE(Dlg->Questions.isEmpty()); // the empty schedule had nothing to save
}

TEST_F(UiTest, OpenOfAMissingFileOrACancelledDialogChangesNothing) {
    NewWindow();
    const std::string before = Win->R1().FileName;
    // Two answers for the two commands below, in order: mOpen receives a path that does not exist
    // and btOpenRas the result of a cancelled dialog.
    Dlg->Files = {QString::fromStdString(Tmp.File("none.rsp")), QString()};
    A("mOpen")->trigger();
    A("btOpenRas")->trigger();
    EXPECT_EQ(Win->R1().FileName, before);
    // Neither case counts as an error, so the missing file must not bring up a message either.
    EXPECT_TRUE(Dlg->Errors.isEmpty());
}

namespace {

// The question asked before lessons in the window are dropped.
QString SaveFirstQuestion(const std::string& file) {
    return QString::fromStdString("Предлагаю сохранить расписание в файле -" + file +
                                  "? Согласны?");
}

// Each answer to that question and what must follow: Cancel keeps the window
// as it is, No goes on without saving, Yes saves and goes on.
struct TSaveFirstCase {
    TAnswer Answer;
    // Whether the command is carried out: another file opened, a new schedule made or the window
    // closed.
    bool GoesOn;
    // Whether the file exists on disk afterwards. The test for opening does not use it, because
    // there the file has been written beforehand.
    bool Saved;
};
// Shared by the tests for opening, closing and starting anew, which holds all three commands to
// the same rule.
constexpr TSaveFirstCase SaveFirstCases[] = {
    {TAnswer::Cancel, false, false}, {TAnswer::No, true, false}, {TAnswer::Yes, true, true}};

// The window's document filled with generated lessons, named file.
void FillWithLessons(TfRas& win, const std::string& file) {
    GenerateInstitution(win.R1(), TinyInstance());
    // Gives the document a name without writing anything, so a file found under it later shows
    // that the command saved it.
    win.R1().FileName = file;
}

} // namespace

TEST_F(UiTest, OpenOverLessonsAsksToSaveFirst) {
    const std::string a = SavedSchedule(Tmp, "a.rsp");
    const std::string b = SavedSchedule(Tmp, "b.rsp");
    for (const TSaveFirstCase& c : SaveFirstCases) {
        // A fresh window for each answer, so the document left by one case cannot affect the next.
        NewWindow();
        Dlg->Files = {QString::fromStdString(a)};
        A("mOpen")->trigger();
        // The question depends on a document with lessons being open, so the case stops here if
        // the first file was not loaded.
        ASSERT_EQ(Win->R1().FileName, a);
        Dlg->Files = {QString::fromStdString(b)};
        Dlg->YesNoCancel = {c.Answer};
        A("mOpen")->trigger();
        // The first opening replaced a schedule without lessons and asked nothing, so the single
        // question belongs to the second.
        ASSERT_EQ(Dlg->Questions.size(), 1);
        EXPECT_EQ(Dlg->Questions[0], SaveFirstQuestion(a));
        // Only Cancel leaves the first file in the window; both No and Yes end with the second one
        // loaded.
        EXPECT_EQ(Win->R1().FileName, c.GoesOn ? b : a);
    }
}

TEST_F(UiTest, SaveAsWritesTheChosenFileAndRecordsIt) {
    NewWindow();
    GenerateInstitution(Win->R1(), TinyInstance());
    const std::string target = Tmp.File("new.rsp");
    Dlg->Files = {QString::fromStdString(target)};
    A("mSaveNewFile")->trigger();
    ASSERT_EQ(Dlg->FileDialogs.size(), 1u);
    EXPECT_EQ(Dlg->FileDialogs[0].Title, "Сохранение файла расписания");
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(Win->R1().FileName, target);
    // Saving under a new name must also record it as the last file, the one the start dialog
    // offers to open again.
    EXPECT_EQ(LoadLastFile().toStdString(), target);
}

TEST_F(UiTest, SaveAsIntoAnUnwritablePlaceKeepsTheOldFileName) {
    NewWindow();
    const std::string before = Win->R1().FileName;
    // The directories in this path do not exist, so the file cannot be created there.
    Dlg->Files = {QString::fromStdString(Tmp.File("no/such/dir/x.rsp"))};
    A("mSaveNewFile")->trigger();
    EXPECT_EQ(Dlg->Errors.size(), 1);
    // The new name may be taken over only after a successful write; otherwise the next plain save
    // would aim at a path that has already failed.
    EXPECT_EQ(Win->R1().FileName, before);
}

TEST_F(UiTest, SaveWritesTheCurrentFileWithoutADialog) {
    NewWindow();
    Win->R1().FileName = Tmp.File("cur.rsp");
    A("btSaveRas")->trigger();
    EXPECT_TRUE(std::filesystem::exists(Tmp.File("cur.rsp")));
    // A document that has a name is written straight to it, with no dialog asking for one.
    EXPECT_TRUE(Dlg->FileDialogs.empty());
}

TEST_F(UiTest, ClosingWithoutLessonsAsksNothingAndRecordsTheLastFile) {
    NewWindow();
    Win->R1().FileName = Tmp.File("x.rsp");
    EXPECT_TRUE(Win->close());
    EXPECT_TRUE(Dlg->Questions.isEmpty());
    // The name is recorded on closing even though this test never saves a file under it.
    EXPECT_EQ(LoadLastFile().toStdString(), Tmp.File("x.rsp"));
}

TEST_F(UiTest, ClosingWithLessonsAsksYesNoCancel) {
    int n = 0;
    for (const TSaveFirstCase& c : SaveFirstCases) {
        NewWindow();
        // Each case has its own file name, so neither a file nor a last-file record left by an
        // earlier case can pass for a result of this one.
        const std::string file = Tmp.File("close" + std::to_string(++n) + ".rsp");
        FillWithLessons(*Win, file);
        Dlg->YesNoCancel = {c.Answer};
        // close returns false when the window refuses to close, which must happen on Cancel alone.
        EXPECT_EQ(Win->close(), c.GoesOn);
        EXPECT_EQ(Dlg->Questions, QStringList({SaveFirstQuestion(file)}));
        EXPECT_EQ(std::filesystem::exists(file), c.Saved);
        // The last file is recorded only when the closing goes ahead; after Cancel the record must
        // not name this file.
        EXPECT_EQ(LoadLastFile().toStdString() == file, c.GoesOn);
    }
}

// ---- start dialog ----------------------------------------------------------------

namespace {

// A script that picks the items of the start dialog and presses a button.
std::function<void(QDialog&)> BeginWork(int work, int type, bool ok = true) {
    // The choices are captured by value, because the script runs later, when the dialog is
    // executed and the arguments are gone. Work 0 is a new schedule, 1 the last file and 2 a file
    // to be chosen; type 0 is the through schedule and 1 the typical one. With ok false, the
    // Cancel button is pressed.
    return [=](QDialog& d) {
        // A cast to a reference throws when another dialog was opened, so the script cannot
        // quietly act on the wrong one.
        auto& b = dynamic_cast<TfBeginWork&>(d);
        b.rgWork->SetItemIndex(work);
        // The click is announced by hand after the selection, so the dialog reacts as it does to a
        // user, for example by enabling or disabling the choice of type.
        emit b.rgWork->Clicked(work);
        // A negative type leaves that choice untouched, as suits the two kinds of work that open
        // an existing file.
        if (type >= 0)
            b.rgTypeRas->SetItemIndex(type);
        (ok ? b.BitBtn1 : b.BitBtn2)->click();
    };
}

} // namespace

TEST_F(UiTest, StartDialogDefaultsAndLayout) {
    NewWindow();
    TfBeginWork d(*Win);
    EXPECT_EQ(d.windowTitle(), "Расписание - начать новую работу");
    EXPECT_EQ(d.rgWork->ItemIndex(), 0);
    // Item 1, the typical schedule, is preselected, while the kind of work starts at item 0.
    EXPECT_EQ(d.rgTypeRas->ItemIndex(), 1);
    EXPECT_TRUE(d.rgTypeRas->isEnabled());
    EXPECT_EQ(d.rgWork->title(), "Что будем делать?");
    EXPECT_EQ(d.rgTypeRas->title(), "Тип расписания");
    EXPECT_EQ(d.findChild<QRadioButton*>("rgTypeRas_0")->text(), "Сквозное ");
    d.rgWork->SetItemIndex(2);
    emit d.rgWork->Clicked(2);
    // Opening a chosen file leaves no type to pick, so the second group of buttons is disabled.
    EXPECT_FALSE(d.rgTypeRas->isEnabled());
    EXPECT_EQ(d.BitBtn1->text(), "OK");
    EXPECT_EQ(d.BitBtn2->text(), "Отмена");
}

TEST_F(UiTest, FirstActivationShowsTheStartDialogOnce) {
    NewWindow();
    // Armed by hand so that the first Activate behaves as at program start. That call must use the
    // flag up, or the second one would open the dialog again.
    Win->FirstActivate = true;
    Dlg->Scripts = {BeginWork(0, 0)};
    Win->Activate();
    Win->Activate();
    EXPECT_EQ(Dlg->Executed, QStringList({"fBeginWork"}));
    EXPECT_FALSE(Win->R1().Typical);
    EXPECT_TRUE(Win->windowTitle().endsWith(" (Сквозное)"));
}

TEST_F(UiTest, StartDialogNewScheduleOffersToSaveTheLessonsFirst) {
    int n = 0;
    for (const TSaveFirstCase& c : SaveFirstCases) {
        NewWindow();
        const std::string file = Tmp.File("new" + std::to_string(++n) + ".rsp");
        FillWithLessons(*Win, file);
        // Starts from the type opposite to the one the script picks, so a change to true shows
        // that a new schedule was really made.
        Win->R1().Typical = false;
        Dlg->YesNoCancel = {c.Answer};
        Dlg->Scripts = {BeginWork(0, 1)};
        A("mNew")->trigger();
        EXPECT_EQ(Dlg->Questions, QStringList({SaveFirstQuestion(file)}));
        // Lessons must be gone exactly when the answer lets the command go on; after Cancel they
        // must still be there.
        EXPECT_EQ(Win->R1().ZanCount() == 0, c.GoesOn);
        EXPECT_EQ(Win->R1().Typical, c.GoesOn);
        EXPECT_EQ(std::filesystem::exists(file), c.Saved);
    }
    // Without lessons there is nothing to save and nothing to ask.
    NewWindow();
    Dlg->Scripts = {BeginWork(0, 0)};
    A("mNew")->trigger();
    EXPECT_TRUE(Dlg->Questions.isEmpty());
    EXPECT_FALSE(Win->R1().Typical);
}

TEST_F(UiTest, StartDialogOpensTheLastFile) {
    const std::string file = SavedSchedule(Tmp, "last.rsp");
    // Records the file that work 1 of the start dialog will open.
    SaveLastFile(QString::fromStdString(file));
    NewWindow();
    Dlg->Scripts = {BeginWork(1, -1)};
    A("btNewRas")->trigger();
    EXPECT_EQ(Win->R1().FileName, file);
    EXPECT_GT(Win->R1().ZanCount(), 0);
}

TEST_F(UiTest, StartDialogWithAMissingLastFileSaysSoAndStaysOpen) {
    const std::string gone = Tmp.File("gone.rsp");
    SaveLastFile(QString::fromStdString(gone));
    NewWindow();
    const std::string before = Win->R1().FileName;
    bool open = false;
    Dlg->Scripts = {[&](QDialog& d) {
        BeginWork(1, -1)(d);
        // Read inside the script, right after the click on OK. A result other than Accepted means
        // that the dialog did not take the choice and is still waiting for another.
        open = d.result() != QDialog::Accepted;
    }};
    A("mNew")->trigger();
    EXPECT_EQ(Win->R1().FileName, before);
    EXPECT_EQ(
        Dlg->Errors,
        QStringList({QString::fromStdString("Не найден файл последнего расписания - " + gone)}));
    EXPECT_TRUE(open);
    // No last file recorded at all: said too.
    SaveLastFile(QString());
    // Drops the message of the first part, so the count below covers the second attempt alone.
    Dlg->Errors.clear();
    Dlg->Scripts = {BeginWork(1, -1)};
    A("mNew")->trigger();
    ASSERT_EQ(Dlg->Errors.size(), 1);
    EXPECT_TRUE(Dlg->Errors[0].startsWith("Файл последнего расписания не известен"));
}

TEST_F(UiTest, StartDialogChoosesAFile) {
    const std::string file = SavedSchedule(Tmp, "chosen.rsp");
    NewWindow();
    Dlg->Scripts = {BeginWork(2, -1)};
    // Work 2 leads from the start dialog into the file dialog, which takes this answer.
    Dlg->Files = {QString::fromStdString(file)};
    A("mNew")->trigger();
    EXPECT_EQ(Dlg->FileDialogs.size(), 1u);
    EXPECT_EQ(Win->R1().FileName, file);
}

TEST_F(UiTest, StartDialogCancelAtStartUpEndsTheProgramWithoutQuestions) {
    NewWindow();
    Win->FirstActivate = true;
    Dlg->Scripts = {BeginWork(0, 1, false)};
    // Here the dialog is opened by the activation and not by a command, so cancelling it must end
    // the program; there is no earlier work to return to.
    Win->Activate();
    EXPECT_TRUE(Win->Terminating());
    EXPECT_TRUE(Dlg->Questions.isEmpty());
}

TEST_F(UiTest, StartDialogCancelFromTheNewCommandReturnsToTheSchedule) {
    NewWindow();
    GenerateInstitution(Win->R1(), TinyInstance());
    const int n = Win->R1().ZanCount();
    Dlg->Scripts = {BeginWork(0, 1, false)};
    A("mNew")->trigger();
    // The same button pressed in the same dialog, but opened from the menu over an existing
    // schedule: the program must go on with its lessons kept.
    EXPECT_FALSE(Win->Terminating());
    EXPECT_TRUE(Dlg->Questions.isEmpty());
    EXPECT_EQ(Win->R1().ZanCount(), n);
    // The window still closes the usual way, asking to save.
    Dlg->YesNoCancel = {TAnswer::Cancel};
    // Cancelling the question about saving refuses the close, which shows that the earlier Cancel
    // did not leave the window on its way out.
    EXPECT_FALSE(Win->close());
    EXPECT_EQ(Dlg->Questions.size(), 1);
}

TEST_F(UiTest, StartDialogClosedByItsFrameChangesNothing) {
    NewWindow();
    GenerateInstitution(Win->R1(), TinyInstance());
    const int n = Win->R1().ZanCount();
    A("mNew")->trigger(); // no script: closed by the frame
    EXPECT_EQ(Win->R1().ZanCount(), n);
    EXPECT_FALSE(Win->Terminating());
}

TEST_F(UiTest, StartDialogKeepsItsStateWhenTheLastFileIsBroken) {
    const std::string bad = Tmp.File("bad.rsp");
    {
        std::FILE* f = std::fopen(bad.c_str(), "w");
        std::fputs("not a schedule\r\n", f);
        // Closed before the dialog reads the file, so the buffered text has reached the disk.
        std::fclose(f);
    }
    SaveLastFile(QString::fromStdString(bad));
    NewWindow();
    bool open = false;
    Dlg->Scripts = {[&](QDialog& d) {
        BeginWork(1, -1)(d);
        // The file exists but cannot be read as a schedule. The failure must come out as one
        // message and leave the dialog open, just as a missing file does.
        open = d.result() != QDialog::Accepted;
    }};
    A("mNew")->trigger();
    EXPECT_EQ(Dlg->Errors.size(), 1);
    EXPECT_TRUE(open);
}

// ---- information panel -----------------------------------------------------------

#include "engine/Occupancy.h"
#include "ui/grid/GridSeam.h"

#include <QTreeWidget>

TEST_F(UiTest, InformationPanelShowsTheCurrentGroup) {
    NewWindow();
    TRaspisaniy& ras = Win->R1();
    TGenOptions o = TinyInstance();
    // Leaves part of the lessons without a time, so the panel has both good and faulty lessons to
    // count.
    o.PlacedShare = 50;
    GenerateInstitution(ras, o);
    Win->setAll();
    // The first coordinate picks the group: column 2 stands for Gr[2], whose figures are expected
    // below. The refresh that follows brings them into the panel.
    GridSetCurrent(Win->Grid(), 2, 1);
    Win->setAll();
    const std::string gr = ras.Gr[2].Name.Str();
    // The expected figures are computed from the document, so the test checks how the panel shows
    // them and needs no fixed numbers.
    const TGrStat st = GrStat(ras, gr);
    const TGrUpSum up = ras.GrUpSum(gr);
    // The percentages below divide by this total, so a group without lessons has to stop the test
    // here.
    ASSERT_GT(st.Total, 0);
    const int t = st.Total;
    EXPECT_EQ(Label("lGroup"), QString::fromStdString(U8(gr)));
    EXPECT_EQ(Label("lPredHour"), QString("%1 (%2)").arg(up.KolPred).arg(up.HourAll));
    EXPECT_EQ(Label("lAllZan"), QString("%1/%2").arg(t).arg(up.HourZanPg));
    // Shows the total, with the share of lessons free of time errors in brackets, cut to a whole
    // number. With 8 lessons and 3 errors it reads 8 (62%), since 500 / 8 is 62.5.
    EXPECT_EQ(Label("lTime"), QString("%1 (%2%)").arg(t).arg((t - st.TimeErr) * 100 / t));
    // This label and the next lead with the number of faultless lessons and not the total, and
    // have no space before the bracket: 8 lessons with 3 errors give 5(62%).
    EXPECT_EQ(Label("lZanPrep"),
              QString("%1(%2%)").arg(t - st.PrepErr).arg((t - st.PrepErr) * 100 / t));
    EXPECT_EQ(Label("lZanAud"),
              QString("%1(%2%)").arg(t - st.AudErr).arg((t - st.AudErr) * 100 / t));
    auto colour = [&](const char* n) {
        return W<QLabel>(n)->palette().color(QPalette::WindowText);
    };
    // A single error is enough to turn a figure red; it is black only when there are none.
    EXPECT_EQ(colour("lTime"), st.TimeErr ? QColor(Qt::red) : QColor(Qt::black));
    EXPECT_EQ(colour("lZanAud"), st.AudErr ? QColor(Qt::red) : QColor(Qt::black));
    EXPECT_EQ(colour("lZanPrep"), st.PrepErr ? QColor(Qt::red) : QColor(Qt::black));
    EXPECT_EQ(colour("lGroup"), QColor(0, 128, 0));
    EXPECT_NE(st.TimeErr, 0); // half the lessons are unplaced: red

    auto* tree = W<QTreeWidget>("tvUP");
    // The tree has one root for the current group; the ASSERTs guard the child accesses that
    // follow.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QString::fromStdString("Учебный план " + U8(gr)));
    ASSERT_GT(root->childCount(), 0);
    EXPECT_GT(root->child(0)->childCount(), 0);
    EXPECT_TRUE(root->child(0)->child(0)->text(0).contains(" время:"));
}

TEST_F(UiTest, InformationPanelIsEmptyOutsideTheGroupsView) {
    NewWindow();
    GenerateInstitution(Win->R1(), TinyInstance());
    Win->setAll();
    GridSetCurrent(Win->Grid(), 1, 1);
    auto* tree = W<QTreeWidget>("tvUP");
    EXPECT_EQ(tree->topLevelItemCount(), 1);
    // The view command must refresh the panel by itself; no setAll is called after it.
    A("mViewPrep")->trigger();
    EXPECT_EQ(Label("lGroup"), "");
    EXPECT_EQ(Label("lAllZan"), "");
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // Going back must fill the panel again, which shows that leaving the view cleared only the
    // display.
    A("mViewGroup")->trigger();
    EXPECT_NE(Label("lGroup"), "");
    // A new schedule without groups: the whole panel is empty.
    Win->R1().NewRas(true);
    // NewRas works on the document alone, so the panel empties with this refresh.
    Win->setAll();
    EXPECT_EQ(Label("lGroup"), "");
    EXPECT_EQ(tree->topLevelItemCount(), 0);
}
