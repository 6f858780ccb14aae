// The load planning and distribution dialogs driven by objectName on a small
// typical schedule: what their grids show against PredNagr and the load
// tables, assignment and removal of teachers from each dialog (whole subject,
// one lesson number, streams, additional lessons), the chooser's fixed
// entries, the chart against the load tables and the commands that open them.

#include "EditorsFixture.h"
#include "load/Nagr.h"
#include "support/SavedImage.h"
#include "ui/editors/QuSetPrep.h"
#include "ui/editors/SetPrepZan.h"
#include "ui/load/EditNagr.h"
#include "ui/load/NagrChart.h"
#include "ui/load/NagrChartData.h"
#include "ui/load/RaspNagr.h"
#include "ui/main/FenmarUnit.h"
#include "ui/widgets/EnterGrid.h"
#include "ui/widgets/FixedColumnsView.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtCharts/QBarSet>
#include <QtCharts/QStackedBarSeries>

namespace {

QString At(QTableView* v, int row, int column) {
    return v->model()->index(row, column).data().toString();
}

} // namespace

class LoadDialogs : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Schedule(true, 2); // a typical schedule of a two-week cycle
        Group("ИС-11");
        Group("ИС-12");
        Prep("П1", "Иванов", "Ив", "Математика");
        Prep("П2", "Петров", "Пт", "Физика");
        Room("101");
        Room("102");
        Stream("ПТК");
        Subject("ИС-11", "МАТ", "Математика", 4);
        Subject("ИС-11", "ФИЗ", "Физика", 2);
        Subject("ИС-12", "МАТ", "Математика", 4);
        Lesson({.Num = 1, .Prep = "П1", .Aud = "102"});
        Lesson({.Num = 2, .Prep = "П1"});
        Lesson({.Num = 2, .Pg = 2});
        Lesson({.Num = 3, .Potok = "ПТК"});
        Lesson({.Gr = "ИС-12", .Num = 1});
        Lesson({.Gr = "ИС-12", .Num = 3, .Potok = "ПТК"});
        // Stored as a lecture, then changed to a seminar.
        Lesson({.Pred = "ФИЗ", .Num = 1, .Prep = "П2"});
        Lesson({.Pred = "ФИЗ", .Num = 1, .Prep = "П2", .TZ = "Сем"});
        DopLesson(1, "");
        DopLesson(2, "П2");
    }

    void Prep(const std::string& kod, const std::string& fam, const std::string& alias,
              const std::string& preds) {
        B->Teacher({.Kod = kod,
                    .Fam = fam,
                    .Imya = "Иван",
                    .Otch = "Петрович",
                    .Alias = alias,
                    .Preds = preds});
    }
    void DopLesson(int num, const std::string& prep) { B->PlaceDop({.Num = num, .Prep = prep}); }
    TZanRec Dop(int num) {
        const TZanRec key = LessonKey("ИС-11", "МАТ", num, 1);
        const int k = Ras->FindDopZan(key);
        return k >= 1 ? Ras->DopZan[k] : TZanRec{};
    }
    std::string PrepOf(const std::string& gr, int num, int pg = 1,
                       const std::string& pred = "МАТ") {
        return T8(Stored(gr, pred, num, pg).Prep);
    }
    // The assignment dialog's next run: the teacher entry, the subgroup, OK.
    void NextSetPrepZan(int teacher, int pg = 1) {
        Next<TfSetPrepZan>([teacher, pg](TfSetPrepZan& d) {
            d.cbPrep->setCurrentIndex(teacher);
            d.sePg->setValue(pg);
            d.sbOk->click();
        });
    }
    int TypeColumn(const char* alias) { return Ras->FindTypeZan(Cp(alias)); }
};

// ---- the planning dialog ---------------------------------------------------------------

TEST_F(LoadDialogs, PlanningGridsShowTheSummariesTheTeachersAndTheLoad) {
    TfEditNagr d(*Ras, Win->Dialogs(), Win.get());
    EXPECT_EQ(d.windowTitle(), "ТАВРИЛО -Расписание - Планирование учебной нагрузки");
    EXPECT_TRUE(d.windowState() & Qt::WindowMaximized);
    ASSERT_EQ(d.sgOH->model()->rowCount(), 3);
    EXPECT_EQ(d.sgOH->model()->columnCount(), 5 + 3);
    EXPECT_EQ(d.sgDh->model()->columnCount(), 4 + 2);
    EXPECT_EQ(d.sgOH->model()->headerData(7, Qt::Horizontal).toString(), "3");
    auto titles = [](QTableView* grid, int count) {
        QStringList t;
        for (int c = 0; c < count; ++c)
            t << grid->model()->headerData(c, Qt::Horizontal).toString();
        return t;
    };
    EXPECT_EQ(titles(d.sgOH, 6), QStringList({"Предмет", "Группа", "Нед.", "Всего", "Остат", "1"}));
    EXPECT_EQ(titles(d.sgDh, 5), QStringList({"Предмет", "Группа", "Всего", "Остат", "1"}));
    for (int r = 1; r <= Ras->PredCount; ++r) {
        const TPredNagr s = PredNagr(*Ras, Ras->Pred[r].Gr.View(), Ras->Pred[r].Kod.View());
        EXPECT_EQ(At(d.sgOH, r - 1, 0), QString::fromStdString(T8(Ras->Pred[r].Name)));
        EXPECT_EQ(At(d.sgOH, r - 1, 1), QString::fromStdString(T8(Ras->Pred[r].Gr)));
        EXPECT_EQ(At(d.sgDh, r - 1, 0), QString::fromStdString(T8(Ras->Pred[r].Name)));
        EXPECT_EQ(At(d.sgDh, r - 1, 1), QString::fromStdString(T8(Ras->Pred[r].Gr)));
        EXPECT_EQ(At(d.sgOH, r - 1, 2).toInt(), Ras->Pred[r].Ned);
        EXPECT_EQ(At(d.sgOH, r - 1, 3).toInt(), s.HourPrep) << r;
        EXPECT_EQ(At(d.sgOH, r - 1, 4).toInt(), s.HourNoPrep) << r;
        EXPECT_EQ(At(d.sgDh, r - 1, 2).toInt(), s.HourDopPrep) << r;
        EXPECT_EQ(At(d.sgDh, r - 1, 3).toInt(), s.HourDopNoPrep) << r;
    }
    // Subgroups as "2-", streams before a hyphen, "?" without a teacher.
    EXPECT_EQ(At(d.sgOH, 0, 5), "Ив, ");
    EXPECT_EQ(At(d.sgOH, 0, 6), "Ив, 2-?, ");
    EXPECT_EQ(At(d.sgOH, 0, 7), "ПТК-?, ");
    EXPECT_EQ(At(d.sgOH, 2, 7), "ПТК-?, ");
    EXPECT_EQ(At(d.sgOH, 1, 5), "Пт, ");
    EXPECT_EQ(At(d.sgOH, 1, 6), "");
    EXPECT_EQ(At(d.sgDh, 0, 4), "?, ");
    EXPECT_EQ(At(d.sgDh, 0, 5), "П2, "); // additional lessons show the code
    // Main hours scaled by Ned / NedCount: МАТ 2 × 4 / 2 = 4 per lesson,
    // ФИЗ 2 × 2 / 2 = 2; the stream lesson counts once.
    EXPECT_EQ(d.pcNagr->tabText(0), "Основные учебные часы: 22 ( Распределено:10)");
    EXPECT_EQ(d.pcNagr->tabText(1), "Дополнительные учебные часы: 4 ( Распределено:2)");
    EXPECT_EQ(d.lAllHour->text(), "26");
    // П1: two МАТ lessons of "Лек"; П2: ФИЗ "Сем" and an additional "Лек".
    ASSERT_EQ(d.sgPH->model()->rowCount(), 2);
    EXPECT_EQ(At(d.sgPH, 0, 3 + TypeColumn("Лек")), "8");
    EXPECT_EQ(At(d.sgPH, 0, 3), "8");
    EXPECT_EQ(At(d.sgPH, 1, 3 + TypeColumn("Сем")), "2");
    EXPECT_EQ(At(d.sgPH, 1, 3 + TypeColumn("Лек")), "2");
    EXPECT_EQ(At(d.sgPH, 1, 3), "4");
    EXPECT_EQ(At(d.sgPH, 0, 1), "Ив");
    EXPECT_EQ(d.gbPH->title(), "Распределение нагрузки преподавателей: 12 часов");
    EXPECT_TRUE(d.sbPrepPred->isEnabled());
}

TEST_F(LoadDialogs, TeacherLoadGridEqualsTheLoadTablesInAThroughSchedule) {
    Ras->Typical = false;
    TfEditNagr d(*Ras, Win->Dialogs(), Win.get());
    for (int p = 1; p <= Ras->PrepCount; ++p) {
        const TNagrTable t = NagrPrep(*Ras, Ras->Prep[p].Kod.View(), "", "", 0);
        for (int type = 1; type <= Ras->TZCount; ++type)
            EXPECT_EQ(At(d.sgPH, p - 1, 3 + type).toInt(), t[type].Vsego.Sum) << p << type;
        EXPECT_EQ(At(d.sgPH, p - 1, 3).toInt(), t[0].Vsego.Sum);
    }
    // Additional lessons are not part of a through schedule: their grid is
    // hidden and so the buttons are disabled on their page.
    EXPECT_EQ(d.pcNagr->tabText(1), "Дополнительные учебные часы: 0 ( Распределено:0)");
    EXPECT_TRUE(d.sgDh->isHidden());
    d.pcNagr->setCurrentIndex(1);
    EXPECT_FALSE(d.sbPrepPred->isEnabled());
    EXPECT_FALSE(d.sbClearAll->isEnabled());
}

TEST_F(LoadDialogs, PlanningAssignsAWholeSubjectIncludingItsStream) {
    TfEditNagr d(*Ras, Win->Dialogs(), Win.get());
    d.PressAt(d.sgOH, 0, 2); // left of the lessons: the first lesson column
    EXPECT_EQ(d.sgOH->currentIndex().column(), 5);
    EXPECT_EQ(d.CurPred, 1);
    Next<TfSetPrepZan>([](TfSetPrepZan& s) {
        EXPECT_EQ(s.LZan->text(), "Все");
        EXPECT_EQ(s.LPred->text(), "Математика (ИС-11)");
        EXPECT_EQ(s.cbPrep->count(), 2);
        EXPECT_EQ(s.cbPrep->itemText(1), "ПетровИ.П.");
        EXPECT_EQ(s.sePg->maximum(), 2); // MaxPg of the subject
        EXPECT_TRUE(s.sePg->isEnabled());
        s.cbPrep->setCurrentIndex(1);
        s.sbOk->click();
    });
    d.sbPrepPred->click();
    EXPECT_EQ(Dlg->Executed.last(), "fSetPrepZan");
    EXPECT_EQ(PrepOf("ИС-11", 1), "П2");
    EXPECT_EQ(PrepOf("ИС-11", 2), "П2");
    EXPECT_EQ(PrepOf("ИС-11", 2, 2), ""); // another subgroup
    // The stream lesson takes its teacher through the stream, in both groups.
    EXPECT_EQ(T8(Ras->Potok[1].Prep), "П2");
    EXPECT_EQ(PrepOf("ИС-12", 3), "П2");
    EXPECT_EQ(PrepOf("ИС-12", 1), "");
    EXPECT_EQ(T8(Dop(1).Prep), ""); // the main page leaves additional lessons
    // The grid follows at once, the fixed columns too.
    EXPECT_EQ(At(d.sgOH, 0, 7), "ПТК-Пт, ");
    EXPECT_EQ(At(d.sgOH, 2, 7), "ПТК-Пт, ");
    const TPredNagr s = PredNagr(*Ras, Cp("ИС-11"), Cp("МАТ"));
    EXPECT_EQ(At(d.sgOH, 0, 3).toInt(), s.HourPrep);
    EXPECT_EQ(At(d.sgOH, 0, 4).toInt(), s.HourNoPrep);
}

TEST_F(LoadDialogs, PlanningAssignsOneLessonNumberOfOneSubgroup) {
    TfEditNagr d(*Ras, Win->Dialogs(), Win.get());
    d.PressAt(d.sgOH, 0, 6); // number 2
    EXPECT_EQ(d.CurNum, 2);
    Next<TfSetPrepZan>([](TfSetPrepZan& s) {
        EXPECT_EQ(s.LZan->text(), "2");
        EXPECT_EQ(s.sePg->maximum(), 5);
        s.cbPrep->setCurrentIndex(1);
        s.sePg->setValue(2);
        s.sbOk->click();
    });
    d.sbPrepZan->click();
    EXPECT_EQ(PrepOf("ИС-11", 2, 2), "П2");
    EXPECT_EQ(PrepOf("ИС-11", 2, 1), "П1");
    EXPECT_EQ(PrepOf("ИС-11", 1), "П1");
    EXPECT_EQ(At(d.sgOH, 0, 6), "Ив, 2-Пт, ");
    EXPECT_EQ(d.sgOH->currentIndex().column(), 6); // the cell is selected again
    // An empty cell addresses nothing.
    d.PressAt(d.sgOH, 1, 6);
    d.sbPrepZan->click();
    EXPECT_EQ(Dlg->Executed.size(), 1);
}

TEST_F(LoadDialogs, PlanningAssignsAndClearsAdditionalLessons) {
    TfEditNagr d(*Ras, Win->Dialogs(), Win.get());
    d.pcNagr->setCurrentIndex(1);
    d.PressAt(d.sgDh, 0, 4); // additional number 1
    EXPECT_EQ(d.CurNum, 1);
    NextSetPrepZan(0);
    d.sbPrepZan->click();
    EXPECT_EQ(T8(Dop(1).Prep), "П1");
    EXPECT_EQ(T8(Dop(2).Prep), "П2");
    EXPECT_EQ(PrepOf("ИС-11", 2, 2), ""); // main lessons stay
    EXPECT_EQ(At(d.sgDh, 0, 4), "П1, ");
    d.PressAt(d.sgDh, 0, 5);
    d.sbClearZan->click();
    EXPECT_EQ(T8(Dop(2).Prep), "");
    EXPECT_EQ(T8(Dop(1).Prep), "П1");
    d.sbClearPred->click();
    EXPECT_EQ(T8(Dop(1).Prep), "");
    EXPECT_EQ(PrepOf("ИС-11", 1), "П1");
    EXPECT_EQ(d.pcNagr->tabText(1), "Дополнительные учебные часы: 4 ( Распределено:0)");
    // A whole subject of the additional page by a double click left of the lessons.
    NextSetPrepZan(1);
    d.PressAt(d.sgDh, 0, 1);
    d.sbPrepPred->click();
    EXPECT_EQ(T8(Dop(1).Prep), "П2");
    EXPECT_EQ(T8(Dop(2).Prep), "П2");
}

TEST_F(LoadDialogs, PlanningRemovesTeachersOfALessonASubjectATeacherAndAll) {
    NagrSetZan(*Ras, [&] {
        TZanRec k = Stored("ИС-11", "МАТ", 3, 1);
        k.Prep = Cp("П1");
        return k;
    }());
    TfEditNagr d(*Ras, Win->Dialogs(), Win.get());
    ASSERT_EQ(PrepOf("ИС-12", 3), "П1");
    d.PressAt(d.sgOH, 0, 6); // number 2: both subgroups
    d.sbClearZan->click();
    EXPECT_EQ(PrepOf("ИС-11", 2), "");
    EXPECT_EQ(PrepOf("ИС-11", 1), "П1");
    EXPECT_EQ(At(d.sgOH, 0, 6), "?, 2-?, ");
    d.PressAt(d.sgOH, 0, 7); // the stream lesson: cleared through its stream
    d.sbClearZan->click();
    EXPECT_EQ(PrepOf("ИС-12", 3), "");
    d.PressAt(d.sgOH, 1, 5);
    d.sbClearPred->click();
    EXPECT_EQ(PrepOf("ИС-11", 1, 1, "ФИЗ"), "");
    EXPECT_EQ(PrepOf("ИС-11", 1), "П1");
    // The teacher's whole load, both lists.
    DopLesson(1, "П1");
    d.sgPH->setCurrentIndex(d.sgPH->model()->index(0, 0));
    d.pmPH->findChild<QAction*>("pmPH_DelPrep")->trigger();
    EXPECT_EQ(PrepOf("ИС-11", 1), "");
    EXPECT_EQ(T8(Dop(1).Prep), "");
    EXPECT_EQ(T8(Dop(2).Prep), "П2");
    EXPECT_EQ(At(d.sgPH, 0, 3), "0");
    d.pmOH->findChild<QAction*>("pmOH_ClearAll")->trigger();
    EXPECT_EQ(T8(Dop(2).Prep), "П2"); // the main page clears the main lessons
    d.pcNagr->setCurrentIndex(1);
    d.sbClearAll->click();
    EXPECT_EQ(T8(Dop(2).Prep), "");
    EXPECT_EQ(d.pcNagr->tabText(0), "Основные учебные часы: 22 ( Распределено:0)");
}

TEST_F(LoadDialogs, AssignmentDialogNeedsATeacherAndKeepsOneSubgroupDisabled) {
    TfEditNagr d(*Ras, Win->Dialogs(), Win.get());
    d.PressAt(d.sgOH, 1, 5); // ФИЗ, one subgroup only
    Next<TfSetPrepZan>([](TfSetPrepZan& s) {
        EXPECT_EQ(s.cbPrep->currentIndex(), -1);
        s.sbOk->click(); // no teacher: the dialog stays open
        EXPECT_NE(s.result(), QDialog::Accepted);
        EXPECT_FALSE(s.sePg->isEnabled());
        EXPECT_EQ(s.sePg->maximum(), 1);
        s.cbPrep->setCurrentIndex(0);
        s.sbCancel->click();
    });
    d.sbPrepPred->click();
    EXPECT_EQ(PrepOf("ИС-11", 1, 1, "ФИЗ"), "П2");
}

TEST_F(LoadDialogs, FixedColumnsStayInSightAndAnswerAsTheGrid) {
    TfEditNagr d(*Ras, Win->Dialogs(), Win.get());
    d.resize(700, 400);
    d.show();
    QApplication::processEvents();
    auto* grid = static_cast<TFixedColumnsView*>(d.sgOH);
    QTableView* fixed = grid->FixedPart();
    ASSERT_EQ(fixed->objectName(), "sgOH_Fixed");
    EXPECT_EQ(fixed->model(), grid->model());
    EXPECT_EQ(fixed->selectionModel(), grid->selectionModel());
    int width = 0;
    for (int c = 0; c < 5; ++c)
        width += grid->columnWidth(c);
    EXPECT_EQ(fixed->width(), width);
    // Scrolled to the last lesson, the fixed part still shows the subject.
    grid->scrollTo(grid->model()->index(0, 7));
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    EXPECT_EQ(fixed->horizontalScrollBar()->value(), 0);
    // Brought back into sight, a lesson column lands beside the fixed part, not under it.
    grid->scrollTo(grid->model()->index(0, 5));
    EXPECT_GE(grid->visualRect(grid->model()->index(0, 5)).left(), fixed->width());
    // A double click on a subject name in the fixed part: the whole subject.
    emit fixed->pressed(grid->model()->index(2, 0));
    EXPECT_EQ(d.CurPred, 3);
    EXPECT_LE(d.CurNum, 0);
    NextSetPrepZan(1);
    emit fixed->doubleClicked(grid->model()->index(2, 0));
    EXPECT_EQ(PrepOf("ИС-12", 1), "П2");
    // The panel, once put away, comes back with the next activation.
    d.sbCloseBtOH->click();
    EXPECT_TRUE(d.pnlTopBut->isHidden());
    d.PressAt(d.sgOH, 0, 5);
    NextSetPrepZan(0);
    emit grid->doubleClicked(grid->model()->index(0, 5));
    EXPECT_EQ(PrepOf("ИС-11", 1), "П1");
    EXPECT_EQ(Dlg->Executed.size(), 2);
    EXPECT_FALSE(d.pnlTopBut->isHidden());
}

// ---- the distribution dialog -----------------------------------------------------------

TEST_F(LoadDialogs, DistributionGridsShowTheLoadTables) {
    TfRaspNagr d(*Ras, Win->Dialogs(), Win.get());
    EXPECT_EQ(d.windowTitle(), "Распределение учебной нагрузки");
    ASSERT_EQ(d.egAll->rowCount(), 3);
    ASSERT_EQ(d.egAll->columnCount(), Ras->TZCount + 2);
    const TNagrTable all = NagrAll(*Ras);
    for (int c = 1; c < d.egAll->columnCount(); ++c) {
        const TNagrRec& r = all[static_cast<size_t>(c - 1)];
        EXPECT_EQ(d.egAll->Cell(0, c).toInt(), r.Vsego.Sum) << c;
        EXPECT_EQ(d.egAll->Cell(1, c).toInt(), r.Raspr.Sum) << c;
        EXPECT_EQ(d.egAll->Cell(2, c).toInt(), r.Ost.Sum) << c;
        EXPECT_EQ(r.Raspr.Sum + r.Ost.Sum, r.Vsego.Sum);
    }
    EXPECT_EQ(d.egAll->Cell(0, 1), "48"); // 5 МАТ lessons × 8, ФИЗ 4, 2 additional × 2
    EXPECT_EQ(d.egAll->Cell(1, 0), "Распределено");
    EXPECT_EQ(d.cbPrep->itemText(0), "Иванов И.П.(Математика)");
    // The teacher grid: П1's subjects, then "Все предметы".
    ASSERT_EQ(d.egPrep->rowCount(), 2);
    EXPECT_EQ(d.egPrep->Cell(0, 0), "МАТ,ИС-11");
    EXPECT_EQ(d.egPrep->Cell(0, 1).toInt(),
              NagrPrep(*Ras, Cp("П1"), Cp("ИС-11"), Cp("МАТ"), 1)[0].Vsego.Sum);
    EXPECT_EQ(d.egPrep->Cell(1, 0), "Все предметы");
    EXPECT_EQ(d.egPrep->Cell(1, 1), "16");
    // The subject entries of every lesson; the first is ИС-11 МАТ subgroup 1.
    EXPECT_EQ(d.cbPred->itemText(0), "МАТ,ИС-11");
    EXPECT_EQ(d.cbPred->itemText(1), "МАТ,ИС-11(2)");
    // The stream lesson of ИС-11 is of the same entry; its copy in ИС-12 is skipped.
    EXPECT_EQ(d.cbPred->itemText(2), "МАТ,ИС-12");
    EXPECT_EQ(d.cbPred->itemText(3), "ФИЗ,ИС-11");
    EXPECT_EQ(d.cbPred->count(), 4);
    // П1, the stream lesson without a teacher, the additional lesson's П2, all.
    ASSERT_EQ(d.egPred->rowCount(), 4);
    EXPECT_EQ(d.egPred->Cell(0, 0), "ИвановИ.П.");
    EXPECT_EQ(d.egPred->Cell(1, 0), "Неопределен");
    EXPECT_EQ(d.egPred->Cell(2, 0), "ПетровИ.П.");
    EXPECT_EQ(d.egPred->Cell(2, 1), "2");
    EXPECT_EQ(d.egPred->Cell(3, 0), "Все педагоги");
    EXPECT_EQ(d.egPred->Cell(3, 1).toInt(),
              NagrPrep(*Ras, Cp(AllPrepText), Cp("ИС-11"), Cp("МАТ"), 1)[0].Vsego.Sum);
    // Another teacher refills the teacher grid.
    d.cbPrep->setCurrentIndex(1);
    EXPECT_EQ(d.egPrep->Cell(0, 0), "ФИЗ,ИС-11");
}

TEST_F(LoadDialogs, DistributionAssignsWithTheChosenRoomOnMainLessonsOnly) {
    TfRaspNagr d(*Ras, Win->Dialogs(), Win.get());
    d.cbPrep->setCurrentIndex(1); // Петров
    d.cbPred->setCurrentIndex(0); // МАТ,ИС-11 subgroup 1
    Next<TfrmQuSetPrep>([](TfrmQuSetPrep& q) {
        EXPECT_EQ(q.windowTitle(), "Преподаватель предмета");
        EXPECT_EQ(q.lPred->text(), "Математика");
        EXPECT_EQ(q.lPrep->text(), "ПетровИ.П.");
        EXPECT_EQ(q.lGr->text(), "ИС-11(1)");
        EXPECT_EQ(q.lZan->text(), "Все");
        q.cbAud->setCurrentIndex(1);
        q.BitBtn1->click();
    });
    d.btSetPrepPred->click();
    EXPECT_EQ(PrepOf("ИС-11", 1), "П2");
    EXPECT_EQ(T8(Stored("ИС-11", "МАТ", 1, 1).Aud), "101");
    EXPECT_EQ(T8(Stored("ИС-11", "МАТ", 2, 1).Aud), "101");
    EXPECT_EQ(T8(Dop(1).Prep), "П2");
    EXPECT_EQ(T8(Dop(1).Aud), "");
    EXPECT_EQ(PrepOf("ИС-11", 2, 2), "");
    // The grids follow: П2 now has the subject.
    EXPECT_EQ(d.egPrep->Cell(0, 0), "МАТ,ИС-11");
    EXPECT_EQ(d.egAll->Cell(2, 1).toInt(), NagrAll(*Ras)[0].Ost.Sum);

    // "<Не задавать>" changes no room; a stream entry gives the stream its teacher.
    d.cbPrep->setCurrentIndex(0);
    d.cbPred->setCurrentIndex(2);
    ASSERT_EQ(d.cbPred->currentText(), "МАТ,ИС-12");
    Next<TfrmQuSetPrep>([](TfrmQuSetPrep& q) {
        EXPECT_EQ(q.windowTitle(), "Преподаватель занятия");
        EXPECT_EQ(q.lZan->text(), "Лек");
        EXPECT_EQ(q.cbAud->currentText(), "<Не задавать>");
        q.BitBtn1->click();
    });
    d.egPred->setCurrentCell(0, TypeColumn("Лек") + 1);
    d.SetPrepZanPed->click();
    EXPECT_EQ(PrepOf("ИС-12", 1), "П1");
    EXPECT_EQ(T8(Ras->Potok[1].Prep), "П1");
    EXPECT_EQ(PrepOf("ИС-12", 3), "П1");
    // The stream lesson of ИС-11 kept the room of the first assignment.
    EXPECT_EQ(T8(Stored("ИС-11", "МАТ", 3, 1).Aud), "101");
    EXPECT_EQ(T8(Stored("ИС-12", "МАТ", 1, 1).Aud), "");
    // "Нет" changes nothing.
    Next<TfrmQuSetPrep>([](TfrmQuSetPrep& q) { q.BitBtn2->click(); });
    d.cbPred->setCurrentIndex(1);
    d.btSetPrepPred->click();
    EXPECT_EQ(PrepOf("ИС-11", 2, 2), "");
}

TEST_F(LoadDialogs, DistributionRemovesTeachersFromBothSides) {
    TfRaspNagr d(*Ras, Win->Dialogs(), Win.get());
    // Teacher side: П1's subject row, then a type column of it.
    d.egPrep->setCurrentCell(0, TypeColumn("Сем") + 1);
    d.btClearZanPrep->click(); // П1 has no "Сем" lesson there
    EXPECT_EQ(PrepOf("ИС-11", 1), "П1");
    d.egPrep->setCurrentCell(0, TypeColumn("Лек") + 1);
    d.btClearZanPrep->click();
    EXPECT_EQ(PrepOf("ИС-11", 1), "");
    EXPECT_EQ(PrepOf("ИС-11", 2), "");
    // Subject side: every teacher of the subject, all subgroups, both lists.
    NagrSetZan(*Ras, [&] {
        TZanRec k = Stored("ИС-11", "МАТ", 2, 2);
        k.Prep = Cp("П2");
        return k;
    }());
    d.cbPred->setCurrentIndex(0);
    d.btClearAllPred->click();
    EXPECT_EQ(PrepOf("ИС-11", 2, 2), "");
    EXPECT_EQ(T8(Dop(2).Prep), "");
    // The teacher row of the subject grid.
    d.cbPrep->setCurrentIndex(1);
    d.cbPred->setCurrentIndex(3); // ФИЗ,ИС-11
    ASSERT_EQ(d.cbPred->currentText(), "ФИЗ,ИС-11");
    ASSERT_EQ(d.egPred->Cell(0, 0), "ПетровИ.П.");
    d.egPred->setCurrentCell(1, 1); // the "Все педагоги" row: nothing
    d.btClearPrepPred->click();
    EXPECT_EQ(PrepOf("ИС-11", 1, 1, "ФИЗ"), "П2");
    d.egPred->setCurrentCell(0, 1);
    d.btClearPrepPred->click();
    EXPECT_EQ(PrepOf("ИС-11", 1, 1, "ФИЗ"), "");
    EXPECT_EQ(d.egPred->Cell(0, 0), "Неопределен");
    // The whole load of the chosen teacher.
    DopLesson(1, "П2");
    d.btClearAllPrep->click();
    EXPECT_EQ(T8(Dop(1).Prep), "");
}

TEST_F(LoadDialogs, ChooserOffersNoRoomOrTheRoomsOrNoList) {
    {
        TfrmQuSetPrep q(*Ras, Win->Dialogs(), Win.get());
        ASSERT_EQ(q.cbAud->count(), 3);
        EXPECT_EQ(q.cbAud->itemText(0), "<Не задавать>");
        EXPECT_EQ(q.cbAud->itemText(1), "101");
        EXPECT_EQ(q.cbAud->currentIndex(), 0);
        EXPECT_TRUE(q.Result.isEmpty());
        q.move(140, 90);
    }
    // The placement was saved when the chooser closed.
    QSettings s(SettingsFilePath().c_str(), SettingsFormat());
    EXPECT_EQ(s.value("frmQuSetPrep/Left").toInt(), 140);
    Ras->DelAud(Cp("101"));
    Ras->DelAud(Cp("102"));
    TfrmQuSetPrep q(*Ras, Win->Dialogs(), Win.get());
    ASSERT_EQ(q.cbAud->count(), 1);
    EXPECT_EQ(q.cbAud->itemText(0), "Нет списка!");
    EXPECT_EQ(q.pos(), QPoint(140, 90));
    q.BitBtn1->click();
    EXPECT_EQ(q.Result, "Нет списка!");
    EXPECT_FALSE(TfrmQuSetPrep::IsRoom(q.Result));
}

TEST_F(LoadDialogs, DistributionDialogKeepsItsPlacement) {
    {
        TfRaspNagr d(*Ras, Win->Dialogs(), Win.get());
        // Within the offscreen screen (800 x 800): a larger size is cut to the screen.
        d.move(60, 40);
        d.resize(700, 650);
    }
    TfRaspNagr d(*Ras, Win->Dialogs(), Win.get());
    EXPECT_EQ(d.pos(), QPoint(60, 40));
    EXPECT_EQ(d.size(), QSize(700, 650));
}

// ---- the chart -------------------------------------------------------------------------

TEST_F(LoadDialogs, ChartBarsAreTheLoadTablesSortedByTotal) {
    DopLesson(3, "П2");
    const TNagrChartData c = NagrChartData(*Ras, Cp("П2"));
    ASSERT_EQ(c.Bars.size(), 3u);
    EXPECT_EQ(c.Types.size(), Ras->TZCount);
    EXPECT_EQ(c.Bars[0].Label, NoPrepBar);
    const TNagrTable all = NagrAll(*Ras);
    for (int t = 1; t <= Ras->TZCount; ++t)
        EXPECT_EQ(c.Bars[0].Hours[t - 1], all[t].Ost.Sum);
    EXPECT_EQ(c.Bars[0].Total, all[0].Ost.Sum);
    int sum = c.Bars[0].Total;
    for (size_t i = 1; i < c.Bars.size(); ++i) {
        const TNagrChartBar& b = c.Bars[i];
        const TNagrTable t = NagrPrep(*Ras, Ras->Prep[b.Prep].Kod.View(), "", "", 0);
        for (int type = 1; type <= Ras->TZCount; ++type)
            EXPECT_EQ(b.Hours[type - 1], t[type].Vsego.Sum);
        EXPECT_EQ(b.Total, t[0].Vsego.Sum);
        if (i > 1) {
            EXPECT_GE(c.Bars[i - 1].Total, b.Total);
        }
        sum += b.Total;
    }
    EXPECT_EQ(sum, all[0].Vsego.Sum);
    EXPECT_EQ(c.Bars[1].Label, "Иванов И.П."); // 16 hours before Петров's 8
    EXPECT_EQ(c.Current, 2);
}

TEST_F(LoadDialogs, ChartFollowsEveryAssignmentAndPicksOutTheTeacher) {
    TfRaspNagr d(*Ras, Win->Dialogs(), Win.get());
    auto check = [&] {
        const TNagrChartData want =
            NagrChartData(*Ras, Ras->Prep[d.cbPrep->currentIndex() + 1].Kod.View());
        QStackedBarSeries* s = d.chNagr->Series();
        ASSERT_EQ(s->count(), Ras->TZCount);
        for (int t = 0; t < s->count(); ++t) {
            QBarSet* set = s->barSets()[t];
            EXPECT_EQ(set->label(), want.Types[t]);
            ASSERT_EQ(set->count(), static_cast<int>(want.Bars.size()));
            for (int b = 0; b < set->count(); ++b)
                EXPECT_EQ(set->at(b), want.Bars[static_cast<size_t>(b)].Hours[t]);
            EXPECT_EQ(set->selectedBars(), QList<int>{want.Current});
        }
        EXPECT_TRUE(d.chNagr->Labels()[want.Current].startsWith("► "));
    };
    check();
    d.cbPrep->setCurrentIndex(1);
    check();
    Next<TfrmQuSetPrep>([](TfrmQuSetPrep& q) { q.BitBtn1->click(); });
    d.cbPred->setCurrentIndex(2);
    d.btSetPrepPred->click();
    EXPECT_EQ(PrepOf("ИС-12", 1), "П2");
    check();
    // Петров now leads.
    EXPECT_EQ(d.chNagr->Data().Bars[1].Label, "Петров И.П.");
}

// ---- the commands and the edit step ----------------------------------------------------

TEST_F(LoadDialogs, CommandsOpenTheDialogsWhenThereAreLessonsAndTeachers) {
    Win->setAll();
    for (const char* n : {"mEditNagr", "btEditNagr", "btRaspNagr"})
        EXPECT_TRUE(A(n)->isEnabled()) << n;
    A("btEditNagr")->trigger();
    A("mEditNagr")->trigger();
    A("btRaspNagr")->trigger();
    EXPECT_EQ(Dlg->Executed, (QStringList{"fEditNagr", "fEditNagr", "fRaspNagr"}));
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    Dlg->OkCancel = {true, true};
    Ras->DelPrep(Cp("П1"));
    Ras->DelPrep(Cp("П2"));
    ASSERT_EQ(Ras->PrepCount, 0);
    Win->setAll();
    for (const char* n : {"mEditNagr", "btEditNagr", "btRaspNagr"})
        EXPECT_FALSE(A(n)->isEnabled()) << n;
}

// A planning session that assigns a whole subject's teacher is one step:
// "Отменить" gives back the file saved before it, "Повторить" the one after.
TEST_F(LoadDialogs, UndoOfADialogSessionRestoresTheScheduleFile) {
    Ras->FileName = Tmp.File("s.rsp");
    Ras->UndoHistory().Clear();
    Win->setAll();
    const std::string before = SavedImage(*Ras);
    Next<TfEditNagr>([this](TfEditNagr& d) {
        d.PressAt(d.sgOH, 0, 2);
        NextSetPrepZan(1);
        d.sbPrepPred->click();
    });
    A("mEditNagr")->trigger();
    ASSERT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("; ").toStdString();
    ASSERT_EQ(PrepOf("ИС-11", 1), "П2");
    const std::string after = SavedImage(*Ras);
    ASSERT_NE(before, after);
    EXPECT_EQ(A("mUndo")->text(), "Отменить: планирование учебной нагрузки");
    A("mUndo")->trigger();
    EXPECT_EQ(FirstDifference(SavedImage(*Ras), before), "");
    A("mRedo")->trigger();
    EXPECT_EQ(FirstDifference(SavedImage(*Ras), after), "");
    EXPECT_EQ(PrepOf("ИС-11", 1), "П2");
}
