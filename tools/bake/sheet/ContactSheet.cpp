/*
 * Lays labelled pictures out in a grid and draws them pixel by pixel into one sheet of RGBA bytes.
 * Cells gather in order through `Add`; `Compose` gives every cell the size that the largest needs,
 * paints the background, then prints each label and pastes that cell's pictures beneath it.
 * Composing changes no cell, so more can be added and the sheet composed again.
 */
#include "tools/bake/sheet/ContactSheet.h"

#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>

namespace brumvex::bake {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr int kGap = 6;
constexpr int kLabelHeight = 26;
constexpr int kLetterScale = 2;
constexpr float kShape = 1.7f; ///< Width over height
constexpr Pixel kPaper{18, 26, 56, 255};
constexpr Pixel kInk{235, 242, 255, 255};

void Fill(Picture& sheet, glm::ivec2 from, glm::ivec2 to, Pixel color)
{
    for (int y = from.y; y < std::min(to.y, sheet.height); ++y) {
        for (int x = from.x; x < std::min(to.x, sheet.width); ++x)
            std::ranges::copy(color, &sheet.pixels[4 * (std::size_t(y) * sheet.width + x)]);
    }
}

// Blends by the picture's alpha and leaves the sheet's own alpha as it was. Nothing is clipped:
// the picture must lie wholly inside the sheet, which the cell size in `Compose` ensures.
void Paste(Picture& sheet, glm::ivec2 corner, const Picture& picture)
{
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const auto from = picture.At(x, y);
            std::uint8_t* to = &sheet.pixels[4 * (std::size_t(corner.y + y) * sheet.width + corner.x + x)];
            for (int channel = 0; channel < 3; ++channel)
                to[channel] += (from[channel] - to[channel]) * from[3] / 255;
        }
    }
}

void Print(Picture& sheet, glm::ivec2 corner, int width, std::string text)
{
    std::erase_if(text, [](char letter) { return letter < ' ' || letter > '~'; });
    const int scale = stb_easy_font_width(text.data()) * kLetterScale <= width ? kLetterScale : 1;

    constexpr std::size_t kMostStrokesInALetter = 16;
    using Stroke = std::array<Vec4, 4>;
    std::vector<Stroke> strokes(text.size() * kMostStrokesInALetter);
    // stb writes a stroke as four corners of 16 bytes, the size of a `Vec4`, and returns the
    // number of strokes. Corners 0 and 2 are opposite, so they span the rectangle to fill.
    strokes.resize(stb_easy_font_print(0, 0, text.data(), nullptr, strokes.data(), std::span(strokes).size_bytes()));
    for (const Stroke& stroke : strokes)
        Fill(sheet, corner + glm::ivec2(stroke[0]) * scale, corner + glm::ivec2(stroke[2]) * scale, kInk);
}

} // namespace

void ContactSheet::Add(std::string label, std::vector<Picture> pictures)
{
    _cells.push_back({std::move(label), std::move(pictures)});
}

Picture ContactSheet::Compose(int columns) const
{
    glm::ivec2 cellSize(kGap);
    for (const Cell& cell : _cells) {
        int width = kGap;
        for (const Picture& picture : cell.pictures)
            cellSize = glm::max(cellSize, {width += picture.width, picture.height + kLabelHeight + kGap});
    }
    // At least one, because the clamp below needs a range that is not empty.
    const int count = std::max<int>(_cells.size(), 1);
    // Five cells of 326 by 352 pixels give sqrt(1.7 * 5 * 352 / 326) = 3.03: three columns, two
    // rows.
    if (columns == 0)
        columns = std::clamp<int>(std::lround(std::sqrt(kShape * count * cellSize.y / cellSize.x)), 1, count);
    const glm::ivec2 size = cellSize * glm::ivec2(columns, (count + columns - 1) / columns) + kGap;

    Picture sheet{size.x, size.y, std::vector<std::uint8_t>(std::size_t(4) * size.x * size.y)};
    Fill(sheet, {0, 0}, size, kPaper);
    for (int index = 0; const Cell& cell : _cells) {
        glm::ivec2 corner = cellSize * glm::ivec2(index % columns, index / columns) + kGap;
        ++index;
        Print(sheet, corner + 2, cellSize.x - kGap, cell.label);
        corner.y += kLabelHeight;
        for (const Picture& picture : cell.pictures) {
            Paste(sheet, corner, picture);
            corner.x += picture.width;
        }
    }
    return sheet;
}

} // namespace brumvex::bake
