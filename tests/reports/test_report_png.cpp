// A few pages of every report drawn into PNG files in the build tree
// (screenshots/), the pictures of the user guide. Run by the "screenshots"
// test; each page must show what its picture is of (its title, its object,
// its strip, through the page's drawn texts) and carry ink, not a blank sheet.

#include "Generator.h"
#include "ReportsFixture.h"

#include "engine/Optimizer.h"
#include "model/ChangedDay.h"
#include "reports/CellTexts.h"
#include "reports/ChangeRows.h"
#include "reports/LoadRows.h"
#include "reports/ReportRender.h"
#include "reports/ReportTexts.h"

#include <QDir>
#include <QImage>

namespace {

// The share of pixels darker than light grey, and of nearly black ones.
struct TInk {
    double Dark = 0, Black = 0;
};

TInk InkOf(const QImage& img) {
    long long dark = 0, black = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = qGray(line[x]);
            dark += g < 200;
            black += g < 60;
        }
    }
    const double n = static_cast<double>(img.width()) * img.height();
    return {dark / n, black / n};
}

class Screenshots : public ::testing::Test {
protected:
    std::unique_ptr<TRaspisaniy> Ras = std::make_unique<TRaspisaniy>();
    double Now = DateFromCivil(2026, 12, 20) + 0.4;
    void SetUp() override {
        TGenOptions o = TinyInstance();
        o.Groups = 9;
        GenerateInstitution(*Ras, o);
        OptimRasAll(*Ras);
        // Some lessons conducted, for the load reports' fulfilment columns.
        for (int k = 1; k <= Ras->ZanCount(); k += 3) {
            TZanRec z = Ras->Zan[k];
            z.History = true;
            Ras->SetZan(z);
        }
    }
    // Saves page `index` of doc as name and checks that it shows something.
    void Save(const TReportDocument& doc, size_t index, const char* name) {
        ASSERT_LT(index, doc.Pages.size()) << name;
        const QImage img = ReportPageImage(doc.Pages[index], 110);
        const TInk ink = InkOf(img);
        EXPECT_GT(ink.Dark, 0.01) << name;
        EXPECT_GT(ink.Black, 0.002) << name;
        const QString dir = QStringLiteral(TAVRILO_BUILD_DIR "/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(img.save(dir + "/" + name));
    }
};

// Whether the page shows text somewhere among its drawn items.
bool Shows(const TReportDocument& doc, size_t index, const std::string& text) {
    return index < doc.Pages.size() && FindText(doc.Pages[index], text) != nullptr;
}

TEST_F(Screenshots, DISABLED_TimetableReports) {
    const TReportContext ctx{*Ras, TPassport{"г. Тавров", "ТТК"}, Now};
    const char* const one[3] = {"Расписание занятий преподавателя", "Расписание занятий группы",
                                "Расписание занятости аудитории"};
    const struct {
        int Kind, Obj;
        const char* File;
    } singles[] = {{0, 2, "report_prep.png"}, {1, 1, "report_group.png"}, {2, 1, "report_aud.png"}};
    for (const auto& c : singles) {
        SCOPED_TRACE(c.File);
        const TReportDocument doc = RunRasOne(ctx, {c.Kind, false, c.Obj, 1});
        // The title, the object and the week the picture is of.
        EXPECT_TRUE(Shows(doc, 0, one[c.Kind]));
        EXPECT_TRUE(Shows(doc, 0, OneObjectName(*Ras, c.Kind, c.Obj)));
        EXPECT_TRUE(Shows(doc, 0, WeekLine(*Ras, 1)));
        Save(doc, 0, c.File);
    }
    const TReportDocument groups = RunRasAll(ctx, {1, true, Ras->GrCount, 1});
    EXPECT_TRUE(Shows(groups, 0, "Расписание занятий групп"));
    EXPECT_TRUE(Shows(groups, 0, StripObjectName(*Ras, 1, 1)));
    Save(groups, 0, "report_groups.png");
    // The last page: the second strip, "Полоса 2" in its footer, with the
    // groups after the first seven.
    ASSERT_GT(Ras->GrCount, 7);
    EXPECT_TRUE(Shows(groups, groups.Pages.size() - 1, "Полоса 2"));
    EXPECT_TRUE(Shows(groups, groups.Pages.size() - 1, StripObjectName(*Ras, 1, 8)));
    Save(groups, groups.Pages.size() - 1, "report_groups_strip2.png");
    const TReportDocument preps = RunRasAll(ctx, {0, true, Ras->PrepCount, 1});
    EXPECT_TRUE(Shows(preps, 0, "Расписание занятий преподавателей"));
    Save(preps, 0, "report_preps.png");
    const TReportDocument auds = RunRasAll(ctx, {2, true, Ras->AudCount, 1});
    EXPECT_TRUE(Shows(auds, 0, "Расписание занятости аудиторий"));
    Save(auds, 0, "report_auds.png");
}

TEST_F(Screenshots, DISABLED_LoadReports) {
    const TReportContext ctx{*Ras, TPassport{}, Now};
    const std::string asked = "Дата запроса: " + ReportDate(std::floor(Now));
    const TReportDocument prep = RunNagrObj(ctx, {0, false, 1, 0}, std::floor(Now));
    EXPECT_TRUE(Shows(prep, 0, NagrObjTitles[0]));
    EXPECT_TRUE(Shows(prep, 0, asked));
    Save(prep, 0, "report_nagr_prep.png");
    const TReportDocument group = RunNagrObj(ctx, {1, false, 1, 0}, std::floor(Now));
    EXPECT_TRUE(Shows(group, 0, NagrObjTitles[1]));
    EXPECT_TRUE(Shows(group, 0, asked));
    Save(group, 0, "report_nagr_group.png");
    const TReportDocument all = RunNagrAllPrep(ctx);
    EXPECT_TRUE(Shows(all, 0, NagrAllPrepTitle));
    Save(all, 0, "report_nagr_all.png");
}

TEST_F(Screenshots, DISABLED_ChangesReport) {
    // The first day of the grid: the teacher of its first lesson away at its
    // hours and at those of one more of their lessons, the first given to
    // another teacher in another room, the other left open (on yellow), and
    // a lesson of another teacher cancelled.
    const int date = GridDate(*Ras, 1, 1);
    const std::vector<TChangedLesson> day = ChangedDay(*Ras, date);
    ASSERT_GE(day.size(), 3U);
    TChanges& changes = Ras->Constraints.Changes;
    const TZanRec& first = day[0].Lesson;
    THourMask hours = 0;
    const auto away = [&](const TZanRec& z) {
        for (int h = z.Time.Hour; h < z.Time.Hour + std::max(1, z.Hours); ++h)
            hours |= 1U << (h - 1);
    };
    away(first);
    const TChangedLesson* open = nullptr;
    const TChangedLesson* cancelled = nullptr;
    for (const TChangedLesson& c : day) {
        if (!open && c.Lesson.Prep == first.Prep &&
            c.Lesson.Time.Hour > first.Time.Hour + first.Hours)
            open = &c;
        if (!cancelled && c.Lesson.Prep != first.Prep)
            cancelled = &c;
    }
    ASSERT_NE(open, nullptr);
    ASSERT_NE(cancelled, nullptr);
    away(open->Lesson);
    changes.Absences.push_back(
        {first.Prep.Str(), date, date, hours, Cp("курсы повышения квалификации")});
    // A stream lesson's change is its every group's, as the window gives it.
    const auto change = [&](const TZanRec& z, const TLessonChange& c) {
        for (const TChangedLesson& member : day)
            if (&member.Lesson == &z || (!z.Potok.Empty() && member.Lesson.Potok == z.Potok &&
                                         member.Lesson.Time.Hour == z.Time.Hour))
                changes.Set(KeyOfLesson(member.Lesson), date, c);
    };
    const int other = Ras->FindPrep(first.Prep.View()) == 1 ? 2 : 1;
    change(first,
           {.Prep = Ras->Prep[other].Kod.Str(), .Aud = Ras->Aud[Ras->AudCount].KodAud.Str()});
    change(cancelled->Lesson, {.Cancelled = true, .Note = Cp("экскурсия")});
    const TReportContext ctx{*Ras, TPassport{"г. Тавров", "ТТК"}, Now};
    const TReportDocument doc = RunChanges(ctx, date, date);
    EXPECT_TRUE(Shows(doc, 0, ChangesTitle(date, date)));
    EXPECT_TRUE(Shows(doc, 0, "Отменено"));
    EXPECT_TRUE(Shows(doc, 0, "Нет замены"));
    bool substitute = false;
    for (const TDrawItem& it : doc.Pages.at(0).Items)
        substitute |= it.Text.rfind("Замена: ", 0) == 0;
    EXPECT_TRUE(substitute);
    Save(doc, 0, "report_changes.png");
}

} // namespace
