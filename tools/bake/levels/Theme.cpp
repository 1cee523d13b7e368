/*
 * Builds a level's look from layers and resolves its paints into plain structures. `LoadTheme`
 * lays each theme over the one it extends, and the constructor puts the layout's `look` on top,
 * defines the palette and reads the paints. Paints refer to each other by pointer into `_paints`,
 * whose map nodes never move, so those pointers hold as long as the theme lives.
 */
#include "tools/bake/levels/Theme.h"

#include <fmt/format.h>

namespace brumvex::bake {
namespace {

constexpr int kMostAncestors = 8;

Node LoadTheme(Job& job, RecipeBook& book, const Value& name, int ancestors = 0)
{
    const std::string file = "levels/themes/" + name.Text() + ".yaml";
    if (!job.Has(file))
        name.Fail(fmt::format("there is no theme '{}'", name.Text()));
    // The limit turns a circle of `extends` into an error: the first file has 0 ancestors, and a
    // tenth would have 9.
    if (ancestors > kMostAncestors)
        name.Fail(fmt::format("the theme '{}' extends itself", name.Text()));

    const Value theme = book.Load(file);
    // The recursion returns the finished base, so the nearer theme wins wherever both set a key.
    return theme["extends"] ? LoadTheme(job, book, theme["extends"], ancestors + 1).OverriddenBy(theme.Raw())
                            : theme.Raw();
}

Paint::Fleck ReadFleck(const Value& entry)
{
    // The order must match `Fleck::Shape`, because the index found here is cast to it: `slab`, at
    // 2, becomes `Slab`.
    const Keys shapes{"blot", "pebble", "slab", "crack"};
    const auto shape = std::ranges::find_if(shapes, [&](std::string_view key) { return bool(entry[key]); });
    if (shape == shapes.end())
        entry.Fail("a fleck is a 'blot', 'pebble', 'slab' or 'crack' of some size");
    // Only the shape that was found is allowed, so an entry with two shapes is refused.
    entry.Allow({*shape, "every", "tone", "color"});
    return {static_cast<Paint::Fleck::Shape>(shape - shapes.begin()), entry.Need("every").Length(0, 0.8f),
            entry[*shape].Range({}), entry["tone"].Number(1),
            entry["color"] ? std::optional(entry["color"].Color()) : std::nullopt};
}

} // namespace

Theme::Theme(Job& job, RecipeBook& book, const Value& layout) : _palette(&book.SharedPalette())
{
    const Node theme = LoadTheme(job, book, layout.Need("theme"));
    _all = Value(layout["look"] ? theme.OverriddenBy(layout["look"].Raw()) : theme, &_palette);
    _all.Allow({"extends", "palette", "sun", "ambient", "sky", "fog", "floor", "outside", "wall", "paints", "props",
                "walls", "beyond"});
    // The palette is itself read from `_all`, but has to be defined before any paint reads its
    // colours.
    _palette.Define(_all["palette"]);

    // All paints are created before any is read, so that a border or line can point to one that
    // comes later.
    for (const auto& [name, entry] : _all["paints"].Entries())
        _paints[name].name = name;
    for (const auto& [name, entry] : _all["paints"].Entries()) {
        Node whole = entry.Raw();
        int ancestors = 0;
        for (Value like = entry["like"]; like; like = Find("paints", like)["like"]) {
            if (++ancestors > kMostAncestors)
                like.Fail(fmt::format("the paint '{}' is like itself", name));
            // The nearer entry wins: if `c` is like `b` and `b` is like `a`, then `b` goes under
            // `c`, and `a` under both.
            whole = Find("paints", like).Raw().OverriddenBy(whole);
        }
        ReadPaint(_paints[name], Value(whole, &_palette));
    }
}

const Paint& Theme::FindPaint(const Value& name) const
{
    // This is called for its error, which lists the known names; after it, the lookup must
    // succeed.
    Find("paints", name);
    return _paints.at(name.Text());
}

Value Theme::Find(std::string_view section, const Value& name) const
{
    if (const Value entry = _all[section][name.Text()])
        return entry;
    std::vector<std::string> known;
    for (const auto& entry : _all[section].Entries())
        known.push_back(entry.first);
    name.Fail(fmt::format("'{}' is none of the theme's {}: {}", name.Text(), section, fmt::join(known, ", ")));
}

void Theme::ReadPaint(Paint& paint, const Value& entry) const
{
    entry.Allow({"like", "material", "color", "mottle", "side", "lift", "width", "tiles", "angle", "vary", "joints",
                 "bond", "alternate", "borders", "lines", "flecks", "litter"});
    paint.material = entry["material"].Text("scenery");
    paint.color = entry.Need("color").Colors();
    paint.mottle = entry["mottle"].Length(9);
    // Without a `side`, cliffs take the paint's middle colour, toned by 0.85.
    paint.side = entry["side"] ? entry["side"].Colors() : Gradient{{Toned(paint.color.At(0.5f), 0.85f)}};
    paint.lift = entry["lift"].Number(0);
    paint.width = entry["width"].Length(0);

    paint.tiles = entry["tiles"].Range(Vec2(0));
    // Each direction is checked by itself, so strips such as 2 by 0 are allowed. `Slice` makes a
    // piece for each tile, so the minimum also bounds the number of cuts.
    for (const float size : {paint.tiles.x, paint.tiles.y})
        if (size != 0 && size < 0.3f)
            entry["tiles"].Fail("tiles are at least 0.3 wide, or 0 for endless");
    paint.angle = entry["angle"].Number(0);
    paint.vary = entry["vary"].Number(0.03f);
    paint.joints = entry["joints"].Number(1);
    paint.bond = entry["bond"].Flag(false);
    paint.alternate = entry["alternate"].Flag(false);

    for (const Value& border : entry["borders"].Items()) {
        border.Allow({"paint", "width"});
        // The other paint may still be unread at this point, so only its address may be used.
        paint.borders.push_back({&FindPaint(border.Need("paint")), border.Need("width").Length(0)});
    }
    for (const Value& line : entry["lines"].Items()) {
        line.Allow({"paint", "width", "offset", "dash"});
        paint.lines.push_back({&FindPaint(line.Need("paint")), line["width"].Length(0.25f), line["offset"].Number(0),
                               line["dash"].Range(Vec2(0))});
    }
    for (const Value& fleck : entry["flecks"].Items())
        paint.flecks.push_back(ReadFleck(fleck));
    paint.litter = entry["litter"];
}

} // namespace brumvex::bake
