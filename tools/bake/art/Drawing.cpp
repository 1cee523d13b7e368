/*
 * Draws the sprites of an SVG file into pixels with librsvg and cairo. DrawSprites parses the file
 * and the shared one, checks that references lead somewhere, and calls Draw for each symbol, or
 * once for a file without symbols. Draw settles size and border first, then takes the sprite
 * through Isolate, Render, Outlined if it asks for an outline, and StraightPixels. SvgFile keeps a
 * reference to its source, which must outlive it, and uses the text to give errors a line.
 */
#include "tools/bake/art/Drawing.h"

#include "engine/content/Node.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>

namespace brumvex::bake {
namespace {

constexpr int kLargestSide = 4000;
constexpr int kOutlineStamps = 32;
constexpr double kInk[] = {0x0d / 255.0, 0x17 / 255.0, 0x38 / 255.0};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface MakeSurface(int width, int height)
{
    // Starts out transparent, and holds colours multiplied by their alpha, which StraightPixels
    // undoes.
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

/// A parsed file that can tell the line of a node.
class SvgFile {
public:
    explicit SvgFile(const SvgSource& source) : _source(source)
    {
        // Without text the document stays empty and Root gives a null node, in which searches and
        // loops find nothing. This is how an absent shared file passes.
        if (source.text.empty())
            return;
        if (const auto result = _document.load_buffer(source.text.data(), source.text.size()); !result)
            throw ContentError(Where::InFile(source.file, LineAt(result.offset)), result.description());
    }

    pugi::xml_node Root() const { return _document.child("svg"); }
    int Line(pugi::xml_node node) const { return LineAt(node.offset_debug()); }

    [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const
    {
        throw ContentError(Where::InFile(_source.file, Line(node)), message);
    }

    /// The numbers in an attribute of the sprite, or else of the root.
    std::vector<float> Numbers(pugi::xml_node sprite, const char* name) const
    {
        // An attribute on the root thus serves each symbol that lacks it. If neither has it, the
        // text is empty and so is the answer.
        std::string text = (sprite.attribute(name) ? sprite : Root()).attribute(name).value();
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        std::vector<float> numbers;
        for (float number = 0; stream >> number;)
            numbers.push_back(number);
        // Reading stops at the end or at the first thing that is no number: '24px' stops short of
        // the end and fails.
        if (!stream.eof())
            Fail(sprite, fmt::format("{} must hold plain numbers", name));
        return numbers;
    }

    float Number(pugi::xml_node sprite, const char* name, float otherwise) const
    {
        const auto numbers = Numbers(sprite, name);
        return numbers.empty() ? otherwise : numbers.front();
    }

private:
    int LineAt(std::ptrdiff_t offset) const
    {
        const auto end = _source.text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_source.text));
        return 1 + static_cast<int>(std::count(_source.text.begin(), end, '\n'));
    }

    const SvgSource& _source;
    pugi::xml_document _document;
};

/// The drawing library passes over a reference to nothing in silence, which hides slips of the pen.
void CheckReferences(const SvgFile& file, const SvgFile& shared)
{
    std::set<std::string> ids;
    for (const SvgFile* each : {&file, &shared})
        for (const auto& found : each->Root().select_nodes("//@id"))
            ids.insert(found.attribute().value());

    for (const auto& found : file.Root().select_nodes("//@*")) {
        const std::string_view value = found.attribute().value();
        // In 'url(#glow)' the bracket is at 9, so the 4 characters from 5 on are the id. A plain
        // '#' may begin a colour, so it counts just in href and xlink:href.
        std::string id;
        if (value.starts_with("url(#"))
            id = value.substr(5, value.find(')') - 5);
        else if (value.starts_with('#') && std::string_view(found.attribute().name()).ends_with("href"))
            id = value.substr(1);
        if (!id.empty() && !ids.contains(id))
            file.Fail(found.parent(), fmt::format("nothing has the id '{}'", id));
    }
}

/// A document of its own that shows just this sprite.
std::string Isolate(const SvgFile& file, const SvgFile& shared, pugi::xml_node sprite, const std::vector<float>& box)
{
    pugi::xml_document document;
    auto root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    root.append_attribute("viewBox") = fmt::format("{}", fmt::join(box, " ")).c_str();
    // Draw rounds width and height separately, so their ratio can differ a little from that of the
    // box; stretching fills the surface without leaving a strip.
    root.append_attribute("preserveAspectRatio") = "none";

    auto shown = root.append_copy(sprite);
    // A symbol is not painted where it stands, and a nested svg would set up a viewport of its
    // own; a group is simply painted.
    shown.set_name("g");
    shown.remove_attribute("id");

    // The first of two equal ids wins, so a sprite may be called "gold" and still use that gradient.
    auto definitions = root.append_child("defs");
    // A copied root brings its definitions along; a symbol needs those that stand beside it. What
    // lies in defs can be referred to but is not painted itself. The file goes in before the
    // shared definitions, so its ids win.
    if (sprite != file.Root())
        for (const auto& found : file.Root().select_nodes("*[not(self::symbol)]"))
            definitions.append_copy(found.node());
    for (const auto child : shared.Root().children())
        definitions.append_copy(child);
    // Symbols go in as groups, so that one sprite can use another.
    for (const auto symbol : file.Root().children("symbol"))
        definitions.append_copy(symbol).set_name("g");

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

/// Gives the library's complaint, or nothing if all went well.
std::string Render(const std::string& svg, cairo_surface_t* surface)
{
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        const Painter painter(cairo_create(surface), cairo_destroy);
        const RsvgRectangle all{0, 0, static_cast<double>(cairo_image_surface_get_width(surface)),
                                static_cast<double>(cairo_image_surface_get_height(surface))};
        rsvg_handle_render_document(handle, painter.get(), &all, &error);
        g_object_unref(handle);
    }
    // Copied before g_clear_error frees the message.
    const std::string complaint = error ? error->message : "";
    g_clear_error(&error);
    return complaint;
}

/// Stamps the silhouette in ink around a circle, a little lower than the picture, which gives it weight.
Surface Outlined(cairo_surface_t* picture, double width)
{
    auto result = MakeSurface(cairo_image_surface_get_width(picture), cairo_image_surface_get_height(picture));
    const Painter painter(cairo_create(result.get()), cairo_destroy);
    cairo_set_source_rgb(painter.get(), kInk[0], kInk[1], kInk[2]);
    for (int stamp = 0; stamp < kOutlineStamps; ++stamp) {
        const double angle = 2 * std::numbers::pi * stamp / kOutlineStamps;
        // y grows downwards, so a positive sine is the lower half: a width of 4 reaches 5.4 down
        // but 3.4 up and to the sides.
        const double reach = width * (std::sin(angle) > 0 ? 1.35 : 0.85);
        cairo_mask_surface(painter.get(), picture, std::cos(angle) * width * 0.85, std::sin(angle) * reach);
    }
    // Painted last, so that it covers the ink inside the silhouette. Ink beyond the surface is cut
    // off, so the box must leave room for it.
    cairo_set_source_surface(painter.get(), picture, 0, 0);
    cairo_paint(painter.get());
    return result;
}

std::vector<std::uint8_t> StraightPixels(cairo_surface_t* surface, int width, int height)
{
    cairo_surface_flush(surface);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Rows may be padded, so each is found by the stride. Whole 32-bit words have alpha in the
        // top byte on machines of either byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 y * cairo_image_surface_get_stride(surface));
        for (int x = 0; x < width; ++x) {
            const unsigned alpha = row[x] >> 24;
            // Red, green and blue with the alpha divided out and rounded: 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. At alpha 0 there is nothing to divide by, so 0 is stored.
            for (const int shift : {16, 8, 0})
                pixels.push_back(alpha ? std::min(255u, ((row[x] >> shift & 255) * 255 + alpha / 2) / alpha) : 0);
            pixels.push_back(alpha);
        }
    }
    return pixels;
}

std::array<int, 4> ReadBorder(const SvgFile& file, pugi::xml_node sprite, const Drawing& drawing)
{
    const auto numbers = file.Numbers(sprite, "data-border");
    if (numbers.empty())
        return {};
    if (numbers.size() == 3 || numbers.size() > 4)
        file.Fail(sprite, "data-border takes one, two or four numbers");

    // Sides 0 and 2 lie along the width, 1 and 3 along the height. The remainder repeats a short
    // list: '4 6' at scale 2 gives 8, 12, 8, 12. Three numbers would give side 3 the first of
    // them, which belongs to the width.
    const auto side = [&](int i) { return static_cast<int>(std::lround(numbers[i % numbers.size()] * drawing.scale)); };
    if (std::ranges::min(numbers) < 0 || side(0) + side(2) >= drawing.width || side(1) + side(3) >= drawing.height)
        file.Fail(sprite, "data-border leaves no middle to stretch");
    return {side(0), side(3), side(2), side(1)};
}

Drawing Draw(const SvgFile& file, const SvgFile& shared, pugi::xml_node sprite, std::string name)
{
    auto box = file.Numbers(sprite, "viewBox");
    if (box.empty())
        box = {0, 0, file.Number(sprite, "width", 0), file.Number(sprite, "height", 0)};
    if (box.size() != 4)
        file.Fail(sprite, "a viewBox is four numbers");

    Drawing drawing{.name = std::move(name), .line = file.Line(sprite)};
    // Unless the file says otherwise, 640 units become 1280 pixels, while 641 are drawn at 1.5 and
    // become 962.
    drawing.scale = file.Number(sprite, "data-scale", std::max(box[2], box[3]) > 640 ? 1.5f : 2);
    const float width = std::round(box[2] * drawing.scale);
    const float height = std::round(box[3] * drawing.scale);
    // Tested as floats, before the casts, which are undefined for numbers that an int cannot hold.
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide)
        file.Fail(sprite, fmt::format("a sprite needs a viewBox, and sides of 1 to {} pixels", kLargestSide));
    drawing.width = static_cast<int>(width);
    drawing.height = static_cast<int>(height);
    // Needs the scale, width and height set above.
    drawing.border = ReadBorder(file, sprite, drawing);

    auto surface = MakeSurface(drawing.width, drawing.height);
    if (const auto complaint = Render(Isolate(file, shared, sprite, box), surface.get()); !complaint.empty())
        file.Fail(sprite, complaint);
    if (const float outline = file.Number(sprite, "data-outline", 0); outline > 0)
        surface = Outlined(surface.get(), outline * drawing.scale);
    drawing.pixels = StraightPixels(surface.get(), drawing.width, drawing.height);
    return drawing;
}

} // namespace

std::vector<Drawing> DrawSprites(const SvgSource& source, const SvgSource& shared)
{
    const SvgFile file(source);
    const SvgFile sharedFile(shared);
    if (!file.Root())
        file.Fail({}, "there is no <svg> element");
    CheckReferences(file, sharedFile);

    // 'art/ui/buttons.svg' becomes 'ui/buttons'; a path without a slash stays whole, as npos + 1
    // is 0.
    const auto name = std::filesystem::path(source.file.substr(source.file.find('/') + 1)).replace_extension();
    if (!file.Root().child("symbol"))
        return {Draw(file, sharedFile, file.Root(), name.generic_string())};

    std::vector<Drawing> drawings;
    for (const auto symbol : file.Root().children("symbol")) {
        if (!symbol.attribute("id"))
            file.Fail(symbol, "a symbol needs an id, which names its sprite");
        // The id takes the place of the file's name: 'ok' in 'art/ui/buttons.svg' becomes 'ui/ok',
        // so files in one folder share one set of names.
        drawings.push_back(
            Draw(file, sharedFile, symbol, (name.parent_path() / symbol.attribute("id").value()).generic_string()));
    }
    return drawings;
}

} // namespace brumvex::bake
