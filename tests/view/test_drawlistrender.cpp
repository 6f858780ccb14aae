// How texts that do not fit their rectangles are rendered: they stay inside
// their rectangle, show their beginning, and never spill onto the line below.
#include "view/GridFonts.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr TCellRect Cell{10, 10, 85, 49}; // a 75 x 39 content cell

// The columns (x) and rows (y) of the image that hold ink, i.e. pixels that
// are not white.
struct TInk {
    int Left = 1 << 30, Right = -1, Top = 1 << 30, Bottom = -1;
    bool Any() const { return Right >= 0; }
};

QImage Render(const TDrawItem& item) {
    QImage img(100, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    TGridFonts fonts;
    TGridTextCache cache;
    RenderDrawList(p, {item}, Cell, fonts, QPalette(), cache);
    return img;
}

TInk InkOf(const TDrawItem& item) {
    const QImage img = Render(item);
    TInk ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) {
                ink.Left = std::min(ink.Left, x);
                ink.Right = std::max(ink.Right, x);
                ink.Top = std::min(ink.Top, y);
                ink.Bottom = std::max(ink.Bottom, y);
            }
    return ink;
}

TDrawItem Item(const TCellRect& r, const std::string& text, bool wrap, int font) {
    TDrawItem it;
    it.Rect = r;
    it.Text = text;
    it.Wrap = wrap;
    it.FontSize = font;
    return it;
}

TEST(DrawListRender, TooWideTextsStayOnTheirLineAndShowTheirBeginning) {
    struct TCase {
        const char* What;
        TDrawItem It;
    } cases[] = {
        // A double booking line of the teachers view: longer than its cell.
        {"one line", Item({10, 10, 85, 22}, "Поток10  Психоло(16) 123", false, TGridFont::Grid)},
        // A single word too wide for a wrapping rectangle.
        {"one word", Item({10, 10, 85, 23}, "Преподавателиииииии", true, TGridFont::Grid)},
        // A details line with blanks whose rectangle has room for one line only.
        {"details",
         Item({10, 24, 85, 36}, "Зан(19220): 22500 (85%) (85%)", true, TGridFont::Small)},
    };
    for (const TCase& c : cases) {
        const TInk ink = InkOf(c.It);
        ASSERT_TRUE(ink.Any()) << c.What;
        // The text begins at the rectangle's left edge and ends inside it.
        EXPECT_LE(ink.Left, c.It.Rect.L + 2) << c.What;
        EXPECT_LT(ink.Right, c.It.Rect.R) << c.What;
        // One line: nothing reaches the line below the rectangle.
        EXPECT_GE(ink.Top, c.It.Rect.T) << c.What;
        EXPECT_LE(ink.Bottom, c.It.Rect.B + 1) << c.What;
        // These texts are too wide even when squeezed: the beginning does not
        // move when the text grows longer, it is the beginning that shows.
        TDrawItem longer = c.It;
        longer.Text += "ЖЖЖЖЖЖЖЖ";
        EXPECT_EQ(Render(c.It).copy(0, 0, c.It.Rect.L + 25, 60),
                  Render(longer).copy(0, 0, c.It.Rect.L + 25, 60))
            << c.What;
    }
}

TEST(DrawListRender, FittingTextIsCentredAndLongTextWithBlanksWrapsInATallRectangle) {
    const TInk fit = InkOf(Item(Cell, "101", true, TGridFont::Grid));
    ASSERT_TRUE(fit.Any());
    EXPECT_NEAR((fit.Left + fit.Right) / 2.0, (Cell.L + Cell.R) / 2.0, 2.0);

    const TInk wrapped = InkOf(Item(Cell, "ИС-16  Математика(11) 108", true, TGridFont::Grid));
    ASSERT_TRUE(wrapped.Any());
    EXPECT_GT(wrapped.Bottom - wrapped.Top, 13); // more than one line
    EXPECT_GE(wrapped.Left, Cell.L);
    EXPECT_LT(wrapped.Right, Cell.R);
}

} // namespace
