#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace brumvex {

namespace gl {
class Name;
}

/// Pixels in memory: red, green, blue and straight alpha, in rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Reads a PNG file. Throws a ContentError if it cannot.
    static Picture Load(const std::filesystem::path& path);

    /// The width and height of a PNG file, without reading its pixels.
    static Vec2 SizeOf(const std::filesystem::path& path);

    /// Writes a PNG file. Throws if it cannot.
    void Save(const std::filesystem::path& path) const;

    /// The four bytes of a pixel.
    std::span<const std::uint8_t, 4> At(int x, int y) const;
};

/// A picture to draw with. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
/// Making and changing one needs no graphics context: the pixels are sent when it is next drawn.
class Texture {
public:
    enum class Format {
        Color,    ///< Four bytes a pixel, as in a Picture
        Coverage, ///< One byte a pixel: the alpha of white
    };

    /// A transparent texture, to be filled by Write.
    Texture(int width, int height, Format format);

    /// A texture whose picture is made when it is first drawn, if ever. It gets mipmaps.
    explicit Texture(std::function<Picture()> source);
    ~Texture();

    /// Of a texture with a source, these are 0 until it has been drawn.
    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Replaces a rectangle, given from the top left, with tightly packed rows.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

    /// For the renderer: brings the graphics card's copy up to date and returns its name.
    unsigned Prepare() const;

private:
    int BytesPerPixel() const { return _format == Format::Color ? 4 : 1; }

    Format _format = Format::Color;
    mutable int _width = 0;
    mutable int _height = 0;
    mutable std::function<Picture()> _source;
    mutable std::vector<std::uint8_t> _pixels; ///< Colours are multiplied by their alpha
    mutable int _changedFrom = 0;              ///< The rows that the card has yet to get
    mutable int _changedTo = 0;
    mutable std::unique_ptr<gl::Name> _name;
};

} // namespace brumvex
