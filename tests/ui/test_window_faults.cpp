// Faults of the main window found by trying it: the lesson popup on a real
// schedule file, the view option "Подробности" over a restart, the
// information panel after an optimization, the long optimization run with its
// "Стоп" button, the folders of new schedules and of the file dialogs, the
// toolkit's Russian texts, and the warnings of the core.

#include "Generator.h"
#include "MouseFixture.h"
#include "ui/main/BeginWork.h"
#include "ui/main/FenmarUnit.h"
#include "ui/main/FileFolders.h"
#include "ui/main/LongRun.h"
#include "ui/main/RasApplication.h"
#include "ui/widgets/RadioGroup.h"

#include "engine/Occupancy.h"
#include "engine/Optimizer.h"
#include "ui/grid/GridSeam.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <filesystem>

namespace {

const std::string DemoFile = std::string(TAVRILO_DEMO_DATA) + "/demo.rsp";

QStringList Captions(QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions())
        out << a->text();
    return out;
}

// The grid row that shows a time, or -1.
int RowOfTime(TRaspGrid& g, const TTimePos& t) {
    for (int r = 1; r < g.RowCount(); ++r)
        if (g.RowToTime(r) == t)
            return r;
    return -1;
}

} // namespace

// ---- the lesson popup on the demo schedule -------------------------------------------

TEST_F(MouseTest, LessonPopupOfTheDemoScheduleListsPossibleRoomsAndTeachers) {
    Ras->LoadRas(DemoFile);
    Ready();
    const TZanRec key = LessonKey("ТМ-14", "Рус10000000002", 1, 1);
    const int k = Ras->FindZan(key);
    ASSERT_GE(k, 1) << "the demo schedule has no first Russian lesson of ТМ-14";
    const TZanRec z = Ras->Zan[k];
    ASSERT_TRUE(z.Time.Defined());
    int col = 0;
    for (int g = 1; g <= Ras->GrCount; ++g)
        if (Ras->Gr[g].Name == z.Gr)
            col = g;
    const int row = RowOfTime(Grid(), z.Time);
    ASSERT_GT(row, 0);
    // Every hour of the lesson offers its lists, the first and the later ones.
    for (int h = 0; h < z.Hours; ++h) {
        Grid().ScrollToCell(col, row + h);
        QApplication::processEvents();
        ASSERT_EQ(RightClick(col, row + h), "pmGrZan");
        QMenu* m = Win->Menu("pmGrZan");
        m->popup(Win->mapToGlobal(QPoint(100, 100)));
        QApplication::processEvents();
        m->hide();
        EXPECT_EQ(Captions(Win->Menu("pmGrZan_DetAud_Pos")), QStringList({"102", "110"}))
            << "hour " << h + 1;
        // Попов lists "Русский язык", the subject's full name.
        const QString popov = QString::fromStdString(U8(Ras->PrepFIO(Cp("П100006"))));
        EXPECT_TRUE(Captions(Win->Menu("pmGrZan_DetPrep_Pos")).contains(popov))
            << "hour " << h + 1 << ": "
            << Captions(Win->Menu("pmGrZan_DetPrep_Pos")).join("|").toStdString();
    }
}

// ---- "Подробности" over a restart ----------------------------------------------------

namespace {

std::function<void(QDialog&)> NewScheduleScript(int type) {
    return [=](QDialog& d) {
        auto& b = dynamic_cast<TfBeginWork&>(d);
        b.rgWork->SetItemIndex(0);
        b.rgTypeRas->SetItemIndex(type);
        b.BitBtn1->click();
    };
}

} // namespace

TEST_F(UiTest, DetailsOptionIsRestoredAtTheNextStart) {
    for (const bool details : {true, false}) {
        NewWindow();
        if (Win->R1().ShowDetails != details)
            A("mViewDetail")->trigger();
        ASSERT_EQ(Win->R1().ShowDetails, details);
        DropWindow(); // writes the settings file

        NewWindow();
        EXPECT_EQ(Win->R1().ShowDetails, details);
        // The start: its first activation and a new schedule from the start dialog.
        Win->FirstActivate = true;
        Dlg->Scripts = {NewScheduleScript(1)};
        Win->Activate();
        EXPECT_EQ(Win->R1().ShowDetails, details);
        EXPECT_EQ(A("mViewDetail")->isChecked(), details);
    }
}

// ---- the information panel after the optimizations --------------------------------

TEST_F(UiTest, InformationPanelShowsTheFiguresAfterOptimizingAllGroups) {
    for (const char* command : {"mOptimRasAll", "btOptimGlobal"}) {
        NewWindow();
        TGenOptions o = TinyInstance();
        o.PlacedShare = 0;
        GenerateInstitution(Win->R1(), o);
        Win->setAll();
        GridSetCurrent(Win->Grid(), 1, 1);
        Win->RefreshInfo();
        const std::string gr = Win->R1().Gr[1].Name.Str();
        const QString before = Label("lTime");
        A(command)->trigger();
        const TGrStat st = GrStat(Win->R1(), gr);
        ASSERT_GT(st.Total, 0);
        const int t = st.Total;
        EXPECT_EQ(Label("lTime"), QString("%1 (%2%)").arg(t).arg((t - st.TimeErr) * 100 / t))
            << command;
        EXPECT_EQ(Label("lZanAud"),
                  QString("%1(%2%)").arg(t - st.AudErr).arg((t - st.AudErr) * 100 / t))
            << command;
        EXPECT_NE(Label("lTime"), before) << command;
    }
}

// ---- the long optimization run -------------------------------------------------------

namespace {

// Counts the paint events of a widget.
class TPaintCounter : public QObject {
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint p = w->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), QPointF(w->mapToGlobal(p)), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), QPointF(w->mapToGlobal(p)), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

} // namespace

TEST_F(MouseTest, OptimizationRepaintsTheWindowAndStopsAtTheStopButton) {
    TGenOptions o = TinyInstance();
    o.PlacedShare = 100;
    GenerateInstitution(*Ras, o);
    Ready();
    ASSERT_GE(Ras->GrCount, 2);
    std::vector<TTimePos> before;
    for (int k = 1; k <= Ras->ZanCount(); ++k)
        before.push_back(Ras->Zan[k].Time);

    TPaintCounter paints;
    Grid().viewport()->installEventFilter(&paints);
    bool sawButton = false;
    int popupsDuringRun = -1;
    // Runs inside the optimization, at its first picture: the input to the
    // grid is held off, the button is there and stops the run.
    QTimer::singleShot(0, Win.get(), [&] {
        TLongRun* run = Win->LongRun();
        ASSERT_NE(run, nullptr);
        QPushButton* stop = Win->Grid()->findChild<QPushButton*>("btStop");
        ASSERT_NE(stop, nullptr);
        sawButton = stop->text() == "Стоп" && stop->isVisible();
        M->Popups.clear();
        Click(Grid().viewport(), Qt::RightButton);
        popupsDuringRun = static_cast<int>(M->Popups.size());
        Click(stop);
    });
    Win->Action("mOptimRasAll")->trigger();
    Grid().viewport()->removeEventFilter(&paints);

    EXPECT_TRUE(sawButton);
    EXPECT_EQ(popupsDuringRun, 0) << "the grid took a click under the run";
    EXPECT_GT(paints.Paints, 0) << "the grid was not painted during the run";
    EXPECT_EQ(Win->LongRun(), nullptr);
    EXPECT_EQ(Win->Grid()->findChild<QPushButton*>("btStop"), nullptr);
    EXPECT_EQ(Win->BusyDepth(), 0);
    EXPECT_EQ(Win->ProgressDepth(), 0);
    EXPECT_TRUE(Dlg->Errors.isEmpty()) << Dlg->Errors.join("|").toStdString();
    // The click came with the run's first picture, before its first group:
    // every lesson stands where it stood (no group was even released).
    for (int k = 1; k <= Ras->ZanCount(); ++k)
        EXPECT_EQ(Ras->Zan[k].Time, before[static_cast<size_t>(k - 1)]) << "lesson " << k;
    // After the run the grid takes clicks again.
    EXPECT_FALSE(RightClick(1, 2).isEmpty());
}

TEST_F(UiTest, AnUnstoppedRunFromTheWindowPlacesAsTheSilentRun) {
    // The window's run differs from the command line's only by its pictures.
    auto silent = std::make_unique<TRaspisaniy>();
    GenerateInstitution(*silent, MediumInstance());
    silent->Rng.seed(3);
    silent->PlusPgAuto = false;
    OptimRasAll(*silent);

    NewWindow();
    GenerateInstitution(Win->R1(), MediumInstance());
    Win->R1().Rng.seed(3);
    Win->show();
    Win->setAll();
    A("mOptimRasAll")->trigger();
    ASSERT_EQ(Win->R1().ZanCount(), silent->ZanCount());
    for (int k = 1; k <= silent->ZanCount(); ++k)
        ASSERT_EQ(Win->R1().Zan[k].Time, silent->Zan[k].Time) << "lesson " << k;
    Win->hide();
}

TEST_F(UiTest, ProgressBarsPaintOnlyWithTheRunsPictures) {
    NewWindow();
    Win->show();
    QApplication::processEvents();
    Win->ProgressStart(1000);
    auto* bar = Win->Grid()->findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(bar, nullptr);
    TPaintCounter paints;
    bar->installEventFilter(&paints);
    for (int i = 0; i < 1000; ++i)
        Win->ProgressStep();
    // A bar would paint itself at once at every new value; here only the
    // run's pictures paint it, at most every 100 ms.
    EXPECT_LT(paints.Paints, 100);
    EXPECT_EQ(bar->value(), 1000);
    bar->removeEventFilter(&paints);
    Win->ProgressFinish();
    Win->hide();
}

// ---- folders of new schedules and of the file dialogs --------------------------------

namespace {

// The user's home in a folder of the test, for the length of a test.
class THomeIn {
public:
    explicit THomeIn(const std::string& dir) : Old(qgetenv("HOME")) {
        qputenv("HOME", QByteArray::fromStdString(dir));
    }
    ~THomeIn() { qputenv("HOME", Old); }

private:
    QByteArray Old;
};

} // namespace

TEST_F(UiTest, NewSchedulesGoToTheProgramsFolderOnlyWhenItCanBeWritten) {
    const std::string home = Tmp.File("home");
    std::filesystem::create_directories(home);
    THomeIn in(home);
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(docs.startsWith(QString::fromStdString(home))) << docs.toStdString();
    const QString tmp = QString::fromStdString(Tmp.Path);
    EXPECT_EQ(NewScheduleFolder(tmp), QDir::cleanPath(tmp));
    // A folder that cannot take a file: missing, or a file in its place.
    const QString missing = QString::fromStdString(Tmp.File("no/such/folder"));
    EXPECT_EQ(NewScheduleFolder(missing), QDir::cleanPath(docs));
    const QString file = QString::fromStdString(Tmp.File("a-file"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(FolderWritable(file));
    EXPECT_EQ(NewScheduleFolder(file), QDir::cleanPath(docs));
    // The probe leaves nothing behind.
    EXPECT_EQ(QDir(tmp).entryList(QDir::Files), QStringList({"a-file"}));
    // The documents folder is made when it is missing.
    EXPECT_TRUE(QFileInfo(docs).isDir());
}

TEST_F(UiTest, NewSchedulesAndFileDialogsStartInTheRightFolder) {
    NewWindow();
    const QString folder = NewScheduleFolder();
    auto dirOf = [](const QString& path) { return QFileInfo(path).absolutePath(); };
    EXPECT_EQ(dirOf(QString::fromStdString(Win->R1().FileName)), folder);
    Dlg->Scripts = {NewScheduleScript(0)};
    A("mNew")->trigger();
    EXPECT_EQ(dirOf(QString::fromStdString(Win->R1().FileName)), folder);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(Win->R1().FileName)).fileName().endsWith(".rsp"));

    // The dialogs open in the folder of the current file.
    const std::string current = Tmp.File("cur.rsp");
    Win->R1().FileName = current;
    A("mOpen")->trigger();
    A("mSaveNewFile")->trigger();
    ASSERT_EQ(Dlg->FileDialogs.size(), 2u);
    for (const auto& d : Dlg->FileDialogs)
        EXPECT_EQ(d.Preset, QString::fromStdString(current));
    // A current file whose folder is gone: the folder of new schedules.
    Win->R1().FileName = Tmp.File("gone/x.rsp");
    A("mOpen")->trigger();
    ASSERT_EQ(Dlg->FileDialogs.size(), 3u);
    EXPECT_EQ(Dlg->FileDialogs[2].Preset, QDir(folder).filePath("x.rsp"));
}

TEST_F(UiTest, ANewScheduleFromTheStartDialogRefreshesTheWindowOnceAsItStays) {
    NewWindow();
    Win->R1().SetProgramDir(Tmp.Path);
    auto expectNewScheduleShown = [&](const char* type) {
        const QFileInfo file(QString::fromStdString(Win->R1().FileName));
        EXPECT_EQ(file.absolutePath(), QDir(QString::fromStdString(Tmp.Path)).absolutePath());
        EXPECT_EQ(Win->windowTitle(), "ТАВРИЛО - Расписание занятий - " +
                                          QString::fromStdString(Win->R1().FileName) + type);
    };
    // At the start: the activation's own refresh, then the new schedule's.
    Win->FirstActivate = true;
    Dlg->Scripts = {NewScheduleScript(1)};
    int before = Win->RefreshCount();
    Win->Activate();
    EXPECT_EQ(Win->RefreshCount(), before + 2);
    expectNewScheduleShown(" (Типовое)");
    // The New command later on.
    Dlg->Scripts = {NewScheduleScript(0)};
    before = Win->RefreshCount();
    A("mNew")->trigger();
    EXPECT_EQ(Win->RefreshCount(), before + 1);
    expectNewScheduleShown(" (Сквозное)");
}

// ---- the toolkit's Russian texts ----------------------------------------------------

TEST_F(UiTest, TheFileDialogSpeaksRussian) {
    const QLocale before;
    const QList<QTranslator*> installed = TRasApplication::InstallRussian();
    if (installed.isEmpty())
        GTEST_SKIP() << "the toolkit's Russian texts are not installed";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Перейти к:");
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Date Modified"), "Дата изменения");
    // The kind of a folder in the file list, which the toolkit's own catalogue lacks.
    QAbstractFileIconProvider icons;
    EXPECT_EQ(icons.type(QFileInfo(QString::fromStdString(Tmp.Path))), "Папка");
    // Dates of the file list in Russian month names, not English ones.
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    for (QTranslator* t : installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(before);
}

// ---- warnings of the core ------------------------------------------------------------

TEST_F(UiTest, WarningsOfTheCoreAreShownAfterTheOperation) {
    NewWindow();
    TRaspHost& host = *Win;
    host.Warn("Файл x.rsp кончился на строке 12");
    host.Warn("второе");
    // Not in the middle of the operation that warns...
    EXPECT_TRUE(Dlg->Warnings.isEmpty());
    // ...but by the refresh after it, each once, as warnings, not errors.
    Win->setAll();
    EXPECT_EQ(Dlg->Warnings, QStringList({"Файл x.rsp кончился на строке 12", "второе"}));
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    Win->setAll();
    EXPECT_EQ(Dlg->Warnings.size(), 2);
}
