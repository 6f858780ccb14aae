/*
 * Holds the commands of the main window as data: a table of actions, a table that arranges their
 * names into menus, the tool bar and popups, and lookups by name. A row starts from a small
 * builder such as Item or Check, and chained calls fill in its button, popup entries, enabling
 * condition and handler. One action may appear under several names, and the index in Rows leads
 * each of them back to the same row, so one handler and one condition serve them all. The two
 * tables are joined by strings alone, so a renamed action must be renamed in the layouts too.
 * Tables and index are built on first use and then stay constant, which keeps the references and
 * pointers handed out valid.
 */
#include "ui/main/ActionTable.h"
#include "ui/print/Bells.h"

#include "edit/Commands.h"
#include "ui/help/Help.h"
#include "ui/main/Ras1.h"
#include "ui/print/Publish.h"

#include <QGroupBox>
#include <QHash>
#include <QStatusBar>
#include <QToolBar>

#include <stdexcept>

// Gives the action a tool button whose object name differs from the menu item's, such as btNewRas
// for mNew. The pointers are stored as they come, so they must outlive the table, as string
// literals do. A row has room for one button: a second call would replace the first.
TActionDef& TActionDef::Tool(const char* button, const char* hint, const char* glyph) {
    Button = button;
    Hint = hint;
    Glyph = glyph;
    return *this;
}

// Stores the condition as a value and evaluates nothing here. A later call replaces an earlier
// one, so a row has a single condition, which also covers its tool button and popup entries.
TActionDef& TActionDef::Enabled(TWhen when) {
    When = when;
    return *this;
}

// The handler is a plain function pointer, so a lambda passed here cannot capture anything;
// whatever it needs has to be reached through the window it receives. Source is set together with
// the handler, so a Does after FromModule turns the row back into a table action.
TActionDef& TActionDef::Does(void (*handler)(TfRas&)) {
    Source = TSource::Table;
    Handler = handler;
    return *this;
}

// In the table this marks the five planner constraints, from mNoPrepOff to mNoGrOwnLimit, where a
// check mark means that the constraint blocks a move. They therefore start out blocking until the
// user unchecks them.
TActionDef& TActionDef::OnByDefault() {
    CheckedByDefault = true;
    return *this;
}

// Sets the refresh flag and leaves the rest to Does, so Source and Handler are filled in the same
// way. With an empty lambda the row has no work of its own beyond the refresh, as for mPlusPg,
// whose check mark is itself the setting.
TActionDef& TActionDef::DoesAndRefreshes(void (*handler)(TfRas&)) {
    AlwaysRefresh = true;
    return Does(handler);
}

// Changes the source only and leaves Handler as it was, so code that runs an action has to look at
// Source before it uses Handler.
TActionDef& TActionDef::FromModule() {
    Source = TSource::Module;
    return *this;
}

// Adds an entry instead of replacing one, so the call can be repeated: mSetSetka appears in two
// popups under two names and two captions. An entry has only a name and a caption; everything else
// comes from the row it belongs to.
TActionDef& TActionDef::InPopup(const char* name, const char* caption) {
    PopupItems.push_back({name, caption});
    return *this;
}

// Tells what a condition is judged against: the group of a column, a lesson, or the window as a
// whole. For example, LessonRoom gives Lesson, while Print and CanUndo give Window.
TWhenSubject SubjectOf(TWhen when) {
    switch (when) {
    case TWhen::CurriculumEditor:
    case TWhen::GroupRoomLeft:
        return TWhenSubject::GroupColumn;
    case TWhen::Lesson:
    case TWhen::LessonRoom:
        return TWhenSubject::Lesson;
    // A new TWhen value lands here without a compiler warning, because the default covers it. If
    // the new condition depends on the clicked column or lesson, it needs a case of its own above.
    default:
        return TWhenSubject::Window;
    }
}

namespace {

// The other builders start from this one, so a field that every row must have set belongs here.
// One shortcut string may list alternatives separated by a semicolon and a space, as "Ctrl+Y;
// Ctrl+Shift+Z" does for mRedo.
TActionDef Item(const char* name, const char* caption, const char* shortcut = "") {
    TActionDef d;
    d.Name = name;
    d.Caption = caption;
    d.Shortcut = shortcut;
    return d;
}
// Checkable says only that the item can show a mark. The starting state comes from OnByDefault,
// and what a click does comes from Does or DoesAndRefreshes.
TActionDef Check(const char* name, const char* caption) {
    TActionDef d = Item(name, caption);
    d.Checkable = true;
    return d;
}
// Marks the row as a submenu. Its children are not listed in the row: they stand in MenuLayouts
// under the same name, and some submenus, such as mRecentFiles and mSetUP, have no fixed list
// there.
TActionDef Sub(const char* name, const char* caption) {
    TActionDef d = Item(name, caption);
    d.Menu = true;
    return d;
}
// A command that has a tool button only.
TActionDef Button(const char* name, const char* hint, const char* glyph) {
    // The row and its tool button share one name, so the index in Rows receives the same key twice
    // with the same row number, which changes nothing. The menu caption stays empty because the
    // row has no menu item.
    return Item(name, "").Tool(name, hint, glyph);
}

} // namespace

// The handlers are the window's own (private) commands: this function is a
// friend of TfRas, and so are the lambdas written in it.
const std::vector<TActionDef>& ActionTable() {
    // The order of rows does not decide where an item is shown; MenuLayouts does that. It does fix
    // the row numbers that Rows stores, which is harmless because both are built in the same run.
    // The chained calls return a reference to the temporary made by the builder, and the list
    // copies the row before that temporary dies, so such a reference must not be kept in a
    // variable. A row with neither Does nor FromModule, such as mSearch or mZoomIn, carries no
    // handler of its own.
    static const std::vector<TActionDef> table = {
        // ---- menu bar: Файл
        Sub("mFile", "&Файл"),
        Item("mNew", "Новое расписание", "Ctrl+N")
            .Tool("btNewRas", "Новое расписание", "Н")
            .Does([](TfRas& w) { w.NewCommand(); }),
        Item("mOpen", "Открыть файл", "Ctrl+O")
            .Tool("btOpenRas", "Открыть файл расписания", "О")
            .Does([](TfRas& w) { w.OpenCommand(); }),
        Item("mSaveOldFile", "Запомнить файл", "Ctrl+S")
            .Tool("btSaveRas", "Сохранить расписание в текущем файле", "С")
            .Does([](TfRas& w) { w.SaveCommand(); }),
        Item("mSaveNewFile", "Запомнить в новом файле").Does([](TfRas& w) { w.SaveAsCommand(); }),
        // "Печать" also drops down from its tool button.
        Sub("mPrn", "Печать").Tool("ToolButton2", "Печать", "Пч").Enabled(TWhen::Print),
        Item("mPrnRasPrepAll", "Расписание всех преподавателей").FromModule(),
        Item("mPrnRasPrep", "Расписание одного преподавателя")
            .FromModule()
            .InPopup("pmPrep0_Print", "Печать расписания преподавателя"),
        Item("mPrnRasGrAll", "Расписание всех групп").FromModule(),
        Item("mPrnGr", "Расписание одной группы")
            .FromModule()
            .InPopup("pmGr0_Print", "Печать расписания группы"),
        Item("mPrnRasAud", "Занятость одной аудитории").FromModule(),
        Item("mPrnRasAudAll", "Занятость всех аудиторий").FromModule(),
        Item("mNagrPrep", "Учебная нагрузка преподавателей").FromModule(),
        Item("mNagPrep", "Выполнение нагрузки преподавателя").FromModule(),
        Item("mNagrGr", "Учебная работа группы").FromModule(),
        Item("mPrnChanges", "Замены на дату...").FromModule(),
        // The export offers the same reports as printing.
        Sub("mExportXlsx", "Экспорт в Excel...").Enabled(TWhen::Print),
        Item("mExportXlsxRasPrepAll", "Расписание всех преподавателей").FromModule(),
        Item("mExportXlsxRasPrep", "Расписание одного преподавателя")
            .FromModule()
            .InPopup("pmPrep0_Export", "Экспорт расписания преподавателя в Excel..."),
        Item("mExportXlsxRasGrAll", "Расписание всех групп").FromModule(),
        Item("mExportXlsxGr", "Расписание одной группы")
            .FromModule()
            .InPopup("pmGr0_Export", "Экспорт расписания группы в Excel..."),
        Item("mExportXlsxRasAud", "Занятость одной аудитории").FromModule(),
        Item("mExportXlsxRasAudAll", "Занятость всех аудиторий").FromModule(),
        Item("mExportXlsxNagrPrep", "Учебная нагрузка преподавателей").FromModule(),
        Item("mExportXlsxNagPrep", "Выполнение нагрузки преподавателя").FromModule(),
        Item("mExportXlsxNagrGr", "Учебная работа группы").FromModule(),
        Item("mPublish", "Опубликовать...").Does([](TfRas& w) {
            // The schedule, the dialogs and the window are fetched when the command runs, not when
            // the table is built, so the static table holds no pointer to a particular window.
            RunPublishDialog(w.R1(), w.Dialogs(), &w);
        }),
        Item("mExit", "Выход", "Ctrl+Q")
            .Tool("btExit", "Выход из программы", "X")
            .Does([](TfRas& w) { w.close(); }),
        Sub("mRecentFiles", "Последние файлы"),
        // ---- Редактирование
        Sub("mEdit", "&Редактирование"),
        // Their captions name the step (RefreshUndo).
        Item("mUndo", "Отменить", "Ctrl+Z")
            .Tool("btUndo", "Отменить", "<")
            .Enabled(TWhen::CanUndo)
            .DoesAndRefreshes([](TfRas& w) { Command::Undo(w.R1()); }),
        Item("mRedo", "Повторить", "Ctrl+Y; Ctrl+Shift+Z")
            .Tool("btRedo", "Повторить", ">")
            .Enabled(TWhen::CanRedo)
            .DoesAndRefreshes([](TfRas& w) { Command::Redo(w.R1()); }),
        Sub("mOptimRasGr", "Оптимизировать расписание группы").Enabled(TWhen::Work),
        Sub("mOptimAudGr", "Оптимизировать аудитории группы").Enabled(TWhen::WorkWithRooms),
        Item("mOptimRasAll", "Последовательно оптимизировать расписание всех групп")
            .Tool("btOptimRasAll", "Последовательная оптимизация расписания всех групп", "ПО")
            .Enabled(TWhen::Work)
            .Does([](TfRas& w) { w.OptimizeAllCommand(); }),
        Item("mOptimRasGlobal", "Глобальная оптимизация расписания")
            .Tool("btOptimGlobal", "Глобальная оптимизация расписания", "ГО")
            .Enabled(TWhen::Work)
            .Does([](TfRas& w) { w.OptimizeGlobalCommand(); }),
        Item("mImproveRas", "Улучшить расписание")
            .Tool("btImproveRas", "Улучшить расписание", "УР")
            .Enabled(TWhen::Work)
            .Does([](TfRas& w) { w.ImproveCommand(); }),
        Item("mEditNagr", "Планирование учебной нагрузки")
            .Tool("btEditNagr", "Планирование учебной нагрузки", "Пн")
            .Enabled(TWhen::Work)
            .FromModule(),
        Button("btRaspNagr", "Распределение\nучебной\nнагрузки", "Рн")
            .Enabled(TWhen::Work)
            .FromModule(),
        Item("mClearBuf", "Очистить буфер обмена")
            .Tool("ToolButton5", "Очистить буфер обмена", "Б")
            .Does([](TfRas& w) { w.ClearBufCommand(); }),
        Item("mSetHistory", "Выполнение расписания").Does([](TfRas& w) { w.SetHistoryCommand(); }),
        // A window of its own beside the main one, not a modal dialog.
        Item("mChanges", "Замены...", "Ctrl+D").Enabled(TWhen::Work).Does([](TfRas& w) {
            w.ChangesCommand();
        }),
        Item("mSearch", "Найти группу, преподавателя, аудиторию", "Ctrl+F"),
        Item("mSearchNext", "Найти далее", "F3"),
        // ---- Вид
        Sub("N3", "&Вид"),
        Check("mViewGroup", "По группам")
            .InPopup("pm00_ViewGr", "Показать расписание групп")
            .Does([](TfRas& w) { w.SetViewCommand(0); }),
        Check("mViewPrep", "По преподавателям")
            .InPopup("pm00_ViewPrep", "Показать расписание преподавателей")
            .Does([](TfRas& w) { w.SetViewCommand(1); }),
        Check("mViewAud", "По аудиториям")
            .InPopup("pm00_ViewAud", "Показать занятость аудиторий")
            .Does([](TfRas& w) { w.SetViewCommand(2); }),
        // The view buttons are off in their own view, unlike the menu items.
        Button("btRezGroup", "Показать расписание по группам", "Гр")
            .Enabled(TWhen::GroupsToShow)
            .Does([](TfRas& w) { w.SetViewCommand(0); }),
        Button("btRezPrep", "Расписание по преподавателям", "Пр")
            .Enabled(TWhen::TeachersToShow)
            .Does([](TfRas& w) { w.SetViewCommand(1); }),
        Button("btRezAud", "Расписание занятости аудиторий", "Ау")
            .Enabled(TWhen::RoomsToShow)
            .Does([](TfRas& w) { w.SetViewCommand(2); }),
        Check("mViewSbRas", "Панель состояния").Does([](TfRas& w) { w.ToggleVisible(w.sbRas); }),
        Check("mViewTools", "Панель инструментов").Does([](TfRas& w) {
            // The status bar, the tool bar and the information panel share ToggleVisible and
            // differ only in the widget they pass, which is read from the window at the time of
            // the click.
            w.ToggleVisible(w.tbTools);
        }),
        Check("mViewGbEdit", "Информационная панель ").Does([](TfRas& w) {
            w.ToggleVisible(w.GBEdit);
        }),
        Check("mViewDetail", "Подробности").Does([](TfRas& w) {
            // The setting lives in the schedule object and not in the check mark, so the handler
            // flips it itself. The flip has to come before setAll, which would otherwise still run
            // with the old value.
            w.R1().ShowDetails = !w.R1().ShowDetails;
            w.setAll();
        }),
        Check("mViewProblems", "Проблемы"),
        // The week of the date chosen in "Замены" as it is taught.
        Check("mShowChanges", "Показывать замены").DoesAndRefreshes([](TfRas&) {}),
        // Read by the drag hints when a drag enters a column; off by default.
        Check("mDropHintColumn", "Подсказки по всему столбцу при перетаскивании"),
        Item("mZoomIn", "Крупнее", "Ctrl++; Ctrl+="),
        Item("mZoomOut", "Мельче", "Ctrl+-"),
        Item("mZoomReset", "Обычный размер (100 %)", "Ctrl+0"),
        Sub("mColorZan", "Цвет занятий"),
        Check("mColorNone", "Без цвета"),
        Check("mColorPred", "По предметам"),
        Check("mColorPrep", "По преподавателям"),
        // ---- Исходные данные
        Sub("mBeginData", "&Исходные данные"),
        Item("mSetPreps", "Список преподавателей")
            .Tool("btSetPreps", "Редактирование списка ПРЕПОДАВАТЕЛЕЙ", "П")
            .InPopup("pmBeginData_Prep", "Список преподавателей")
            .FromModule(),
        Item("mSetAud", "Список аудиторий")
            .Tool("btSetAud", "Редактирование списка АУДИТОРИЙ", "А")
            .InPopup("pmBeginData_Aud", "Список аудиторий")
            .FromModule(),
        Item("mSetGroups", "Группы")
            .Tool("btSetGroups", "Редактирование списка ГРУПП с УЧЕБНЫМИ ПЛАНАМИ", "Г")
            .InPopup("pmBeginData_Gr", "Список групп")
            .FromModule(),
        Sub("mSetUP", "Учебные планы").Enabled(TWhen::Groups),
        Item("mSetPotoks", "Потоки")
            .Tool("btSetPotoks", "Редактирование списка ПОТОКОВ", "По")
            .InPopup("pmBeginData_Potok", "Список потоков")
            .FromModule(),
        Item("mSetSetka", "Сетка часов")
            .Tool("btSetSetka", "Редактирование СЕТКИ ЧАСОВ", "Сч")
            .InPopup("pmBeginData_Setka", "Сетка часов")
            .InPopup("pmSetka_Edit", "Редактировать сетку часов")
            .FromModule(),
        Item("mSetTZ", "Типовые занятия")
            .Tool("btSetTZ", "Редактирование списка ТИПОВЫХ ЗАНЯТИЙ", "Т")
            .InPopup("pmBeginData_TZ", "Типовые занятия")
            .FromModule(),
        Item("mSetKat", "Категории преподавателей")
            .Tool("btSetKat", "Редактирование списка КАТЕГОРИЙ ПРЕПОДАВАТЕЛЕЙ", "К")
            .InPopup("pmBeginData_Kat", "Категории преподавателей")
            .FromModule(),
        // ---- Настройки: check marks the refresh reads
        Sub("mNastr", "&Настройки"),
        Sub("mHandEdit", "При ручном редактировании"),
        Check("mPlusPg", "Склеивать занятия подгрупп").DoesAndRefreshes([](TfRas&) {}),
        Sub("mLevelErrore", "Контролировать ошибки перемещения"),
        Check("mNoAud", "Нет свободной аудитории").Does([](TfRas& w) { w.ErrorLevelClicked(0); }),
        Check("mNoPrep", "Занятость преподавателя").Does([](TfRas& w) { w.ErrorLevelClicked(1); }),
        Check("mNoOrder", "Последовательность занятий").Does([](TfRas& w) {
            // The numbers 0 to 5 passed by these six checks follow their order in the mLevelErrore
            // layout: mNoAud is 0, mNoOrder is 2 and mErNoControl is 5. They are written by hand,
            // so moving a row or a layout entry does not renumber them. The five planner
            // constraints below take no number, since each is a setting on its own.
            w.ErrorLevelClicked(2);
        }),
        Check("mNoAHDay", "Лимит учебных часов в день").Does([](TfRas& w) {
            w.ErrorLevelClicked(3);
        }),
        Check("mNoAHNed", "Лимит учебных часов в неделю").Does([](TfRas& w) {
            w.ErrorLevelClicked(4);
        }),
        Check("mErNoControl", "Непреодолимые").Does([](TfRas& w) { w.ErrorLevelClicked(5); }),
        // The planner's constraints: each item on its own, checked = it blocks a move.
        Check("mNoPrepOff", "Недоступность преподавателя")
            .OnByDefault()
            .DoesAndRefreshes([](TfRas&) {}),
        Check("mNoGrOff", "Недоступность группы").OnByDefault().DoesAndRefreshes([](TfRas&) {}),
        Check("mNoAudOff", "Недоступность аудитории").OnByDefault().DoesAndRefreshes([](TfRas&) {}),
        Check("mNoPrepDayMax", "Дневной предел преподавателя")
            .OnByDefault()
            .DoesAndRefreshes([](TfRas&) {}),
        Check("mNoGrOwnLimit", "Собственный лимит группы")
            .OnByDefault()
            .DoesAndRefreshes([](TfRas&) {}),
        Sub("mAutoEdit", "При автоматической оптимизации"),
        Check("mPlusPgAuto", "").DoesAndRefreshes([](TfRas&) {}),
        Item("mBells", "Расписание звонков").Does([](TfRas& w) {
            RunBellsDialog(w.R1(), w.Dialogs(), &w);
        }),
        // ---- Помощь
        Sub("N16", "&Помощь"),
        Item("N17", "О программе").Enabled(TWhen::Never),
        Item("N18", "Инструкция оператору").Enabled(TWhen::Never),
        Item("N19", "Методические рекомендации").Enabled(TWhen::Never),
        Item("mGuide", "Руководство пользователя", "F1").Does([](TfRas& w) {
            // The section is asked for on each call, so the help can open at a place that depends
            // on the state of the window at that moment.
            ShowHelp(w.Dialogs(), w.HelpSection());
        }),
        Item("mLegend", "Условные обозначения"),
        // ---- the popup of a group's column header
        Item("pmGr0_AddGr", "Добавить группу").Enabled(TWhen::GroupRoomLeft).FromModule(),
        Item("pmGr0_DelGr", "Удалить группу").DoesAndRefreshes([](TfRas& w) {
            // The handler receives the window and nothing about the clicked column, so the command
            // has to take its group from the window's own state. The same holds for the other
            // column and lesson commands below, and that state must be set before one of them
            // runs.
            w.DeleteGroupCommand();
        }),
        Item("pmGr0_UP", "Редактировать  учебный план")
            .Enabled(TWhen::CurriculumEditor)
            .DoesAndRefreshes([](TfRas& w) { w.GroupCurriculumCommand(); }),
        Item("pmGr0_Optim", "Оптимизировать расписание группы").DoesAndRefreshes([](TfRas& w) {
            w.OptimizeColumnGroupCommand();
        }),
        Item("pmGr0_Aud", "Определить аудитории").DoesAndRefreshes([](TfRas& w) {
            w.AssignColumnGroupRoomsCommand();
        }),
        Item("pmGr0_ClearRas", "Очистить расписание группы").DoesAndRefreshes([](TfRas& w) {
            w.ClearColumnGroupCommand();
        }),
        // ---- the popup of a teacher's column header
        Item("pmPrep0_AddPrep", "Добавить преподавателя").FromModule(),
        Item("pmPrep0_DelPrep", "Удалить преподавателя").DoesAndRefreshes([](TfRas& w) {
            w.DeleteColumnTeacherCommand();
        }),
        Item("pmPrep0_", "Редактировать преподавателя").FromModule(),
        // ---- the popup of a lesson
        Check("pmGrZan_Direct", "Фиксировать занятие во времени")
            .Enabled(TWhen::Lesson)
            .DoesAndRefreshes([](TfRas& w) { w.FixLessonCommand(); }),
        Item("pmGrZan_Del", "Удалить занятие из расписания")
            .Enabled(TWhen::Lesson)
            .DoesAndRefreshes([](TfRas& w) { w.UnplaceLessonCommand(); }),
        Sub("pmGrZan_DetAud", "Место проведения занятия").Enabled(TWhen::Lesson),
        Item("pmGrZan_DetAud_Clear", "Очистить")
            .Enabled(TWhen::LessonRoom)
            .DoesAndRefreshes([](TfRas& w) { w.ClearLessonRoomCommand(); }),
        // The single-lesson rule, also for a lesson of a stream.
        Item("pmGrZan_DetAud_Auto", "Автоматически").DoesAndRefreshes([](TfRas& w) {
            w.AssignLessonRoomCommand();
        }),
        Sub("pmGrZan_DetAud_Pos", "Возможные"),
        Sub("pmGrZan_DetAud_All", "Все"),
        Sub("pmGrZan_DetPrep", "Преподаватель").Enabled(TWhen::Lesson),
        Sub("pmGrZan_DetPrep_All", "Все преподаватели"),
        Sub("pmGrZan_DetPrep_Pos", "Преподающие данный предмет"),
        Check("pmGrZan_History", "Отметка о проведении")
            .Enabled(TWhen::Lesson)
            .DoesAndRefreshes([](TfRas& w) { w.ConductedLessonCommand(); }),
        // The buffer is worked by dragging; these items do nothing and say so
        // by being disabled.
        Sub("pmBuf", "Буфер обмена"),
        Item("pmCopyZanToBuf", "Копировать занятие в буфер").Enabled(TWhen::Never),
        Item("pmCutZanToBuf", "Удалить занятие в буфер").Enabled(TWhen::Never),
        Item("pmChangBuf", "Обменять занятие с буфером").Enabled(TWhen::Never),
    };
    return table;
}

const std::vector<TMenuLayout>& MenuLayouts() {
    // Each entry names a container and lists its children in display order, with "-" standing for
    // a separator. A child that has an entry of its own is a nested menu, as mColorZan is inside
    // N3. The tool bar lists button names (btExit, not mExit) and the popups mix row names with
    // InPopup names, which works because Rows knows all three kinds. Top containers such as
    // mmGlobal, tbTools and pm00 have no row in ActionTable. A misspelled name still compiles, so
    // check a new one against the table.
    static const std::vector<TMenuLayout> layouts = {
        {"mmGlobal", {"mFile", "mEdit", "N3", "mBeginData", "mNastr", "N16"}},
        // The recent files stand just above "Выход", as in most programs.
        {"mFile",
         {"mNew", "mOpen", "mSaveOldFile", "mSaveNewFile", "mPrn", "mExportXlsx", "mPublish",
          "mRecentFiles", "mExit"}},
        {"mPrn",
         {"mPrnRasPrepAll", "mPrnRasPrep", "mPrnRasGrAll", "mPrnGr", "mPrnRasAud", "mPrnRasAudAll",
          "mNagrPrep", "mNagPrep", "mNagrGr", "mPrnChanges"}},
        {"mExportXlsx",
         {"mExportXlsxRasPrepAll", "mExportXlsxRasPrep", "mExportXlsxRasGrAll", "mExportXlsxGr",
          "mExportXlsxRasAud", "mExportXlsxRasAudAll", "mExportXlsxNagrPrep", "mExportXlsxNagPrep",
          "mExportXlsxNagrGr"}},
        {"mEdit",
         {"mUndo", "mRedo", "-", "mOptimRasGr", "mOptimAudGr", "mOptimRasAll", "mOptimRasGlobal",
          "mImproveRas", "mEditNagr", "mClearBuf", "mSetHistory", "mChanges", "mSearch",
          "mSearchNext"}},
        {"N3",
         {"mViewGroup", "mViewPrep", "mViewAud", "-", "mViewSbRas", "mViewTools", "mViewGbEdit",
          "mViewDetail", "mViewProblems", "mShowChanges", "mDropHintColumn", "-", "mZoomIn",
          "mZoomOut", "mZoomReset", "mColorZan"}},
        {"mColorZan", {"mColorNone", "mColorPred", "mColorPrep"}},
        {"mBeginData",
         {"mSetPreps", "mSetAud", "mSetGroups", "mSetUP", "mSetPotoks", "mSetSetka", "mSetTZ",
          "mSetKat"}},
        {"mNastr", {"mHandEdit", "mAutoEdit", "mBells"}},
        {"mHandEdit", {"mPlusPg", "mLevelErrore"}},
        {"mLevelErrore",
         {"mNoAud", "mNoPrep", "mNoOrder", "mNoAHDay", "mNoAHNed", "mErNoControl", "mNoPrepOff",
          "mNoGrOff", "mNoAudOff", "mNoPrepDayMax", "mNoGrOwnLimit"}},
        {"mAutoEdit", {"mPlusPgAuto"}},
        {"N16", {"N17", "N18", "N19", "mGuide", "mLegend"}},
        {"tbTools",
         {"btRezGroup",
          "btRezPrep",
          "btRezAud",
          "-",
          "btExit",
          "btNewRas",
          "btSaveRas",
          "btOpenRas",
          "-",
          "btUndo",
          "btRedo",
          "-",
          "btSetPreps",
          "btSetAud",
          "btSetGroups",
          "btSetPotoks",
          "btSetSetka",
          "btSetTZ",
          "btSetKat",
          "-",
          "btOptimGlobal",
          "btOptimRasAll",
          "btImproveRas",
          "btEditNagr",
          "btRaspNagr",
          "-",
          "ToolButton5",
          "-",
          "ToolButton2"}},
        // ---- the popups of the grid
        {"pm00", {"pm00_ViewGr", "pm00_ViewPrep", "pm00_ViewAud"}},
        {"pmBeginData",
         {"pmBeginData_Gr", "pmBeginData_Prep", "pmBeginData_Aud", "pmBeginData_Setka",
          "pmBeginData_Potok", "pmBeginData_Kat", "pmBeginData_TZ"}},
        {"pmSetka", {"pmSetka_Edit"}},
        {"pmGr0",
         {"pmGr0_AddGr", "pmGr0_DelGr", "pmGr0_UP", "pmGr0_Optim", "pmGr0_Aud", "pmGr0_ClearRas",
          "pmGr0_Print", "pmGr0_Export"}},
        {"pmPrep0",
         {"pmPrep0_AddPrep", "pmPrep0_DelPrep", "pmPrep0_", "pmPrep0_Print", "pmPrep0_Export"}},
        {"pmAud0", {}},
        {"pmGrZan",
         {"pmGrZan_Direct", "pmGrZan_Del", "pmGrZan_DetAud", "pmGrZan_DetPrep", "pmGrZan_History",
          "pmBuf"}},
        {"pmGrZan_DetAud",
         {"pmGrZan_DetAud_Clear", "pmGrZan_DetAud_Auto", "pmGrZan_DetAud_Pos",
          "pmGrZan_DetAud_All"}},
        {"pmGrZan_DetPrep", {"pmGrZan_DetPrep_All", "pmGrZan_DetPrep_Pos"}},
        {"pmBuf", {"pmCopyZanToBuf", "pmCutZanToBuf", "pmChangBuf"}},
    };
    return layouts;
}

// Searches the layouts in order and returns the first match. The comparison reads the stored name
// as Latin-1, so container names should stay plain ASCII. An entry with no children, such as
// pmAud0, gives a non-null result with an empty list, which differs from a name that has no entry
// at all.
const TMenuLayout* MenuLayout(const QString& name) {
    // The loop variable must remain a reference: its address is returned, and with a copy the
    // pointer would dangle as soon as the loop moved on.
    for (const TMenuLayout& l : MenuLayouts())
        if (name == QLatin1String(l.Name))
            return &l;
    // Reached for ordinary items and also for submenus without a fixed list, such as mOptimRasGr
    // or pmGrZan_DetAud_Pos, so callers must test the result before using it.
    return nullptr;
}

namespace {

// Every object name of a row: its menu item's, its tool button's and its
// popup items'.
const QHash<QString, int>& Rows() {
    // Built once, on the first lookup, and this builds ActionTable as well if nothing has asked
    // for it yet. ActionTable must therefore not look up names through this index while it is
    // being built, since a static may not be entered again during its own initialization.
    static const QHash<QString, int> rows = [] {
        QHash<QString, int> h;
        const auto& t = ActionTable();
        for (int i = 0; i < static_cast<int>(t.size()); ++i) {
            const TActionDef& d = t[static_cast<size_t>(i)];
            // All names of a row receive its number: mNew is row 1, so both "mNew" and "btNewRas"
            // map to 1. Inserting an existing key replaces its value, so a name used by two rows
            // would silently lead to the later one; names must be unique across items, buttons and
            // popup entries.
            h.insert(QString::fromUtf8(d.Name), i);
            // The test reads the first character, so Button must point to a string even in a row
            // that has no tool button. Without the test, the empty name would become a key of the
            // index.
            if (*d.Button)
                h.insert(QString::fromUtf8(d.Button), i);
            // Popup names point at the row that declares them, so pmBeginData_Setka and
            // pmSetka_Edit both lead to mSetSetka and run the same action.
            for (const TPopupItem& p : d.PopupItems)
                h.insert(QString::fromUtf8(p.Name), i);
        }
        return h;
    }();
    return rows;
}

} // namespace

// Accepts tool button and popup names as well as row names. It is false for the separator "-" and
// for containers without a row, such as tbTools, so it can be asked before ActionDef, which throws
// for those.
bool HasActionDef(const QString& name) {
    return Rows().contains(name);
}

// Returns the shared row, whichever of its names was asked for. For "pmGr0_Print" this is the row
// of mPrnGr, so Name and Caption are those of the menu item, and a caller that wants the popup's
// caption has to find the entry in PopupItems.
const TActionDef& ActionDef(const QString& name) {
    const auto it = Rows().find(name);
    // An unknown name is treated as a programming error and not as an empty result, so a typing
    // mistake in a layout or a caller shows up with the name in the message. The test must come
    // before the iterator is read below.
    if (it == Rows().end())
        throw std::invalid_argument("no action named " + name.toStdString() + " in the table");
    // The iterator yields the row number stored by Rows. The reference points into the static
    // table, so callers may keep it.
    return ActionTable()[static_cast<size_t>(*it)];
}
