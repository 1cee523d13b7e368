/*
 * Builds ribbons from lists of knots: AddBand joins neighbouring knots with quads that share an
 * edge, and two components feed it. Trail records its object's positions in OnLateFrame and reads
 * them back in AddQuads, where a knot's age gives its place along the ribbon. LineRenderer stores
 * no knots and makes them afresh on each call. In Trail, the points before _oldest have faded and
 * wait to be erased, so _oldest must be reset whenever the front of the list goes.
 */
#include "engine/render/Trail.h"

#include "engine/render/QuadList.h"
#include "engine/render/Scatter.h"
#include "engine/scene/Register.h"

namespace brumvex {
namespace {

constexpr float kZigzagLength = 0.55f; ///< Units
constexpr int kMostZigzags = 64;
constexpr float kZigzagsPerSecond = 20;

} // namespace

REGISTER_COMPONENT(Trail)
REGISTER_COMPONENT(LineRenderer)

void Ribbon::AddBand(QuadList& quads, const Viewpoint& view, std::span<const Knot> knots) const
{
    QuadVertex lastLeft;
    QuadVertex lastRight;
    Vec3 across = kZero;
    for (std::size_t index = 0; index < knots.size(); ++index) {
        const auto [position, along] = knots[index];
        // The heading runs from the previous knot to the next, which smooths the bends; at either
        // end the knot itself stands in for the missing neighbour.
        const Vec3 heading = knots[std::min(index + 1, knots.size() - 1)].position -
                             knots[std::max<std::size_t>(index, 1) - 1].position;
        // Knots at one place, or a heading straight at the viewer, give no side, so the last one
        // is kept.
        if (const Vec3 side = Normalized(Cross(heading, flat ? kUp : view.position - position)); side != kZero)
            across = side;

        const Vec3 half = across * (width * widths.Evaluate(along) / 2);
        const auto color = PackColor(colors.Evaluate(along), glow);
        // The sprite is read along its middle column, so it shapes the ribbon's cross-section and
        // does not vary along its length.
        const QuadVertex left{position - half, sprite.Uv({0.5f, 0}), color};
        const QuadVertex right{position + half, sprite.Uv({0.5f, 1}), color};
        if (index > 0)
            quads.Add(sprite.GetTexture(), {lastLeft, lastRight, right, left});
        lastLeft = left;
        lastRight = right;
    }
}

void Trail::Clear()
{
    _points.clear();
    _oldest = 0;
    _wasEmitting = false;
}

void Trail::OnDisable()
{
    Ribbon::OnDisable();
    Clear();
}

void Trail::OnLateFrame()
{
    if (!emitting && _oldest == _points.size())
        return Clear();

    // A point stays until the piece that leads away from it has faded too.
    const double now = Time::Now();
    // With a time of 2 and points made at 0 and 1, the first goes once now passes 3, not 2.
    while (_oldest < _points.size() && now - _points[std::min(_oldest + 1, _points.size() - 1)].time > time)
        ++_oldest;
    if (_oldest == _points.size()) {
        _points.clear();
        _oldest = 0;
    }

    const bool starts = emitting && (!_wasEmitting || _points.empty());
    const bool ends = !emitting && _wasEmitting;
    _wasEmitting = emitting;
    if (!starts && !ends && !emitting)
        return;
    const Vec3 here = Position();
    // With an empty list, starts or ends is true by now, so back() is not reached.
    if (starts || ends || Distance(_points.back().position, here) >= minDistance) {
        // Faded points are erased when the buffer is full, which spares moving the rest each frame
        // and may save it from growing.
        if (_points.size() == _points.capacity()) {
            _points.erase(_points.begin(), _points.begin() + std::ptrdiff_t(_oldest));
            _oldest = 0;
        }
        _points.push_back({here, now, starts});
    }
}

void Trail::AddQuads(QuadList& quads, const Viewpoint& view) const
{
    std::vector<Knot> band;
    for (const Point& point : std::span(_points).subspan(_oldest)) {
        // A band that starts must not be joined to the one before it, so that one is drawn first.
        if (point.startsBand)
            AddBand(quads, view, std::exchange(band, {}));
        band.push_back({point.position, Clamp01(static_cast<float>(Time::Now() - point.time) / std::max(time, 1e-3f))});
    }
    // Points are minDistance apart, so a last knot of age 0 ties the ribbon to the object.
    if (_wasEmitting)
        band.push_back({Position(), 0});
    AddBand(quads, view, band);
}

void LineRenderer::AddQuads(QuadList& quads, const Viewpoint& view) const
{
    // The shape holds for a twentieth of a second. Mixing the id first keeps neighbouring ids from
    // repeating each other's shapes one step later.
    Scatter scatter(Scatter::Mix(Owner().Id()) + static_cast<std::uint32_t>(Time::Now() * kZigzagsPerSecond));
    std::vector<Knot> band;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Knot next{worldSpace ? points[index] : Owner().PointToWorld(points[index]),
                        index / std::max(points.size() - 1.0f, 1.0f)};
        if (index > 0 && jitter > 0) {
            // A copy, because push_back may move the knots.
            const Knot last = band.back();
            // A distance of 2 gives 4 pieces, and so 3 displaced knots; the given points
            // themselves stay in place.
            const float pieces = std::clamp<float>(std::ceil(Distance(last.position, next.position) / kZigzagLength), 3,
                                                   kMostZigzags);
            for (int piece = 1; piece < pieces; ++piece) {
                band.push_back({Lerp(last.position, next.position, piece / pieces) + scatter.Direction() * jitter,
                                Lerp(last.along, next.along, piece / pieces)});
            }
        }
        band.push_back(next);
    }
    AddBand(quads, view, band);
}

} // namespace brumvex
