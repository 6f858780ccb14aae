// The print selection dialog TfSetRezPrn and the print commands of the main
// window: what they ask, what they hand to the reports, and the preview with
// its PDF file.

#include "ReportWindowFixture.h"
#include "model/ChangedDay.h"
#include "model/Cp1251.h"
#include "model/DateTime.h"
#include "reports/ChangeRows.h"
#include "reports/Passport.h"
#include "ui/grid/GridSeam.h"
#include "ui/print/PrintCommands.h"
#include "ui/print/ReportPreview.h"
#include "ui/print/SetRezPrn.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace {

// Checks the print requests and report pages by two routes: some tests build the selection dialog
// themselves and call Ok() or click its buttons, the others trigger the main window's print
// actions. For an action, a test first queues in Dlg->Scripts one function per dialog it expects,
// in the order the command opens them. After the trigger it reads the dialog names and messages
// recorded in Dlg, the request left in Win->LastPrint, and the document that Keep() copied into
// Shown. Expected counts and names rest on the tiny institution loaded in SetUp.
class Print : public ReportWindowTest {
protected:
    void SetUp() override {
        ReportWindowTest::SetUp();
        OpenInstitution(TinyInstance());
    }
    // A script for the preview: keeps its document.
    std::function<void(QDialog&)> Keep() {
        // The function writes into the fixture through this. A failed ASSERT leaves only this
        // function, not the test that queued it, and Shown then keeps its former value.
        return [this](QDialog& d) {
            auto* p = dynamic_cast<TfReportPreview*>(&d);
            ASSERT_NE(p, nullptr);
            Shown = p->Document();
            // The preview draws every page of the run on its printer.
            auto* w = d.findChild<QPrintPreviewWidget*>();
            ASSERT_NE(w, nullptr);
            // updatePreview makes the widget request painting again, so the page count read next
            // belongs to pages that were drawn.
            w->updatePreview();
            PreviewPages = w->pageCount();
        };
    }
    TReportDocument Shown;
    int PreviewPages = 0;
};

TEST_F(Print, SelectionOfOneObjectPresetsTheCursorObjectAndWritesTheRequest) {
    // The request's fields are kind, all or one, object and week. Kind 1 means groups, and week 0
    // stands for every week, which is why rbAllNed starts checked.
    TfSetRezPrn d(*Win, TPrnRequest{1, false, 3, 0});
    EXPECT_EQ(d.windowTitle(), "Выбор режима печати");
    auto* cb = d.findChild<QComboBox*>("cbObjPrn");
    EXPECT_EQ(d.findChild<QGroupBox*>("gbObjPrn")->title(), "Группа, специальность");
    ASSERT_EQ(cb->count(), Ras().GrCount);
    EXPECT_EQ(cb->itemText(0).toStdString(),
              U8(Ras().Gr[1].Name.View()) + " (" + U8(Ras().Gr[1].SuzName.View()) + ")");
    // Objects are numbered from 1 and list entries from 0, so object 3 is preset at index 2. Going
    // back, index 4 chosen below becomes object 5.
    EXPECT_EQ(cb->currentIndex(), 2);
    EXPECT_TRUE(cb->isEnabled());
    EXPECT_TRUE(d.findChild<QRadioButton*>("rbAllNed")->isChecked());
    EXPECT_FALSE(d.findChild<QSpinBox*>("seNed")->isEnabled());
    d.findChild<QRadioButton*>("rbNedNum")->click();
    auto* se = d.findChild<QSpinBox*>("seNed");
    EXPECT_TRUE(se->isEnabled());
    EXPECT_EQ(se->maximum(), 2);
    se->setValue(2);
    cb->setCurrentIndex(4);
    d.Ok();
    ASSERT_TRUE(d.Result().has_value());
    EXPECT_EQ(d.Result()->Kind, 1);
    EXPECT_FALSE(d.Result()->All);
    EXPECT_EQ(d.Result()->Obj, 5);
    EXPECT_EQ(d.Result()->Ned, 2);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(Print, SelectionCasesOfKindsCursorWeeksAndCancel) {
    // Each row gives a request and the dialog it must produce. Kind 0 is teachers, 1 groups and 2
    // rooms; an object below 1 or past the end of the list falls back to index 0.
    struct TCase {
        int Kind;
        bool All;
        int Obj;
        const char* Caption;
        int Index;
        QString Shown;
    } cases[] = {
        {0, false, 0, "Преподаватель", 0,
         QString::fromStdString(U8(Ras().PrepFIO(Ras().Prep[1].Kod.View())))},
        {2, false, -5, "Аудитория", 0,
         QString::fromStdString(U8(Ras().Aud[1].KodAud.View()) + " (" +
                                U8(Ras().Aud[1].Alias.View()) + ")")},
        // Beyond the list (the cursor of another view): the first entry.
        {1, false, 40, "Группа, специальность", 0, ""},
        {1, true, -1, "Группа, специальность", 0, "ВСЕ"},
    };
    for (const TCase& c : cases) {
        TfSetRezPrn d(*Win, TPrnRequest{c.Kind, c.All, c.Obj, 0});
        auto* cb = d.findChild<QComboBox*>("cbObjPrn");
        EXPECT_EQ(d.findChild<QGroupBox*>("gbObjPrn")->title(), c.Caption);
        EXPECT_EQ(cb->currentIndex(), c.Index) << c.Kind;
        // An empty Shown skips the text check, so the row with object 40 is judged by its index
        // alone.
        if (!c.Shown.isEmpty()) {
            EXPECT_EQ(cb->currentText(), c.Shown);
        }
        EXPECT_EQ(cb->isEnabled(), !c.All);
    }
    // All of them: the number of entries, every week.
    {
        TfSetRezPrn d(*Win, TPrnRequest{0, true, -1, 0});
        d.Ok();
        ASSERT_TRUE(d.Result().has_value());
        EXPECT_EQ(d.Result()->Obj, Ras().PrepCount);
        EXPECT_EQ(d.Result()->Ned, 0);
    }
    // Cancel: no request.
    {
        TfSetRezPrn d(*Win, TPrnRequest{0, true, -1, 0});
        d.findChild<QPushButton*>("sbCancel")->click();
        EXPECT_FALSE(d.Result().has_value());
    }
    // One week only: the spin edit stays off, and the one week is printed.
    Ras().NedCount = 1;
    TfSetRezPrn d(*Win, TPrnRequest{0, false, 1, 0});
    // The click still selects the single week mode although its spin box is disabled. The result
    // is therefore week 1 and not the 0 that means every week.
    d.findChild<QRadioButton*>("rbNedNum")->click();
    EXPECT_FALSE(d.findChild<QSpinBox*>("seNed")->isEnabled());
    d.Ok();
    ASSERT_TRUE(d.Result().has_value());
    EXPECT_EQ(d.Result()->Ned, 1);
}

TEST_F(Print, OneGroupCommandPreviewsTheChosenWeekAfterThePassportMessage) {
    // In the groups' view the column is the group, so column 2 must come back as object 2 in
    // LastPrint.
    GridSetCurrent(Win->Grid(), 2, 3);
    Dlg->Scripts = {Choose(2), Keep()};
    A("mPrnGr")->trigger();
    EXPECT_EQ(Dlg->Executed, QStringList({"fSetRezPrn", "fReportPreview"}));
    // No passport source is set here, which costs one message but does not stop the preview from
    // opening.
    EXPECT_EQ(Dlg->Errors, QStringList({PassportMissingText}));
    EXPECT_EQ(Win->LastPrint.Kind, 1);
    EXPECT_EQ(Win->LastPrint.Obj, 2); // the group under the cursor
    EXPECT_EQ(Win->LastPrint.Ned, 2);
    ASSERT_EQ(Shown.Pages.size(), 1u);
    EXPECT_EQ(PreviewPages, 1);
    EXPECT_EQ(Shown.Orientation, TPageOrientation::Landscape);
    bool week2 = false, group2 = false;
    const std::string name =
        U8(Ras().Gr[2].Name.View()) + " (" + U8(Ras().Gr[2].SuzName.View()) + ")";
    for (const TDrawItem& it : Shown.Pages[0].Items) {
        // The week is matched as a prefix because more text may follow it in the same item, while
        // the group's name must be the whole item.
        week2 = week2 || it.Text.rfind("Неделя №: 2", 0) == 0;
        group2 = group2 || it.Text == name;
    }
    EXPECT_TRUE(week2);
    EXPECT_TRUE(group2);
}

TEST_F(Print, AllGroupsEveryWeekIsOnePreviewOfEveryStripAndWeek) {
    Dlg->Scripts = {Choose(0), Keep()};
    A("mPrnRasGrAll")->trigger();
    EXPECT_TRUE(Win->LastPrint.All);
    // For all objects the request carries their count, here the 7 + 2 groups of the two strips.
    EXPECT_EQ(Win->LastPrint.Obj, 9);
    EXPECT_EQ(Win->LastPrint.Ned, 0);
    // Two strips (7 and 2 groups), two weeks each: the first pages of the runs.
    EXPECT_EQ(std::count_if(Shown.Pages.begin(), Shown.Pages.end(),
                            [](const TReportPage& p) { return p.Number == 1; }),
              4);
    // Page numbers restart with each run, so 2 strips by 2 weeks gave four pages numbered 1 above.
    // A run may take further pages, so the preview is compared with the full page count instead.
    EXPECT_EQ(PreviewPages, static_cast<int>(Shown.Pages.size()));
}

TEST_F(Print, CancelledSelectionPrintsNothing) {
    Dlg->Scripts = {Choose(0, "sbCancel")};
    A("mPrnRasAudAll")->trigger();
    EXPECT_EQ(Dlg->Executed, QStringList({"fSetRezPrn"}));
    // An empty error list shows that the cancel stops the command before the passport message too.
    EXPECT_TRUE(Dlg->Errors.isEmpty());
}

TEST_F(Print, LoadReportsAskWithoutPeriodOrNotAtAll) {
    // A single script is enough: this command goes straight to the preview without a selection
    // dialog.
    Dlg->Scripts = {Keep()};
    A("mNagrPrep")->trigger();
    EXPECT_EQ(Dlg->Executed, QStringList({"fReportPreview"}));
    ASSERT_FALSE(Shown.Pages.empty());
    EXPECT_EQ(Shown.Orientation, TPageOrientation::Portrait);

    bool periodHidden = false;
    Dlg->Executed.clear();
    // The last request presets the next dialog. The script below leaves the object alone, so
    // teacher 2's name on the page proves that the preset was used.
    Win->LastPrint.Obj = 2;
    Dlg->Scripts = {[&](QDialog& d) {
                        // isHidden reports a widget that was itself hidden, whereas isVisible
                        // would also be false for a child whose dialog is not on screen.
                        periodHidden = d.findChild<QGroupBox*>("rgPeriod")->isHidden() &&
                                       d.findChild<QSpinBox*>("seNed")->isHidden();
                        d.findChild<QPushButton*>("sbOk")->click();
                    },
                    Keep()};
    A("mNagPrep")->trigger();
    EXPECT_TRUE(periodHidden);
    EXPECT_EQ(Dlg->Executed, QStringList({"fSetRezPrn", "fReportPreview"}));
    EXPECT_EQ(Win->LastPrint.Kind, 0);
    bool fio = false;
    for (const TDrawItem& it : Shown.Pages.at(0).Items)
        fio = fio || it.Text == U8(Ras().PrepFIO(Ras().Prep[2].Kod.View()));
    EXPECT_TRUE(fio);
}

// The changes sheet: the dates are asked within the grid, a backward range
// is refused in the dialog, which stays open for a right one.
TEST_F(Print, ChangesSheetAsksItsDatesAndPreviewsThem) {
    const int first = GridDate(Ras(), 1, 1), last = GridDate(Ras(), Ras().NedCount, 7);
    // Grid dates are day numbers counted from this day: 0 is 30.12.1899 and 2 is 01.01.1900.
    const QDate day0(1899, 12, 30);
    // A lesson put on the second day of the grid and cancelled there.
    TZanRec z = Ras().Zan[1];
    // Week 1, day 2, hour 1. Its date is first + 1, the day under which the cancellation is
    // recorded below.
    z.Time = {1, 2, 1};
    Ras().SetZan(z);
    Ras().Constraints.Changes.Set(KeyOfLesson(z), first + 1, {.Cancelled = true});
    QDate min, max;
    bool refusedStaysOpen = false;
    Dlg->Scripts = {[&](QDialog& d) {
                        auto* from = d.findChild<QDateEdit*>("deFrom");
                        auto* to = d.findChild<QDateEdit*>("deTo");
                        min = from->minimumDate();
                        max = to->maximumDate();
                        from->setDate(day0.addDays(first + 2));
                        to->setDate(day0.addDays(first + 1));
                        d.findChild<QPushButton*>("sbOk")->click();
                        // This must be read between the two clicks, because the second one accepts
                        // the dialog.
                        refusedStaysOpen = d.result() != QDialog::Accepted;
                        // Both ends are now first + 1. Equal dates are a valid range of one day,
                        // and the sheet's title is later checked for exactly that range.
                        from->setDate(day0.addDays(first + 1));
                        d.findChild<QPushButton*>("sbOk")->click();
                    },
                    Keep()};
    A("mPrnChanges")->trigger();
    EXPECT_EQ(min, day0.addDays(first));
    EXPECT_EQ(max, day0.addDays(last));
    EXPECT_TRUE(refusedStaysOpen);
    EXPECT_EQ(Dlg->Executed, QStringList({"fChangesDates", "fReportPreview"}));
    // The order matters: the refusal comes from inside the dates dialog, the passport message only
    // after that dialog has been accepted.
    ASSERT_EQ(Dlg->Errors.size(), 2);
    EXPECT_EQ(Dlg->Errors[0].toStdString(),
              "Дата конца " + DayText(first + 1) + " раньше даты начала " + DayText(first + 2));
    EXPECT_EQ(Dlg->Errors[1], PassportMissingText);
    ASSERT_FALSE(Shown.Pages.empty());
    bool title = false, cancelled = false;
    for (const TDrawItem& it : Shown.Pages[0].Items) {
        title = title || it.Text == ChangesTitle(first + 1, first + 1);
        cancelled = cancelled || it.Text == "Отменено";
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(cancelled);
    // Cancelled: nothing is printed.
    Dlg->Executed.clear();
    Dlg->Scripts = {[](QDialog& d) { d.reject(); }};
    A("mPrnChanges")->trigger();
    EXPECT_EQ(Dlg->Executed, QStringList({"fChangesDates"}));
}

TEST_F(Print, CommandsWithoutObjectsOfTheirKindDoNothing) {
    // With no rooms neither command may open a dialog, so no scripts are queued.
    Ras().AudCount = 0;
    A("mPrnRasAud")->trigger();
    A("mPrnRasAudAll")->trigger();
    EXPECT_TRUE(Dlg->Executed.isEmpty());
}

TEST_F(Print, PassportFromTheSourceFillsThePageHeader) {
    struct TSource : TPassportSource {
        std::optional<TPassport> OpenPassport() override { return TPassport{"Тавров", "ТТК"}; }
    };
    // The window's command object takes ownership of the source. It has to be set before the
    // trigger, since the passport is needed when the report is made.
    Win->findChild<TPrintCommands*>()->SetPassportSource(std::make_unique<TSource>());
    Dlg->Scripts = {Keep()};
    A("mNagrPrep")->trigger();
    EXPECT_TRUE(Dlg->Errors.isEmpty());
    bool city = false;
    for (const TDrawItem& it : Shown.Pages.at(0).Items)
        city = city || it.Text == "Тавров";
    EXPECT_TRUE(city);
}

TEST_F(Print, PreviewSavesTheWholeRunAsOnePdf) {
    const QString path = QString::fromStdString(Tmp.File("run.pdf"));
    // The answer for the file dialog is queued beforehand, because the save action asks for a path
    // while the preview script is running.
    Dlg->Files = {path};
    bool hasItem = false;
    Dlg->Scripts = {Choose(0), [&](QDialog& d) {
                        auto* save = d.findChild<QAction*>("actSavePdf");
                        // The result is kept in a flag and checked after the trigger. A missing
                        // action is then reported there instead of being dereferenced here.
                        hasItem = save && save->text() == "Сохранить в PDF...";
                        if (save)
                            save->trigger();
                    }};
    A("mPrnRasPrepAll")->trigger();
    EXPECT_TRUE(hasItem);
    ASSERT_EQ(Dlg->FileDialogs.size(), 1u);
    EXPECT_TRUE(Dlg->FileDialogs[0].Preset.endsWith("_preps.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // These five bytes open every PDF file; the pages inside are not examined.
    EXPECT_TRUE(f.read(5) == "%PDF-");
}

} // namespace
