#pragma once
// What a drawing is made of, as plain data: fills, texts, lines and frames
// with their rectangles, colours and fonts. The grid's cell painter and the
// report layouts produce these lists; one QPainter renderer (DrawRender.h)
// draws them on the screen, on a printer and into a PDF file.
//
// Coordinates are whole numbers in the unit of the drawing, which the renderer
// scales to the device: pixels for the grid, tenths of a millimetre for the
// printed reports.

#include <string>
#include <vector>

// A rectangle; R and B are exclusive.
struct TDrawRect {
    int L = 0, T = 0, R = 0, B = 0;
    friend bool operator==(const TDrawRect&, const TDrawRect&) = default;
};

// The named colours. Fixed and Window are the toolkit's background of header
// cells and content cells; Rgb is the item's own colour (TDrawItem::Rgb).
enum class TDrawColor { Black, Red, White, Yellow, Silver, Maroon, Fixed, Window, Rgb };

enum class TTextAlign { Center, Right, Left };

// The sides of a frame.
enum TFrameSide : int { SideLeft = 1, SideTop = 2, SideRight = 4, SideBottom = 8, AllSides = 15 };

struct TDrawItem {
    // Fill: the rectangle in Color. Text: the text inside the rectangle, top
    // aligned. Line: from (L, T) to (R, B). Frame: the chosen Sides of the
    // rectangle.
    enum class TKind { Fill, Text, Line, Frame } Kind = TKind::Text;
    TDrawRect Rect;
    TDrawColor Color = TDrawColor::Black; // fill colour, or the colour of the text or line
    unsigned Rgb = 0;                     // 0xRRGGBB, the colour when Color is Rgb
    std::string Text;                     // UTF-8
    int FontSize = 0;                     // tenths of a point; the renderer's fonts give its face
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool Wrap = true; // a wrapping text may break into lines inside its rectangle
    TTextAlign Align = TTextAlign::Center;
    int Sides = AllSides; // of a frame
    int PenWidth = 0;     // of a line or frame, in the drawing's unit; 0 = the thinnest line
    friend bool operator==(const TDrawItem&, const TDrawItem&) = default;
};

using TDrawList = std::vector<TDrawItem>;
