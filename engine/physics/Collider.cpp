/*
 * Gives colliders their shapes and passes their changes on to a `Proxy`, which stands for them in
 * the simulation. Setters store a measure and call `Reshape`; each collider type turns its
 * measures and the object's scale into a `Shape` in `MakeShape`. Questions about bounds or nearest
 * points are answered by the proxy's current shape.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Content.h"
#include "engine/physics/Body.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/simulation/Proxy.h"
#include "engine/scene/Register.h"

namespace brumvex {

using physics::Convex;
using physics::Shape;

REGISTER_COMPONENT(BoxCollider)
REGISTER_COMPONENT(SphereCollider)
REGISTER_COMPONENT(CapsuleCollider)
REGISTER_COMPONENT(MeshCollider)

Collider::Collider() : _proxy(std::make_unique<physics::Proxy>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger)
{
    if (std::exchange(_trigger, trigger) != trigger)
        _proxy->Reenter();
}

void Collider::SetCenter(Vec3 center)
{
    // No `MakeShape` below uses the centre, so the shapes they return do not include this offset.
    _center = center;
    Reshape();
}

Ref<Body> Collider::AttachedBody() const
{
    return Owner().GetInParent<Body>();
}

Bounds Collider::Bounds() const
{
    return _proxy->CurrentShape().Extent();
}

Vec3 Collider::ClosestPoint(Vec3 point) const
{
    return _proxy->CurrentShape().ClosestPoint(point);
}

void Collider::Reshape()
{
    _proxy->Reshape();
}

void Collider::OnCreate()
{
    WatchObject();
}

void Collider::OnEnable()
{
    _proxy->Enable();
}

void Collider::OnDisable()
{
    _proxy->Disable();
}

void Collider::OnObjectChanged(ObjectChange change)
{
    _proxy->NoteChange(change);
}

void BoxCollider::SetSize(Vec3 size)
{
    _size = size;
    Reshape();
}

void BoxCollider::SetBevel(float bevel)
{
    _bevel = bevel;
    Reshape();
}

std::unique_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const
{
    // The box takes half extents, and `abs` keeps them positive under a mirrored scale. A height
    // of 1 at a scale of -2 gives a half height of 1, and a bevel of 0.1 becomes 0.2.
    return std::make_unique<Shape>(Convex::Box(glm::abs(_size * scale) * 0.5f, _bevel * std::abs(scale.y)));
}

void SphereCollider::SetRadius(float radius)
{
    _radius = radius;
    Reshape();
}

std::unique_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const
{
    const Vec3 radii = glm::abs(scale * _radius);
    return std::make_unique<Shape>(Convex::Sphere(kZero, std::max({radii.x, radii.y, radii.z})));
}

void CapsuleCollider::SetSize(float radius, float height)
{
    _radius = radius;
    _height = height;
    Reshape();
}

std::unique_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) const
{
    const int along = int(_axis);
    const Vec3 stretch = glm::abs(scale);
    // The thickness follows the larger scale of the two axes across; for Y (1) the remainders pick
    // Z (2) and X (0).
    const float radius = std::abs(_radius) * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    Vec3 halfAxis = kZero;
    // The height includes both round ends, so they are taken off: 2 / 2 - 0.5 = 0.5 by default.
    // Scaled by 3 across only, 1 - 1.5 is cut to 0, leaving a sphere 3 units tall.
    halfAxis[along] = std::max(0.0f, _height * stretch[along] / 2 - radius);
    return std::make_unique<Shape>(Convex::Capsule(halfAxis, radius));
}

void MeshCollider::SetMesh(CollisionMesh mesh)
{
    _givenMesh = std::make_shared<const CollisionMesh>(std::move(mesh));
    Reshape();
}

void MeshCollider::AfterLoad(const Node& node) const
{
    if (!_mesh.empty() && !Content::FindFile(_mesh))
        node.Fail(fmt::format("there is no collision mesh '{}'", _mesh));
}

std::unique_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) const
{
    if (_givenMesh)
        return std::make_unique<Shape>(*_givenMesh, scale);
    if (_mesh.empty())
        return std::make_unique<Shape>(CollisionMesh(), scale);
    // If the file is not found, `Read` gets the path as written.
    return std::make_unique<Shape>(CollisionMesh::Read(Content::FindFile(_mesh).value_or(_mesh)), scale);
}

} // namespace brumvex
