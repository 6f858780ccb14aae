// The colour coding of lesson cells by subject or by teacher: off it leaves
// every drawn item as it was; on it changes only the fills of lesson cells,
// never a conducted cell or one that shows a double booking, and its colours
// are pale and steady.
#include "ViewFixture.h"
#include "view/CellPainter.h"
#include "view/RaspGrid.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using TKind = TDrawItem::TKind;

constexpr TCellRect Cell{81, 53, 156, 92};
constexpr TCellRect Header{81, 0, 156, 39};

constexpr TTimePos Plain{1, 1, 1};     // ИС-11 MAT by P1 in 101, ИС-12 FIZ by P2 in 102
constexpr TTimePos Conducted{1, 1, 2}; // ИС-11 FIZ by P3, conducted
constexpr TTimePos PrepTwice{1, 1, 3}; // P1 teaches ИС-11 and ИС-12
constexpr TTimePos AudTwice{1, 1, 4};  // 101 holds ИС-11 (P2) and ИС-13 (P3)
constexpr TTimePos Subgroups{1, 2, 1}; // ИС-13 in two subgroups, P1 and P2

// Three groups with the subjects MAT and FIZ, three teachers, three rooms.
struct TColourDoc : TViewDoc {
    TColourDoc() {
        for (const char* g : {"ИС-11", "ИС-12", "ИС-13"}) {
            Group(g);
            Subject(g, "MAT", "Мат", "Математика");
            Subject(g, "FIZ", "Физ", "Физика");
        }
        Teacher("P1", "Ив", "Иванов");
        Teacher("P2", "Пт", "Петров");
        Teacher("P3", "Сд", "Сидоров");
        Room("101", "101");
        Room("102", "102");
        Room("103", "103");
        Lesson({.Gr = "ИС-11", .Pred = "MAT", .Num = 1, .Prep = "P1", .Aud = "101", .Time = Plain});
        Lesson({.Gr = "ИС-12", .Pred = "FIZ", .Num = 1, .Prep = "P2", .Aud = "102", .Time = Plain});
        Lesson({.Gr = "ИС-11",
                .Pred = "FIZ",
                .Num = 1,
                .Prep = "P3",
                .Aud = "103",
                .Time = Conducted,
                .History = true});
        Lesson({.Gr = "ИС-11",
                .Pred = "MAT",
                .Num = 2,
                .Prep = "P1",
                .Aud = "102",
                .Time = PrepTwice});
        Lesson({.Gr = "ИС-12",
                .Pred = "MAT",
                .Num = 2,
                .Prep = "P1",
                .Aud = "103",
                .Time = PrepTwice});
        Lesson(
            {.Gr = "ИС-11", .Pred = "FIZ", .Num = 2, .Prep = "P2", .Aud = "101", .Time = AudTwice});
        Lesson(
            {.Gr = "ИС-13", .Pred = "MAT", .Num = 1, .Prep = "P3", .Aud = "101", .Time = AudTwice});
        Lesson({.Gr = "ИС-13",
                .Pred = "FIZ",
                .Num = 1,
                .Pg = 1,
                .Prep = "P1",
                .Aud = "102",
                .Time = Subgroups});
        Lesson({.Gr = "ИС-13",
                .Pred = "FIZ",
                .Num = 1,
                .Pg = 2,
                .Prep = "P2",
                .Aud = "103",
                .Time = Subgroups,
                .Fix = true});
    }
    TDrawList At(int mode, int col, const TTimePos& t, TCellColouring c) const {
        Ras->ViewMode = mode;
        return PaintCell(*Ras, col, 2, t, Cell, nullptr, c);
    }
};

// The list without the fills after the first (the toolkit's background).
TDrawList WithoutLessonFills(const TDrawList& l) {
    TDrawList out;
    for (size_t i = 0; i < l.size(); ++i)
        if (i == 0 || l[i].Kind != TKind::Fill)
            out.push_back(l[i]);
    return out;
}

bool HasOwnColour(const TDrawList& l) {
    for (const TDrawItem& it : l)
        if (it.Color == TGridColor::Rgb)
            return true;
    return false;
}

// The colour the cell ends up with: a named one, or 0xRRGGBB of its own.
struct TBack {
    TGridColor Color = TGridColor::Window;
    unsigned Rgb = 0;
    friend bool operator==(const TBack&, const TBack&) = default;
};
TBack Background(const TDrawList& l) {
    TBack b;
    for (const TDrawItem& it : l)
        if (it.Kind == TKind::Fill)
            b = {it.Color, it.Color == TGridColor::Rgb ? it.Rgb : 0};
    return b;
}
TBack Own(const char* key) {
    return {TGridColor::Rgb, PastelOf(key)};
}

constexpr TCellColouring Colourings[] = {TCellColouring::BySubject, TCellColouring::ByTeacher};

TEST(CellColours, OffDrawsTheCellsAsBeforeAndOnChangesOnlyTheLessonFills) {
    TColourDoc d;
    const TTimePos times[] = {{1, 1, 0}, Plain, Conducted, PrepTwice, AudTwice, Subgroups};
    for (int mode = 0; mode < 3; ++mode)
        for (int col = 0; col <= 4; ++col) {
            d.Ras->ViewMode = mode;
            const TDrawList header = PaintCell(*d.Ras, col, 0, UndefinedTime, Header);
            for (TCellColouring c : Colourings)
                EXPECT_EQ(PaintCell(*d.Ras, col, 0, UndefinedTime, Header, nullptr, c), header);
            for (const TTimePos& t : times) {
                SCOPED_TRACE(testing::Message() << "view " << mode << " col " << col << " day "
                                                << t.Day << " hour " << t.Hour);
                const TDrawList plain = PaintCell(*d.Ras, col, 2, t, Cell);
                EXPECT_EQ(d.At(mode, col, t, TCellColouring::None), plain);
                EXPECT_FALSE(HasOwnColour(plain));
                for (TCellColouring c : Colourings)
                    EXPECT_EQ(WithoutLessonFills(d.At(mode, col, t, c)), WithoutLessonFills(plain));
            }
        }
}

TEST(CellColours, WhichCellsTakeWhichColour) {
    TColourDoc d;
    const TBack white{TGridColor::White}, yellow{TGridColor::Yellow}, window{TGridColor::Window};
    struct TCase {
        const char* What;
        int Mode, Col;
        TTimePos Time;
        TBack None, BySubject, ByTeacher;
    } cases[] = {
        {"group lesson", 0, 1, Plain, white, Own("MAT"), Own("P1")},
        {"other group, other subject", 0, 2, Plain, white, Own("FIZ"), Own("P2")},
        {"conducted stays yellow", 0, 1, Conducted, yellow, yellow, yellow},
        {"double-booked teacher, group side", 0, 2, PrepTwice, white, Own("MAT"), Own("P1")},
        {"subgroups: the first one's teacher", 0, 3, Subgroups, white, Own("FIZ"), Own("P1")},
        {"free cell", 0, 3, Plain, window, window, window},
        {"teacher with one lesson", 1, 1, Plain, window, Own("MAT"), Own("P1")},
        {"teacher's room twice, with question marks", 1, 2, AudTwice, window, Own("FIZ"),
         Own("P2")},
        {"double-booked teacher", 1, 1, PrepTwice, window, window, window},
        {"room with one lesson", 2, 2, Plain, window, Own("FIZ"), Own("P2")},
        {"room twice", 2, 1, AudTwice, window, window, window},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Background(d.At(c.Mode, c.Col, c.Time, TCellColouring::None)), c.None);
        EXPECT_EQ(Background(d.At(c.Mode, c.Col, c.Time, TCellColouring::BySubject)), c.BySubject);
        EXPECT_EQ(Background(d.At(c.Mode, c.Col, c.Time, TCellColouring::ByTeacher)), c.ByTeacher);
    }
}

double Luminance(QColor c) {
    auto lin = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.red()) + 0.7152 * lin(c.green()) + 0.0722 * lin(c.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(CellColours, ColoursArePaleSteadyAndNeitherYellowNorRed) {
    std::set<unsigned> distinct;
    for (int i = 0; i < 400; ++i) {
        const std::string key = "K" + std::to_string(i * 7919);
        const unsigned rgb = PastelOf(key);
        EXPECT_EQ(PastelOf(key), rgb);
        distinct.insert(rgb);
        const QColor c = QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb));
        SCOPED_TRACE(key + " " + c.name().toStdString());
        // Not to be taken for the conducted yellow or a red mark.
        EXPECT_GE(c.hsvHue(), 70);
        EXPECT_LE(c.hsvHue(), 325);
        // Red struck-out and black texts stay readable on it (on white: 4 and 21).
        EXPECT_GE(Contrast(c, Qt::red), 3.0);
        EXPECT_GE(Contrast(c, Qt::black), 15.0);
    }
    EXPECT_GT(distinct.size(), 200u);
    // Subjects and teachers are told apart by their codes.
    EXPECT_NE(PastelOf("MAT"), PastelOf("FIZ"));
    EXPECT_NE(PastelOf("P1"), PastelOf("P2"));
}

// The grid paints what its setting asks for, at 100 % and zoomed.
TEST(CellColours, TheGridPaintsTheColourOfItsSetting) {
    TColourDoc d;
    TRaspGrid grid(*d.Ras);
    grid.resize(500, 300);
    const QColor mat = QColor::fromRgb(static_cast<QRgb>(0xFF000000u | PastelOf("MAT")));
    auto paintedPixels = [&] {
        QImage img(grid.viewport()->size(), QImage::Format_RGB32);
        QPainter p(&img);
        grid.PaintGrid(p, img.size());
        p.end();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += QColor(img.pixel(x, y)) == mat;
        return n;
    };
    EXPECT_EQ(grid.Colouring(), TCellColouring::None);
    EXPECT_EQ(paintedPixels(), 0);
    grid.SetColouring(TCellColouring::BySubject);
    // At least one MAT lesson cell in view, filled but for its texts.
    EXPECT_GT(paintedPixels(), 75 * 39 / 3);
    grid.SetZoom(150);
    EXPECT_GT(paintedPixels(), 113 * 59 / 3);
    grid.SetColouring(TCellColouring::None);
    EXPECT_EQ(paintedPixels(), 0);
}

} // namespace
