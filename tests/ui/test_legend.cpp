// The legend: its samples are the grid painter's own cells and the drag
// hints' own colours, it opens from the help menu and the status bar, and it
// names the program's version, licence and libraries.

#include "UiSupport.h"
#include "draw/DrawRender.h"
#include "engine/Placement.h"
#include "ui/help/AboutInfo.h"
#include "ui/help/Legend.h"
#include "ui/help/LegendSamples.h"
#include "ui/main/FenmarUnit.h"
#include "view/CellPainter.h"

#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>

namespace {

using TKind = TDrawItem::TKind;

const TLegendCell& CellNamed(const std::vector<TLegendCell>& cells, const std::string& name) {
    for (const TLegendCell& c : cells)
        if (name == c.Name)
            return c;
    throw std::invalid_argument("no legend cell " + name);
}

const TDrawItem* TextItem(const TLegendCell& c, const std::string& text) {
    for (const TDrawItem& it : c.Items)
        if (it.Kind == TKind::Text && it.Text == text)
            return &it;
    return nullptr;
}

const TDrawItem& LastFill(const TLegendCell& c) {
    const TDrawItem* fill = nullptr;
    for (const TDrawItem& it : c.Items)
        if (it.Kind == TKind::Fill)
            fill = &it;
    return *fill;
}

int Pixels(const QImage& img, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += QColor(img.pixel(x, y)) == colour;
    return n;
}

bool Reddish(QColor c) {
    return c.red() > 200 && c.green() < 90 && c.blue() < 90;
}

int RedPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += Reddish(QColor(img.pixel(x, y)));
    return n;
}

TfLegend& OpenLegend(TfRas& win) {
    win.Action("mLegend")->trigger();
    auto* legend = win.findChild<TfLegend*>("fLegend");
    if (!legend)
        throw std::runtime_error("the legend did not open");
    return *legend;
}

QImage ShownPicture(TfLegend& legend, const char* name) {
    return legend.findChild<QLabel*>(name)->pixmap().toImage().convertToFormat(
        QImage::Format_RGB32);
}

} // namespace

// Each sample shows its mark as the painter draws it, and the picture shows
// the painter's colours.
TEST_F(UiTest, LegendCellsAreThePaintersOwnMarks) {
    NewWindow();
    TfLegend& legend = OpenLegend(*Win);
    const std::vector<TLegendCell> cells = LegendCells();
    const QPalette pal = legend.palette();

    // The mark each sample is there for.
    const TLegendCell& fixed = CellNamed(cells, "lgFixed");
    ASSERT_NE(TextItem(fixed, "Мат(2)"), nullptr);
    EXPECT_TRUE(TextItem(fixed, "Мат(2)")->Bold && TextItem(fixed, "Мат(2)")->Underline);
    EXPECT_FALSE(TextItem(CellNamed(cells, "lgLesson"), "Мат(1)")->Bold);
    EXPECT_EQ(LastFill(CellNamed(cells, "lgConducted")).Color, TDrawColor::Yellow);
    EXPECT_EQ(LastFill(CellNamed(cells, "lgLesson")).Color, TDrawColor::White);
    for (const char* name : {"lgPrepTwice", "lgAudTwice"}) {
        const TLegendCell& c = CellNamed(cells, name);
        const char* struck = std::string(name) == "lgPrepTwice" ? "Ив (Лек)" : "101";
        ASSERT_NE(TextItem(c, struck), nullptr) << name;
        EXPECT_TRUE(TextItem(c, struck)->StrikeOut) << name;
        EXPECT_EQ(TextItem(c, struck)->Color, TDrawColor::Red) << name;
        EXPECT_GT(RedPixels(ShownPicture(legend, name)), 5) << name;
    }
    EXPECT_NE(TextItem(CellNamed(cells, "lgAudTwiceView"), "ИС-11  Физ(2) 101???"), nullptr);
    int struckLines = 0;
    for (const TDrawItem& it : CellNamed(cells, "lgPrepTwiceView").Items)
        struckLines += it.Kind == TKind::Text && it.StrikeOut && it.Color == TDrawColor::Red;
    EXPECT_EQ(struckLines, 2);
    int bands = 0;
    for (const TDrawItem& it : CellNamed(cells, "lgSubgroups").Items)
        bands += it.Kind == TKind::Text && it.FontSize == TGridFont::Small && !it.Text.empty();
    EXPECT_EQ(bands, 4); // teacher and room of two subgroups
    EXPECT_EQ(LastFill(CellNamed(cells, "lgNoHours")).Color, TDrawColor::Maroon);
    const TDrawItem& coloured = LastFill(CellNamed(cells, "lgColoured"));
    EXPECT_EQ(coloured.Color, TDrawColor::Rgb);
    EXPECT_EQ(coloured.Rgb, PastelOf("MAT"));

    // Every picture is there with its caption and shows its cell's final
    // background in the painter's colour over much of its surface.
    for (const TLegendCell& c : cells) {
        SCOPED_TRACE(c.Name);
        ASSERT_NE(legend.findChild<QLabel*>(c.Name), nullptr);
        EXPECT_EQ(legend.findChild<QLabel*>(QString(c.Name) + "Text")->text(), c.Caption);
        const QImage shown = ShownPicture(legend, c.Name);
        EXPECT_EQ(shown, legend.CellPicture(c));
        EXPECT_GT(Pixels(shown, DrawColor(LastFill(c), pal)), c.Width * c.Height / 4);
    }
}

TEST_F(UiTest, LegendHintsAreTheDragHintsColoursAndTexts) {
    NewWindow();
    TfLegend& legend = OpenLegend(*Win);
    const std::vector<TLegendHint> hints = LegendHints();
    ASSERT_EQ(hints.size(), 7u);
    // Every code of the check has its colour in the legend, with its text.
    for (int code : {PcOk, PcNoFreeAud, PcPrepBusy, PcOrder, PcDayLimit, PcWeekLimit, PcCellTaken,
                     PcNoRoomInDay, PcPrepOff, PcGrOff, PcAudOff, PcPrepDayMax, PcGrOwnLimit}) {
        SCOPED_TRACE(code);
        const TDropVerdict v = DropVerdictOf(code);
        const auto h = std::find_if(hints.begin(), hints.end(),
                                    [&](const TLegendHint& x) { return x.Verdict == v; });
        ASSERT_NE(h, hints.end());
        EXPECT_EQ(h->Color, DropVerdictColor(v));
        EXPECT_TRUE(legend.findChild<QLabel*>(QString(h->Name) + "Text")
                        ->text()
                        .contains(DropHintText(code)));
        EXPECT_GT(Pixels(ShownPicture(legend, h->Name), DropVerdictColor(v)), 100);
    }
}

TEST_F(UiTest, LegendOpensFromTheHelpMenuAndTheStatusBarOnce) {
    NewWindow();
    QMenu* help = Win->Menu("N16");
    // The help menu's own three items stay as they are; the legend comes after them.
    const QList<QAction*> items = help->actions();
    ASSERT_GE(items.size(), 4);
    EXPECT_EQ(items[0]->objectName(), "N17");
    for (const char* n : {"N17", "N18", "N19"})
        EXPECT_FALSE(A(n)->isEnabled()) << n;
    EXPECT_GT(items.indexOf(A("mLegend")), items.indexOf(A("N19")));
    EXPECT_TRUE(A("mLegend")->isEnabled());
    EXPECT_EQ(A("mLegend")->text(), "Условные обозначения");
    EXPECT_EQ(W<TfLegend>("fLegend"), nullptr);

    auto* button = Win->statusBar()->findChild<QToolButton*>("btLegend");
    ASSERT_NE(button, nullptr);
    button->click();
    auto* legend = W<TfLegend>("fLegend");
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    EXPECT_FALSE(legend->isModal());
    EXPECT_EQ(legend->windowTitle(), "Условные обозначения");
    legend->close();
    {
        // Its placement is kept like the other windows'.
        QSettings f(SettingsFormat(), QSettings::UserScope, "tavrilo", "tavrilo");
        EXPECT_TRUE(f.contains("fLegend/Left"));
        EXPECT_TRUE(f.contains("fLegend/Width"));
    }
    A("mLegend")->trigger();
    EXPECT_TRUE(legend->isVisible());
    EXPECT_EQ(Win->findChildren<TfLegend*>().size(), 1);
    EXPECT_TRUE(Dlg->Executed.isEmpty()); // beside the window, not a modal run
}

TEST_F(UiTest, LegendNamesVersionLicenceAndLibraries) {
    NewWindow();
    TfLegend& legend = OpenLegend(*Win);
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(ProgramVersion()).hasMatch())
        << ProgramVersion().toStdString();
    EXPECT_EQ(legend.findChild<QLabel*>("lVersion")->text(), "Версия " + ProgramVersion());
    EXPECT_FALSE(ProgramLicence().isEmpty());
    EXPECT_EQ(legend.findChild<QLabel*>("lLicence")->text(), "Лицензия: " + ProgramLicence());
    auto* table = legend.findChild<QTableWidget*>("tbLibraries");
    ASSERT_NE(table, nullptr);
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r)
        names << table->item(r, 0)->text();
    EXPECT_EQ(names,
              (QStringList{"Qt", "ICU", "libxlsxwriter", "CLI11", "SQLite", "PostgreSQL (libpq)"}));
    // The versions found at run time: the Qt in use, and the SQLite driver the
    // program reaches the demo database through.
    EXPECT_TRUE(table->item(0, 1)->text().startsWith(qVersion()));
    EXPECT_TRUE(QRegularExpression("^3\\.\\d+").match(table->item(4, 1)->text()).hasMatch())
        << table->item(4, 1)->text().toStdString();
    for (int r = 0; r < table->rowCount(); ++r)
        EXPECT_FALSE(table->item(r, 2)->text().isEmpty()) << r;
}
