/*
 * Places a level's walls and props and turns them into shadow casters, colliders, prints and lit
 * scenery. The constructor does all the placing: an entry is read into an Order, Place adds each
 * copy to `_placed` and, where cars can hit it, a collider to `_obstacles`, and at the end all
 * copies get their shaped models at once. Afterwards AddCasters, Prints and LitEach only read
 * `_placed`; prints and lit models keep its order, by which the cache matches them. Each model is
 * built once in StockOf and shared by pointer, so `_stocks` must not move its values.
 */
#include "tools/bake/levels/Props.h"

#include "engine/base/Parallel.h"
#include "tools/bake/geometry/Noise.h"
#include "tools/bake/geometry/Path.h"
#include "tools/bake/geometry/Remembered.h"
#include "tools/bake/levels/Daylight.h"
#include "tools/bake/levels/Theme.h"

#include <array>
#include <cstring>

namespace brumvex::bake {
namespace {

constexpr float kCarHeight = 1.2f;    ///< What lies above this is no part of a footprint
constexpr float kLeastSolid = 0.35f;  ///< Cars drive over what is lower
constexpr float kLowestPrism = 1.6f;  ///< Low obstacles are made this tall, or cars would strand on them
constexpr float kBoundaryHeight = 40; ///< Above the reach of any blast
constexpr float kBoundaryDepth = 15;
constexpr float kBoundaryThickness = 2;
constexpr float kSharpCorner = 35;   ///< Degrees
constexpr float kLongestEdge = 3.5f; ///< Longer ones are split, to catch shadows
constexpr float kFootShade = 0.25f;
constexpr float kFootHeight = 1.2f;

const Keys kPropKeys{"prop", "with", "scale", "yaw", "vary", "solid"};

// Maps a Chance of -1 to 1 onto the range: for 2 to 4, a Chance of 0 gives 3. Callers use another
// `draw` for each property, so that one seed gives unrelated values that stay the same from bake
// to bake.
float Between(Vec2 range, int seed, int draw)
{
    return glm::mix(range.x, range.y, Chance(seed, draw) / 2 + 0.5f);
}

// The convex hull, seen from above, of the part that cars can touch. Hollows in the outline are
// filled, and a model that lies wholly above kCarHeight gives no points.
Polygon FootprintOf(const Model& model)
{
    Polygon points;
    for (const Surface& surface : model.surfaces) {
        for (const Triangle& triangle : surface.triangles) {
            for (int i = 0; i < 3; ++i) {
                const Vec3 a = triangle[i].position, b = triangle[(i + 1) % 3].position;
                if (a.y <= kCarHeight)
                    points.push_back(MapPoint(a));
                // Where an edge rises through the limit, the crossing counts too: from 0.4 to 2.0
                // it lies at (1.2 - 0.4) / 1.6, halfway along. Falling edges are left out, since
                // on a closed surface the neighbouring triangle runs along the same edge upwards.
                if (a.y <= kCarHeight && b.y > kCarHeight)
                    points.push_back(MapPoint(glm::mix(a, b, (kCarHeight - a.y) / (b.y - a.y))));
            }
        }
    }
    return ConvexHull(std::move(points));
}

// Halves the longest edge until it is short enough or the triangle is small; the test of the area
// keeps long slivers whole. An edge of 8 gives two of 4, each still over 3.5, so both halves are
// looked at again. They keep the winding of the whole.
void AddSplit(const Triangle& triangle, std::vector<Triangle>& result)
{
    const auto length = [&](int i) { return glm::distance(triangle[i].position, triangle[(i + 1) % 3].position); };
    const int edge = std::ranges::max({0, 1, 2}, {}, length);
    const Vertex &a = triangle[edge], &b = triangle[(edge + 1) % 3], &c = triangle[(edge + 2) % 3];
    if (length(edge) <= kLongestEdge || glm::length(AreaNormal(triangle)) < kLongestEdge) {
        result.push_back(triangle);
        return;
    }
    const Vertex middle{(a.position + b.position) / 2.f, glm::normalize(a.normal + b.normal),
                        (a.color + b.color) / 2.f};
    AddSplit({a, middle, c}, result);
    AddSplit({middle, b, c}, result);
}

/// The stretches of a line between its sharp corners.
std::vector<Polygon> Runs(Polygon line, bool closed)
{
    // Repeating the first point brings in the closing side. The turn at that point is not tested,
    // as a run starts and another ends there anyway: a square gives four runs of two points.
    if (closed)
        line.push_back(line.front());
    std::vector<Polygon> runs{{line[0]}};
    for (size_t i = 1; i < line.size(); ++i) {
        runs.back().push_back(line[i]);
        // A corner is the last point of one run and the first of the next, so that the walls built
        // along them meet.
        if (i + 1 < line.size() &&
            std::abs(DeltaAngle(YawOf(line[i] - line[i - 1]), YawOf(line[i + 1] - line[i]))) > kSharpCorner)
            runs.push_back({line[i]});
    }
    return runs;
}

} // namespace

Props::Props(const Value& layout, const Theme& theme, RecipeBook& book, Site& site)
    : _theme(theme), _book(book), _site(site)
{
    // Walls come before any prop, because AddWall takes their ground from the site.
    AddBoundary(layout["outline"]["wall"].Or(theme["wall"]));
    for (const Value& entry : layout["walls"].Items())
        AddInnerWall(entry);

    // What is put in its place by hand comes first, so that what is scattered avoids all of it.
    for (const bool scattered : {false, true}) {
        for (const Value& entry : layout["props"].Items()) {
            entry.Allow(kPropKeys + Site::kKeys);
            if (bool(entry["scatter"]) != scattered)
                continue;
            // Its bulk covers all the models that the entry may pick from, because the spots are
            // chosen before Place picks one.
            const Order order = ReadOrder(entry.Need("prop"), entry);
            for (const Spot& spot : site.Spots(entry, order.bulk)) {
                Place(order, spot, Role::Fixture);
                site.Take(MapPoint(spot.position), order.bulk.radius);
            }
        }
    }
    for (const Value& entry : theme["beyond"].Items()) {
        entry.Allow(kPropKeys + Keys{"band", "offset", "every", "on", "seed"});
        const Order order = ReadOrder(entry.Need("prop"), entry);
        for (const Spot& spot : site.SpotsBeyond(entry, order.bulk))
            Place(order, spot, Role::Fixture);
    }
    for (const Paint& paint : theme.Paints() | std::views::values) {
        int seed = 0;
        for (const Value& entry : paint.litter.Items()) {
            entry.Allow(kPropKeys + Keys{"every"});
            const Order order = ReadOrder(entry.Need("prop"), entry);
            // The seed goes up with each entry, so that two kinds of litter on the same paint do
            // not share one.
            for (const Spot& spot : site.LitterSpots(paint, entry.Need("every").Length(0, 1), ++seed))
                Place(order, spot, Role::Litter);
        }
    }
    // Until here the copies have no models of their own. Each task writes only its own element,
    // and `_placed` no longer grows.
    ParallelFor(_placed.size(), [&](size_t i) { _placed[i].model = Shaped(_placed[i]); });
}

Model Props::Shaped(const Placed& placed)
{
    Model model = placed.stock->model;
    model.Transform(placed.placement);
    for (Surface& surface : model.surfaces)
        for (Triangle& triangle : surface.triangles)
            for (Vertex& vertex : triangle)
                vertex.color = Toned(vertex.color, placed.tone);
    return model;
}

Props::Order Props::ReadOrder(const Value& prop, const Value& entry)
{
    Order order{entry, {}, {0, 0}};
    Value models = prop;
    // A plain name may stand for an entry in the theme's `props`, whose settings the layout's own
    // entry overrides. This is looked up once: the names in its `prop` go straight to StockOf.
    // Walls pass no entry and get the theme's settings as they are.
    if (const Value known = prop.Raw().IsScalar() ? _theme["props"][prop.Text()] : Value()) {
        known.Allow(kPropKeys);
        models = known.Need("prop");
        order.entry = entry ? Value(known.Raw().OverriddenBy(entry.Raw()), entry.Names()) : known;
    }

    const Vec2 scale = order.entry["scale"].Range(Vec2(1));
    if (std::min(scale.x, scale.y) < 0.01f || std::max(scale.x, scale.y) > 50)
        order.entry["scale"].Fail("a scale lies between 0.01 and 50");
    for (const Value& name : models.OneOrMore()) {
        const Stock& stock = StockOf(name, order.entry["with"]);
        order.stocks.push_back(&stock);
        // The radius takes the middle of the scale range and the height its second end: a model of
        // radius 2 and height 3 at a scale of 1 to 3 gives 4 and 9.
        order.bulk = {std::max(order.bulk.radius, stock.bulk.radius * (scale.x + scale.y) / 2),
                      std::max(order.bulk.height, stock.bulk.height * scale.y)};
    }
    return order;
}

const Props::Stock& Props::StockOf(const Value& name, const Value& overrides)
{
    // The overrides are part of the key, so that one model with two sets of settings is kept
    // twice.
    const auto [known, isNew] = _stocks.try_emplace(name.Text() + (overrides ? overrides.Raw().ToYaml() : ""));
    Stock& stock = known->second;
    if (isNew) {
        const RecipeBook::Recipe recipe = _book.Find(name);
        stock.model = _book.Build(recipe, overrides);
        stock.model.nodes.clear();
        if (stock.model.TriangleCount() == 0)
            name.Fail("this model has no shapes");
        // Measured before hidden triangles are removed, so that footprint and bulk describe the
        // whole model.
        const Extent<Vec3> bounds = stock.model.Bounds();
        stock.solid = recipe.body.IsMap() ? recipe.body["solid"].Choice({"hull", "mesh", "none"}) : "hull";
        stock.footprint = FootprintOf(stock.model);
        // The radius is half the longer side, 3 for a model of 4 by 6. The height counts from the
        // model's origin, not from its lowest point, as the origin is what stands on the spot.
        stock.bulk = {std::max(bounds.Size().x, bounds.Size().z) / 2, bounds.max.y};
        stock.model = Remembered("hidden", std::move(stock.model), RemoveHidden);
    }
    return stock;
}

void Props::Place(const Order& order, const Spot& spot, Role role, float stretch)
{
    const Value& entry = order.entry;
    // The draw from 0 to 100000 is wrapped to the number of models: 50000 with three of them picks
    // index 2.
    const Stock& stock = *order.stocks[static_cast<size_t>(Between({0, 1e5f}, spot.seed, 3)) % order.stocks.size()];
    const float scale = Between(entry["scale"].Range(Vec2(1)), spot.seed, 4);
    const float yaw = spot.yaw + Between(entry["yaw"].Range(Vec2(0)), spot.seed, 5);
    const float tone = 1 + entry["vary"].Number(0) * Chance(spot.seed, 6);
    // The stretch acts along the model's own z axis, which AddWall turns to follow the wall.
    const Mat4 matrix = Placement(spot.position, {0, yaw, 0}, {scale, scale, scale * stretch});

    const Placed& placed =
        _placed.emplace_back(Placed{{}, spot.position.y, role == Role::Litter, &stock, matrix, tone});

    const std::string solid = entry["solid"] ? entry["solid"].Choice({"hull", "mesh", "none"}) : stock.solid;
    const float height = stock.bulk.height * scale;
    // Litter never stops cars, and wall pieces get no colliders here because AddBoundary and
    // AddInnerWall make them for the whole wall. Fixtures farther from the arena than their own
    // radius are out of reach.
    if (role != Role::Fixture || _site.Arena().Distance(MapPoint(spot.position)) > stock.bulk.radius * scale)
        return;
    // The model is shaped for this alone, as `placed.model` is still empty while the constructor
    // places things.
    if (solid == "mesh") {
        for (const auto& [a, b, c] : Shaped(placed).Triangles())
            _obstacles.AddTriangle(a.position, b.position, c.position);
    } else if (solid == "hull" && height > kLeastSolid && stock.footprint.size() >= 3) {
        Polygon outline;
        for (const Vec2 point : stock.footprint)
            outline.push_back(MapPoint(matrix * Vec4(OnMap(point, 0), 1)));
        // It starts a little below the spot, so that uneven ground leaves less of a gap. A prop
        // 0.5 high gets a prism up to 1.6, while one of 0.3 has been passed over by kLeastSolid.
        AddPrism(outline, spot.position.y - 0.5f, spot.position.y + std::max(height, kLowestPrism));
    }
}

// Lays pieces end to end along each run, stretched to fill it without a gap, and takes their
// ground from the site. This makes only what is seen; the callers add the colliders. An open line
// needs at least two points if the style has a post.
void Props::AddWall(const Value& style, const Polygon& line, bool closed)
{
    style.Allow({"piece", "length", "post", "postEvery", "thickness", "height"});
    const Order piece = ReadOrder(style.Need("piece"));
    const std::optional<Order> post = style["post"] ? std::optional(ReadOrder(style["post"])) : std::nullopt;
    const float length = style.Need("length").Length(0, 0.5f);
    const int postEvery = style["postEvery"].Integer(1, 1, 1000);
    const auto spotAt = [&](Vec2 point, float yaw) {
        // The seed comes from the place itself, so that a piece keeps its look when other walls
        // are added or removed.
        return Spot{OnMap(point, _site.HeightAt(point)), yaw, static_cast<int>(Chance(OnMap(point, 0), 0) * 1e6f)};
    };

    for (const Polygon& run : Runs(line, closed)) {
        const Path<Vec2> path(run);
        // A run of 10 with pieces of 3 gets three of them, each about 3.33 long and so stretched
        // by 1.11. A run shorter than half a piece still gets one.
        const int count = std::max(1, static_cast<int>(std::round(path.Length() / length)));
        for (int i = 0; i < count; ++i) {
            const Vec2 from = path.At(path.Length() * i / count), to = path.At(path.Length() * (i + 1) / count);
            const float yaw = YawOf(to - from);
            Place(piece, spotAt((from + to) / 2.f, yaw), Role::WallPiece,
                  std::max(glm::distance(from, to) / length, 0.05f));
            _site.Take((from + to) / 2.f, length / 2);
            // Counting starts again in each run, so a post stands at each sharp corner whatever
            // `postEvery` says.
            if (post && i % postEvery == 0)
                Place(*post, spotAt(from, yaw), Role::WallPiece);
        }
    }
    // The loop sets posts only where pieces begin. A closed line ends at its first post, but an
    // open one would lack its last.
    if (post && !closed)
        Place(*post, spotAt(line.back(), YawOf(line.back() - line[line.size() - 2])), Role::WallPiece);
}

void Props::AddBoundary(const Value& name)
{
    // Without a wall the arena is an island, from which cars can fall.
    if (name.Text("none") == "none")
        return;
    const Value style = _theme.Find("walls", name);
    const Polygon& line = _site.Arena().Line();
    AddWall(style, line, true);

    // Brings the inner faces of collider and wall together, since the collider has a thickness of
    // its own. For a wall of 1 the shift is 0.5 - 1 = -0.5, so the collider reaches from 1.5
    // outside the line to 0.5 inside it, where the wall's face is.
    const float inwards = style["thickness"].Length(1) / 2 - kBoundaryThickness / 2;
    // These heights are absolute, unlike those of inner walls, which follow the ground.
    for (const Polygon& part : Ribbon(Shifted(line, inwards, true), kBoundaryThickness, true))
        AddPrism(part, -kBoundaryDepth, kBoundaryHeight);
}

void Props::AddInnerWall(const Value& entry)
{
    entry.Allow(Region::kKeys + Keys{"wall"});
    const Value style = _theme.Find("walls", entry.Need("wall"));
    const Region region(entry, style["thickness"].Length(1));
    AddWall(style, region.Line(), region.IsClosed());

    for (const Polygon& part : Ribbon(region.Line(), style["thickness"].Length(1), region.IsClosed())) {
        Extent<Vec2> heights;
        // Both components hold the same height, so that `x` alone gives the lowest and the highest
        // ground. With corners at 0 and 1 and a wall of 2, the prism goes from -0.5 to 3.
        for (const Vec2 corner : part)
            heights.Add(Vec2(_site.HeightAt(corner)));
        AddPrism(part, heights.min.x - 0.5f, heights.max.x + std::max(style["height"].Length(2), kLowestPrism));
    }
}

// The outline has to be convex, as top and bottom are fans around its first point: four corners
// give four sides and two triangles for each cap. The direction of the outline decides which way
// the faces look.
void Props::AddPrism(const Polygon& outline, float bottom, float top)
{
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        _obstacles.AddQuad(OnMap(from, bottom), OnMap(from, top), OnMap(to, top), OnMap(to, bottom));
        if (i > 0 && i + 1 < outline.size()) {
            _obstacles.AddTriangle(OnMap(outline[0], top), OnMap(to, top), OnMap(from, top));
            _obstacles.AddTriangle(OnMap(outline[0], bottom), OnMap(from, bottom), OnMap(to, bottom));
        }
    }
}

// Litter casts no shadow, which is why Fingerprint gives it the shape 0.
void Props::AddCasters(std::vector<Triangle>& casters) const
{
    for (const Placed& placed : _placed)
        for (const Surface& surface : placed.model.surfaces)
            if (!placed.litter)
                casters.insert(casters.end(), surface.triangles.begin(), surface.triangles.end());
}

std::vector<Props::Print> Props::Prints() const
{
    std::vector<Print> prints(_placed.size(), Print{0xcbf29ce484222325ull, 0xcbf29ce484222325ull, {}});
    ParallelFor(_placed.size(), 64, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            Fingerprint(_placed[i], prints[i]);
    });
    return prints;
}

// `shape` covers only the corners' positions, and so the shadow that is cast, while `whole` covers
// all that the copy's own lit look is made from. A prop that is merely repainted is thus lit
// again, but what stands in its shadow is not.
void Props::Fingerprint(const Placed& placed, Print& print)
{
    // Bytes as they are, four at a time, in the manner of FNV-1a: the same triangles give the same prints in every
    // run.
    const auto mix = [](std::uint64_t& hash, const auto& value) {
        // A type with padding must not come here, as its stray bytes could change the print from
        // run to run.
        static_assert(sizeof(value) % sizeof(std::uint32_t) == 0);
        std::array<std::uint32_t, sizeof(value) / sizeof(std::uint32_t)> words;
        std::memcpy(words.data(), &value, sizeof(value));
        for (const std::uint32_t word : words)
            hash = (hash ^ word) * 0x100000001b3ull;
    };
    // The shading at the foot is measured from this height, so the same triangles over other
    // ground look different.
    mix(print.whole, placed.ground);
    mix(print.whole, static_cast<std::uint32_t>(placed.litter));
    for (const Surface& surface : placed.model.surfaces) {
        for (const char letter : surface.material)
            mix(print.whole, static_cast<std::uint32_t>(letter));
        mix(print.whole, surface.triangles.size());
        for (const Triangle& triangle : surface.triangles) {
            for (const Vertex& vertex : triangle) {
                mix(print.shape, vertex.position);
                mix(print.whole, vertex);
                print.box.Add(vertex.position);
            }
        }
    }
    // The box stays, because Relit still asks whether changed shadows reach the litter.
    if (placed.litter)
        print.shape = 0;
}

Model Props::Lit(const Daylight& daylight) const
{
    Model all;
    for (Model& model : LitEach(daylight, std::vector<const Model*>(_placed.size())))
        all.Add(std::move(model));
    return all;
}

// `known` needs one entry for each placed copy: a lit model to be copied, or null to have it lit
// here. Tasks share nothing that they write, as each fills only its own model.
std::vector<Model> Props::LitEach(const Daylight& daylight, const std::vector<const Model*>& known) const
{
    std::vector<Model> models(_placed.size());
    ParallelFor(_placed.size(), [&](size_t i) {
        if (known[i]) {
            models[i] = *known[i];
            return;
        }
        const Placed& placed = _placed[i];
        const LightProbe probe = [&](Vec3 position, Vec3 normal) -> std::optional<Rgb> {
            // Litter is lit much like the ground that it grows from, or it would look like specks of dirt.
            if (placed.litter)
                return daylight.OnGround(position, glm::normalize(normal + kUp * 2.f));
            // An upright face loses a quarter of its light at the ground, an eighth at 0.6 above
            // it and nothing from 1.2 on. Level faces are not darkened.
            const float foot = (1 - InverseLerp(0, kFootHeight, position.y - placed.ground)) * (1 - std::abs(normal.y));
            const auto light = daylight.OnProp(position, normal);
            return light ? std::optional(*light * (1 - kFootShade * foot)) : std::nullopt;
        };
        for (const Surface& surface : placed.model.surfaces) {
            // Materials other than water merge into one, as their colours and light are in the
            // corners.
            Surface& lit =
                models[i].surfaces.emplace_back(Surface{{}, surface.material == "water" ? "water" : "scenery"});
            // Faces within about 45 degrees of straight down are dropped, and so are those without
            // area. They still cast shadows, since AddCasters takes the unlit models. Splitting
            // comes before ApplyLight, so that the new corners get light of their own.
            for (const Triangle& triangle : surface.triangles)
                if (const Vec3 facing = AreaNormal(triangle); facing.y > -0.7f * glm::length(facing))
                    AddSplit(triangle, lit.triangles);
            // What glows keeps its own colour, whatever light falls on it.
            if (surface.material != "glow")
                ApplyLight(lit.triangles, probe, daylight.InShadow());
        }
    });
    return models;
}

} // namespace brumvex::bake
