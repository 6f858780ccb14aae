// The import panels of the groups, teachers and rooms editors against the
// demo institution database built into the build tree (read-only SQLite):
// opening, moving through the tables, importing one row and all rows, the
// refusals, and the tables closed when a panel goes.

#include "UiSupport.h"

#include "dbase/DbConfig.h"
#include "dbase/ImportAud.h"
#include "dbase/dmRas.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "model/RasEdit.h"
#include "support/FileBytes.h"
#include "ui/editors/SetAud.h"
#include "ui/editors/SetGroups.h"
#include "ui/editors/SetPrep.h"
#include "ui/widgets/CpText.h"
#include "ui/widgets/DbGrid.h"
#include "ui/widgets/EditorSession.h"
#include "ui/widgets/RasListModel.h"

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Lets text kept in the program's code page be compared with the UTF-8 literals of the tests;
// fromStdString reads its input as UTF-8, so the conversion by U8 has to come first.
QString Q8(std::string_view cp) {
    return QString::fromStdString(U8(cp));
}

// Reads the cells as the grid shows them, in row order. An empty table gives an empty list.
QStringList Column(const TDbGrid* grid, int column) {
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->Text(r, column);
    return out;
}

QStringList Titles(const TDbGrid* grid) {
    QStringList out;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        out << grid->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// A double click on a row as the mouse makes it: press, release, double click.
void DoubleClickRow(TDbGrid* grid, int row) {
    // The point is in viewport coordinates and is where the view looks for the row, so the grid
    // should be laid out with that row in sight.
    const QPoint at = grid->visualRect(grid->model()->index(row, 0)).center();
    const QPointF global(grid->viewport()->mapToGlobal(at));
    // The leading press matters: an item view takes a double click as such only on the cell that
    // was pressed before, and otherwise treats it as a plain press.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                           QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // The last argument but one is the set of buttons still held, which is empty once the
        // button has been released. The events go to the viewport, as that is where an item view
        // gets its mouse input.
        QMouseEvent e(t, QPointF(at), global, Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    }
}

// Delivers the event alone. The active window of the application does not change, so this tests
// the dialog's handler without depending on the window system.
void LoseActivation(QWidget& w) {
    QEvent e(QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &e);
}

} // namespace

// Each test starts with a window that has no data module. Connect attaches one, and the editors
// have to be made after it, since they decide about their import panel when they are constructed.
class ImportPanels : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        NewWindow();
    }
    void TearDown() override {
        // Dm belongs to this class and is destroyed before the members of UiTest, so the window
        // must drop the pointer first. The check covers a window that was never made.
        if (Win)
            Win->SetDataModule(nullptr);
        UiTest::TearDown();
    }
    // Connects the window's data module to an SQLite file (the demo by default).
    void Connect(const QString& file = DemoDatabasePath()) {
        // An ASSERT leaves only this helper, not the test that called it, and can stand only in a
        // function returning void.
        ASSERT_TRUE(std::filesystem::exists(file.toStdString())) << file.toStdString();
        ASSERT_EQ(Dm.Connect(SqliteConfig(file)), QString());
        Win->SetDataModule(&Dm);
    }
    // A copy of the demo database with the statements applied.
    QString ChangedDemo(const QStringList& statements) {
        const std::string path = Tmp.File("changed.sqlite");
        // The demo database is shared by the tests, so the changes go to a copy. copy_file throws
        // when the target exists, so one temporary folder takes one changed copy.
        std::filesystem::copy_file(DemoDatabasePath().toStdString(), path);
        {
            // The inner block ends the life of the handle and of the queries before
            // removeDatabase, which Qt requires: a connection still in use would be reported and
            // its queries would stop working.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "ui_import_change");
            db.setDatabaseName(QString::fromStdString(path));
            // EXPECT and not ASSERT, because the function returns a value.
            EXPECT_TRUE(db.open());
            for (const QString& s : statements) {
                QSqlQuery q(db);
                EXPECT_TRUE(q.exec(s)) << q.lastError().text().toStdString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("ui_import_change");
        return QString::fromStdString(path);
    }
    TRaspisaniy& Ras() { return Win->R1(); }

    Tdm_Ras Dm{"ui_import_panels"};
};

TEST_F(ImportPanels, ImportIsDisabledWithoutAConnectedDatabase) {
    // No data module, then one that could not connect (a missing file).
    Tdm_Ras missing("ui_import_missing");
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            // The result is not looked at: the connection is meant to fail, and what counts is how
            // the editors behave with such a module.
            missing.Connect(SqliteConfig(QString::fromStdString(Tmp.File("none.sqlite"))));
            Win->SetDataModule(&missing);
        }
        SCOPED_TRACE(round);
        TfSetGroups g(Ras(), Win->Dialogs(), Win.get());
        TfSetPrep p(Ras(), Win->Dialogs(), Win.get());
        TfSetAud a(Ras(), Win->Dialogs(), Win.get());
        EXPECT_FALSE(g.sbImport->isEnabled());
        EXPECT_FALSE(p.sbImport->isEnabled());
        EXPECT_FALSE(a.sbImport->isEnabled());
        // Without a connected database the panel is not built at all, so code that reaches for it
        // has to allow for null.
        EXPECT_EQ(g.pImport, nullptr);
        EXPECT_EQ(p.pTavrilo, nullptr);
    }
    Win->SetDataModule(nullptr);
    Connect();
    // New editors are made here, as the ones in the loop were constructed without a connection.
    TfSetGroups g(Ras(), Win->Dialogs(), Win.get());
    TfSetPrep p(Ras(), Win->Dialogs(), Win.get());
    TfSetAud a(Ras(), Win->Dialogs(), Win.get());
    EXPECT_TRUE(g.sbImport->isEnabled());
    EXPECT_TRUE(p.sbImport->isEnabled());
    EXPECT_TRUE(a.sbImport->isEnabled());
}

TEST_F(ImportPanels, GroupPanelMovesThroughSpecialitiesAndImportsTheCurrentGroup) {
    Connect();
    TfSetGroups d(Ras(), Win->Dialogs(), Win.get());
    // Kept to check that opening the panel widens the dialog and that closing it gives back
    // exactly this width.
    const int narrow = d.width();
    // The dialog itself is never shown in this test, so isVisible() would be false in any case.
    // isVisibleTo tells whether the panel would appear along with the dialog.
    EXPECT_FALSE(d.pImport->isVisibleTo(&d));
    d.sbImport->click();
    ASSERT_TRUE(Dm.GroupTablesOpen());
    EXPECT_TRUE(d.pImport->isVisibleTo(&d));
    EXPECT_FALSE(d.sbImport->isEnabled());
    EXPECT_GE(d.width(), narrow + 290);
    EXPECT_EQ(d.gbSuz->title(), "Специальности учебного заведения (БД \"ТАВРИЛО\")");
    EXPECT_EQ(d.gbBudPer->title(), "Учебный план специальности по периодам обучения");
    EXPECT_EQ(d.gbGroup->title(), "Выбор группы для импорта учебного плана");
    EXPECT_EQ(d.sbPost->text(), "Импортировать");
    EXPECT_EQ(d.sbCancel->text(), "Закрыть");
    // The extra brackets keep the commas of the braced list from being read as separators of macro
    // arguments; a list of one title does without them.
    EXPECT_EQ(Titles(d.DBGBudPer), (QStringList{"Год", "Пер.", "Сумма часов", "Недель"}));
    EXPECT_EQ(Titles(d.DBGGroup), QStringList{"Группа"});
    EXPECT_EQ(Titles(d.DBGPredPer), (QStringList{"Предмет", "Часы"}));

    // The first speciality with its periods and groups.
    EXPECT_EQ(d.NameSuz->text(), "Экономика и бухгалтерский учет");
    // At the first record there is nothing to go back to, so both backward buttons are off. The
    // last record below mirrors this with the forward ones.
    EXPECT_FALSE(d.nbFirst->isEnabled());
    EXPECT_FALSE(d.nbPrior->isEnabled());
    EXPECT_TRUE(d.nbNext->isEnabled());
    EXPECT_EQ(Column(d.DBGGroup, 0), (QStringList{"Э-11", "Э-21"}));
    EXPECT_GT(d.DBGBudPer->model()->rowCount(), 1);

    // The next one has no groups: its curriculum goes to group "0000".
    d.nbNext->click();
    EXPECT_EQ(d.NameSuz->text(), "Менеджмент");
    EXPECT_TRUE(d.nbPrior->isEnabled());
    EXPECT_EQ(d.DBGGroup->model()->rowCount(), 0);
    d.sbPost->click();
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
    ASSERT_EQ(Ras().GrCount, 1);
    EXPECT_EQ(Ras().Gr[1].Name.Str(), "0000");
    EXPECT_EQ(Ras().Gr[1].PeapCount, 0);

    // The last one: only its groups (the archived П-41 hidden), its periods.
    d.nbLast->click();
    EXPECT_FALSE(d.nbNext->isEnabled());
    EXPECT_FALSE(d.nbLast->isEnabled());
    EXPECT_EQ(d.NameSuz->text(), "Программирование в КС");
    EXPECT_EQ(Column(d.DBGGroup, 0), (QStringList{"П-11", "П-21"}));
    // At least two periods are needed, since row 1 is selected further down.
    ASSERT_GT(Dm.tbBudPer.RecordCount(), 1);
    for (const TDbBudPer& p : Dm.tbBudPer.AllRows())
        EXPECT_EQ(p.KodSuz.Str(), "230115");
    // Moving to another speciality puts both lists back on their first row, so an import right
    // after the move has a current period and a current group.
    EXPECT_EQ(d.DBGBudPer->currentIndex().row(), 0);
    EXPECT_EQ(d.DBGGroup->currentIndex().row(), 0);

    // Another period shows its own subjects; another group becomes current.
    d.DBGBudPer->SelectRow(1);
    // A copy of the record, so it can still be compared after the import and after further moves
    // of the table.
    const TDbBudPer per = *Dm.tbBudPer.Current();
    // Grid rows count from 0 and records from 1, so selecting row 1 makes record 2 current.
    EXPECT_EQ(Dm.tbBudPer.RecNo(), 2);
    ASSERT_GT(d.DBGPredPer->model()->rowCount(), 0);
    for (const TDbPredPer& s : Dm.tbPredPer.AllRows()) {
        EXPECT_EQ(s.KodSp.Str(), "230115");
        EXPECT_EQ(s.YearNum, per.YearNum);
        EXPECT_EQ(s.PerNum, per.PerNum);
    }
    EXPECT_EQ(d.DBGBudPer->Text(1, 0), QString::number(per.YearNum));
    d.DBGGroup->SelectRow(1);
    EXPECT_EQ(Dm.tbGroup.Current()->KodGr.Str(), Cp("П-21"));
    // Taken before the import, to be compared with the number of subjects the new group gets.
    const int subjects = d.DBGPredPer->model()->rowCount();

    d.sbPost->click();
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
    ASSERT_EQ(Ras().GrCount, 2);
    const TGrRec& gr = Ras().Gr[2];
    EXPECT_EQ(Q8(gr.Name.View()), "П-21");
    EXPECT_EQ(gr.SuzKod.Str(), "230115");
    EXPECT_EQ(gr.PeapCount, 24);
    // The name cut so that the name and the suffix make 30 characters.
    const QString suffix = QString("(год:%1,пер:%2)").arg(per.YearNum).arg(per.PerNum);
    // Five characters up to the year, one digit, five up to the period, one digit and the closing
    // bracket make 13. This holds while both numbers have a single digit.
    EXPECT_EQ(suffix.size(), 13);
    // 30 less 13 leaves 17 characters: the 16 letters of the first word and the space after it.
    // The rest of the speciality's name is dropped and the suffix is kept whole.
    EXPECT_EQ(Q8(gr.SuzName.View()), QString("Программирование в КС").left(17) + suffix);
    EXPECT_EQ(Ras().GrUpSum(gr.Name).KolPred, subjects);
    EXPECT_EQ(d.lAllGr->text(), "Всего учебных групп: 2");
    // Row 2 holds the second group, so the rows of this list go by the group's number.
    EXPECT_EQ(d.sgGrRas->List()->Text(2, 0), "П-21");
    // The panel stays for the next group.
    EXPECT_TRUE(d.pImport->isVisibleTo(&d));

    d.sbCancel->click();
    EXPECT_FALSE(Dm.GroupTablesOpen());
    EXPECT_FALSE(d.pImport->isVisibleTo(&d));
    EXPECT_TRUE(d.sbImport->isEnabled());
    EXPECT_EQ(d.width(), narrow);
}

TEST_F(ImportPanels, GroupTablesCloseWhenTheDialogLosesActivationOrCloses) {
    Connect();
    {
        TfSetGroups d(Ras(), Win->Dialogs(), Win.get());
        d.sbImport->click();
        // Moved off the first speciality on purpose; otherwise the check after reopening could not
        // tell a fresh start from a kept position.
        d.nbNext->click();
        ASSERT_TRUE(Dm.GroupTablesOpen());
        LoseActivation(d);
        EXPECT_FALSE(Dm.GroupTablesOpen());
        EXPECT_FALSE(d.pImport->isVisibleTo(&d));
        EXPECT_TRUE(d.sbImport->isEnabled());
        // Opened again, it starts at the first speciality.
        d.sbImport->click();
        EXPECT_EQ(d.NameSuz->text(), "Экономика и бухгалтерский учет");
    }
    // Here the panel was open when the dialog was destroyed, so destruction alone has to close the
    // tables.
    EXPECT_FALSE(Dm.GroupTablesOpen());
}

TEST_F(ImportPanels, GroupTablesCloseWhenAnotherWindowComesToTheFront) {
    Connect();
    TfSetGroups d(Ras(), Win->Dialogs(), Win.get());
    d.show();
    d.activateWindow();
    // Lets the activation events arrive before the panel is opened, so that a late one does not
    // interfere with it.
    QApplication::processEvents();
    d.sbImport->click();
    ASSERT_TRUE(Dm.GroupTablesOpen());
    // A box in front of the dialog, as a confirmation or an error box comes.
    QDialog box(&d);
    box.show();
    box.activateWindow();
    QApplication::processEvents();
    // Confirms that the activation really moved to the box. Without that the checks below would
    // say nothing about the dialog's reaction.
    ASSERT_EQ(QApplication::activeWindow(), &box);
    EXPECT_FALSE(Dm.GroupTablesOpen());
    EXPECT_FALSE(d.pImport->isVisibleTo(&d));
}

TEST_F(ImportPanels, GroupImportStopsBeyondTheBrickBuffer) {
    // A subject of 4001 hours in a through schedule needs 4001 bricks.
    Connect(ChangedDemo({"UPDATE \"PredPer.DB\" SET \"Hour\" = 4001 WHERE \"KodSp\" = '080114'",
                         "DELETE FROM \"PlanZan.DB\""}));
    ASSERT_FALSE(Ras().Typical);
    TfSetGroups d(Ras(), Win->Dialogs(), Win.get());
    d.sbImport->click();
    d.sbPost->click();
    ASSERT_EQ(Dlg->Errors.size(), 1);
    EXPECT_TRUE(Dlg->Errors[0].startsWith("Не хватает памяти для учебного плана-"))
        << Dlg->Errors[0].toStdString();
    // The refusal comes with no half-made group left behind, and the counter under the list stays
    // at zero.
    EXPECT_EQ(Ras().GrCount, 0);
    EXPECT_EQ(d.lAllGr->text(), "Всего учебных групп: 0");
}

TEST_F(ImportPanels, ImportButtonsRespectTheCapacities) {
    Connect();
    {
        // Filled in one step: a step per record would refresh the window each time.
        TRasEdit fill(Ras(), "");
        for (int g = 1; g <= MaxGr; ++g) {
            TGrRec gr;
            gr.Name = "G" + std::to_string(g);
            Ras().AddGr(gr);
        }
        // Each code is different, so each call adds a teacher and does not change an earlier one.
        // The loop ends exactly at the limit.
        for (int k = 1; k <= MaxPrep; ++k) {
            TPrepRec p;
            p.Kod = "K" + std::to_string(k);
            p.Fam = "Fam";
            Ras().SetPrepRec(p);
        }
    }
    // The database is connected here, so only the full lists can be the reason for the disabled
    // buttons.
    TfSetGroups g(Ras(), Win->Dialogs(), Win.get());
    TfSetPrep p(Ras(), Win->Dialogs(), Win.get());
    EXPECT_FALSE(g.sbImport->isEnabled());
    EXPECT_FALSE(p.sbImport->isEnabled());
}

TEST_F(ImportPanels, TeacherPanelAddsOneByButtonOrDoubleClickAndAllAtOnce) {
    Connect();
    TfSetPrep d(Ras(), Win->Dialogs(), Win.get());
    d.show();
    const int narrow = d.width();
    d.sbImport->click();
    ASSERT_TRUE(Dm.tbPrep.Active());
    EXPECT_TRUE(d.pTavrilo->isVisibleTo(&d));
    EXPECT_FALSE(d.sbImport->isEnabled());
    EXPECT_GE(d.width(), narrow + 370);
    EXPECT_EQ(d.lTavrilo->text(), "Список преподавателей базы данных  \"ТАВРИЛО\"");
    EXPECT_EQ(Titles(d.DBGPrep), (QStringList{"Фамилия", "Имя", "Отчество", "Предмет"}));
    EXPECT_EQ(d.sbAddOne->text(), "Добавить");
    EXPECT_EQ(d.sbAddAll->text(), "Добавить все");
    EXPECT_EQ(d.sbCloseTavrilo->text(), "Закрыть");
    const int rows = d.DBGPrep->model()->rowCount();
    ASSERT_GT(rows, 30);
    // Teachers marked as archived in the table must not be offered for import.
    for (const TDbPrep& r : Dm.tbPrep.AllRows())
        EXPECT_NE(r.Arhiv.Str(), "A");

    d.DBGPrep->SelectRow(2);
    // A copy, because the table may move on while the imported teacher is compared with this row.
    const TDbPrep third = *Dm.tbPrep.Current();
    EXPECT_EQ(d.DBGPrep->Text(2, 0), Q8(third.F.View()));
    d.sbAddOne->click();
    ASSERT_EQ(Ras().PrepCount, 1);
    EXPECT_EQ(Ras().Prep[1].Kod.Str(), third.KodL.Str());
    EXPECT_EQ(Ras().Prep[1].Fam.Str(), third.F.Str());
    EXPECT_EQ(d.LPrep->text(), "Всего преподавателей: 1");
    // The same row again: still one teacher.
    d.sbAddOne->click();
    EXPECT_EQ(Ras().PrepCount, 1);

    DoubleClickRow(d.DBGPrep, 5);
    // Row 5 of the grid is record 6. The double click has to move the table as well, since the
    // import takes the table's current record.
    EXPECT_EQ(Dm.tbPrep.RecNo(), 6);
    ASSERT_EQ(Ras().PrepCount, 2);
    // Teachers are numbered from 1, so a result above zero means that the code was found.
    EXPECT_GT(Ras().FindPrep(Dm.tbPrep.Current()->KodL.Str()), 0);

    d.sbAddAll->click();
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    // The total is the number of rows and not two more: the teachers added one by one before are
    // recognised and not added again.
    EXPECT_EQ(Ras().PrepCount, rows);
    EXPECT_EQ(d.sgPrep->model()->rowCount(), rows);
    // Done: the panel closes.
    EXPECT_FALSE(Dm.tbPrep.Active());
    EXPECT_FALSE(d.pTavrilo->isVisibleTo(&d));
    EXPECT_TRUE(d.sbImport->isEnabled());
    EXPECT_EQ(d.width(), narrow);
}

TEST_F(ImportPanels, AddAllStopsAtTheTeacherCapacityWithThePanelOpen) {
    Connect();
    {
        // Filled in one step: a step per record would refresh the window each time.
        TRasEdit fill(Ras(), "");
        // Leaves ten free places, so the import starts normally and runs into the limit part of
        // the way through.
        for (int k = 1; k <= MaxPrep - 10; ++k) {
            TPrepRec p;
            p.Kod = "K" + std::to_string(k);
            p.Fam = "Fam";
            Ras().SetPrepRec(p);
        }
    }
    TfSetPrep d(Ras(), Win->Dialogs(), Win.get());
    d.sbImport->click();
    // With ten rows or fewer everything would fit and the limit would not be reached.
    ASSERT_GT(Dm.tbPrep.RecordCount(), 10);
    d.sbAddAll->click();
    // One message for the whole run, not one for each teacher that no longer fits.
    EXPECT_EQ(Dlg->Errors.size(), 1);
    EXPECT_EQ(Ras().PrepCount, MaxPrep);
    EXPECT_EQ(d.LPrep->text(), "Всего преподавателей: 2000");
    EXPECT_TRUE(Dm.tbPrep.Active());
    EXPECT_TRUE(d.pTavrilo->isVisibleTo(&d));
    // The run ended early, so this checks that repainting of the grid was switched on again and,
    // below, that no wait cursor was left behind.
    EXPECT_TRUE(d.DBGPrep->updatesEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImportPanels, TeacherTableClosesWithTheDialog) {
    Connect();
    {
        TfSetPrep d(Ras(), Win->Dialogs(), Win.get());
        d.sbImport->click();
        ASSERT_TRUE(Dm.tbPrep.Active());
    }
    // The block above destroyed the dialog without pressing its close button, so the table is
    // closed by the destruction.
    EXPECT_FALSE(Dm.tbPrep.Active());
}

TEST_F(ImportPanels, RoomsGoIntoTheBufferOnceUntilCleared) {
    Connect();
    // A room of the schedule that the table also has, moved to the buffer
    // first: the buffer keeps its own line for that name.
    TAudRec own;
    // The same number as a room of the table but another name, so the two lines can be told apart
    // in the buffer.
    own.KodAud = "101";
    own.Name = Cp("Своя");
    own.Alias = "101";
    own.V = 7;
    Ras().AddAud(own);
    TfSetAud d(Ras(), Win->Dialogs(), Win.get());
    d.IncAllBtn->click();
    ASSERT_EQ(d.DstList->count(), 1);

    // Read straight from the database, so the expected buffer is worked out apart from the
    // editor's list.
    const std::vector<TDbRoom> table = Dm.Db().Rooms();
    ASSERT_GT(table.size(), 5u);
    d.sbImport->click();
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    EXPECT_TRUE(d.Imported());
    EXPECT_FALSE(d.sbImport->isEnabled());
    // Starts with the room already in the buffer, because the result depends on what is there: a
    // name that is present keeps its line and the table's room is left out.
    std::vector<TAudRec> expected{own};
    ImportAudToBuffer(table, expected);
    ASSERT_EQ(d.DstList->count(), static_cast<int>(expected.size()));
    QStringList lines;
    for (int i = 0; i < d.DstList->count(); ++i)
        lines << d.DstList->item(i)->text();
    // The lines are looked up by their text, so the order of the list plays no part.
    EXPECT_TRUE(lines.contains(AudToStr(own)));
    for (const TAudRec& room : expected)
        EXPECT_TRUE(lines.contains(AudToStr(room))) << AudToStr(room).toStdString();
    // The alias is the first 4 characters of the number.
    for (const QString& line : lines)
        EXPECT_EQ(FromCp(StrToAud(line).Alias), FromCp(StrToAud(line).KodAud).left(4));

    // "Очистить" allows the next import; all rooms then go into the schedule.
    d.sbClear->click();
    EXPECT_FALSE(d.Imported());
    EXPECT_TRUE(d.sbImport->isEnabled());
    d.sbImport->click();
    // Starts empty this time: clearing removed the room made by hand, so the table's own line for
    // that name is expected now.
    std::vector<TAudRec> fresh;
    ImportAudToBuffer(table, fresh);
    EXPECT_EQ(d.DstList->count(), static_cast<int>(fresh.size()));
    d.ExAllBtn->click();
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    // Exactly the imported rooms. The hand-made one had left the schedule for the buffer and was
    // cleared there, so it is not counted on top.
    EXPECT_EQ(Ras().AudCount, static_cast<int>(fresh.size()));
    EXPECT_EQ(d.DstList->count(), 0);
    // An empty buffer cannot be cleared: no further import in this dialog.
    EXPECT_FALSE(d.sbClear->isEnabled());
    EXPECT_FALSE(d.sbImport->isEnabled());
}

TEST_F(ImportPanels, EmptyRoomsTableIsRefusedAndStillCountsAsImported) {
    Connect(ChangedDemo({"DELETE FROM \"Room.db\""}));
    TfSetAud d(Ras(), Win->Dialogs(), Win.get());
    ASSERT_TRUE(d.sbImport->isEnabled());
    d.sbImport->click();
    EXPECT_EQ(Dlg->Errors, QStringList{QString::fromUtf8(NoRoomsMessage)});
    // Compares with the text written out, since the check before it would also pass if the
    // constant itself were changed.
    EXPECT_EQ(Dlg->Errors[0],
              "В базе данных \"ТАВРИЛО\" НЕТ сведений об аудиториях учебного заведения");
    EXPECT_EQ(d.DstList->count(), 0);
    EXPECT_TRUE(d.Imported());
    EXPECT_FALSE(d.sbImport->isEnabled());
    // The refusal has to leave the normal cursor, just as a successful import does.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImportPanels, UndoOfImportSessionsRestoresTheScheduleFile) {
    Connect();
    const std::string before = Tmp.File("before.rsp");
    const std::string after = Tmp.File("after.rsp");
    // SaveRas writes to the file named here, so the name is set before each of the two saves.
    Ras().FileName = before;
    Ras().SaveRas();
    // One session of each editor, each importing, as the main window runs them.
    {
        // Declared before the dialog and so destroyed after it: the whole session falls inside one
        // undo step, whatever the number of records it adds.
        TRasEdit step(Ras(), "изменение списка групп");
        TfSetGroups g(Ras(), Win->Dialogs(), Win.get());
        g.sbImport->click();
        g.sbPost->click();
    }
    {
        TRasEdit step(Ras(), "изменение списка преподавателей");
        TfSetPrep p(Ras(), Win->Dialogs(), Win.get());
        p.sbImport->click();
        p.sbAddAll->click();
    }
    {
        TRasEdit step(Ras(), "изменение списка аудиторий");
        TfSetAud a(Ras(), Win->Dialogs(), Win.get());
        a.sbImport->click();
        a.ExAllBtn->click();
    }
    ASSERT_GT(Ras().GrCount, 0);
    ASSERT_GT(Ras().PrepCount, 0);
    ASSERT_GT(Ras().AudCount, 0);
    // One undo for each of the three sessions, the latest first: rooms, teachers, groups.
    for (int i = 0; i < 3; ++i) {
        QAction* undo = A("mUndo");
        ASSERT_NE(undo, nullptr);
        undo->trigger();
    }
    Ras().FileName = after;
    Ras().SaveRas();
    // Apart from the change time (one real-number line), the files are equal.
    const QStringList a = QString::fromStdString(ReadFile(before)).split('\n');
    const QStringList b = QString::fromStdString(ReadFile(after)).split('\n');
    ASSERT_EQ(a.size(), b.size());
    int differing = 0;
    // A sign or a space, one digit, 14 decimals and an exponent of four digits, as in "
    // 4.50000000000000E+0004". The optional \r is there because the text is split at \n alone.
    const QRegularExpression real("^[ -]\\d\\.\\d{14}E[+-]\\d{4}\\r?$");
    for (int i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) {
            ++differing;
            EXPECT_TRUE(real.match(a[i]).hasMatch()) << i << ": " << a[i].toStdString();
        }
    // No differing line is accepted too, as both saves may carry the same time.
    EXPECT_LE(differing, 1);
}

TEST_F(ImportPanels, MissingTablesGiveTheirMessageAndNoPanel) {
    Connect(ChangedDemo(
        {"DROP TABLE \"Grups.DB\"", "DROP TABLE \"Kadry.DB\"", "DROP TABLE \"Room.db\""}));
    TfSetGroups g(Ras(), Win->Dialogs(), Win.get());
    g.sbImport->click();
    // The recording dialogs are shared by the three editors, so the number of errors grows from 1
    // to 3 through the test.
    ASSERT_EQ(Dlg->Errors.size(), 1);
    EXPECT_FALSE(Dm.GroupTablesOpen());
    EXPECT_FALSE(g.pImport->isVisibleTo(&g));
    // After a failed opening the button stays on and the import can be tried again, unlike in the
    // rooms editor below.
    EXPECT_TRUE(g.sbImport->isEnabled());

    TfSetPrep p(Ras(), Win->Dialogs(), Win.get());
    p.sbImport->click();
    ASSERT_EQ(Dlg->Errors.size(), 2);
    EXPECT_FALSE(Dm.tbPrep.Active());
    EXPECT_FALSE(p.pTavrilo->isVisibleTo(&p));
    EXPECT_TRUE(p.sbImport->isEnabled());

    // The rooms editor counts the failed import as done, as it does a refusal.
    TfSetAud a(Ras(), Win->Dialogs(), Win.get());
    a.sbImport->click();
    ASSERT_EQ(Dlg->Errors.size(), 3);
    EXPECT_TRUE(a.Imported());
    EXPECT_FALSE(a.sbImport->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImportPanels, MainWindowCommandsOpenTheEditorsWithTheirPanels) {
    Connect();
    // Queued before the command is triggered, because the dialog is made and run inside trigger(),
    // where the test has no other hold on it. That is also why the buttons are found by name.
    Dlg->Scripts.push_back([](QDialog& d) {
        d.findChild<QPushButton*>("sbImport")->click();
        d.findChild<QPushButton*>("sbPost")->click();
    });
    A("mSetGroups")->trigger();
    Dlg->Scripts.push_back([](QDialog& d) {
        d.findChild<QPushButton*>("sbImport")->click();
        d.findChild<QPushButton*>("sbAddAll")->click();
    });
    A("mSetPreps")->trigger();
    Dlg->Scripts.push_back([](QDialog& d) {
        d.findChild<QPushButton*>("sbImport")->click();
        // findChild matches the class as well as the name, so asking for a push button here would
        // give null.
        d.findChild<QToolButton*>("ExAllBtn")->click();
    });
    A("mSetAud")->trigger();
    // The order shows that each command opened its own editor and that each script met the dialog
    // meant for it.
    EXPECT_EQ(Dlg->Executed, (QStringList{"fSetGroups", "fSetPrep", "fSetAud"}));
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
    EXPECT_EQ(Ras().GrCount, 1);
    EXPECT_GT(Ras().PrepCount, 30);
    EXPECT_GT(Ras().AudCount, 5);
    EXPECT_FALSE(Dm.GroupTablesOpen());
    EXPECT_FALSE(Dm.tbPrep.Active());
}

// The newcomer's term: the empty schedule of a study period from the demo
// folder, all teachers, all rooms and both groups of a speciality imported
// through the panels, then the window's global run places (nearly) all.
TEST_F(ImportPanels, ATermImportedThroughThePanelsIsPlacedByTheGlobalRun) {
    Connect();
    // Loaded before the imports, so the panels add to this schedule. The number of weeks is
    // checked next because the number of lessons expected below rests on it.
    Ras().LoadRas(std::string(TAVRILO_BUILD_DIR) + "/data/term.rsp");
    ASSERT_EQ(Ras().NedCount, 17);
    {
        TfSetPrep p(Ras(), Win->Dialogs(), Win.get());
        p.sbImport->click();
        p.sbAddAll->click();
    }
    {
        TfSetAud a(Ras(), Win->Dialogs(), Win.get());
        a.sbImport->click();
        a.ExAllBtn->click();
    }
    {
        TfSetGroups g(Ras(), Win->Dialogs(), Win.get());
        g.sbImport->click();
        g.nbLast->click();
        // Both groups take the curriculum of the current period, so the test makes sure that this
        // is the first period of the first year before importing.
        ASSERT_EQ(Dm.tbBudPer.Current()->YearNum, 1);
        ASSERT_EQ(Dm.tbBudPer.Current()->PerNum, 1);
        // The panel stays open after an import, so the second group is taken in the same session.
        for (int row : {0, 1}) {
            g.DBGGroup->SelectRow(row);
            g.sbPost->click();
        }
    }
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
    ASSERT_EQ(Ras().GrCount, 2);
    EXPECT_EQ(Ras().PrepCount, 39);
    EXPECT_EQ(Ras().AudCount, 18);
    // Stops the test here if the count is off, since the status bar message compared at the end
    // has 942 written into it.
    ASSERT_EQ(Ras().ZanCount(), 942);

    Win->show();
    Win->setAll();
    A("mOptimRasGlobal")->trigger();
    int placed = 0;
    // Defined() adds one for each lesson that has been given a time.
    for (int k = 1; k <= Ras().ZanCount(); ++k)
        placed += Ras().Zan[k].Time.Defined();
    // Every lesson is placed today; a margin for changes of the search.
    EXPECT_GE(placed * 100, Ras().ZanCount() * 97) << placed;
    // Built from the number counted above, so the message has to agree with the schedule even when
    // fewer lessons than today are placed. The margin before it allows no fewer than 914 of the
    // 942.
    EXPECT_EQ(Win->statusBar()->currentMessage(),
              QString("Размещено %1 из 942 занятий").arg(placed));
}
