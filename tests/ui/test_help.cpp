// The user guide from the program: F1 and the "Справка" buttons open the
// guide at the section of the window they are pressed in, every section the
// program can ask for is in the guide, and a missing guide is told with the
// places it was looked for.

#include "Generator.h"
#include "UiSupport.h"
#include "dbase/DbConfig.h"
#include "dbase/dmRas.h"
#include "reports/ReportRuns.h"
#include "ui/changes/Changes.h"
#include "ui/editors/EditPotok.h"
#include "ui/editors/EditPrep.h"
#include "ui/editors/EditTimeZan.h"
#include "ui/editors/EditZan.h"
#include "ui/editors/GrConstraints.h"
#include "ui/editors/InputNewGr.h"
#include "ui/editors/InputNewPred.h"
#include "ui/editors/QuSetHistory.h"
#include "ui/editors/QuSetPrep.h"
#include "ui/editors/SetAud.h"
#include "ui/editors/SetGroups.h"
#include "ui/editors/SetKat.h"
#include "ui/editors/SetPotok.h"
#include "ui/editors/SetPrep.h"
#include "ui/editors/SetPrepZan.h"
#include "ui/editors/SetSetka.h"
#include "ui/editors/SetTypeZan.h"
#include "ui/editors/SetUp.h"
#include "ui/help/Help.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/Legend.h"
#include "ui/load/EditNagr.h"
#include "ui/load/RaspNagr.h"
#include "ui/main/BeginWork.h"
#include "ui/print/ChangesDates.h"
#include "ui/print/ReportPreview.h"
#include "ui/print/SetRezPrn.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTreeWidget>

#include <fstream>

namespace {

// Turns "no guide among the candidates" into an empty string, so the tests check isEmpty() before
// they rely on the path.
QString GuidePath() {
    const std::optional<QString> guide = FindGuide(GuideCandidates());
    return guide ? *guide : QString();
}

QString GuideText() {
    QFile f(GuidePath());
    // An empty path or an unreadable file gives an empty text and so an empty id list. Nothing
    // fails here; the callers have to assert that they got something.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Every id="…" of the guide, duplicates kept.
QStringList GuideIds() {
    QStringList ids;
    // The word boundary keeps out longer attribute names that merely end in these letters, as in
    // grid="x". The re delimiter is needed because the pattern itself holds a bracket followed by
    // a quote, which would end a plain raw string.
    static const QRegularExpression id(R"re(\bid="([^"]+)")re");
    for (const QRegularExpressionMatch& m : id.globalMatch(GuideText()))
        ids << m.captured(1);
    return ids;
}

// F1 pressed on w (left unhandled there, it goes on to the window); whether
// something took it.
bool PressF1(QWidget* w) {
    // The event lives on the stack, which sendEvent allows: it delivers at once and takes no
    // ownership. Qt offers an ignored key press to the parent widgets in turn up to the window, so
    // the accepted flag read afterwards tells whether one of them took it.
    QKeyEvent e(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

// The widget of a dialog an F1 is typed into: its first list or table (not
// the list of a combo box, which is a window of its own), or the dialog.
QWidget* KeyTarget(QDialog& d) {
    for (auto* view : d.findChildren<QAbstractItemView*>())
        if (view->window() == &d)
            return view;
    return &d;
}

// The first subject's curriculum tables and its first lesson, which the
// lesson editors are opened on.
struct THanded {
    TUpTables Up;
    TZanRec Lesson;
};
// One object for the whole test process, filled by PrepareSchedule and read by the factories in
// DialogCases. A dialog built before PrepareSchedule has run would get an empty lesson.
THanded& Handed() {
    static THanded handed;
    return handed;
}

// A generated small college whose first subject (of the first group) is the
// one the lesson editors work on.
void PrepareSchedule(TRaspisaniy& ras) {
    GenerateInstitution(ras, TinyInstance());
    // A copy, not a reference, so the key stays the same whatever the calls below do to the
    // schedule. The arrays count from 1.
    const TPredRec key = ras.Pred[1];
    // Counts the entries of the generated schedule that carry the key's Gr and Pred and have Pg
    // equal to 1. The lesson editors are later handed row 1 of the table, so this has to come to
    // at least one.
    int rows = 0;
    for (int k = 1; k <= ras.ZanCount(); ++k)
        if (ras.Zan[k].Gr == key.Gr && ras.Zan[k].Pred == key.Kod && ras.Zan[k].Pg == 1)
            ++rows;
    // The count goes in before ZanToUp, so the call receives the table with its size already set.
    Handed().Up.UpZanCount = rows;
    ras.ZanToUp(key, Handed().Up);
    TZanRec z;
    z.Gr = key.Gr;
    z.Pred = key.Kod;
    z.Num = 1;
    Handed().Lesson = z;
    ras.SetCurPrep(ras.Prep[1].Kod.View());
    // Index 1 is the first entry and 0 stands for none, so an instance without any leaves no
    // current one instead of pointing at an absent record.
    ras.CurPotok = ras.PotokCount > 0 ? 1 : 0;
}

struct TDialogCase {
    const char* Name; // objectName, and the section of the guide
    bool HelpButton;  // whether the dialog has a "Справка" button
    // A factory and not a ready dialog, because each dialog needs a live window and a prepared
    // schedule. The caller owns the result and destroys it before it makes the next one.
    std::function<std::unique_ptr<QDialog>(TfRas&)> Make;
};

// Serves the dialogs whose constructor takes just the schedule, the dialog service and the window.
// Those that want a lesson, a document or another argument have their own lambda in DialogCases.
template <class T> std::function<std::unique_ptr<QDialog>(TfRas&)> Editor() {
    return [](TfRas& w) { return std::make_unique<T>(w.R1(), w.Dialogs(), &w); };
}

const std::vector<TDialogCase>& DialogCases() {
    // Built once and shared by the tests. That works across windows because the lambdas read
    // Handed() and the window when they are called, not when the table is made.
    static const std::vector<TDialogCase> cases = {
        {"fSetSetka", true, Editor<TfSetSetka>()},
        {"fSetGroups", true, Editor<TfSetGroups>()},
        {"fGrConstraints", true,
         [](TfRas& w) {
             return std::make_unique<TfGrConstraints>(w.R1(), w.Dialogs(), &w,
                                                      Handed().Lesson.Gr.Str());
         }},
        {"fInputNewGr", true, Editor<TfInputNewGr>()},
        {"fSetUp", true,
         [](TfRas& w) {
             return std::make_unique<TfSetUp>(w.R1(), w.Dialogs(), &w, Handed().Lesson.Gr.Str());
         }},
        {"fInputNewPred", true,
         [](TfRas& w) {
             return std::make_unique<TfInputNewPred>(w.R1(), w.Dialogs(), &w,
                                                     Handed().Lesson.Gr.Str());
         }},
        {"fEditZan", true,
         [](TfRas& w) {
             return std::make_unique<TfEditZan>(w.R1(), w.Dialogs(), &w, Handed().Lesson,
                                                Handed().Up.UpZan[1]);
         }},
        {"fEditTimeZan", true,
         [](TfRas& w) {
             // Takes the whole table besides the lesson and its first row, so it depends on
             // PrepareSchedule having filled all three parts.
             return std::make_unique<TfEditTimeZan>(w.R1(), w.Dialogs(), &w, Handed().Lesson,
                                                    Handed().Up.UpZan[1], Handed().Up);
         }},
        {"fSetPrep", true, Editor<TfSetPrep>()},
        {"fEditPrep", true, Editor<TfEditPrep>()},
        {"fSetKat", true, Editor<TfSetKat>()},
        {"fSetAud", true, Editor<TfSetAud>()},
        {"fSetPotoks", true, Editor<TfSetPotoks>()},
        {"fEditPotok", true, Editor<TfEditPotok>()},
        {"fSetTypeZan", true, Editor<TfSetTypeZan>()},
        {"fEditNagr", true, Editor<TfEditNagr>()},
        {"fRaspNagr", false, Editor<TfRaspNagr>()},
        {"frmQuSetPrep", false, Editor<TfrmQuSetPrep>()},
        {"frmQuSetHistory", false, Editor<TfrmQuSetHistory>()},
        {"fSetPrepZan", false,
         [](TfRas& w) -> std::unique_ptr<QDialog> {
             // Opened from the load planning dialog, which it reads.
             auto* plan = new TfEditNagr(w.R1(), w.Dialogs(), &w);
             // Both fields are set before the second dialog is built on the plan. The plan must
             // outlive this lambda, since the returned dialog keeps working with it; a local
             // object here would be gone by the time F1 is pressed.
             plan->CurPred = 1;
             plan->CurNum = 0;
             return std::make_unique<TfSetPrepZan>(w.R1(), w.Dialogs(), plan);
         }},
        {"TfChanges", true, Editor<TfChanges>()},
        {"fBeginWork", false, [](TfRas& w) { return std::make_unique<TfBeginWork>(w); }},
        {"fLegend", false,
         [](TfRas& w) { return std::make_unique<TfLegend>(w.R1(), w.Dialogs(), &w); }},
        {"fSetRezPrn", false,
         [](TfRas& w) { return std::make_unique<TfSetRezPrn>(w, TPrnRequest{}); }},
        {"fChangesDates", false,
         [](TfRas& w) { return std::make_unique<TfChangesDates>(w.R1(), w.Dialogs(), 0, &w); }},
        {"fReportPreview", false,
         [](TfRas& w) {
             // An empty document is enough, as the tests ask only for the kind of the dialog and
             // its help section, not for what it shows.
             return std::make_unique<TfReportPreview>(TReportDocument{}, w.Dialogs(), "a.pdf", &w);
         }},
    };
    return cases;
}

class HelpTest : public UiTest {
protected:
    // The section is the part of the recorded URL after the #. With nothing opened a readable
    // "(none)" comes back, since last() must not be called on an empty list.
    QString LastSection() const {
        return Dlg->HelpOpened.isEmpty() ? QString("(none)") : Dlg->HelpOpened.last().fragment();
    }
};

} // namespace

// Every dialog is built with the dialog kit, the print preview alone being
// the toolkit's own.
TEST_F(HelpTest, EveryDialogIsAKitDialog) {
    NewWindow();
    // Comes after NewWindow, because the schedule being filled belongs to that window.
    PrepareSchedule(Win->R1());
    for (const TDialogCase& c : DialogCases()) {
        std::unique_ptr<QDialog> d = c.Make(*Win);
        const bool own = QString(c.Name) == "fReportPreview";
        // For fReportPreview own is true and the cast has to give null; for the other names own is
        // false and the cast has to succeed.
        EXPECT_EQ(dynamic_cast<TRasDialog*>(d.get()) != nullptr, !own) << c.Name;
    }
}

TEST_F(HelpTest, EveryDialogOpensItsOwnSectionByButtonAndByF1) {
    ASSERT_FALSE(GuidePath().isEmpty()) << "the guide is found from the build tree";
    const QStringList ids = GuideIds();
    NewWindow();
    PrepareSchedule(Win->R1());
    for (const TDialogCase& c : DialogCases()) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<QDialog> d = c.Make(*Win);
        // Checked before anything is pressed: the name is also the section expected below, so a
        // mismatch would make the later checks misleading.
        ASSERT_EQ(d->objectName(), c.Name);
        EXPECT_TRUE(ids.contains(c.Name)) << "no section in the guide";
        auto* help = d->findChild<QAbstractButton*>("sbHelp");
        EXPECT_EQ(help != nullptr, c.HelpButton);
        // Cleared for each dialog, so that the counts below start from zero and a request left by
        // the previous dialog cannot pass for this one's.
        Dlg->HelpOpened.clear();
        if (help) {
            help->click();
            ASSERT_EQ(Dlg->HelpOpened.size(), 1);
            EXPECT_EQ(LastSection(), c.Name);
        }
        EXPECT_TRUE(PressF1(KeyTarget(*d)));
        // With a button the click made one request and F1 the second; without a button F1 made the
        // only one.
        ASSERT_EQ(Dlg->HelpOpened.size(), help ? 2 : 1);
        EXPECT_EQ(LastSection(), c.Name);
        EXPECT_EQ(Dlg->HelpOpened.last().toLocalFile(), GuidePath());
        EXPECT_TRUE(Dlg->Warnings.isEmpty());
        // Other keys are none of the guide's business.
        QKeyEvent other(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(d.get(), &other);
        EXPECT_EQ(Dlg->HelpOpened.size(), help ? 2 : 1);
    }
}

TEST_F(HelpTest, F1InTheImportPanelsOfTheEditorsOpensTheirSections) {
    NewWindow();
    Tdm_Ras dm("ui_help_import");
    // The connection is needed for the clicks below: without a connected database sbImport is
    // disabled, and click() on a disabled button does nothing.
    ASSERT_EQ(dm.Connect(SqliteConfig(DemoDatabasePath())), QString());
    Win->SetDataModule(&dm);
    struct TCase {
        std::function<std::unique_ptr<QDialog>(TfRas&)> Make;
        const char* Panel;
    };
    const TCase cases[] = {{Editor<TfSetGroups>(), "pImport"},
                           {Editor<TfSetPrep>(), "pTavrilo"},
                           {Editor<TfSetAud>(), "pBufer"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Panel);
        std::unique_ptr<QDialog> d = c.Make(*Win);
        // Shown so that the list inside the panel can be given the focus.
        d->show();
        d->findChild<QAbstractButton*>("sbImport")->click();
        auto* panel = d->findChild<QWidget*>(c.Panel);
        ASSERT_NE(panel, nullptr);
        auto* inside = panel->findChild<QAbstractItemView*>();
        ASSERT_NE(inside, nullptr);
        inside->setFocus();
        EXPECT_TRUE(PressF1(inside));
        // The key was typed inside the panel, so the panel's section is expected and not that of
        // the dialog around it.
        EXPECT_EQ(LastSection(), c.Panel);
        // The dialog's own button still opens the dialog's section.
        d->findChild<QAbstractButton*>("sbHelp")->click();
        EXPECT_EQ(LastSection(), d->objectName());
        d->hide();
    }
    // The window outlives the local dm, so it has to let go of the pointer before dm is destroyed
    // at the end of the test.
    Win->SetDataModule(nullptr);
}

TEST_F(HelpTest, MainWindowF1OpensTheCurrentViewOrPanel) {
    NewWindow();
    PrepareSchedule(Win->R1());
    // The section depends on which widget has the focus, and the widgets of a hidden window cannot
    // hold it.
    Win->show();
    QAction* guide = A("mGuide");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isEnabled());
    EXPECT_EQ(guide->shortcut(), QKeySequence(Qt::Key_F1));
    // The help menu's own three items stay disabled.
    for (const char* name : {"N17", "N18", "N19"})
        EXPECT_FALSE(A(name)->isEnabled()) << name;

    const QStringList ids = GuideIds();
    Win->Grid()->setFocus();
    // The order matches the view modes 0, 1 and 2, as the loop uses the same index for both.
    const char* const views[] = {"mViewGroup", "mViewPrep", "mViewAud"};
    for (int mode = 0; mode < 3; ++mode) {
        Win->R1().SetViewMode(mode);
        guide->trigger();
        EXPECT_EQ(LastSection(), views[mode]);
        EXPECT_TRUE(ids.contains(views[mode])) << views[mode];
    }
    A("mViewProblems")->trigger(); // the panel is shown
    W<QTreeWidget>("tvProblems")->setFocus();
    guide->trigger();
    EXPECT_EQ(LastSection(), "dkProblems");
    W<QTreeWidget>("tvUP")->setFocus();
    guide->trigger();
    EXPECT_EQ(LastSection(), "GBEdit");
    // Three views, the problems panel and GBEdit make five requests; the list is not cleared in
    // between, so a trigger that opened nothing or opened twice would show here.
    EXPECT_EQ(Dlg->HelpOpened.size(), 5);
    Win->hide();
}

TEST_F(HelpTest, TheGuideHoldsEverySectionOnceAndItsPictures) {
    const QStringList ids = GuideIds();
    // Without this a missing guide would pass the duplicate check below, whose loop would have
    // nothing to go through.
    ASSERT_FALSE(ids.isEmpty());
    for (const QString& panel : HelpPanelSections())
        EXPECT_TRUE(ids.contains(panel)) << panel.toStdString();
    // The list keeps duplicates, so an id given twice has a count of 2 and is reported once for
    // each occurrence.
    for (const QString& id : ids)
        EXPECT_EQ(ids.count(id), 1) << "id given twice: " << id.toStdString();
    // Every in-page link leads to a section, every picture is there.
    const QString text = GuideText();
    // Matches only targets that begin with #, so links to other pages are left alone.
    static const QRegularExpression link(R"re(href="#([^"]+)")re");
    for (const QRegularExpressionMatch& m : link.globalMatch(text))
        EXPECT_TRUE(ids.contains(m.captured(1))) << m.captured(1).toStdString();
    static const QRegularExpression image(R"re(src="([^"]+)")re");
    // The picture paths are relative to the guide's own folder, not to the folder the test runs
    // in.
    const QString dir = QFileInfo(GuidePath()).absolutePath();
    int images = 0;
    for (const QRegularExpressionMatch& m : image.globalMatch(text)) {
        EXPECT_TRUE(QFileInfo(dir + "/" + m.captured(1)).isFile()) << m.captured(1).toStdString();
        ++images;
    }
    // Makes sure the pattern matched something; with no match the loop above would have checked
    // nothing.
    EXPECT_GT(images, 0);
}

TEST_F(HelpTest, AMissingGuideNamesThePlacesLookedAt) {
    NewWindow();
    const QString first = QString::fromStdString(Tmp.File("a/index.html"));
    const QString second = QString::fromStdString(Tmp.File("b/index.html"));
    // The places are passed in, so the result does not depend on whether a real guide exists in
    // the build tree.
    ShowHelp(*Dlg, "fSetAud", {first, second});
    EXPECT_TRUE(Dlg->HelpOpened.isEmpty());
    ASSERT_EQ(Dlg->Warnings.size(), 1);
    EXPECT_TRUE(Dlg->Warnings[0].startsWith("Руководство пользователя не найдено"));
    EXPECT_TRUE(Dlg->Warnings[0].contains(first));
    EXPECT_TRUE(Dlg->Warnings[0].contains(second));

    // Found at the second place: opened there, at the section.
    std::filesystem::create_directories(Tmp.File("b"));
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // ShowHelp looks for it. A stream does not create folders, hence the step before.
    std::ofstream(second.toStdString()) << "<html></html>";
    ShowHelp(*Dlg, "fSetAud", {first, second});
    ASSERT_EQ(Dlg->HelpOpened.size(), 1);
    EXPECT_EQ(Dlg->HelpOpened[0].toLocalFile(), second);
    EXPECT_EQ(Dlg->HelpOpened[0].fragment(), "fSetAud");
    EXPECT_EQ(Dlg->HelpOpened[0].scheme(), "file");
    // Still the one warning from the first call: the second call found the guide and added none.
    EXPECT_EQ(Dlg->Warnings.size(), 1);
}

TEST_F(HelpTest, WithoutABrowserTheGuideOpensInTheProgramsOwnWindow) {
    const QString guide = GuidePath();
    ASSERT_FALSE(guide.isEmpty());
    QList<QUrl> asked;
    // Returning false plays a system without a browser, while the list records that the browser
    // was asked at all.
    SetBrowserOpener([&asked](const QUrl& url) {
        asked << url;
        return false;
    });
    // The real dialog service, not the recording one of the fixture, because the window it opens
    // is what is tested.
    TQtDialogs dialogs;
    dialogs.OpenHelp(GuideUrl(guide, "dkProblems"));
    // The opener is set outside this test's own objects and its lambda refers to the local list,
    // so it is reset as soon as the call is over.
    SetBrowserOpener({});
    ASSERT_EQ(asked.size(), 1) << "the browser is tried first";

    THelpWindow* window = nullptr;
    // OpenHelp hands nothing back, so the window is looked up among the top-level widgets by its
    // object name.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "fHelp")
            window = qobject_cast<THelpWindow*>(top);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    auto* browser = window->findChild<QTextBrowser*>("tbGuide");
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(QFileInfo(browser->source().toLocalFile()).absoluteFilePath(), guide);
    EXPECT_TRUE(browser->toPlainText().contains("Панель «Проблемы»"));
    // Scrolled to the section, which lies well below the guide's beginning.
    const int atSection = browser->verticalScrollBar()->value();
    EXPECT_GT(atSection, 0);

    // Asked again, the same window is used.
    SetBrowserOpener([](const QUrl&) { return false; });
    // An empty section this time: only the number of windows matters now, not the place scrolled
    // to.
    dialogs.OpenHelp(GuideUrl(guide, QString()));
    SetBrowserOpener({});
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        windows += top->objectName() == "fHelp" ? 1 : 0;
    EXPECT_EQ(windows, 1);
    // Deleted by hand, since it is a top-level window that would otherwise still be found by a
    // later search.
    delete window;
}
