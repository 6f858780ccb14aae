// A few pages of every report drawn into PNG files in the build tree
// (screenshots/), for a look by eye. Run by the "screenshots" test; each page
// must carry ink: text and lines, not a blank sheet.

#include "Generator.h"
#include "ReportsFixture.h"

#include "engine/Optimizer.h"
#include "reports/ReportRender.h"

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

TEST_F(Screenshots, DISABLED_TimetableReports) {
    const TReportContext ctx{*Ras, TPassport{"г. Тавров", "ТТК"}, Now};
    Save(RunRasOne(ctx, {0, false, 2, 1}), 0, "report_prep.png");
    Save(RunRasOne(ctx, {1, false, 1, 1}), 0, "report_group.png");
    Save(RunRasOne(ctx, {2, false, 1, 1}), 0, "report_aud.png");
    const TReportDocument groups = RunRasAll(ctx, {1, true, Ras->GrCount, 1});
    Save(groups, 0, "report_groups.png");
    // The last page: the second strip, "Полоса 2" in its footer.
    Save(groups, groups.Pages.size() - 1, "report_groups_strip2.png");
    Save(RunRasAll(ctx, {0, true, Ras->PrepCount, 1}), 0, "report_preps.png");
    Save(RunRasAll(ctx, {2, true, Ras->AudCount, 1}), 0, "report_auds.png");
}

TEST_F(Screenshots, DISABLED_LoadReports) {
    const TReportContext ctx{*Ras, TPassport{}, Now};
    Save(RunNagrObj(ctx, {0, false, 1, 0}, std::floor(Now)), 0, "report_nagr_prep.png");
    Save(RunNagrObj(ctx, {1, false, 1, 0}, std::floor(Now)), 0, "report_nagr_group.png");
    Save(RunNagrAllPrep(ctx), 0, "report_nagr_all.png");
}

} // namespace
