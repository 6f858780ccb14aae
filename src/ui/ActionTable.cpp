/*
 * Holds the texts and flags of the window's actions in one fixed list and finds a row by its name.
 * MakeTable builds the rows through four small helpers, one per sort of row, and ActionTable keeps
 * the result for the rest of the program. Rows derives an index from that list, from name to row
 * number, and both HasActionDef and ActionDef look names up there. Everything is built on first
 * use and not changed afterwards, so references to rows stay valid while the program runs.
 */
#include "ui/ActionTable.h"

#include <QHash>

#include <stdexcept>

namespace {

// The braces fill TActionDef by position: name, caption, hint, shortcut, glyph, checkable, menu. A
// field added or moved in the struct has to be followed in all four helpers, and as most fields
// are of one type, a swapped pair would still compile. The row keeps the pointers and copies no
// text, so the arguments must live as long as the table; string literals do. Unused texts are ""
// and not null, so a reader needs no null check.
TActionDef Item(const char* name, const char* caption, const char* shortcut = "") {
    return {name, caption, "", shortcut, "", false, false};
}
// Sets the checkable flag alone. Whether the mark is on at the moment is not part of the table,
// which holds nothing that changes while the program runs.
TActionDef Check(const char* name, const char* caption) {
    return {name, caption, "", "", "", true, false};
}
// Marks a row that opens a menu. The row does not name its contents or its parent, so the table
// alone does not say which items belong under it.
TActionDef Sub(const char* name, const char* caption) {
    return {name, caption, "", "", "", false, true};
}
// A tool button has a hint and a glyph in place of a caption. It takes no shortcut either: where a
// command has both a button and a menu item, as btUndo and mUndo do, the keys stand in the menu
// row, because Qt treats a key sequence shared by two active actions as ambiguous.
TActionDef Button(const char* name, const char* hint, const char* glyph) {
    return {name, "", hint, "", glyph, false, false};
}

// A name must stand in one row only, since it is the key of the lookup. Captions may repeat:
// "Расписание одной группы" belongs to both mPrnGr and mExportXlsxGr, so a caption cannot identify
// an action. In captions, "&" marks the letter that Qt uses as the menu's access key. Several
// shortcuts are parted by a semicolon and a space, so "Ctrl+Y; Ctrl+Shift+Z" stands for two, and
// the space must be kept. New shortcuts should not repeat one that another row holds.
std::vector<TActionDef> MakeTable() {
    return {
        // ---- menu bar: Файл
        Sub("mFile", "&Файл"),
        Item("mNew", "Новое расписание", "Ctrl+N"),
        Item("mOpen", "Открыть файл", "Ctrl+O"),
        Item("mSaveOldFile", "Запомнить файл", "Ctrl+S"),
        Item("mSaveNewFile", "Запомнить в новом файле"),
        Sub("mPrn", "Печать"),
        Item("mPrnRasPrepAll", "Расписание всех преподавателей"),
        Item("mPrnRasPrep", "Расписание одного преподавателя"),
        Item("mPrnRasGrAll", "Расписание всех групп"),
        Item("mPrnGr", "Расписание одной группы"),
        Item("mPrnRasAud", "Занятость одной аудитории"),
        Item("mPrnRasAudAll", "Занятость всех аудиторий"),
        Item("mNagrPrep", "Учебная нагрузка преподавателей"),
        Item("mNagPrep", "Выполнение нагрузки преподавателя"),
        Item("mNagrGr", "Учебная работа группы"),
        Sub("mExportXlsx", "Экспорт в Excel..."),
        Item("mExportXlsxRasPrepAll", "Расписание всех преподавателей"),
        Item("mExportXlsxRasPrep", "Расписание одного преподавателя"),
        Item("mExportXlsxRasGrAll", "Расписание всех групп"),
        Item("mExportXlsxGr", "Расписание одной группы"),
        Item("mExportXlsxRasAud", "Занятость одной аудитории"),
        Item("mExportXlsxRasAudAll", "Занятость всех аудиторий"),
        Item("mExportXlsxNagrPrep", "Учебная нагрузка преподавателей"),
        Item("mExportXlsxNagPrep", "Выполнение нагрузки преподавателя"),
        Item("mExportXlsxNagrGr", "Учебная работа группы"),
        Item("mPublish", "Опубликовать..."),
        Item("mExit", "Выход", "Ctrl+Q"),
        Sub("mRecentFiles", "Последние файлы"),
        // ---- Редактирование
        Sub("mEdit", "&Редактирование"),
        Item("mUndo", "Отменить", "Ctrl+Z"),
        Item("mRedo", "Повторить", "Ctrl+Y; Ctrl+Shift+Z"),
        Sub("mOptimRasGr", "Оптимизировать расписание группы"),
        Sub("mOptimAudGr", "Оптимизировать аудитории группы"),
        Item("mOptimRasAll", "Последовательно оптимизировать расписание всех групп"),
        Item("mOptimRasGlobal", "Глобальная оптимизация расписания"),
        Item("mImproveRas", "Улучшить расписание"),
        Item("mEditNagr", "Планирование учебной нагрузки"),
        Item("mClearBuf", "Очистить буфер обмена"),
        Item("mSetHistory", "Выполнение расписания"),
        Item("mSearch", "Найти группу, преподавателя, аудиторию", "Ctrl+F"),
        Item("mSearchNext", "Найти далее", "F3"),
        // ---- Вид
        Sub("N3", "&Вид"),
        Check("mViewGroup", "По группам"),
        Check("mViewPrep", "По преподавателям"),
        Check("mViewAud", "По аудиториям"),
        Check("mViewSbRas", "Панель состояния"),
        Check("mViewTools", "Панель инструментов"),
        Check("mViewGbEdit", "Информационная панель "),
        Check("mViewDetail", "Подробности"),
        Check("mViewProblems", "Проблемы"),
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
        Item("mSetPreps", "Список преподавателей"),
        Item("mSetAud", "Список аудиторий"),
        Item("mSetGroups", "Группы"),
        Sub("mSetUP", "Учебные планы"),
        Item("mSetPotoks", "Потоки"),
        Item("mSetSetka", "Сетка часов"),
        Item("mSetTZ", "Типовые занятия"),
        Item("mSetKat", "Категории преподавателей"),
        // ---- Настройки
        Sub("mNastr", "&Настройки"),
        Sub("mHandEdit", "При ручном редактировании"),
        Check("mPlusPg", "Склеивать занятия подгрупп"),
        Sub("mLevelErrore", "Контролировать ошибки перемещения"),
        Check("mNoAud", "Нет свободной аудитории"),
        Check("mNoPrep", "Занятость преподавателя"),
        Check("mNoOrder", "Последовательность занятий"),
        Check("mNoAHDay", "Лимит учебных часов в день"),
        Check("mNoAHNed", "Лимит учебных часов в неделю"),
        Check("mErNoControl", "Непреодолимые"),
        Sub("mAutoEdit", "При автоматической оптимизации"),
        Check("mPlusPgAuto", ""),
        Item("mBells", "Расписание звонков"),
        // ---- Помощь
        Sub("N16", "&Помощь"),
        Item("N17", "О программе"),
        Item("N18", "Инструкция оператору"),
        Item("N19", "Методические рекомендации"),
        Item("mGuide", "Руководство пользователя", "F1"),
        Item("mLegend", "Условные обозначения"),
        // ---- tool bar
        Button("btRezGroup", "Показать расписание по группам", "Гр"),
        Button("btRezPrep", "Расписание по преподавателям", "Пр"),
        Button("btRezAud", "Расписание занятости аудиторий", "Ау"),
        Button("btExit", "Выход из программы", "X"),
        Button("btNewRas", "Новое расписание", "Н"),
        Button("btSaveRas", "Сохранить расписание в текущем файле", "С"),
        Button("btOpenRas", "Открыть файл расписания", "О"),
        Button("btUndo", "Отменить", "<"),
        Button("btRedo", "Повторить", ">"),
        Button("btSetPreps", "Редактирование списка ПРЕПОДАВАТЕЛЕЙ", "П"),
        Button("btSetAud", "Редактирование списка АУДИТОРИЙ", "А"),
        Button("btSetGroups", "Редактирование списка ГРУПП с УЧЕБНЫМИ ПЛАНАМИ", "Г"),
        Button("btSetPotoks", "Редактирование списка ПОТОКОВ", "По"),
        Button("btSetSetka", "Редактирование СЕТКИ ЧАСОВ", "Сч"),
        Button("btSetTZ", "Редактирование списка ТИПОВЫХ ЗАНЯТИЙ", "Т"),
        Button("btSetKat", "Редактирование списка КАТЕГОРИЙ ПРЕПОДАВАТЕЛЕЙ", "К"),
        Button("btOptimGlobal", "Глобальная оптимизация расписания", "ГО"),
        Button("btOptimRasAll", "Последовательная оптимизация расписания всех групп", "ПО"),
        Button("btImproveRas", "Улучшить расписание", "УР"),
        Button("btEditNagr", "Планирование учебной нагрузки", "Пн"),
        Button("btRaspNagr", "Распределение\nучебной\nнагрузки", "Рн"),
        Button("ToolButton5", "Очистить буфер обмена", "Б"),
        // ---- popups of the grid
        Item("pm00_ViewGr", "Показать расписание групп"),
        Item("pm00_ViewPrep", "Показать расписание преподавателей"),
        Item("pm00_ViewAud", "Показать занятость аудиторий"),
        Item("pmBeginData_Gr", "Список групп"),
        Item("pmBeginData_Prep", "Список преподавателей"),
        Item("pmBeginData_Aud", "Список аудиторий"),
        Item("pmBeginData_Setka", "Сетка часов"),
        Item("pmBeginData_Potok", "Список потоков"),
        Item("pmBeginData_Kat", "Категории преподавателей"),
        Item("pmBeginData_TZ", "Типовые занятия"),
        Item("pmSetka_Edit", "Редактировать сетку часов"),
        Item("pmGr0_AddGr", "Добавить группу"),
        Item("pmGr0_DelGr", "Удалить группу"),
        Item("pmGr0_UP", "Редактировать  учебный план"),
        Item("pmGr0_Optim", "Оптимизировать расписание группы"),
        Item("pmGr0_Aud", "Определить аудитории"),
        Item("pmGr0_ClearRas", "Очистить расписание группы"),
        Item("pmGr0_Print", "Печать расписания группы"),
        Item("pmGr0_Export", "Экспорт расписания группы в Excel..."),
        Item("pmPrep0_AddPrep", "Добавить преподавателя"),
        Item("pmPrep0_DelPrep", "Удалить преподавателя"),
        Item("pmPrep0_", "Редактировать преподавателя"),
        Item("pmPrep0_Print", "Печать расписания преподавателя"),
        Item("pmPrep0_Export", "Экспорт расписания преподавателя в Excel..."),
        Check("pmGrZan_Direct", "Фиксировать занятие во времени"),
        Item("pmGrZan_Del", "Удалить занятие из расписания"),
        Sub("pmGrZan_DetAud", "Место проведения занятия"),
        Item("pmGrZan_DetAud_Clear", "Очистить"),
        Item("pmGrZan_DetAud_Auto", "Автоматически"),
        Sub("pmGrZan_DetAud_Pos", "Возможные"),
        Sub("pmGrZan_DetAud_All", "Все"),
        Sub("pmGrZan_DetPrep", "Преподаватель"),
        Sub("pmGrZan_DetPrep_All", "Все преподаватели"),
        Sub("pmGrZan_DetPrep_Pos", "Преподающие данный предмет"),
        Check("pmGrZan_History", "Отметка о проведении"),
        Sub("pmBuf", "Буфер обмена"),
        Item("pmCopyZanToBuf", "Копировать занятие в буфер"),
        Item("pmCutZanToBuf", "Удалить занятие в буфер"),
        Item("pmChangBuf", "Обменять занятие с буфером"),
    };
}

// The index from name to row number, which spares a search through the whole list for each lookup.
// It stores numbers and not copies of the rows, so the texts exist in one place. It is filled
// once, on the first call, and C++ guarantees that a local static is initialised by one thread
// while others wait.
const QHash<QString, int>& Rows() {
    static const QHash<QString, int> rows = [] {
        QHash<QString, int> h;
        // This call builds the table if nothing has asked for it yet. The dependency must stay one
        // way: if MakeTable looked a name up, it would enter the initialisation of the same static
        // again, which is undefined.
        const auto& t = ActionTable();
        // The numbers follow the order of the list: mFile is 0, mNew 1, mOpen 2. They are worked
        // out anew at each start, so rows can be inserted or moved without other changes here.
        // With a repeated name, QHash::insert replaces the value and the later row would win.
        for (int i = 0; i < static_cast<int>(t.size()); ++i)
            h.insert(QString::fromUtf8(t[static_cast<size_t>(i)].Name), i);
        return h;
    }();
    return rows;
}

} // namespace

// Returns the same vector each time. As it is const and never grows, a reference to one of its
// rows is not invalidated by later calls.
const std::vector<TActionDef>& ActionTable() {
    static const std::vector<TActionDef> table = MakeTable();
    return table;
}

// The question to ask when a name may be absent, as it does not throw. The comparison is exact,
// including upper and lower case.
bool HasActionDef(const QString& name) {
    return Rows().contains(name);
}

const TActionDef& ActionDef(const QString& name) {
    const auto it = Rows().find(name);
    // Checked before the iterator is used, because reading through end() is undefined. The message
    // carries the name, so that a misspelt one can be found at once.
    if (it == Rows().end())
        throw std::invalid_argument("no action named " + name.toStdString() + " in the table");
    // The iterator yields the stored row number: for "mOpen" it is 2, and row 2 of the table is
    // returned by reference.
    return ActionTable()[static_cast<size_t>(*it)];
}
