// The main window's refresh setAll and the information panel.

#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "ui/grid/GridSeam.h"
#include "ui/main/CoreLink.h"
#include "ui/main/Ras1.h"
#include "ui/problems/ProblemsPanel.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

namespace {

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
QString N(int v) {
    return QString::number(v);
}

// Whole percent by integer division; 0 when there is nothing to divide by.
int Pct(int part, int whole) {
    return whole == 0 ? 0 : part * 100 / whole;
}

QString Two(int v) {
    return QString("%1").arg(v, 2, 10, QChar('0'));
}

// A date and time as the status bar shows it: dd.mm.yyyy h:mm:ss.
QString DateTimeText(double dt) {
    const TCivilDate d = CivilFromDate(dt);
    int h = 0, m = 0, s = 0;
    TimeOfDay(dt, h, m, s);
    return Two(d.Day) + "." + Two(d.Month) + "." + N(d.Year) + " " + N(h) + ":" + Two(m) + ":" +
           Two(s);
}

void SetColour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// The colour of disabled fields and of an empty buffer.
QColor MenuColour() {
    return QApplication::palette().color(QPalette::Window);
}

} // namespace

void TfRas::setAll() {
    // The panels only read the document. Should a change still be reported
    // while they are filled, the refresh it asks for runs after this one:
    // inside it, it would rebuild the panels this one is still filling and
    // free the items it holds.
    if (InSetAll) {
        SetAllAgain = true;
        return;
    }
    InSetAll = true;
    // Cleared on every way out, an error of the refresh included.
    struct TRunning {
        bool& Flag;
        ~TRunning() { Flag = false; }
    } running{InSetAll};
    SetAllAgain = false;
    FillWindow();
    // Once more at most.
    if (SetAllAgain) {
        SetAllAgain = false;
        FillWindow();
    }
}

void TfRas::FillWindow() {
    ++Refreshes;
    TRaspisaniy& ras = R1();
    // 1. check marks
    Action("mViewGroup")->setChecked(ras.ViewMode == 0);
    Action("mViewPrep")->setChecked(ras.ViewMode == 1);
    Action("mViewAud")->setChecked(ras.ViewMode == 2);
    Action("mViewSbRas")->setChecked(!sbRas->isHidden());
    Action("mViewGbEdit")->setChecked(!GBEdit->isHidden());
    Action("mViewTools")->setChecked(!tbTools->isHidden());
    Action("mViewDetail")->setChecked(ras.ShowDetails);
    Action("mViewProblems")->setChecked(!ProblemsDock->isHidden());

    // 2. enabled states, the view buttons' included
    EnableCommands(TWhenSubject::Window);

    // 3. subgroup gluing
    ras.PlusPg = Action("mPlusPg")->isChecked();
    ras.PlusPgAuto = Action("mPlusPgAuto")->isChecked();

    // 4. the manual-move threshold: the code of the uppermost checked level
    ErLevel = PcCellTaken;
    if (Action("mNoAHNed")->isChecked())
        ErLevel = PcWeekLimit;
    if (Action("mNoAHDay")->isChecked())
        ErLevel = PcDayLimit;
    if (Action("mNoOrder")->isChecked())
        ErLevel = PcOrder;
    if (Action("mNoPrep")->isChecked())
        ErLevel = PcPrepBusy;
    if (Action("mNoAud")->isChecked())
        ErLevel = PcNoFreeAud;
    // The constraints' codes pass a move whose item is unchecked.
    ErPassing = 0;
    const std::pair<const char*, int> constraintItems[] = {{"mNoPrepOff", PcPrepOff},
                                                           {"mNoGrOff", PcGrOff},
                                                           {"mNoAudOff", PcAudOff},
                                                           {"mNoPrepDayMax", PcPrepDayMax},
                                                           {"mNoGrOwnLimit", PcGrOwnLimit}};
    for (const auto& [name, code] : constraintItems)
        if (!Action(name)->isChecked())
            ErPassing |= static_cast<unsigned>(code);

    // 6. caption
    setWindowTitle(Q("ТАВРИЛО - Расписание занятий - " + ras.FileName +
                     (ras.Typical ? " (Типовое)" : " (Сквозное)")));

    // 7. status bar
    SetAllStatusBar();
    RefreshUndo();

    // 8. - 10.
    mBuf->clear();
    RebuildGrid();
    RefreshInfo();
    RefreshProblems();

    // What the command's operations had to say, now that the window shows
    // their outcome.
    ShowWarnings();
}

void TfRas::SetAllStatusBar() {
    const TRaspisaniy& ras = R1();
    sbPanel[0]->setText(Q("Ver-" + ras.Version));
    const struct {
        const char* Label;
        int Value;
        int Capacity;
    } items[] = {{"Групп:", ras.GrCount, MaxGr},
                 {"Препод:", ras.PrepCount, MaxPrep},
                 {"Ауд:", ras.AudCount, MaxAud},
                 {"Зан:", ras.ZanCount(), MaxZan},
                 {"Доп.зан:", ras.DopZanCount(), MaxDopZan},
                 {"Возм.ауд:", ras.PosAudCount, MaxPosAud}};
    QString text;
    for (const auto& it : items)
        text += Q(it.Label) + N(it.Value) + "(" + N(Pct(it.Value, it.Capacity)) + "%),  ";
    sbPanel[1]->setText(text);
    sbPanel[2]->setText("Изменен: " + DateTimeText(ras.ChangedAt));
}

void TfRas::ClearInfoLabels() {
    for (QLabel* l : {lGroup, lPredHour, lAllZan, lTime, lZanAud, lZanPrep})
        l->clear();
    // The curriculum tree goes with the labels: left standing, it would show
    // a group that is no longer current, or of a schedule no longer loaded.
    tvUP->clear();
}

void TfRas::RefreshInfo() {
    if (GBEdit->isHidden())
        return;
    TBusyGuard busy(*this);
    ClearInfoLabels();
    const TRaspisaniy& ras = R1();
    const int col = GridCurrentCol(GridWidget);
    if (col > 0 && GridCurrentRow(GridWidget) >= 0 && ras.ViewMode == 0 && col <= ras.GrCount) {
        const std::string gr = ras.Gr[col].Name.Str();
        lGroup->setText(Q(U8(gr)));
        FillCurriculumTree(gr);
        FillGroupFigures(gr);
    }
    FillBuffer();
}

void TfRas::FillCurriculumTree(const std::string& gr) {
    TBusyGuard busy(*this);
    tvUP->clear();
    // The narrow panel cuts long lines: each item shows its full text as a tool tip.
    const auto item = [](auto* parent, const QString& text) {
        auto* it = new QTreeWidgetItem(parent, {text});
        it->setToolTip(0, text);
        return it;
    };
    auto* root = item(tvUP, Q("Учебный план " + U8(gr)));
    for (const TUpTreeRow& row : CoreLink::CurriculumTree(R1(), gr)) {
        auto* node = item(root, Q(row.Text));
        for (const std::string& line : row.Lessons)
            item(node, Q(line));
    }
    root->setExpanded(true);
}

void TfRas::FillGroupFigures(const std::string& gr) {
    const TGrStatView st = CoreLink::GroupStat(R1(), gr);
    const TUpSumView up = CoreLink::GroupUpSum(R1(), gr);
    const int t = st.Total;
    lPredHour->setText(N(up.Subjects) + " (" + N(up.Hours) + ")");
    lAllZan->setText(N(t) + "/" + N(up.LessonHours));
    lTime->setText(N(t) + " (" + N(Pct(t - st.TimeErr, t)) + "%)");
    SetColour(lTime, st.TimeErr != 0 ? Qt::red : Qt::black);
    lZanPrep->setText(N(t - st.PrepErr) + "(" + N(Pct(t - st.PrepErr, t)) + "%)");
    SetColour(lZanPrep, st.PrepErr != 0 ? Qt::red : Qt::black);
    lZanAud->setText(N(t - st.AudErr) + "(" + N(Pct(t - st.AudErr, t)) + "%)");
    SetColour(lZanAud, st.AudErr != 0 ? Qt::red : Qt::black);
}

void TfRas::FillBuffer() {
    QStringList lines;
    for (const std::string& l : CoreLink::BufferText(R1()))
        lines << Q(l);
    mBuf->setPlainText(lines.join('\n'));
    QPalette p = mBuf->palette();
    p.setColor(QPalette::Base, R1().BufZan.Gr.Empty() ? MenuColour() : QColor(Qt::green));
    mBuf->setPalette(p);
}
