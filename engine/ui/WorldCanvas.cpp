#include "engine/ui/WorldCanvas.h"

#include "engine/scene/Register.h"
#include "engine/ui/Flattener.h"
#include "engine/ui/Widget.h"

namespace brumvex {
namespace {

/// Letters in the world are drawn at this many pixels to a unit, whatever their distance.
constexpr float kDensity = 1.5f;

} // namespace

REGISTER_COMPONENT(WorldCanvas)

void WorldCanvas::OnCreate()
{
    Owner().GetOrAdd<Widget>();
}

void WorldCanvas::AddQuads(QuadList& quads, const Viewpoint& view) const
{
    const Vec3 right = facing == Facing::Camera ? view.right : Owner().Right();
    const Vec3 up = facing == Facing::Camera ? view.up : facing == Facing::Ground ? Owner().Forward() : Owner().Up();
    const Vec3 scale = Owner().WorldScale() * unit;
    const Mat4 matrix(Vec4(right * scale.x, 0), Vec4(up * scale.y, 0), Vec4(Cross(right, up) * scale.z, 0),
                      Vec4(Position(), 1));

    // Laid out only when it is seen, so that bars over a crowd cost a frame's logic nothing.
    Widget& root = *Get<Widget>();
    root.Settle();

    Flattener flattener(Flattener::For::Eye);
    flattener.Add(root, matrix);
    for (const Appearance& appearance : flattener.Take())
        Flattener::Paint(appearance, quads, kDensity, false);
}

} // namespace brumvex
