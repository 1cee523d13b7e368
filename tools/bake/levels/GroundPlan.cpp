/*
 * Turns the layout's ground entries into an ordered list of strokes, which shape and colour the
 * terrain, and a list of painted marks. All entries are read before the first is laid, because a
 * road's lines can be cut at junctions only once every road is known. The two terrain builders
 * then replay the strokes in order, floor first, without changing the plan.
 */
#include "tools/bake/levels/GroundPlan.h"

#include "tools/bake/geometry/Path.h"
#include "tools/bake/levels/Theme.h"

namespace brumvex::bake {
namespace {

constexpr float kVisibleCell = 4;
constexpr float kDrivableCell = 16;
constexpr float kWaterDepth = 1.1f;
constexpr float kDropDepth = 14;
constexpr float kJunctionGap = 0.8f; ///< A road's lines stop this far from another road
constexpr float kLineStep = 0.5f;
constexpr int kMarkLayers = 4;

const Keys kFeatureKinds{"patch", "road", "plateau", "ramp", "water", "drop", "mark"};

std::string_view KindOf(const Value& entry)
{
    // The first key in the order of the list wins. The dereference below relies on Fail not
    // returning.
    const auto kind = std::ranges::find_if(kFeatureKinds, [&](std::string_view key) { return bool(entry[key]); });
    if (kind == kFeatureKinds.end())
        entry.Fail("this needs one of: patch, road, plateau, ramp, water, drop, mark");
    return *kind;
}

/// The stretches of a line, as distances along it, that get paint.
std::vector<Vec2> Dashes(float length, Vec2 dash)
{
    if (dash.y <= 0)
        return {{0, length}};
    // The painted length stays and the gaps give way to fit a whole number of dashes. Length 10
    // with paint 2 and gap 1 gives round(3.33) = 3 dashes, centred at 1.67, 5 and 8.33.
    const int count = std::max(1, static_cast<int>(std::round(length / std::max(dash.x + dash.y, 0.2f))));
    std::vector<Vec2> dashes;
    for (int i = 0; i < count; ++i)
        dashes.push_back(length * (i + 0.5f) / count + Vec2(-dash.x, dash.x) / 2.f);
    return dashes;
}

// Keeps the path's own points within the span so that the line bends with it, except those within
// 0.05 of an end, which would nearly repeat the end point.
Polygon Stretch(const Path<Vec2>& path, Vec2 span)
{
    Polygon line{path.At(span.x)};
    for (const float distance : path.Distances())
        if (distance > span.x + 0.05f && distance < span.y - 0.05f)
            line.push_back(path.At(distance));
    line.push_back(path.At(span.y));
    return line;
}

} // namespace

/// One entry of the list.
struct GroundPlan::Feature {
    Feature(const Value& from, const Theme& theme)
        : entry(from), kind(KindOf(entry)), paint(&theme.FindPaint(entry[kind])), region(entry, paint->width)
    {
        const bool sunk = kind == "water" || kind == "drop";
        const Keys own = kind == "mark" ? Keys{"dash"} : sunk ? Keys{"depth", "bare"} : Keys{"height", "bare"};
        entry.Allow(Keys{kind} + own + Region::kKeys);

        // Roads share one pattern, so that they join without a seam.
        const bool ownPattern = kind != "road" && paint->tiles != Vec2(0) && (region.Yaw() != 0 || kind == "mark");
        cover.coat = {paint, ownPattern ? region.Line()[0] : Vec2(0), paint->angle + (ownPattern ? region.Yaw() : 0)};
        cover.lift = sunk ? -entry["depth"].Length(kind == "water" ? kWaterDepth : kDropDepth) : paint->lift;
        cover.solid = !sunk;
        cover.road = kind == "road" || kind == "ramp";

        if (kind == "ramp") {
            const Value height = entry.Need("height");
            const Vec2 heights = height.IsList() ? height.Point() : Vec2(0, height.Number());
            if (!entry["path"] || region.Line().size() != 2)
                entry.Fail("a ramp is a 'path' of two points");
            const Vec2 foot = region.Line()[0], run = region.Line()[1] - foot;
            // Scaled so that the dot product of slope and run is the rise. From (10, 0) to (30, 0)
            // with heights 0 and 4, the slope is (0.2, 0) and the base -2, which gives 0.2 * 30 -
            // 2 = 4 at the far end.
            cover.plane.slope = run * ((heights.y - heights.x) / glm::dot(run, run));
            cover.plane.base = heights.x - glm::dot(cover.plane.slope, foot);
        } else if (kind == "plateau" || entry["height"]) {
            cover.plane.base = entry.Need("height").Number();
        }
    }

    /// Neighbours in the list that run into each other have no border between them.
    bool Joins(const Feature& other) const { return kind == other.kind && (kind == "road" || !cover.solid); }
    bool IsBare() const { return entry["bare"].Flag(false); }

    // The order of these matters: kind is found from entry, paint from kind, and region from
    // paint.
    Value entry;
    std::string_view kind;
    const Paint* paint;
    Region region;
    Cover cover;
};

GroundPlan::GroundPlan(const Value& layout, const Theme& theme, const Region& arena) : _arena(arena)
{
    const auto plain = [&](std::string_view key) {
        const Paint& paint = theme.FindPaint(layout[key] ? layout[key] : theme.Need(key));
        return Cover{{&paint, Vec2(0), paint.angle}};
    };
    _outside = plain("outside");
    _strokes.push_back({arena.Parts(), plain("floor")});

    std::vector<Feature> features;
    for (const Value& entry : layout["ground"].Items())
        features.emplace_back(entry, theme);

    // Only neighbours are grouped: road, road, patch, road makes three networks. Marks never join,
    // so each comes here alone.
    for (auto first = features.begin(); first != features.end();) {
        const auto end =
            std::find_if(first + 1, features.end(), [&](const Feature& next) { return !next.Joins(*first); });
        if (first->kind == "mark")
            AddMark(*first);
        else
            LayNetwork({first, end});
        first = end;
    }
    // Lines come after the loop so that AddMark, which counts on from the last mark's layer, never
    // meets one.
    for (const Feature& feature : features)
        if (feature.region.IsPath() && !feature.IsBare())
            AddLines(feature, features);
}

void GroundPlan::LayNetwork(std::span<const Feature> network)
{
    // The outermost borders of all come first, and the features themselves last.
    std::multimap<size_t, Stroke, std::greater<>> strokes;
    // Equal keys keep the order of the list. Two roads with two borders each give both outer
    // borders, both inner ones, then both roads, so no border is laid after a road it meets.
    for (const Feature& feature : network) {
        const bool keepHeight = !feature.entry["height"];
        strokes.insert({0, {feature.region.Parts(), feature.cover, keepHeight}});
        float margin = 0;
        for (size_t i = 0; i < feature.paint->borders.size() && !feature.IsBare(); ++i) {
            const auto [paint, width] = feature.paint->borders[i];
            // Swaps the feature's paint angle for the border's own but keeps the turn of the
            // region, if the feature's pattern has one.
            const Coat coat{paint, feature.cover.coat.origin,
                            feature.cover.coat.yaw - feature.paint->angle + paint->angle};
            // Borders are solid even around water and drops.
            const Cover cover{coat, feature.cover.plane, paint->lift, true, feature.cover.road};
            strokes.insert({i + 1, {feature.region.Parts(margin += width), cover, keepHeight}});
        }
    }
    for (auto& [order, stroke] : strokes)
        _strokes.push_back(std::move(stroke));
}

void GroundPlan::AddLines(const Feature& road, std::span<const Feature> all)
{
    const auto inJunction = [&](Vec2 point) {
        return std::ranges::any_of(all, [&](const Feature& other) {
            const bool crossing = other.kind == "road" || (other.kind == "mark" && other.paint->tiles != Vec2(0));
            // A road is told from the others by its address, so it must be an element of `all` and
            // not a copy.
            return road.kind == "road" && crossing && &other != &road && other.region.Distance(point) < kJunctionGap;
        });
    };
    const auto draw = [&](const Paint::Line& line, float offset) {
        const Path<Vec2> path(Shifted(road.region.Line(), offset, road.region.IsClosed()), road.region.IsClosed());
        const Coat coat{line.paint, road.region.Line()[0], road.region.Yaw() + line.paint->angle};
        for (const Vec2 dash : Dashes(path.Length(), line.dash)) {
            // Walks the dash in half steps and cuts it where a sample falls in a junction. With a
            // dash from 0 to 4 and a junction from 1.2 to 2.2, it paints 0 to 1.5, finds 2 still
            // inside, then paints 2.5 to 4. Pieces no longer than one step are dropped.
            for (float start = dash.x; start < dash.y; start += kLineStep) {
                float end = start;
                while (end < dash.y && !inJunction(path.At(end)))
                    end = std::min(end + kLineStep, dash.y);
                if (end - start > kLineStep)
                    for (Polygon& part : Ribbon(Stretch(path, {start, end}), line.width, false))
                        _marks.push_back({std::move(part), coat, road.paint});
                start = end;
            }
        }
    };
    for (const Paint::Line& line : road.paint->lines) {
        const float offset = line.offset * (road.region.Width() - line.width) / 2;
        draw(line, offset);
        if (offset != 0)
            draw(line, -offset);
    }
}

void GroundPlan::AddMark(const Feature& mark)
{
    // Layers run 1, 2, 3, 4, then 1 again, and all parts of one mark share theirs.
    const int layer = 1 + (_marks.empty() ? 0 : _marks.back().layer % kMarkLayers);
    std::vector<Polygon> parts = mark.region.Parts();
    if (const Value dash = mark.entry["dash"]) {
        if (!mark.region.IsPath())
            dash.Fail("only a mark with a width can be dashed");
        const Path<Vec2> path(mark.region.Line(), mark.region.IsClosed());
        parts.clear();
        for (const Vec2 span : Dashes(path.Length(), dash.Range({})))
            std::ranges::move(Ribbon(Stretch(path, span), mark.region.Width(), false), std::back_inserter(parts));
    }
    for (Polygon& part : parts)
        _marks.push_back({std::move(part), mark.cover.coat, nullptr, layer});
}

Terrain GroundPlan::Visible(Extent<Vec2> area) const
{
    Terrain terrain(area, kVisibleCell, _outside);
    for (const Stroke& stroke : _strokes)
        terrain.Lay(stroke.parts, stroke.cover, stroke.keepHeight);
    return terrain;
}

Terrain GroundPlan::Drivable() const
{
    Terrain terrain(_arena.Bounds(), kDrivableCell, {});
    // Coats and paint lifts are left out, and whatever is not solid sinks by the same depth, so
    // shallow water is as deep here as a drop.
    for (const auto& [parts, cover, keepHeight] : _strokes)
        terrain.Lay(parts, {{}, cover.plane, cover.solid ? 0 : -kDropDepth, cover.solid}, keepHeight);
    terrain.Trim(_arena.Parts());
    terrain.Stitch();
    return terrain;
}

} // namespace brumvex::bake
