/*
 * Opens a font file with FreeType, measures letters in ems and draws them as coverage bitmaps.
 * Advance and Draw share one face, whose glyph slot holds just the last letter loaded, so each
 * loads its letter for itself. Swell widens the advance and thickens the drawing alike, which
 * keeps the two in step.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brumvex {
namespace {

FT_F26Dot6 Fixed(float pixels)
{
    return std::lround(pixels * 64);
}

} // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    ~Face()
    {
        // The stroker goes before the library that it was made with; closing the library also
        // closes the face.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Font::Font(const std::filesystem::path& file, float swell) : _face(std::make_unique<Face>()), _swell(swell)
{
    if (FT_Init_FreeType(&_face->library) || FT_New_Face(_face->library, file.c_str(), 0, &_face->face) ||
        !FT_IS_SCALABLE(_face->face) || FT_Stroker_New(_face->library, &_face->stroker))
        throw std::runtime_error(file.string() + " cannot be read as a font");

    if (!FT_Load_Char(_face->face, 'H', FT_LOAD_NO_SCALE))
        _capHeight = static_cast<float>(_face->face->glyph->metrics.horiBearingY) / _face->face->units_per_EM;
}

Font::~Font() = default;

bool Font::Has(char32_t letter) const
{
    return FT_Get_Char_Index(_face->face, letter) != 0;
}

float Font::Advance(char32_t letter) const
{
    // A letter that fails to load is remembered with width 0 and not tried again.
    const auto [known, isNew] = _advances.try_emplace(letter, 0.0f);
    if (isNew && !FT_Load_Char(_face->face, letter, FT_LOAD_NO_SCALE))
        known->second = static_cast<float>(_face->face->glyph->advance.x) / _face->face->units_per_EM + 2 * _swell;
    return known->second;
}

Font::Bitmap Font::Draw(char32_t letter, float size, float outline) const
{
    FT_Glyph glyph = nullptr;
    // At 72 dots to the inch a point is a pixel.
    if (FT_Set_Char_Size(_face->face, 0, Fixed(size), 72, 72) ||
        FT_Load_Char(_face->face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(_face->face->glyph, &glyph))
        return {};

    if (const auto growth = Fixed(outline + _swell * size); growth > 0) {
        FT_Stroker_Set(_face->stroker, growth, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, _face->stroker, false, true);
    }

    Bitmap result;
    // Moves the letter right by the swell, so that its growth on the left falls inside the
    // advance. The outline is not counted here and spills over both sides.
    FT_Vector origin{Fixed(_swell * size), 0};
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        result = {drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows)};
        // Copied row by row, since the pitch may be larger than the width.
        for (int y = 0; y < result.height; ++y)
            std::copy_n(drawn.bitmap.buffer + y * drawn.bitmap.pitch, result.width,
                        std::back_inserter(result.coverage));
    }
    FT_Done_Glyph(glyph);
    return result;
}

} // namespace brumvex
