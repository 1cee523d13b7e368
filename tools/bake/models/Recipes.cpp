/*
 * Turns model recipes into triangles and writes them as packed glTF. BakeModels lists the models
 * that one source file holds and builds them in parallel from one shared RecipeBook. Each build
 * has a Builder of its own, which recurses: Instance sets up the names a recipe can use, Add makes
 * the copies of an entry, Content gets their triangles from a shape, another recipe or a group,
 * and Place moves them. Once the whole model stands, RecipeBook::Build checks it, numbers equal
 * names, shades it, cuts patches and simplifies, in that order.
 */
#include "tools/bake/models/Recipes.h"

#include "engine/base/Parallel.h"
#include "engine/render/Triangles.h"
#include "tools/bake/geometry/Gltf.h"
#include "tools/bake/geometry/Noise.h"
#include "tools/bake/geometry/Path.h"
#include "tools/bake/geometry/Remembered.h"
#include "tools/bake/geometry/Shadows.h"
#include "tools/bake/models/Shapes.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/intersect.hpp>

#include <algorithm>
#include <bit>
#include <map>

namespace brumvex::bake {
namespace {

const std::string kPaletteFile = "models/palette.yaml";
constexpr int kMostCopies = 500;
// Add compares this with the triangles of one group so far, after each copy, so a large repeat
// stops early.
constexpr size_t kMostTriangles = 200'000;

constexpr Rgb kDeepestShade{0.2f, 0.17f, 0.27f}; ///< Cool rather than grey, which would look like dirt
constexpr int kShadeDirections = 40;
// The model's diagonal is divided by this: a diagonal of 11 gives SkyLight a step of 0.1.
constexpr float kShadeTexels = 110; ///< Across the model

const Keys kEntryKeys{"at",    "on",     "rot",   "scale",    "stick",  "mirror", "repeat",
                      "step",  "around", "sweep", "along",    "follow", "node",   "if",
                      "alone", "color",  "cycle", "material", "smooth", "sides",  "vary",   "ink"};
// Allowed only at the top of a recipe, not at the entries inside it.
const Keys kRecipeKeys{"palette", "params", "shade", "solid", "patches", "simplify"};
const Keys kFileKeys{"family", "parts"};

/// Darkens what is hemmed in. Surfaces that have their shade already only cast it.
void Shade(Model& model, float strength)
{
    // Glass is left out so that it throws no shade. Glowing surfaces do cast, though they take no
    // shade themselves.
    std::vector<Triangle> casters;
    for (const Surface& surface : model.surfaces)
        if (surface.material != "glass")
            casters.insert(casters.end(), surface.triangles.begin(), surface.triangles.end());
    if (casters.empty())
        return;

    const SkyLight sky(casters, kShadeDirections, -35, glm::length(model.Bounds().Size()) / kShadeTexels);
    // Full openness gives white, which changes nothing. At strength 1 an openness of 0.25 goes
    // three quarters of the way to the deepest shade, so red becomes 0.4.
    const auto light = [&](float openness) { return glm::mix(Rgb(1), kDeepestShade, strength * (1 - openness)); };
    const auto probe = [&](Vec3 position, Vec3 normal) {
        const float openness = sky.Openness(position, normal);
        // A point that sees next to no sky, such as one buried in another shape, gives no reading
        // instead of a nearly black one.
        return openness > 0.02f ? std::optional(light(openness)) : std::nullopt;
    };
    // The exchange runs before the test for glow, so every surface leaves here marked as shaded,
    // and a second call would darken none of them again.
    for (Surface& surface : model.surfaces)
        if (!std::exchange(surface.shaded, true) && surface.material != "glow")
            ApplyLight(surface.triangles, probe, light(0.25f));
}

/// The cell, of `cells` by `cells` on each face of a cube round the origin, that a direction points into. The cells
/// span equal angles, so that those in the middle of a face are no larger than those at its edges.
int CubeCellOf(Vec3 direction, int cells)
{
    const Vec3 size = glm::abs(direction);
    // On a tie x goes before y and y before z, so a direction on an edge of the cube still has
    // just one face.
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const int face = axis * 2 + (direction[axis] < 0 ? 1 : 0);
    const auto across = [&](int other) {
        // Across a face the angle runs from minus to plus 45 degrees, which becomes 0 to `cells`.
        // With 4 cells the middle falls in cell 2, and the far edge would give 4, so it is clamped
        // to 3. The lower limit on the divisor keeps a direction of zero from dividing by zero.
        const float angle = std::atan(direction[(axis + other) % 3] / std::max(size[axis], 1e-6f));
        return std::clamp(static_cast<int>((angle / glm::quarter_pi<float>() + 1) / 2 * cells), 0, cells - 1);
    };
    // Unique from 0 to 6 * cells * cells - 1. With 4 cells, face 2, column 1 and row 3 give (8 +
    // 1) * 4 + 3 = 39.
    return (face * cells + across(1)) * cells + across(2);
}

/// Cuts what belongs to the model itself into patches, each a node of its own named "Patch" and its cell, so that a
/// round model seen from outside can leave out the patches on its far side. A triangle goes to the cell that its
/// middle lies in, seen from the origin; the cells tile a cube round it, `cells` a side.
void CutIntoPatches(Model& model, int cells)
{
    // Kept across all surfaces, so that pieces of different materials in one cell share a node.
    std::map<int, int> nodeOfCell;
    std::vector<Surface> cut;
    for (Surface& surface : model.surfaces) {
        // What hangs on a node of its own stays whole, since it may move apart from the model.
        if (surface.node != kRootNode) {
            cut.push_back(std::move(surface));
            continue;
        }
        std::map<int, Surface> pieces;
        for (const Triangle& triangle : surface.triangles) {
            const Vec3 middle = (triangle[0].position + triangle[1].position + triangle[2].position) / 3.f;
            Surface& piece = pieces[CubeCellOf(middle, cells)];
            piece.triangles.push_back(triangle);
        }
        for (auto& [cell, piece] : pieces) {
            // The number of nodes so far is the index that the new node gets when it is pushed
            // below. The two must stay in step.
            const auto [found, isNew] = nodeOfCell.try_emplace(cell, static_cast<int>(model.nodes.size()));
            if (isNew) {
                // Upright on its cell, its box in its own axes hugs the patch.
                Vec3 middles(0);
                for (const Triangle& triangle : piece.triangles)
                    middles += triangle[0].position + triangle[1].position + triangle[2].position;
                // The sum of the corners points the same way as their mean, so it needs no
                // division. The first surface to reach a cell settles the frame for those that
                // follow.
                model.nodes.push_back({fmt::format("Patch{}", cell), FrameAlong(middles, {0, 0, 1}), kRootNode});
            }
            piece.material = surface.material;
            piece.node = found->second;
            piece.shaded = surface.shaded;
            piece.inked = surface.inked;
            cut.push_back(std::move(piece));
        }
    }
    model.surfaces = std::move(cut);
}

/// Takes triangles away from each surface while none of it moves further than `error` from where it was, for a model
/// that is only ever seen small. Corners that are one vertex stay one, so seams of colour and creases stay in place.
void Simplify(Model& model, float error)
{
    for (Surface& surface : model.surfaces) {
        Triangles indexed;
        std::vector<Vertex> original;
        std::map<std::array<float, 9>, std::uint32_t> seen;
        for (const Triangle& triangle : surface.triangles) {
            for (const Vertex& vertex : triangle) {
                // Two corners are one vertex only if position, normal and colour are exactly
                // equal. Where two colours meet, each side therefore keeps its own vertex.
                const std::array key{vertex.position.x, vertex.position.y, vertex.position.z,
                                     vertex.normal.x,   vertex.normal.y,   vertex.normal.z,
                                     vertex.color.r,    vertex.color.g,    vertex.color.b};
                const auto index = static_cast<std::uint32_t>(original.size());
                const auto [found, isNew] = seen.try_emplace(key, index);
                if (isNew) {
                    original.push_back(vertex);
                    // The folding never reads colours, so the bytes carry the vertex back to its own.
                    indexed.vertices.push_back({vertex.position, vertex.normal, std::bit_cast<std::array<std::uint8_t, 4>>(index)});
                }
                indexed.indices.push_back(found->second);
            }
        }
        const Triangles simpler = indexed.Simplified(error);
        std::vector<Triangle> kept(simpler.indices.size() / 3);
        // Each corner finds its original through the index in the colour bytes and takes over
        // everything but the position, so normals and colours come out unchanged.
        for (std::size_t corner = 0; corner < kept.size() * 3; ++corner) {
            const Triangles::Vertex& moved = simpler.vertices[simpler.indices[corner]];
            Vertex& vertex = kept[corner / 3][corner % 3] = original[std::bit_cast<std::uint32_t>(moved.color)];
            vertex.position = moved.position;
        }
        surface.triangles = std::move(kept);
    }
    // A detail smaller than the error can fold away whole, and a surface without triangles is no mesh.
    std::erase_if(model.surfaces, [](const Surface& surface) { return surface.triangles.empty(); });
}

/// Numbers the second and later of equally named siblings.
void NumberTwins(Model& model)
{
    // Counted by parent and by the name before any number is added: three siblings called "Wheel"
    // become "Wheel", "Wheel_2" and "Wheel_3". The same name under another parent starts afresh.
    std::map<std::pair<int, std::string>, int> seen;
    for (ModelNode& node : model.nodes)
        if (const int count = ++seen[{node.parent, node.name}]; count > 1)
            node.name += fmt::format("_{}", count);
}

// Reads a direction given either as a vector, which is brought to length 1, or as one of six
// names.
Vec3 Direction(const Value& value)
{
    if (value.IsList())
        return glm::normalize(value.Vector());
    const Keys names{"left", "right", "down", "up", "back", "front"};
    const auto index = std::ranges::find(names, value.Choice(names)) - names.begin();
    Vec3 direction(0);
    // The names stand in pairs, one pair to an axis, the negative one first. "up" has index 3, so
    // it is axis 1 and, being odd, +1.
    direction[index / 2] = index % 2 ? 1 : -1;
    return direction;
}

/// Where a shape lands that moves from the origin of `start` until it meets `target`, with y out of the surface.
Mat4 Landing(const Value& stick, const Mat4& start, const Model& target)
{
    // The last column of `start` is its position. The direction is turned along with the shape, so
    // "down" means the shape's own down once a repetition has turned it.
    const Vec3 origin = start[3], direction = glm::mat3(start) * Direction(stick);
    float nearest = std::numeric_limits<float>::max();
    std::optional<Vec3> normal;
    for (const Surface& surface : target.surfaces) {
        for (const auto& [a, b, c] : surface.triangles) {
            // The nudge keeps a ray from slipping between two triangles on a line of symmetry.
            Vec2 weights;
            float distance = 0;
            if (glm::intersectRayTriangle(origin + Vec3(1e-5f, 2e-5f, 3e-5f), direction, a.position, b.position,
                                          c.position, weights, distance) &&
                distance >= 0 && distance < nearest) {
                nearest = distance;
                // Blends the corner normals by where the ray hit, so that a shape on a rounded
                // surface tilts smoothly instead of facet by facet. The first weight belongs to b,
                // the second to c, and a takes the rest.
                normal = a.normal * (1 - weights.x - weights.y) + b.normal * weights.x + c.normal * weights.y;
            }
        }
    }
    if (!normal)
        stick.Fail("going this way the shape meets none of the shapes listed before it");
    // The surface decides which way is up. The z axis of `start` is handed on, so that the shape's
    // heading comes from the turn it had.
    return Placement(origin + direction * nearest) * FrameAlong(*normal, start[2]);
}

// The reflections of a copy, with the copy itself first. Each letter doubles the list, so "xz"
// gives four: unchanged, x, z and both.
std::vector<Mat4> Mirrors(const Value& mirror)
{
    std::vector<Mat4> mirrors{Mat4(1)};
    for (const char axis : mirror ? mirror.Choice({"x", "y", "z", "xz", "xy", "yz"}) : "") {
        Mat4 flip(1);
        flip[axis - 'x'][axis - 'x'] = -1;
        // The count is taken before the loop, which itself makes the list longer.
        for (size_t i = 0, count = mirrors.size(); i < count; ++i)
            mirrors.push_back(flip * mirrors[i]);
    }
    return mirrors;
}

/// How the repetition moves copy `index` of `count`.
Mat4 Repetition(const Value& entry, int index, int count)
{
    Mat4 matrix = Placement(entry["step"].Vector(Vec3(0)) * static_cast<float>(index));
    if (const Value around = entry["around"]) {
        Vec3 degrees(0);
        const float sweep = entry["sweep"].Number(0);
        // A sweep is centred and reaches both ends: three copies over 90 degrees stand at -45, 0
        // and 45, and a lone copy at 0. Without one the circle is shared out evenly, four copies
        // at 0, 90, 180 and 270, so that the last does not land on the first.
        degrees[around.Choice({"x", "y", "z"})[0] - 'x'] =
            entry["sweep"] ? (count > 1 ? sweep * index / (count - 1) - sweep / 2 : 0) : 360.f * index / count;
        matrix *= Placement(Vec3(0), degrees);
    }
    if (const Value along = entry["along"]) {
        std::vector<Vec3> points;
        for (const Value& point : along.Items(2))
            points.push_back(point.Vector());
        const Path<Vec3> path(points);
        // Copies reach both ends of the path: five on a length of 8 stand at 0, 2, 4, 6 and 8. A
        // lone copy takes the middle.
        const float distance = path.Length() * (count > 1 ? index / (count - 1.f) : 0.5f);
        matrix *= Placement(path.At(distance));
        if (entry["follow"].Flag(false))
            matrix *= glm::mat4_cast(LookRotation(path.HeadingAt(distance)));
    }
    return matrix;
}

/// Turns the entries of recipes into triangles.
class Builder {
public:
    explicit Builder(RecipeBook& book) : _book(book) {}

    /// What is in force at an entry.
    struct Context {
        Value file;
        const Scope* overrides = nullptr; ///< What the file's user has set; its own parts see that too
        Style style;
        int seed = 0;
    };

    // Builds one recipe with names of its own: the shared palette first, then what the file and
    // the body define, then what the user sets. `context` comes by value, since its file and
    // overrides are replaced for everything below.
    Model Instance(const RecipeBook::Recipe& recipe, const Value& overrides, Context context)
    {
        Scope scope(&_book.SharedPalette());
        // The file comes before the body and the palette before the parameters, each read with the
        // names defined so far, so a later section can build on an earlier one.
        for (const Value& holder : {recipe.file, recipe.body})
            for (const char* section : {"palette", "params"})
                if (!holder.IsList())
                    scope.Define(holder.In(scope)[section]);

        Scope given;
        if (context.overrides && context.file.Is(recipe.file))
            given = *context.overrides;
        // Only names set directly at this use are checked. Those handed down within a file are
        // not, as a part need not know them all.
        for (const auto& [name, value] : overrides.Entries())
            if (!scope.Defines(name))
                value.Fail(fmt::format("the recipe has no colour or parameter '{}'", name));
        given.Define(overrides);
        scope.Adopt(given);
        context.file = recipe.file;
        // Points to a local, so no Context made from this one may outlive the call.
        context.overrides = &given;

        Model model;
        const Value body = recipe.body.In(scope);
        // Use looks through this list to catch a recipe that leads back to itself, so the body
        // must be on it before any entry is built.
        _open.push_back(body);
        if (body.IsList())
            model = Group(body, context);
        else
            Add(model, body, context, body.Is(recipe.file) ? kRecipeKeys + kFileKeys : kRecipeKeys);
        _open.pop_back();
        return model;
    }

private:
    // Entries are added in order, and each sees those before it as the siblings that `stick` can
    // land on. Reordering a list can thus move shapes.
    Model Group(const Value& list, const Context& context)
    {
        Model model;
        for (const Value& entry : list.Items())
            Add(model, entry, context, {});
        return model;
    }

    /// Adds all the copies of an entry to its earlier siblings.
    void Add(Model& siblings, const Value& entry, const Context& context, const Keys& furtherKeys)
    {
        const Keys shapeKeys = ShapeKeys(entry);
        // The first key is the one that holds the content, which the check below relies on.
        // ShapeKeys keeps to this by putting the shape's name first.
        const Keys contentKeys = !shapeKeys.empty() ? shapeKeys : entry["use"] ? Keys{"use", "with"} : Keys{"shapes"};
        entry.Allow(kEntryKeys + furtherKeys + contentKeys);
        if (!entry[contentKeys[0]] && !entry["node"])
            entry.Fail("an entry needs a shape, 'use', 'shapes' or 'node'");

        // A list of places makes one copy for each, and `repeat` then has no say in the count.
        const Value place = entry["at"].Or(entry["on"]);
        const bool listed = place.IsListOfLists();
        const int count = listed ? static_cast<int>(place.Items().size()) : entry["repeat"].Integer(1, 0, kMostCopies);
        const std::vector<Value> names = entry["node"].OneOrMore();
        Model copies;
        // `index` counts copies, including those that `if` leaves out, while `made` counts the
        // images that were added. Names go by `made`: with two names and a mirror on x, the copy
        // gets the first and its reflection the second.
        for (int index = 0, made = 0; index < count; ++index) {
            Context inner = context;
            Scope scope(entry.Names());
            if (listed || entry["repeat"]) {
                // Mixes in the outer seed, so that nested repeats differ: copy 2 of an outer
                // repeat has seed 3, and copy 0 within it 3 * 31 + 1 = 94. The remainder keeps the
                // seed small enough for BuildShape and Roughen to multiply it further without
                // overflow.
                inner.seed = (context.seed * 31 + index + 1) % 100'000;
                scope.Set("i", static_cast<float>(index));
                scope.Set("t", count > 1 ? index / (count - 1.f) : 0);
                scope.Set("rnd", Chance(inner.seed));
            }
            const Value copy = entry.In(scope);
            // Judged for each copy, with `i`, `t` and `rnd` known, so a condition can leave gaps
            // in a row. The other copies keep their place, seed and colour.
            if (!copy["if"].Flag(true))
                continue;

            inner.style = context.style.With(copy);
            // Comes after the style, so a cycle wins over `color` on the same entry.
            if (const Value cycle = copy["cycle"])
                inner.style.color = cycle.Items(1)[index % cycle.Items().size()];
            Model model = Content(copy, inner);
            Place(model, copy, index, count, siblings);
            // Mirrored after placing, so the reflection is across the planes through the origin of
            // the group, not through the copy's own middle.
            for (const Mat4& mirror : Mirrors(copy["mirror"])) {
                Model image = model;
                image.Transform(mirror);
                if (!names.empty())
                    image.nodes[0].name = names[made++ % names.size()].Text();
                copies.Add(std::move(image));
            }
            if (siblings.TriangleCount() + copies.TriangleCount() > kMostTriangles)
                entry.Fail(fmt::format("this takes the model beyond {} triangles", kMostTriangles));
        }
        // Added only after the loop, so the copies of one entry do not stick to one another.
        siblings.Add(std::move(copies));
    }

    Model Content(const Value& entry, const Context& context)
    {
        Model model;
        if (!ShapeKeys(entry).empty())
            model.surfaces.push_back(BuildShape(entry, context.style, context.seed));
        else if (entry["use"])
            model = Use(entry["use"], entry["with"], context);
        else
            model = Group(entry["shapes"], context);

        // Shaded here by nothing but itself. The surfaces are then marked, so the shading of the
        // whole model leaves them as they are, though they still cast.
        if (entry["alone"].Flag(false))
            Shade(model, 1);
        // A detail within the shape round it, or one too small to show its ink, leaves the outline to that shape.
        if (!entry["ink"].Flag(true))
            for (Surface& surface : model.surfaces)
                surface.inked = false;
        return model;
    }

    Model Use(const Value& name, const Value& overrides, const Context& context)
    {
        // Parts of the entry's own file come first, then its family, and only then the models that
        // other files offer.
        const Value local = context.file["parts"][name.Text()].Or(context.file["family"][name.Text()]);
        const RecipeBook::Recipe recipe = local ? RecipeBook::Recipe{context.file, local} : _book.Find(name);
        // Compares the bodies, not the names, so a circle through several recipes is found too,
        // whatever name each was reached by.
        if (std::ranges::any_of(_open, [&](const Value& body) { return body.Is(recipe.body); }))
            name.Fail(fmt::format("the recipe '{}' uses itself", name.Text()));
        return Instance(recipe, overrides, context);
    }

    // Scales, turns, sets on its foot and moves, in this order, so that a scale works along the
    // shape's own axes.
    static void Place(Model& model, const Value& entry, int index, int count, const Model& siblings)
    {
        const Value scale = entry["scale"];
        const Mat4 turn = Placement(Vec3(0), entry["rot"].Vector(Vec3(0)));
        model.Transform(turn * Placement(Vec3(0), Vec3(0), scale ? scale.Size() : Vec3(1)));
        // Measured after the turn, so a tilted shape rests on its lowest point. An empty model has
        // no bounds to measure.
        if (entry["on"] && model.TriangleCount() > 0)
            model.Transform(Placement({0, -model.Bounds().min.y, 0}));
        if (entry["node"]) {
            // Wrapped before the move, so that the move carries the node along and its pivot ends
            // up at the entry's place. The frame takes the turn but not the scale, which is
            // already in the corners.
            model.WrapInNode({});
            model.nodes[0].frame = turn;
        }

        const Value place = entry["at"].Or(entry["on"]);
        const Vec3 position = place.IsListOfLists() ? place.Items()[index].Vector() : place.Vector(Vec3(0));
        // The position comes inside the repetition, so `around` swings it about the origin: a
        // place at x = 2 gives a ring of radius 2.
        const Mat4 matrix = Repetition(entry, index, count) * Placement(position);
        model.Transform(entry["stick"] ? Landing(entry["stick"], matrix, siblings) : matrix);
    }

    RecipeBook& _book;
    std::vector<Value> _open; ///< The recipes being built, outermost first
};

// A file that holds just a family or parts is no model itself.
bool IsModel(const Value& file)
{
    return file["shapes"] || file["use"] || !ShapeKeys(file).empty();
}

void BakeModels(Job& job)
{
    RecipeBook book(job);
    const Value file = book.Load(job.Source());

    std::vector<std::pair<std::string, Value>> models;
    if (IsModel(file))
        models.emplace_back(job.Name(), file);
    else
        file.Allow(kFileKeys + Keys{"palette", "params"});
    // Members get the file's name in front, so those of different files cannot overwrite each
    // other.
    for (const auto& [member, body] : file["family"].Entries())
        models.emplace_back(job.Name() + '/' + member, body);

    ParallelFor(models.size(), [&](size_t i) {
        const auto& [name, body] = models[i];
        WritePacked(EncodeGlb(book.Build({file, body})), job.Output("models/" + name + ".glb.gz"));
    });
}

} // namespace

// Without a palette file the shared palette stays empty.
RecipeBook::RecipeBook(Job& job) : _job(job)
{
    if (job.Has(kPaletteFile))
        _palette.Define(Load(kPaletteFile).In(_palette)["palette"]);
}

// Looks for "cars/van" first as the file models/cars/van.yaml, then as the member "van" in
// models/cars.yaml.
RecipeBook::Recipe RecipeBook::Find(const Value& name)
{
    const std::filesystem::path path = "models/" + name.Text();
    if (const std::string own = path.string() + ".yaml"; _job.Has(own) && IsModel(Load(own)))
        return {Load(own), Load(own)};
    if (const std::string shared = path.parent_path().string() + ".yaml"; _job.Has(shared))
        if (const Value member = Load(shared)["family"][path.filename().string()])
            return {Load(shared), member};
    name.Fail(fmt::format("there is no model '{}'", name.Text()));
}

Model RecipeBook::Build(const Recipe& recipe, const Value& overrides)
{
    Model model = Builder(*this).Instance(recipe, overrides, {});
    const Extent<Vec3> bounds = model.Bounds();
    // One infinite or undefined number in either vector makes the whole product so, which lets one
    // test cover all six.
    const auto isFinite = [](const Vertex& vertex) { return std::isfinite(glm::dot(vertex.position, vertex.normal)); };
    for (const Surface& surface : model.surfaces)
        for (const Triangle& triangle : surface.triangles)
            if (!std::ranges::all_of(triangle, isFinite) || bounds.min == bounds.max)
                recipe.body.Fail("a shape of this model has a size or a direction of zero");

    NumberTwins(model);
    // A bare list has no keys of its own, so it gets full shade and neither patches nor
    // simplifying.
    const float shade = recipe.body.IsList() ? 1 : recipe.body["shade"].Number(1);
    // The text names the strength, as the model that goes in does not hold it.
    model = Remembered(fmt::format("shade {}", shade), std::move(model), [&](Model& made) { Shade(made, shade); });
    if (!recipe.body.IsList())
        if (const Value patches = recipe.body["patches"])
            CutIntoPatches(model, patches.Integer(1, 1, 16));
    if (!recipe.body.IsList())
        if (const Value error = recipe.body["simplify"])
            Simplify(model, error.Length(0, 0.001f));
    return model;
}

Value RecipeBook::Load(const std::string& file)
{
    // Held while parsing too, so that two threads asking for one file parse it once. The mutex
    // cannot be locked twice by one thread, so nothing below may call Load.
    const std::scoped_lock lock(_mutex);
    if (!_files.contains(file))
        _files.emplace(file, Node::Load(_job.Input(file)));
    // A map leaves its elements where they are when others join, so the node stays put after the
    // lock is released.
    return Value(_files.at(file));
}

Kind ModelKind()
{
    return {"models", ".yaml", Kind::Unit::File, 6, BakeModels};
}

} // namespace brumvex::bake
