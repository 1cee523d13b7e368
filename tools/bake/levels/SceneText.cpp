/*
 * Writes a level's scene as YAML text, one line per object, each marked with the place in the
 * layout that it came from. `SceneText` first writes the objects that the level needs, pointing at
 * the baked files, and then lets `Writer` walk the layout's own objects and their groups. An entry
 * becomes either one object stretched over a region or a numbered copy at each spot that the site
 * gives for it. `MakeRoomForObjects` walks the same entries and takes the ground around objects
 * with fixed spots, using the same bulk as the writer.
 */
#include "tools/bake/levels/SceneText.h"

#include "tools/bake/geometry/Noise.h"
#include "tools/bake/levels/Theme.h"

#include <fmt/format.h>

namespace brumvex::bake {
namespace {

constexpr Site::Bulk kObjectBulk{1.5f};
constexpr std::string_view kGroundLayer = "layer: 13, tag: Ground";
constexpr std::string_view kObstacleLayer = "layer: 11, tag: SaticObject";

const Keys kObjectKeys{"object", "name", "first", "yaw", "height"};
const Keys kPassedKeys{"active", "tag", "layer", "with", "model", "scale", "children"};

std::string Quoted(const std::string& text)
{
    return Node::MakeScalar(text, {}, true).ToYaml();
}

std::string Written(Vec3 vector)
{
    // Rounds to three decimals. Adding zero turns a negative zero into a plain one, so -0.0004 is
    // written as 0 and not as -0.
    const Vec3 rounded = glm::round(vector * 1000.f) / 1000.f + 0.f;
    return fmt::format("[{}, {}, {}]", rounded.x, rounded.y, rounded.z);
}

std::string WrittenColor(const Value& color)
{
    // Rounded before the conversion to integers, which would cut the fraction off. The quotes are
    // needed because a bare # after a space starts a comment in YAML.
    const glm::ivec3 bytes = glm::round(ToSrgb(color.Color()) * 255.f);
    return fmt::format("\"#{:02x}{:02x}{:02x}\"", bytes.r, bytes.g, bytes.b);
}

/// Puts a copy's number in place of `$n`, and of `${n}` inside a text.
Node Numbered(const Node& node, int number)
{
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items())
            items.push_back(Numbered(item, number));
        return Node::MakeList(std::move(items));
    }
    if (node.IsMap()) {
        std::vector<Node::Entry> entries;
        // Only values are numbered; keys stay as they are.
        for (const auto& [key, value] : node.Entries())
            entries.push_back({key, Numbered(value, number)});
        return Node::MakeMap(std::move(entries));
    }
    if (!node)
        return node;

    // A bare `$n` counts only when it is the whole text. With number 3, `lamp_${n}` becomes
    // `lamp_3`, but `lamp_$n` stays as it is.
    std::string text = node.Text() == "$n" ? "${n}" : node.Text();
    for (size_t at = 0; (at = text.find("${n}")) != std::string::npos;)
        text.replace(at, 4, std::to_string(number));
    // Keeping the quotes keeps the kind of value: a bare `$n` turns into a number, a quoted one
    // into text.
    return Node::MakeScalar(text, {}, node.IsQuoted());
}

bool IsPassedOn(const std::string& key)
{
    // A capital first letter marks a component such as `Light`. The cast matters because `isupper`
    // is undefined for negative characters.
    return std::isupper(static_cast<unsigned char>(key[0])) || std::ranges::find(kPassedKeys, key) != kPassedKeys.end();
}

/// The keys of an entry that go into the scene as they are; its other keys must be among `own`.
std::vector<std::string> PassedOn(const Value& entry, Keys own, int number)
{
    // `own` is a copy that grows by each key passed on, so the final `Allow` refuses just the keys
    // that are neither copied nor read here.
    std::vector<std::string> fields;
    for (const auto& [key, value] : entry.Raw().Entries()) {
        if (IsPassedOn(key.Text())) {
            own.push_back(key.Text());
            fields.push_back(fmt::format("{}: {}", key.ToYaml(), Numbered(value, number).ToYaml()));
        }
    }
    entry.Allow(own);
    return fields;
}

/// An object with a region but no spots is stretched over that region.
bool FillsRegion(const Value& entry)
{
    // With `scatter` the entry gets its poses from the site's spots, even if it names a region.
    return (entry["in"] || Region::IsIn(entry)) && !entry["scatter"];
}

// Gathers the scene's text line by line. `Text` moves it out, so it can be called only on a writer
// that is being given up.
class Writer {
public:
    explicit Writer(Site& site) : _site(site) {}

    /// The comment makes the engine report a fault in this line at its origin.
    void Line(int depth, std::string_view line, const Value& origin)
    {
        // The empty text padded to twice the depth makes the indent: depth 2 gives four spaces.
        _text += fmt::format("{:{}}{} {}{}\n", "", depth * 2, line, Where::kOriginMark, origin.Raw().Source().ToText());
    }

    // `names` holds the keys already used among these siblings, and is a copy, so the caller's set
    // does not change.
    void Objects(const Value& list, int depth, std::set<std::string> names = {})
    {
        // Siblings need different keys, though they may share a name.
        const auto keyFor = [&](const std::string& name) {
            // Tries the plain name first, then counts up until a key is free: three lamps become
            // `lamp`, `lamp_2` and `lamp_3`.
            std::string key = name;
            for (int twin = 2; !names.insert(key).second; ++twin)
                key = fmt::format("{}_{}", name, twin);
            return Quoted(key);
        };
        for (const Value& entry : list.Items()) {
            if (const Value group = entry["group"]) {
                Line(depth, keyFor(group.Text()) + ':', entry);
                // A group has no copies, so a `$n` in its own fields becomes 0.
                for (const std::string& field : PassedOn(entry, {"group", "objects"}, 0))
                    Line(depth + 1, field, entry);
                // A bare `children:` with nothing below it would read as null in YAML, so an empty
                // group gets an empty map.
                Line(depth + 1, entry["objects"].Items().empty() ? "children: {}" : "children:", entry);
                // The group's members start with no names taken, since keys must differ only
                // within one parent.
                Objects(entry["objects"], depth + 2);
                continue;
            }
            // Counts the copies of this entry; the fields and the name of one copy share a number,
            // which goes up only after both are made.
            int number = entry["first"].Integer(1, 0, 100'000);
            for (const std::string& pose : Poses(entry)) {
                std::vector<std::string> fields = PassedOn(entry, kObjectKeys + Site::kKeys, number);
                // Both insertions go to the front, so the line reads `extends`, then the pose,
                // then the entry's own fields.
                fields.insert(fields.begin(), pose);
                if (entry["object"])
                    fields.insert(fields.begin(), "extends: " + entry["object"].Raw().ToYaml());
                Line(depth, fmt::format("{}: {{{}}}", keyFor(NameOf(entry, number++)), fmt::join(fields, ", ")), entry);
            }
        }
    }

    std::string Text() && { return std::move(_text); }

private:
    static std::string NameOf(const Value& entry, int number)
    {
        if (entry["name"])
            return Numbered(entry["name"].Raw(), number).Text();
        if (!entry["object"])
            entry.Fail("this needs 'object', 'name' or 'group'");
        // The last part of the object's path, with any extension kept.
        return std::filesystem::path(entry["object"].Text()).filename().string();
    }

    std::vector<std::string> Poses(const Value& entry)
    {
        const auto pose = [](Vec3 position, float yaw) {
            return fmt::format("position: {}, rotation: {}", Written(position), Written({0, yaw, 0}));
        };
        if (FillsRegion(entry)) {
            const Region region = _site.RegionOf(entry);
            // Stands on the ground at the region's middle, raised by `y`.
            const Vec3 centre = OnMap(region.Centre(), _site.HeightAt(region.Centre()) + entry["y"].Number(0));
            // Across goes to x and along to z, in the frame that the yaw turns: a 4 by 2 region
            // with height 3 has the scale [4, 3, 2].
            return {pose(centre, region.Yaw()) +
                    ", scale: " + Written(OnMap(region.Size(), entry["height"].Length(4)))};
        }
        const Vec2 yaw = entry["yaw"].Range(Vec2(0));
        std::vector<std::string> poses;
        for (const Spot& spot : _site.Spots(entry, kObjectBulk))
            poses.push_back(pose(spot.position, spot.yaw + glm::mix(yaw.x, yaw.y, Chance(spot.seed, 5) / 2 + 0.5f)));
        return poses;
    }

    Site& _site;
    std::string _text;
};

std::string EnvironmentText(const Theme& theme)
{
    const Value ambient = theme.Need("ambient"), sky = theme.Need("sky"), fog = theme.Need("fog");
    // Each section refuses keys that are not written below, so a misspelt one is reported and not
    // silently dropped.
    ambient.Allow({"sky", "ground"});
    sky.Allow({"top", "horizon", "bottom"});
    fog.Allow({"color", "start", "end"});
    return fmt::format("{{ambient: {{sky: {}, ground: {}}}, sky: {{top: {}, horizon: {}, bottom: {}}}, "
                       "fog: {{color: {}, start: {}, end: {}}}}}",
                       WrittenColor(ambient.Need("sky")), WrittenColor(ambient.Need("ground")),
                       WrittenColor(sky.Need("top")), WrittenColor(sky.Need("horizon")),
                       WrittenColor(sky.Need("bottom")), WrittenColor(fog.Need("color")), fog.Need("start").Number(),
                       fog.Need("end").Number());
}

} // namespace

void MakeRoomForObjects(const Value& objects, Site& site)
{
    for (const Value& entry : objects.Items()) {
        // Groups are searched to any depth. Scattered entries and those that fill a region take no
        // ground here.
        if (entry["group"])
            MakeRoomForObjects(entry["objects"], site);
        else if (!entry["scatter"] && !FillsRegion(entry))
            for (const Spot& spot : site.Spots(entry, kObjectBulk))
                site.Take(MapPoint(spot.position), kObjectBulk.radius + entry["gap"].Number(1));
    }
}

LevelFiles::LevelFiles(const std::string& level)
    : model("levels/" + level), ground(model + "/ground.collision"), obstacles(model + "/obstacles.collision"),
      navigation(model + "/level.navmesh")
{}

std::string SceneText(const Value& layout, const Theme& theme, Site& site, const LevelFiles& files, bool hasObstacles)
{
    Writer writer(site);
    for (const char* key : {"extends", "with"})
        if (layout[key])
            writer.Line(0, fmt::format("{}: {}", key, layout[key].Raw().ToYaml()), layout[key]);
    writer.Line(0, "children:", layout);

    // Collects the keys of the fixed objects and hands them to `Objects` at the end, so a layout
    // object called `Ground` becomes `Ground_2`.
    std::set<std::string> names;
    const auto add = [&](const std::string& name, const std::string& fields) {
        names.insert(name);
        writer.Line(1, fmt::format("{}: {{{}}}", name, fields), layout);
    };
    const Value sun = theme.Need("sun");
    sun.Allow({"rotation", "color"});
    add("Directional Light", fmt::format("rotation: {}, Light: {{color: {}}}", Written(sun.Need("rotation").Vector()),
                                         WrittenColor(sun.Need("color"))));
    add("Environment", "Environment: " + EnvironmentText(theme));
    add("Scenery", "model: " + Quoted(files.model));
    add("Ground", fmt::format("{}, MeshCollider: {{mesh: {}}}", kGroundLayer, Quoted(files.ground)));
    // Without obstacles, no object refers to their collision file, and the name stays free for the
    // layout.
    if (hasObstacles)
        add("Obstacles", fmt::format("{}, MeshCollider: {{mesh: {}}}", kObstacleLayer, Quoted(files.obstacles)));
    add("Navigation", fmt::format("NavMesh: {{mesh: {}}}", Quoted(files.navigation)));
    writer.Objects(layout["objects"], 1, names);
    return std::move(writer).Text();
}

} // namespace brumvex::bake
