#pragma once
// What painting a cell draws, as plain data: fills and texts with their
// rectangles, colours and font styles. The cell painter produces these lists
// from the document; the grid widget renders them with QPainter.

#include <string>
#include <vector>

// A rectangle in pixels; R and B are exclusive.
struct TCellRect {
    int L = 0, T = 0, R = 0, B = 0;
    friend bool operator==(const TCellRect&, const TCellRect&) = default;
};

// The named colours of the grid. Fixed and Window are the toolkit's background
// of header cells and content cells.
enum class TGridColor { Black, Red, White, Yellow, Silver, Maroon, Fixed, Window };

// The grid's own font, or the smaller one used for details and subgroups.
enum class TGridFont { Grid, Small };

enum class TTextAlign { Center, Right };

struct TDrawItem {
    enum class TKind { Fill, Text } Kind = TKind::Text;
    TCellRect Rect;
    TGridColor Color = TGridColor::Black; // fill colour, or the colour of the text
    std::string Text;                     // UTF-8
    TGridFont Font = TGridFont::Grid;
    bool Bold = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool Wrap = true; // a wrapping text may break into lines inside its rectangle
    TTextAlign Align = TTextAlign::Center;
};

using TDrawList = std::vector<TDrawItem>;
