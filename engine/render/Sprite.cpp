/*
 * Resolves picture names to shared records that sprites point at. Lookups go through one
 * SpriteLibrary, which reads the atlases when it is constructed and adds a model's icon when that
 * name is first asked for. No pixels are loaded here: both kinds of record hold a Texture with a
 * source function, which runs when the texture is first prepared. A null record stands for the
 * empty sprite, whose getters read defaults through OrEmpty.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Services.h"
#include "engine/content/Content.h"
#include "engine/content/TypeInfo.h"
#include "engine/render/Model.h"
#include "engine/render/Portrait.h"

#include <map>

namespace brumvex {

struct Sprite::Data {
    std::string name;
    Vec2 size{0, 0};
    Border border;
    std::shared_ptr<Texture> texture;
    Vec2 bottomLeft{0, 1}; ///< Texture coordinates
    Vec2 topRight{1, 0};
};

namespace {

constexpr std::string_view kModelPrefix = "model:";
// Three pixels for each of the icon's interface units.
constexpr int kIconPixels = 384;
constexpr float kIconSize = 128;

/// Every sprite: those of the atlases, and the icons that have been asked for.
class SpriteLibrary {
public:
    SpriteLibrary()
    {
        for (const std::string& atlas : Content::ListFiles("atlases", ".yaml"))
            Guarded([&] { ReadAtlas(atlas); });
    }

    std::shared_ptr<const Sprite::Data> Find(std::string_view name)
    {
        // Sprites of one name share one record, which matters because Sprite's equality compares
        // the pointers.
        if (const auto known = _sprites.find(name); known != _sprites.end())
            return known->second;
        if (!name.starts_with(kModelPrefix) || !Model::Exists(name.substr(kModelPrefix.size())))
            return nullptr;

        // The model's name is copied into the function, which outlives the view that was passed
        // in.
        const auto icon = [model = std::string(name.substr(kModelPrefix.size()))] {
            return DrawPortrait(Model::Load(model), {.width = kIconPixels, .height = kIconPixels});
        };
        return Add({.name = std::string(name), .size = Vec2(kIconSize), .texture = std::make_shared<Texture>(icon)});
    }

private:
    void ReadAtlas(const std::string& atlas)
    {
        const Node index = Node::Load(*Content::FindFile(fmt::format("atlases/{}.yaml", atlas)));
        const auto path = Content::FindFile(fmt::format("atlases/{}.png", atlas));
        if (!path)
            index.Fail("this atlas has no picture");
        // The texture coordinates need the atlas's size now, while its pixels can wait until the
        // texture is drawn.
        const Vec2 atlasSize = Picture::SizeOf(*path);
        const auto texture = std::make_shared<Texture>([path] { return Picture::Load(*path); });

        for (const auto& [name, entry] : index.Entries()) {
            entry.AllowKeys({"rect", "border", "scale"});
            const float scale = ReadOr(entry["scale"], 1.0f);
            const Vec4 rect = Read<Vec4>(entry.Required("rect"));
            const Vec4 border = ReadOr(entry["border"], Vec4(0)) / scale;
            // Rows count downwards, so the bottom edge has the larger v. In an atlas of 256 by
            // 256, the rect 64, 32, 128, 64 at scale 2 gives a size of 64 by 32, a bottom left of
            // (0.25, 0.375) and a top right of (0.75, 0.125).
            Add({name.Text(), Vec2(rect.z, rect.w) / scale, {border.x, border.y, border.z, border.w}, texture,
                 Vec2(rect.x, rect.y + rect.w) / atlasSize, Vec2(rect.x + rect.z, rect.y) / atlasSize});
        }
    }

    std::shared_ptr<const Sprite::Data> Add(const Sprite::Data& sprite)
    {
        // A later sprite of the same name replaces the earlier one in the map; sprites already
        // handed out keep the old record alive.
        return _sprites[sprite.name] = std::make_shared<Sprite::Data>(sprite);
    }

    std::map<std::string, std::shared_ptr<const Sprite::Data>, std::less<>> _sprites;
};

const Sprite::Data& OrEmpty(const std::shared_ptr<const Sprite::Data>& data)
{
    static const Sprite::Data empty;
    return data ? *data : empty;
}

} // namespace

Sprite Sprite::Named(std::string_view name)
{
    Sprite sprite;
    if (name.empty())
        return sprite;
    sprite._data = Service<SpriteLibrary>().Find(name);
    if (!sprite)
        LogError("There is no sprite \"{}\".", name);
    return sprite;
}

bool Sprite::Exists(std::string_view name)
{
    // For a model that exists, this also registers its icon, but does not draw it.
    return Service<SpriteLibrary>().Find(name) != nullptr;
}

void Sprite::Load(const Node& node)
{
    const std::string name = node ? node.Text() : "";
    // Checked before Named, which would merely log an unknown name; here the error is reported at
    // the node.
    if (!name.empty() && !Exists(name))
        node.Fail(fmt::format("there is no sprite \"{}\"", name));
    *this = Named(name);
}

const std::string& Sprite::Name() const
{
    return OrEmpty(_data).name;
}

Vec2 Sprite::Size() const
{
    return OrEmpty(_data).size;
}

Sprite::Border Sprite::Borders() const
{
    return OrEmpty(_data).border;
}

const Texture* Sprite::GetTexture() const
{
    return OrEmpty(_data).texture.get();
}

Vec2 Sprite::Uv(Vec2 point) const
{
    const Data& data = OrEmpty(_data);
    return glm::mix(data.bottomLeft, data.topRight, point);
}

std::array<Vec2, 4> Sprite::Uvs() const
{
    return {Uv({0, 0}), Uv({0, 1}), Uv({1, 1}), Uv({1, 0})};
}

} // namespace brumvex
