/*
 * Keeps the ground as convex slabs in a grid of square cells, cuts them as paint is laid, and
 * answers what lies at a point or beside an edge. Each cell starts as one square slab; `Lay` and
 * `Trim` clip the slabs cell by cell and let `Merged` rejoin equal ones. `CutTiles` belongs after
 * them, since merging compares covers alone and would join tiles again. `Stitch` comes last,
 * because each cut makes corners that neighbouring slabs must share.
 */
#include "tools/bake/levels/Terrain.h"

#include "engine/base/Parallel.h"
#include "tools/bake/levels/Region.h"
#include "tools/bake/levels/Theme.h"

namespace brumvex::bake {
namespace {

constexpr float kWeld = 1e-3f;  ///< Corners this near each other are one
// This has to exceed `kWeld`: at the terrain's rim, `CoverAt` would otherwise find the slab itself
// again through its tolerance.
constexpr float kProbe = 4e-3f; ///< How far beyond an edge its neighbour is looked for
constexpr float kLeastCliff = 0.01f;

/// Cuts a slab into the rows (axis 1) or columns (axis 0) of its paint's tiles.
void Slice(Slab slab, int axis, std::vector<Slab>& slices)
{
    const Coat coat = slab.cover.coat;
    const float size = coat.paint->tiles[axis];
    if (size > 0) {
        // The slab's index on this axis must still be 0 here, or the start would be shifted by
        // whole tiles. When columns are cut, the row's index is already set and brings in the
        // shift of a bonded row.
        const float start = TileCorner(*coat.paint, slab.tile)[axis];
        Extent<Vec2> span;
        for (const Vec2 corner : slab.outline)
            span.Add(InPattern(coat, corner));

        const Vec2 across = Yawed(axis == 0 ? Vec2(1, 0) : Vec2(0, 1), coat.yaw);
        // The first tile is the one that holds the slab's least point: with size 2, start 0 and a
        // least value of 5.2 it is tile 2, and the first cut falls at 6.
        slab.tile[axis] = static_cast<int>(std::floor((span.min[axis] - start) / size));
        for (; !slab.outline.empty(); ++slab.tile[axis]) {
            const Vec2 cut = coat.origin + across * (start + (slab.tile[axis] + 1) * size);
            // The cutting line runs to the left of `across`, so its left half is the side of lower
            // indices. That half is finished, and the right half goes on to the next cut.
            Halves halves = Split(slab.outline, cut, cut + LeftOf(across) * 64.f);
            if (!halves.left.empty())
                slices.push_back({std::move(halves.left), slab.cover, slab.tile});
            slab.outline = std::move(halves.right);
        }
    } else {
        slices.push_back(std::move(slab));
    }
}

/// Joins equal slabs wherever two make a convex one, which undoes the cuts that later paint has made pointless.
std::vector<Slab> Merged(std::vector<Slab> slabs)
{
    const auto join = [](Slab& slab, const Slab& other) {
        if (slab.cover != other.cover || !ExtentOf(slab.outline).Grown(kWeld).Meets(ExtentOf(other.outline)))
            return false;
        // Two slabs form a convex one just when their hull adds no area. Unit squares side by side
        // have a hull of 2, the sum of both; squares that touch at a corner have one of 3 and stay
        // apart.
        Polygon both = slab.outline;
        both.insert(both.end(), other.outline.begin(), other.outline.end());
        both = ConvexHull(std::move(both));
        if (both.size() < 3 || std::abs(Area(both) - Area(slab.outline) - Area(other.outline)) > 1e-4f)
            return false;
        slab.outline = std::move(both);
        return true;
    };
    std::vector<Slab> merged;
    for (Slab& slab : slabs) {
        // The predicate itself grows `slab` with each neighbour it absorbs. A grown slab may fit
        // others that it refused before, so the pass repeats until nothing is absorbed.
        while (std::erase_if(merged, [&](const Slab& other) { return join(slab, other); }) > 0) {
        }
        merged.push_back(std::move(slab));
    }
    return merged;
}

// Rebuilds an outline edge by edge from the shared corners. `corners` must include the outline's
// own, so that each point found on an edge welds to something.
Polygon Stitched(const Polygon& outline, const Polygon& corners)
{
    const auto welded = [&](Vec2 point) {
        return *std::ranges::find_if(corners, [&](Vec2 corner) { return glm::distance(corner, point) < kWeld; });
    };
    Polygon stitched;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const Extent<Vec2> reach = Extent<Vec2>{glm::min(from, to), glm::max(from, to)}.Grown(kWeld);
        Polygon onEdge;
        for (const Vec2 corner : corners)
            if (reach.Meets({corner, corner}) && DistanceToSegment(corner, from, to) < kWeld)
                onEdge.push_back(corner);
        // Corners are put in order of travel along the edge. Its far end turns up again on the
        // next edge, where the search for repeats drops it.
        std::ranges::sort(onEdge, {}, [&](Vec2 corner) { return glm::dot(corner - from, to - from); });
        for (const Vec2 corner : onEdge)
            if (const Vec2 point = welded(corner); std::ranges::find(stitched, point) == stitched.end())
                stitched.push_back(point);
    }
    return stitched;
}

} // namespace

Terrain::Terrain(Extent<Vec2> area, float cellSize, const Cover& everywhere)
    : _cellSize(cellSize), _origin(glm::floor(area.min / cellSize) * cellSize),
      _size(glm::ceil((area.max - _origin) / cellSize)), _cells(static_cast<size_t>(_size.x) * _size.y)
{
    for (size_t cell = 0; cell < _cells.size(); ++cell) {
        const auto [min, max] = CellBounds(cell);
        _cells[cell].push_back({{min, {max.x, min.y}, max, {min.x, max.y}}, everywhere});
    }
}

void Terrain::Lay(const std::vector<Polygon>& parts, const Cover& cover, bool keepHeight)
{
    for (const Polygon& part : parts) {
        const Extent<Vec2> extent = ExtentOf(part);
        for (const size_t cell : CellsIn(extent)) {
            std::vector<Slab> slabs;
            for (Slab& slab : _cells[cell]) {
                Cover laid = cover;
                // The plane is copied slab by slab, so one polygon can cross several heights and
                // keep them all.
                if (keepHeight)
                    laid.plane = slab.cover.plane;

                std::vector<Polygon> rest;
                // Slabs that already have this cover are left whole, which spares needless cuts.
                const bool changes = laid != slab.cover && extent.Meets(ExtentOf(slab.outline));
                if (Polygon covered = changes ? Overlap(slab.outline, part, &rest) : Polygon(); !covered.empty()) {
                    slabs.push_back({std::move(covered), laid});
                    for (Polygon& outline : rest)
                        slabs.push_back({std::move(outline), slab.cover});
                } else {
                    slabs.push_back(std::move(slab));
                }
            }
            _cells[cell] = Merged(std::move(slabs));
        }
    }
}

void Terrain::Trim(const std::vector<Polygon>& parts)
{
    for (std::vector<Slab>& cell : _cells) {
        std::vector<Slab> kept;
        // Ground under no part disappears, and may leave a cell empty. Overlapping parts would
        // keep the shared ground twice.
        for (const Slab& slab : cell)
            for (const Polygon& part : parts)
                if (Polygon inside = Overlap(slab.outline, part); !inside.empty())
                    kept.push_back({std::move(inside), slab.cover});
        cell = Merged(std::move(kept));
    }
}

void Terrain::CutTiles()
{
    for (std::vector<Slab>& cell : _cells)
        for (const Slab& slab : std::exchange(cell, {}))
            std::ranges::move(Tiled(slab), std::back_inserter(cell));
}

void Terrain::Stitch()
{
    // The cells are worked on in parallel and read their neighbours, so results go to a separate
    // list, where each task writes only its own entry.
    std::vector<std::vector<Slab>> stitched(_cells.size());
    ParallelFor(_cells.size(), [&](size_t cell) {
        const Extent<Vec2> reach = CellBounds(cell).Grown(2 * kWeld);
        Polygon corners;
        for (const size_t neighbour : CellsIn(reach))
            for (const Slab& slab : _cells[neighbour])
                std::ranges::copy_if(slab.outline, std::back_inserter(corners), [&](Vec2 corner) {
                    return reach.Meets({corner, corner});
                });
        // Welding takes the first corner near enough, so a common order lets cells on both sides
        // of a border choose the same one. Sorting also brings equal corners together for
        // `unique`.
        std::ranges::sort(corners, {}, [](Vec2 corner) { return std::pair(corner.x, corner.y); });
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());

        for (const Slab& slab : _cells[cell])
            if (Polygon outline = Stitched(slab.outline, corners); outline.size() >= 3)
                stitched[cell].push_back({std::move(outline), slab.cover, slab.tile});
    });
    _cells = std::move(stitched);
}

const Cover* Terrain::CoverAt(Vec2 point) const
{
    // The result points into the cells, so it must not be kept across a call that changes the
    // terrain.
    for (const size_t cell : CellsIn({point, point}))
        for (const Slab& slab : _cells[cell])
            if (Contains(slab.outline, point))
                return &slab.cover;

    // The point may lie in the hair's breadth between two slabs.
    for (const size_t cell : CellsIn({point, point}))
        for (const Slab& slab : _cells[cell])
            if (SignedDistance(slab.outline, point) < kWeld)
                return &slab.cover;
    return nullptr;
}

std::vector<Slab> Terrain::Within(const Polygon& convex) const
{
    const Extent<Vec2> extent = ExtentOf(convex);
    std::vector<Slab> shares;
    for (const size_t cell : CellsIn(extent))
        for (const Slab& slab : _cells[cell])
            if (extent.Meets(ExtentOf(slab.outline)))
                if (Polygon share = Overlap(slab.outline, convex); !share.empty())
                    shares.push_back({std::move(share), slab.cover, slab.tile});
    return shares;
}

std::vector<Cliff> Terrain::CliffsOf(const Slab& slab) const
{
    std::vector<Cliff> cliffs;
    for (size_t i = 0; i < slab.outline.size(); ++i) {
        const Vec2 from = slab.outline[i], to = slab.outline[(i + 1) % slab.outline.size()];
        // Outlines run counter-clockwise, so stepping to the right from an edge's middle leaves
        // the slab.
        const Cover* beside = CoverAt((from + to) / 2.f - LeftOf(glm::normalize(to - from)) * kProbe);
        const auto height = [&](Vec2 point) { return slab.cover.Top(point) - beside->Top(point); };
        // `height` dereferences `beside`, hence the null check first. Only the higher side yields
        // a face: a kerb 0.15 above a road has one, while the road measures -0.15 there and has
        // none.
        if (beside && std::max(height(from), height(to)) > kLeastCliff)
            cliffs.push_back({from, to, slab.cover, *beside});
    }
    return cliffs;
}

std::vector<size_t> Terrain::CellsIn(Extent<Vec2> extent) const
{
    // Clamping keeps the indices on the grid. An extent wholly outside leaves `first` beyond
    // `last`, and so no cells.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((extent.min - _origin) / _cellSize)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::floor((extent.max - _origin) / _cellSize)), _size - 1);
    std::vector<size_t> cells;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            cells.push_back(static_cast<size_t>(y) * _size.x + x);
    return cells;
}

Extent<Vec2> Terrain::CellBounds(size_t cell) const
{
    // Cells are numbered row by row: in a grid 4 wide, cell 6 is column 2 of row 1.
    const Vec2 min = _origin + Vec2(cell % _size.x, cell / _size.x) * _cellSize;
    return {min, min + _cellSize};
}

std::vector<Slab> Tiled(const Slab& slab)
{
    std::vector<Slab> rows, tiles;
    // Rows come first because a bonded row's shift depends on its index. Building a new slab also
    // resets the tile to 0, as `Slice` needs.
    Slice({slab.outline, slab.cover}, 1, rows);
    for (Slab& row : rows)
        Slice(std::move(row), 0, tiles);
    return tiles;
}

Vec2 InPattern(const Coat& coat, Vec2 point)
{
    return Yawed(point - coat.origin, -coat.yaw);
}

Vec2 TileCorner(const Paint& paint, glm::ivec2 tile)
{
    // With tiles of 2 by 1 and a bond, tile (3, 1) starts at (7, 1) instead of (6, 1). A negative
    // odd row leaves a remainder of -1, which counts as odd too.
    return (Vec2(tile) + Vec2(paint.bond && tile.y % 2 ? 0.5f : 0, 0)) * paint.tiles;
}

} // namespace brumvex::bake
