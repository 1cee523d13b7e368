/*
 * Turns a layout entry's placement keys into spots, each with a position, a yaw and a seed.
 * `Spots` works out flat positions by the one way the entry names, then passes them through a
 * shared loop that jitters, raises and turns them; `SpotsBeyond` filters candidates outside the
 * arena instead. Scattered and outer spots are tested by `IsFree` against the circles in `_taken`
 * and then add their own, so whatever must keep its place has to be passed to `Take` before these
 * run. The theme, arena and terrain are held by reference and must outlive the site.
 */
#include "tools/bake/levels/Site.h"

#include "tools/bake/geometry/Noise.h"
#include "tools/bake/geometry/Path.h"
#include "tools/bake/levels/Theme.h"

#include <fmt/format.h>

namespace brumvex::bake {
namespace {

constexpr int kMostCopies = 2000;
constexpr int kTriesPerCopy = 200;
constexpr float kLitterReach = 14; ///< Beyond the arena
constexpr float kCameraYaw = 55;
constexpr float kCameraPitch = 62;

/// Differs between entries, and stays the same when others are added or removed.
int SeedOf(const Value& entry)
{
    // The seed hashes the entry's own text, so editing an entry reshuffles it while equal entries
    // share a seed. Unsigned arithmetic may wrap freely, and the remainder keeps the result below
    // a million, which leaves room to count up from it.
    unsigned seed = 0;
    for (const char letter : entry.Raw().ToYaml())
        seed = seed * 31 + static_cast<unsigned char>(letter);
    return static_cast<int>(seed % 1'000'000);
}

/// One spot in each square of a grid, anywhere in it.
std::vector<Spot> Strewn(Extent<Vec2> area, float spacing, int seed)
{
    std::vector<Spot> spots;
    for (int row = static_cast<int>(area.min.y / spacing); row * spacing < area.max.y; ++row) {
        for (int column = static_cast<int>(area.min.x / spacing); column * spacing < area.max.x; ++column) {
            const auto chance = [&](int draw) { return Chance(column, row, draw, seed); };
            // Squares are centred on whole multiples of the spacing. Half a draw from -1 to 1
            // reaches a square's edges: with spacing 4, column 2 gives x from 6 to 10.
            const Vec2 point = (Vec2(column, row) + Vec2(chance(0), chance(1)) / 2.f) * spacing;
            spots.push_back({OnMap(point, 0), 0, static_cast<int>(chance(2) * 1e6f)});
        }
    }
    return spots;
}

} // namespace

const Keys Site::kKeys = Keys{"at", "row", "ring", "grid", "scatter", "count", "every", "offset",
                              "in", "on",  "gap",  "seed", "jitter",  "face",  "y"} +
                         Region::kKeys;

Site::Site(const Value& layout, const Theme& theme, const Region& arena, const Terrain& terrain)
    : _theme(theme), _arena(arena), _terrain(terrain)
{
    for (const auto& [name, zone] : layout["zones"].Entries()) {
        zone.Allow(Region::kKeys + Keys{"clear"});
        _zones.emplace(name, zone);
        // A clear zone is stored twice: by name, for entries that refer to it with `in`, and in
        // the list that `IsFree` keeps empty.
        if (zone["clear"].Flag(false))
            _clearZones.emplace_back(zone);
    }
}

std::vector<Spot> Site::Spots(const Value& entry, Bulk bulk)
{
    const Keys ways{"at", "row", "ring", "grid", "scatter"};
    if (std::ranges::count_if(ways, [&](std::string_view key) { return bool(entry[key]); }) != 1)
        entry.Fail(fmt::format("this needs one of: {}", fmt::join(ways, ", ")));

    std::vector<Spot> spots;
    if (const Value at = entry["at"]) {
        for (const Value& item : at.IsListOfLists() ? at.Items() : std::vector{at}) {
            std::vector<float> numbers = item.Numbers(2, 3);
            // An omitted third number becomes a yaw of 0.
            numbers.resize(3);
            spots.push_back({{numbers[0], 0, numbers[1]}, numbers[2]});
        }
    } else if (const Value row = entry["row"]) {
        const bool closed = entry["closed"].Flag(false);
        spots = Row(entry, Rounded(row.Points(2), entry["round"].Number(0), closed, 10), closed);
    } else if (const Value ring = entry["ring"]) {
        const Vec3 circle = ring.Vector();
        const int count = entry.Need("count").Integer(0, 1, kMostCopies);
        for (int i = 0; i < count; ++i) {
            // With a count of 4 and no turn the angles are 0, 90, 180 and 270. The last copy stops
            // short of 360, where it would land on the first.
            const float angle = entry["turn"].Number(0) + 360.f * i / count;
            spots.push_back({OnMap(Vec2(circle) + Yawed({0, circle.z}, angle), 0), angle + 90});
        }
    } else if (const Value grid = entry["grid"]) {
        const std::vector<float> numbers = grid.Numbers(4, 4);
        const glm::ivec2 counts(grid.Items()[2].Integer(0, 1, 50), grid.Items()[3].Integer(0, 1, 50));
        const float turn = entry["turn"].Number(0);
        for (int i = 0; i < counts.x * counts.y; ++i) {
            // Subtracting half of the last index centres the grid on its point: three columns lie
            // at -1, 0 and 1 steps, four at -1.5 to 1.5. The turn is applied about that centre.
            const Vec2 place =
                (Vec2(i % counts.x, i / counts.x) - Vec2(counts - 1) / 2.f) * entry.Need("every").Range({});
            spots.push_back({OnMap(Vec2(numbers[0], numbers[1]) + Yawed(place, turn), 0), turn});
        }
    } else {
        spots = Scatter(entry, bulk);
    }

    int seed = SeedOf(entry);
    for (Spot& spot : spots) {
        spot.seed = ++seed;
        // Jitter comes first because the height, the cover check and the direction to `face` all
        // depend on the final point. `face` replaces whatever yaw the chosen way gave.
        const Vec2 point = MapPoint(spot.position) + entry["jitter"].Number(0) * Vec2(Chance(seed, 1), Chance(seed, 2));
        if (!_terrain.CoverAt(point))
            entry.Fail(fmt::format("({}, {}) lies beyond the level's scenery", point.x, point.y));
        spot.position = OnMap(point, HeightAt(point) + entry["y"].Number(0));
        if (entry["face"])
            spot.yaw = YawOf(entry["face"].Point() - point);
    }
    return spots;
}

std::vector<Spot> Site::Row(const Value& entry, const Polygon& line, bool closed) const
{
    // Equal negations mean that both keys are given or neither is.
    if (!entry["count"] == !entry["every"] || line.size() < 2)
        entry.Fail("a row needs some length, and either 'count' or 'every'");

    std::vector<Spot> spots;
    const std::vector<Value> offsets = entry["offset"].OneOrMore();
    // Without an offset, one empty value stands in, which reads as 0 and leaves a single row on
    // the line itself.
    for (const Value& offset : offsets.empty() ? std::vector<Value>(1) : offsets) {
        const Path<Vec2> path(Shifted(line, -offset.Number(0), closed), closed);
        const int ends = closed ? 0 : 1;
        // The spacing is rounded to fit the length. An open line of 10 with `every` 3 gets 3 gaps
        // and so 4 copies, 3.33 apart; a closed one gets 3, as its end is its start.
        const int fitting = static_cast<int>(std::round(path.Length() / entry["every"].Length(1, 0.2f))) + ends;
        const int count = entry["count"].Integer(fitting, 1, kMostCopies);
        for (int i = 0; i < count; ++i) {
            // Those on the left run the other way, so that both sides turn the same face to the line.
            const float distance = path.Length() * (count > ends ? static_cast<float>(i) / (count - ends) : 0.5f);
            spots.push_back(
                {OnMap(path.At(distance), 0), YawOf(path.HeadingAt(distance)) + (offset.Number(0) < 0 ? 180 : 0)});
        }
    }
    return spots;
}

std::vector<Spot> Site::Scatter(const Value& entry, Bulk bulk)
{
    const Region region = RegionOf(entry);
    const Extent<Vec2> bounds = region.Bounds();
    const size_t count = entry["scatter"].Integer(0, 1, kMostCopies);
    // The gap counts only between copies of this entry: with radius 1 and gap 0.5 their centres
    // stay 2.5 apart. Towards circles taken earlier, `IsFree` asks for no gap.
    const float room = bulk.radius + entry["gap"].Number(0);
    const Paint* on = PaintOf(entry);
    const int seed = SeedOf(entry);

    std::vector<Spot> spots;
    for (int attempt = 0; spots.size() < count; ++attempt) {
        // A crowded region must end in an error, not an endless loop. The added 10 gives small
        // counts a fair number of tries: 5 copies get 3000.
        if (attempt == kTriesPerCopy * static_cast<int>(count + 10))
            entry.Fail(fmt::format("there is room for only {} of these {}", spots.size(), count));
        const Vec2 point =
            bounds.Centre() + bounds.Size() / 2.f * Vec2(Chance(seed, attempt, 1), Chance(seed, attempt, 2));
        const auto crowds = [&](const Spot& spot) {
            return glm::distance(MapPoint(spot.position), point) < room + bulk.radius;
        };
        // Only the centre has to lie inside the region; the circle may reach over its edge.
        if (region.Distance(point) < 0 && std::ranges::none_of(spots, crowds) && IsFree(point, bulk.radius, on)) {
            spots.push_back({OnMap(point, 0)});
            Take(point, bulk.radius);
        }
    }
    return spots;
}

std::vector<Spot> Site::SpotsBeyond(const Value& entry, Bulk bulk)
{
    // A row keeps its distance from the outline; a band lies anywhere between two distances.
    const bool row = bool(entry["offset"]);
    // An offset of 3 accepts distances from 2.5 to 1003. The half unit forgives rounding, while
    // spots that come too near another stretch of the outline drop out.
    const Vec2 band = row ? entry["offset"].Number() + Vec2(-0.5f, 1e3f) : entry.Need("band").Point();
    const std::vector<Spot> candidates =
        row ? Row(entry, _arena.Line(), true)
            : Strewn(_arena.Bounds().Grown(band.y), entry.Need("every").Length(0, 1), SeedOf(entry));

    std::vector<Spot> spots;
    int seed = SeedOf(entry);
    for (const Spot& candidate : candidates) {
        const Vec2 point = MapPoint(candidate.position);
        const float distance = _arena.Distance(point);
        // Unsuitable candidates are skipped without an error. Accepted ones are taken at once, so
        // a row spaced closer than twice the radius loses some of its copies.
        if (distance < band.x || distance > band.y || HidesArena(point, bulk) ||
            !IsFree(point, bulk.radius, PaintOf(entry)))
            continue;
        spots.push_back({OnMap(point, HeightAt(point)), row ? candidate.yaw - 90 : 0, ++seed});
        Take(point, bulk.radius);
    }
    return spots;
}

std::vector<Spot> Site::LitterSpots(const Paint& paint, float spacing, int seed) const
{
    std::vector<Spot> spots;
    for (Spot spot : Strewn(_arena.Bounds().Grown(kLitterReach), spacing, seed)) {
        const Vec2 point = MapPoint(spot.position);
        const Cover* cover = _terrain.CoverAt(point);
        // Paints are compared by address, so `paint` has to be the theme's own object and not a
        // copy.
        if (cover && cover->coat.paint == &paint && _arena.Distance(point) < kLitterReach) {
            spot.position.y = cover->Top(point);
            spots.push_back(spot);
        }
    }
    return spots;
}

Region Site::RegionOf(const Value& entry) const
{
    const Value zone = entry["in"];
    if (!zone)
        return Region::IsIn(entry) ? Region(entry) : _arena;
    if (!_zones.contains(zone.Text()))
        zone.Fail(fmt::format("there is no zone '{}'", zone.Text()));
    return _zones.at(zone.Text());
}

float Site::HeightAt(Vec2 point) const
{
    // This is the plane without the cover's lift, unlike the drawn top that litter lies on.
    const Cover* cover = _terrain.CoverAt(point);
    return cover ? cover->plane.At(point) : 0;
}

bool Site::IsFree(Vec2 centre, float radius, const Paint* on) const
{
    const Cover* middle = _terrain.CoverAt(centre);
    // Planes must match exactly, so a circle may lie on one slope but not across a step or a bend.
    // Naming a paint replaces the tests for solid ground and roads.
    const auto suits = [&](Vec2 offset) {
        const Cover* cover = _terrain.CoverAt(centre + offset);
        return cover && cover->plane == middle->plane && (on ? cover->coat.paint == on : cover->solid && !cover->road);
    };
    const auto touches = [&](Vec3 circle) { return glm::distance(Vec2(circle), centre) < circle.z + radius; };
    const auto covers = [&](const Region& zone) { return zone.Distance(centre) < radius; };
    // `middle` is tested first because `suits` dereferences it.
    return middle && suits({0, 0}) && std::ranges::all_of(Circle(8, radius), suits) &&
           std::ranges::none_of(_taken, touches) && std::ranges::none_of(_clearZones, covers);
}

bool Site::HidesArena(Vec2 centre, Bulk bulk) const
{
    // Seen from a camera pitched 62 degrees down, a top covers ground that lies height / tan(62°)
    // behind it, about 5.3 units for a height of 10. The object is refused if that point is in the
    // arena or within its radius of it.
    const Vec2 top = centre + Yawed({0, bulk.height / std::tan(glm::radians(kCameraPitch))}, kCameraYaw);
    return _arena.Distance(top) < bulk.radius;
}

const Paint* Site::PaintOf(const Value& entry) const
{
    // Null tells `IsFree` that no paint was asked for.
    return entry["on"] ? &_theme.FindPaint(entry["on"]) : nullptr;
}

} // namespace brumvex::bake
