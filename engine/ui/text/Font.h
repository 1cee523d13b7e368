#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace brumvex {

/// A typeface from a font file. Measures are in ems, and do not depend on the size at which it is drawn.
class Font {
public:
    /// `swell` grows every letter by this many ems on each side, with round corners. Throws if the file is no font.
    Font(const std::filesystem::path& file, float swell);
    ~Font();

    const Font* bold = this; ///< What the bold tag switches to

    bool Has(char32_t letter) const;
    float Advance(char32_t letter) const;
    float CapHeight() const { return _capHeight; }

    struct Bitmap {
        int left = 0; ///< Pixels from the pen to the top left corner, y up
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage; ///< Rows from the top
    };
    /// A letter at `size` pixels to the em, grown by `outline` pixels on each side.
    Bitmap Draw(char32_t letter, float size, float outline) const;

private:
    struct Face;
    std::unique_ptr<Face> _face;
    float _swell;
    float _capHeight = 0.7f;
    mutable std::unordered_map<char32_t, float> _advances;
};

} // namespace brumvex
