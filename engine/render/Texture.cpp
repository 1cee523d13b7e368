/*
 * Moves pixels between PNG files, memory and the graphics card. A Texture begins with either a
 * source function or a block of transparent pixels that Write changes, and nothing reaches the
 * card until Prepare, which needs a current graphics context. Write and Prepare share a range of
 * changed rows, so that an update sends just those. Pictures hold straight alpha and textures
 * premultiplied alpha; the conversion is made once, on the way into the texture.
 */
#include "engine/render/Texture.h"

#include "engine/content/Node.h"
#include "engine/render/gl/Objects.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <fstream>

namespace brumvex {
namespace {

constexpr int kLastMipmap = 2; ///< Smaller ones would mix the neighbours in an atlas

[[noreturn]] void FailToRead(const std::filesystem::path& path)
{
    throw ContentError(Where::InFile(path), fmt::format("the picture cannot be read: {}", stbi_failure_reason()));
}

void Premultiply(std::span<std::uint8_t> pixels)
{
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255, which is
        // 100.
        for (int channel = 0; channel < 3; ++channel)
            pixels[at + channel] = (pixels[at + channel] * pixels[at + 3] + 127) / 255;
    }
}

} // namespace

Picture Picture::Load(const std::filesystem::path& path)
{
    Picture picture;
    // The 4 asks for four channels whatever the file holds. The pointer frees the library's buffer
    // even if the copy below throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(path.c_str(), &picture.width, &picture.height, nullptr, 4), stbi_image_free);
    if (!pixels)
        FailToRead(path);
    picture.pixels.assign(pixels.get(), pixels.get() + std::size_t(4) * picture.width * picture.height);
    return picture;
}

Vec2 Picture::SizeOf(const std::filesystem::path& path)
{
    glm::ivec2 size;
    if (!stbi_info(path.c_str(), &size.x, &size.y, nullptr))
        FailToRead(path);
    return size;
}

void Picture::Save(const std::filesystem::path& path) const
{
    // The library's own file writer reports success on a full disk.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // The stream buffers its output, so a failed write may not show until the flush.
    if (!stbi_write_png_to_func(write, &file, width, height, 4, pixels.data(), 4 * width) || !file.flush())
        throw Error(fmt::format("The picture {} cannot be written.", path.string()));
}

std::span<const std::uint8_t, 4> Picture::At(int x, int y) const
{
    return std::span(pixels).subspan(4 * (std::size_t(y) * width + x)).first<4>();
}

// All rows start as changed, so the card gets the transparent pixels even if Write is never
// called; new texture storage has undefined contents.
Texture::Texture(int width, int height, Format format)
    : _format(format), _width(width), _height(height), _pixels(std::size_t(width) * height * BytesPerPixel()),
      _changedTo(height)
{}

Texture::Texture(std::function<Picture()> source) : _source(std::move(source)) {}

// Defined here because the header merely declares gl::Name, and unique_ptr needs the whole type to
// delete it.
Texture::~Texture() = default;

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels)
{
    const std::size_t rowBytes = width * BytesPerPixel();
    // A texture with a source has no pixels in memory, so writing to it throws as well. Negative
    // sizes are ruled out before the byte count is compared.
    if (_pixels.empty() || std::min({x, y, width, height}) < 0 || x + width > _width || y + height > _height ||
        pixels.size() < rowBytes * height)
        throw Error("A rectangle was written outside its texture.");

    for (int row = 0; row < height; ++row) {
        const auto line = std::span(_pixels).subspan((std::size_t(y + row) * _width + x) * BytesPerPixel(), rowBytes);
        std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes), line.begin());
        if (_format == Format::Color)
            Premultiply(line);
    }
    // One range covers all writes since the last upload: rows 2 to 5 and 40 to 45 make it 2 to 45.
    _changedFrom = std::min(_changedFrom, y);
    _changedTo = std::max(_changedTo, y + height);
}

unsigned Texture::Prepare() const
{
    if (_source) {
        Picture picture{1, 1, {0, 0, 0, 0}};
        // The source is emptied before it is called, so it runs at most once, even if it throws.
        // In that case the picture is still the single transparent pixel from above.
        Guarded([&] { picture = std::exchange(_source, nullptr)(); });
        Premultiply(picture.pixels);
        _width = picture.width;
        _height = picture.height;
        _name = std::make_unique<gl::Name>(gl::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, *_name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        // Set before the mipmaps are generated, so that none are made beyond this level.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmap);
        glGenerateMipmap(GL_TEXTURE_2D);
        gl::SetSampling(GL_LINEAR_MIPMAP_NEAREST);
    }

    const bool coverage = _format == Format::Coverage;
    if (!_name) {
        _name = std::make_unique<gl::Name>(gl::Kind::Texture);
        glBindTexture(GL_TEXTURE_2D, *_name);
        glTexStorage2D(GL_TEXTURE_2D, 1, coverage ? GL_R8 : GL_RGBA8, _width, _height);
        gl::SetSampling();
        if (coverage) {
            // The single channel is read as all four, which makes it premultiplied white.
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    if (_changedFrom < _changedTo) {
        glBindTexture(GL_TEXTURE_2D, *_name);
        // Rows are tightly packed. With the default alignment of 4, a coverage row 17 bytes wide
        // would be read as 20.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _changedFrom, _width, _changedTo - _changedFrom,
                        coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        &_pixels[std::size_t(_changedFrom) * _width * BytesPerPixel()]);
        // This range is empty, and the min and max in Write turn it into exactly the next rows
        // written.
        _changedFrom = _height;
        _changedTo = 0;
    }
    return *_name;
}

} // namespace brumvex
