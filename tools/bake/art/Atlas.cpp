/*
 * Draws the sprites of a folder and packs them into pages, each saved as a picture with an index.
 * BakeAtlas sorts the drawings from tall to short, lets Page::Add place them on shelves, then has
 * each page painted and indexed. Pages keep pointers into the vector of drawings, so it must not
 * be sorted or changed in size once the first sprite is placed.
 */
#include "tools/bake/art/Atlas.h"

#include "engine/content/Node.h"
#include "engine/render/Texture.h"
#include "tools/bake/art/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace brumvex::bake {
namespace {

constexpr const char* kSharedFile = "art/shared.svg";
constexpr int kPageSide = 2048;
constexpr int kOwnPageFrom = 800; ///< A picture with a longer side is only loaded when it is shown
constexpr int kMargin = 4; ///< Pixels around each sprite that repeat its edge, so that filtering finds no stranger

/// Sprites on shelves.
class Page {
public:
    /// False if there is no room. An empty page takes anything.
    bool Add(const Drawing& drawing)
    {
        const int width = drawing.width + 2 * kMargin;
        const int height = drawing.height + 2 * kMargin;
        // With 2000 pixels of a shelf used, a sprite 100 wide takes 108 with its margins and
        // starts a new shelf at _height, below all that is placed.
        const bool newShelf = _x + width > kPageSide;
        // Tested before anything changes, so a page that refuses a sprite stays as it was.
        if (!_places.empty() && (newShelf ? _height : _y) + height > kPageSide)
            return false;
        if (newShelf) {
            _x = 0;
            _y = _height;
        }
        _places.push_back({&drawing, _x + kMargin, _y + kMargin});
        _x += width;
        _width = std::max(_width, _x);
        _height = std::max(_height, _y + height);
        return true;
    }

    Picture Paint() const
    {
        Picture page{_width, _height, std::vector<std::uint8_t>(static_cast<std::size_t>(_width) * _height * 4)};
        for (const auto& [drawing, left, top] : _places)
            for (int y = -kMargin; y < drawing->height + kMargin; ++y)
                for (int x = -kMargin; x < drawing->width + kMargin; ++x) {
                    // Clamping repeats the edge in the margin: in a sprite 10 wide, column -3
                    // reads column 0 and column 12 reads column 9.
                    const int from =
                        std::clamp(y, 0, drawing->height - 1) * drawing->width + std::clamp(x, 0, drawing->width - 1);
                    std::copy_n(&drawing->pixels[from * 4], 4, &page.pixels[((top + y) * _width + left + x) * 4]);
                }
        return page;
    }

    std::string Index() const
    {
        std::string index;
        for (const auto& [drawing, x, y] : _places)
            index += fmt::format("\"{}\": {{rect: [{}, {}, {}, {}], border: [{}], scale: {}}}\n", drawing->name, x, y,
                                 drawing->width, drawing->height, fmt::join(drawing->border, ", "), drawing->scale);
        return index;
    }

private:
    struct Place {
        const Drawing* drawing;
        // The corner of the sprite itself, inside its margin.
        int x, y;
    };
    std::vector<Place> _places;
    int _x = 0, _y = 0;
    // How far the sprites and their margins reach, which is the size of the painted page.
    int _width = 0, _height = 0;
};

std::vector<Drawing> DrawFolder(Job& job)
{
    const SvgSource shared{kSharedFile, job.Has(kSharedFile) ? job.Read(kSharedFile) : ""};
    std::vector<Drawing> drawings;
    std::set<std::string> names;
    for (const auto& file : job.List(job.Source(), ".svg"))
        for (auto& drawing : DrawSprites({file, job.Read(file)}, shared)) {
            if (!names.insert(drawing.name).second)
                throw ContentError(Where::InFile(file, drawing.line),
                                   fmt::format("there is already a sprite '{}'", drawing.name));
            drawings.push_back(std::move(drawing));
        }
    return drawings;
}

void BakeAtlas(Job& job)
{
    auto drawings = DrawFolder(job);
    // Tall ones first, so that neighbours on a shelf differ little in height; stable, so that
    // equal heights keep the order in which they were drawn.
    std::ranges::stable_sort(drawings, std::greater{}, &Drawing::height);

    std::vector<Page> pages;
    const auto isBig = [](const Drawing& drawing) { return std::max(drawing.width, drawing.height) > kOwnPageFrom; };
    for (const auto& drawing : drawings)
        if (!isBig(drawing) && (pages.empty() || !pages.back().Add(drawing)))
            pages.emplace_back().Add(drawing);
    // Big sprites wait for a loop of their own, since the loop above fills up the last page and
    // could put small sprites beside them.
    for (const auto& drawing : drawings)
        if (isBig(drawing))
            pages.emplace_back().Add(drawing);

    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto name = fmt::format("atlases/{}-{}", job.Name(), i + 1);
        pages[i].Paint().Save(job.Output(name + ".png"));
        job.Write(name + ".yaml", pages[i].Index());
    }
}

} // namespace

Kind AtlasKind()
{
    return {.folder = "art", .extension = ".svg", .unit = Kind::Unit::SubFolder, .version = 1, .bake = BakeAtlas};
}

} // namespace brumvex::bake
