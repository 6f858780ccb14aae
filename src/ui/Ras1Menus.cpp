// The main window's menu bar, tool bar, popup menus, status bar and
// information panel, and the connection of each command to its handler.

#include "model/Cp1251.h"
#include "ui/Icons.h"
#include "ui/Ras1.h"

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

namespace {

// Editor and report commands whose dialogs are built elsewhere; they stay
// disabled until wired.
const char* const PendingCommands[] = {"mPrnRasPrepAll", "mPrnRasPrep", "mPrnRasGrAll",
                                       "mPrnGr",         "mPrnRasAud",  "mPrnRasAudAll",
                                       "mNagrPrep",      "mNagPrep",    "mNagrGr"};

// A status bar panel at least as wide as its design width and as its text.
class TStatusPanel : public QLabel {
public:
    TStatusPanel(int width, QWidget* parent) : QLabel(parent), DesignWidth(width) {}
    QSize minimumSizeHint() const override {
        const QSize s = QLabel::minimumSizeHint();
        return {qMax(DesignWidth, s.width()), s.height()};
    }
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
    return QString::fromStdString(U8(cp1251Name)).replace('&', "&&");
}

// The group named by an item's caption: escapes undone, and any accelerator
// marker a platform may have inserted dropped.
QString GroupOfCaption(const QString& caption) {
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

QAction* TfRas::Action(const QString& name) const {
    return Actions.value(name, nullptr);
}

QMenu* TfRas::Menu(const QString& name) const {
    return Menus.value(name, nullptr);
}

QAction* TfRas::NewAction(QMenu* menu, const QString& name, const QString& caption) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    menu->addAction(a);
    Actions.insert(name, a);
    return a;
}

QMenu* TfRas::NewMenu(QMenu* parent, const QString& name, const QString& caption) {
    auto* m = new QMenu(caption, this);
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

QAction* TfRas::NewButton(const QString& name, const QString& hint, const QString& glyph) {
    static const QColor colours[] = {QColor(60, 110, 180), QColor(70, 140, 90),
                                     QColor(170, 110, 40), QColor(140, 70, 140)};
    const QColor c = colours[qHash(glyph) % 4];
    QAction* a = tbTools->addAction(GlyphIcon(glyph, c), QString());
    a->setObjectName(name);
    // The hint is shown over the button only: as a status tip it would hide
    // the status bar's panels while the mouse rests on the button.
    a->setToolTip(hint);
    if (QWidget* w = tbTools->widgetForAction(a))
        w->setObjectName(name);
    Actions.insert(name, a);
    return a;
}

void TfRas::OnTriggered(QAction* action, std::function<void()> command) {
    connect(action, &QAction::triggered, this,
            [this, command = std::move(command)] { Guarded(Dialogs(), command); });
}

void TfRas::OnCommand(QAction* action, std::function<void()> command) {
    OnTriggered(action, [this, command = std::move(command)] {
        command();
        setAll();
    });
}

// ---- information panel -----------------------------------------------------------

void TfRas::BuildInfoPanel() {
    GBEdit = new QGroupBox("Информационная панель", this);
    GBEdit->setObjectName("GBEdit");
    GBEdit->setFixedWidth(231);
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
    menuBar()->setObjectName("mmGlobal");
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildBeginDataMenu();
    BuildSettingsMenu();
    QMenu* help = NewMenu(nullptr, "N16", "&Помощь");
    NewAction(help, "N17", "О программе")->setEnabled(false);
    NewAction(help, "N18", "Инструкция оператору")->setEnabled(false);
    NewAction(help, "N19", "Методические рекомендации")->setEnabled(false);
    for (const char* n : PendingCommands)
        Unwired.insert(n);
}

void TfRas::BuildFileMenu() {
    QMenu* file = NewMenu(nullptr, "mFile", "&Файл");
    QAction* a = NewAction(file, "mNew", "Новое расписание");
    a->setShortcut(QKeySequence("Ctrl+N"));
    OnTriggered(a, [this] { NewCommand(); });
    a = NewAction(file, "mOpen", "Открыть файл");
    a->setShortcut(QKeySequence("Ctrl+O"));
    OnTriggered(a, [this] { OpenCommand(); });
    a = NewAction(file, "mSaveOldFile", "Запомнить файл");
    a->setShortcut(QKeySequence("Ctrl+S"));
    OnTriggered(a, [this] { SaveCommand(); });
    a = NewAction(file, "mSaveNewFile", "Запомнить в новом файле");
    OnTriggered(a, [this] { SaveAsCommand(); });

    QMenu* prn = NewMenu(file, "mPrn", "Печать");
    NewAction(prn, "mPrnRasPrepAll", "Расписание всех преподавателей");
    NewAction(prn, "mPrnRasPrep", "Расписание одного преподавателя");
    NewAction(prn, "mPrnRasGrAll", "Расписание всех групп");
    NewAction(prn, "mPrnGr", "Расписание одной группы");
    NewAction(prn, "mPrnRasAud", "Занятость одной аудитории");
    NewAction(prn, "mPrnRasAudAll", "Занятость всех аудиторий");
    NewAction(prn, "mNagrPrep", "Учебная нагрузка преподавателей");
    NewAction(prn, "mNagPrep", "Выполнение нагрузки преподавателя");
    NewAction(prn, "mNagrGr", "Учебная работа группы");

    a = NewAction(file, "mExit", "Выход");
    a->setShortcut(QKeySequence("Ctrl+Q"));
    OnTriggered(a, [this] { close(); });
}

void TfRas::BuildEditMenu() {
    QMenu* edit = NewMenu(nullptr, "mEdit", "&Редактирование");
    QMenu* optGr = NewMenu(edit, "mOptimRasGr", "Оптимизировать расписание группы");
    QMenu* audGr = NewMenu(edit, "mOptimAudGr", "Оптимизировать аудитории группы");
    OnTriggered(
        NewAction(edit, "mOptimRasAll", "Последовательно оптимизировать расписание всех групп"),
        [this] { OptimizeAllCommand(); });
    OnTriggered(NewAction(edit, "mOptimRasGlobal", "Глобальная оптимизация расписания"),
                [this] { OptimizeGlobalCommand(); });
    NewAction(edit, "mEditNagr", "Планирование учебной нагрузки");
    OnTriggered(NewAction(edit, "mClearBuf", "Очистить буфер обмена"),
                [this] { ClearBufCommand(); });
    OnTriggered(NewAction(edit, "mSetHistory", "Выполнение расписания"),
                [this] { SetHistoryCommand(); });

    connect(edit, &QMenu::aboutToShow, this, [this, optGr, audGr] {
        const bool any = R1().GrCount > 0;
        RebuildGroupMenu(
            optGr, [this](const QString& g) { OptimizeGroupCommand(g); }, any);
        RebuildGroupMenu(
            audGr, [this](const QString& g) { AssignRoomsGroupCommand(g); }, any);
    });
}

void TfRas::BuildViewMenu() {
    QMenu* view = NewMenu(nullptr, "N3", "&Вид");
    const char* const modes[][2] = {{"mViewGroup", "По группам"},
                                    {"mViewPrep", "По преподавателям"},
                                    {"mViewAud", "По аудиториям"}};
    for (int m = 0; m < 3; ++m) {
        QAction* a = NewAction(view, modes[m][0], modes[m][1]);
        a->setCheckable(true);
        OnTriggered(a, [this, m] { SetViewCommand(m); });
    }
    view->addSeparator();
    QAction* a = NewAction(view, "mViewSbRas", "Панель состояния");
    a->setCheckable(true);
    OnTriggered(a, [this] { ToggleVisible(sbRas); });
    a = NewAction(view, "mViewTools", "Панель инструментов");
    a->setCheckable(true);
    OnTriggered(a, [this] { ToggleVisible(tbTools); });
    a = NewAction(view, "mViewGbEdit", "Информационная панель ");
    a->setCheckable(true);
    OnTriggered(a, [this] { ToggleVisible(GBEdit); });
    a = NewAction(view, "mViewDetail", "Подробности");
    a->setCheckable(true);
    OnTriggered(a, [this] {
        R1().ShowDetails = !R1().ShowDetails;
        setAll();
    });
}

void TfRas::BuildBeginDataMenu() {
    QMenu* data = NewMenu(nullptr, "mBeginData", "&Исходные данные");
    NewAction(data, "mSetPreps", "Список преподавателей");
    NewAction(data, "mSetAud", "Список аудиторий");
    NewAction(data, "mSetGroups", "Группы");
    QMenu* up = NewMenu(data, "mSetUP", "Учебные планы");
    NewAction(data, "mSetPotoks", "Потоки");
    NewAction(data, "mSetSetka", "Сетка часов");
    NewAction(data, "mSetTZ", "Типовые занятия");
    NewAction(data, "mSetKat", "Категории преподавателей");
    connect(data, &QMenu::aboutToShow, this, [this, up] {
        RebuildGroupMenu(
            up, [this](const QString& g) { SetUpGroupCommand(g); }, R1().GrCount > 0);
        // The items open the curriculum editor; without it they stay disabled.
        for (QAction* a : up->actions())
            a->setEnabled(static_cast<bool>(SetUpEditor));
    });
}

void TfRas::BuildSettingsMenu() {
    QMenu* nastr = NewMenu(nullptr, "mNastr", "&Настройки");
    QMenu* hand = NewMenu(nastr, "mHandEdit", "При ручном редактировании");
    QAction* a = NewAction(hand, "mPlusPg", "Склеивать занятия подгрупп");
    a->setCheckable(true);
    OnCommand(a, [] {});
    QMenu* levels = NewMenu(hand, "mLevelErrore", "Контролировать ошибки перемещения");
    const char* const items[][2] = {
        {"mNoAud", "Нет свободной аудитории"},        {"mNoPrep", "Занятость преподавателя"},
        {"mNoOrder", "Последовательность занятий"},   {"mNoAHDay", "Лимит учебных часов в день"},
        {"mNoAHNed", "Лимит учебных часов в неделю"}, {"mErNoControl", "Непреодолимые"}};
    for (int i = 0; i < 6; ++i) {
        a = NewAction(levels, items[i][0], items[i][1]);
        a->setCheckable(true);
        OnTriggered(a, [this, i] { ErrorLevelClicked(i); });
    }
    QMenu* autoEdit = NewMenu(nastr, "mAutoEdit", "При автоматической оптимизации");
    a = NewAction(autoEdit, "mPlusPgAuto", "");
    a->setCheckable(true);
    OnCommand(a, [] {});
}

void TfRas::RebuildGroupMenu(QMenu* menu, const std::function<void(const QString&)>& command,
                             bool enabled) {
    for (QAction* a : menu->actions())
        delete a;
    menu->clear();
    const TRaspisaniy& ras = R1();
    for (int g = 1; g <= ras.GrCount; ++g) {
        QAction* a = menu->addAction(GroupCaption(ras.Gr[g].Name.Str()));
        // The command reads its group back from the caption.
        connect(a, &QAction::triggered, this, [this, a, command] {
            const QString group = GroupOfCaption(a->text());
            Guarded(Dialogs(), [&] { command(group); });
        });
    }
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

    for (int m = 0; m < 3; ++m) {
        static const char* const b[][3] = {{"btRezGroup", "Показать расписание по группам", "Гр"},
                                           {"btRezPrep", "Расписание по преподавателям", "Пр"},
                                           {"btRezAud", "Расписание занятости аудиторий", "Ау"}};
        OnTriggered(NewButton(b[m][0], b[m][1], b[m][2]), [this, m] { SetViewCommand(m); });
    }
    tbTools->addSeparator();
    OnTriggered(NewButton("btExit", "Выход из программы", "X"), [this] { close(); });
    OnTriggered(NewButton("btNewRas", "Новое расписание", "Н"), [this] { NewCommand(); });
    OnTriggered(NewButton("btSaveRas", "Сохранить расписание в текущем файле", "С"),
                [this] { SaveCommand(); });
    OnTriggered(NewButton("btOpenRas", "Открыть файл расписания", "О"), [this] { OpenCommand(); });
    tbTools->addSeparator();
    NewButton("btSetPreps", "Редактирование списка ПРЕПОДАВАТЕЛЕЙ", "П");
    NewButton("btSetAud", "Редактирование списка АУДИТОРИЙ", "А");
    NewButton("btSetGroups", "Редактирование списка ГРУПП с УЧЕБНЫМИ ПЛАНАМИ", "Г");
    NewButton("btSetPotoks", "Редактирование списка ПОТОКОВ", "По");
    NewButton("btSetSetka", "Редактирование СЕТКИ ЧАСОВ", "Сч");
    NewButton("btSetTZ", "Редактирование списка ТИПОВЫХ ЗАНЯТИЙ", "Т");
    NewButton("btSetKat", "Редактирование списка КАТЕГОРИЙ ПРЕПОДАВАТЕЛЕЙ", "К");
    tbTools->addSeparator();
    OnTriggered(NewButton("btOptimGlobal", "Глобальная оптимизация расписания", "ГО"),
                [this] { OptimizeGlobalCommand(); });
    OnTriggered(
        NewButton("btOptimRasAll", "Последовательная оптимизация расписания всех групп", "ПО"),
        [this] { OptimizeAllCommand(); });
    NewButton("btEditNagr", "Планирование учебной нагрузки", "Пн");
    NewButton("btRaspNagr", "Распределение\nучебной\nнагрузки", "Рн");
    tbTools->addSeparator();
    OnTriggered(NewButton("ToolButton5", "Очистить буфер обмена", "Б"),
                [this] { ClearBufCommand(); });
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
    auto popup = [this](const QString& name) {
        auto* m = new QMenu(this);
        m->setObjectName(name);
        Menus.insert(name, m);
        return m;
    };
    QMenu* pm00 = popup("pm00");
    const char* const views[][2] = {{"pm00_ViewGr", "Показать расписание групп"},
                                    {"pm00_ViewPrep", "Показать расписание преподавателей"},
                                    {"pm00_ViewAud", "Показать занятость аудиторий"}};
    for (int m = 0; m < 3; ++m)
        OnTriggered(NewAction(pm00, views[m][0], views[m][1]), [this, m] { SetViewCommand(m); });

    QMenu* data = popup("pmBeginData");
    NewAction(data, "pmBeginData_Gr", "Список групп");
    NewAction(data, "pmBeginData_Prep", "Список преподавателей");
    NewAction(data, "pmBeginData_Aud", "Список аудиторий");
    NewAction(data, "pmBeginData_Setka", "Сетка часов");
    NewAction(data, "pmBeginData_Potok", "Список потоков");
    NewAction(data, "pmBeginData_Kat", "Категории преподавателей");
    NewAction(data, "pmBeginData_TZ", "Типовые занятия");

    QMenu* setka = popup("pmSetka");
    NewAction(setka, "pmSetka_Edit", "Редактировать сетку часов");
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
