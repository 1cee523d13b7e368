#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace brumvex {

class Body;
class Node;
struct CollisionMesh;

namespace physics {
class Proxy;
class Shape;
} // namespace physics

/// A shape on its object's layer, scaled with the object. It belongs to the nearest `Body` on the object or above it;
/// without one it is scenery, which may still be moved.
///
/// A solid collider blocks others, if one of the two has a body that is not kinematic. A trigger only reports what
/// overlaps it, if one of the two has a body. Events reach the collider's own object, and contacts also its body's.
/// Switching a collider off ends its overlaps and contacts without an exit event.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    float friction = 0.6f; ///< The lower of the two counts in a contact
    float bounce = 0;      ///< 0..1; the higher of the two counts

    FIELDS(Collider, friction, bounce, _trigger, _center)

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    /// In the object's space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// Empty for scenery.
    Ref<Body> AttachedBody() const;
    /// In the world.
    brumvex::Bounds Bounds() const;
    /// The point itself if it lies inside. A mesh answers for its bounds.
    Vec3 ClosestPoint(Vec3 point) const;

    // Those of its own object.
    bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }
    int Layer() const { return Owner().Layer(); }

    int RunOrder() const override { return kEngineOrder; }

protected:
    /// Call it when a measure has changed.
    void Reshape();

private:
    friend class physics::Proxy;

    virtual std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged(ObjectChange change) override;

    bool _trigger = false;
    Vec3 _center = kZero;
    std::unique_ptr<physics::Proxy> _proxy;
};

class BoxCollider : public Collider {
public:
    FIELDS(BoxCollider, _size, _bevel)

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);
    /// Cuts this much off the edges of the floor and the roof, so that the box rides over small steps.
    void SetBevel(float bevel);

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    Vec3 _size = kOne;
    float _bevel = 0;
};

/// Grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    FIELDS(SphereCollider, _radius)

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    NESTED_ENUM(Axis, X, Y, Z)

    FIELDS(CapsuleCollider, _radius, _height, _axis)

    float Radius() const { return _radius; }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetSize(float radius, float height);

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    Axis _axis = Axis::Y;
};

/// A surface of triangles, solid from both sides, for scenery and kinematic bodies. Two meshes never meet.
/// In YAML: `MeshCollider: {mesh: levels/1_1/ground.collision}`, the path of a baked file.
class MeshCollider : public Collider {
public:
    FIELDS(MeshCollider, _mesh)

    /// In place of a file.
    void SetMesh(CollisionMesh mesh);

    void AfterLoad(const Node& node) const;

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    std::string _mesh;
    std::shared_ptr<const CollisionMesh> _givenMesh;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal; ///< Points away from the other collider: up, for a car on the ground
};

/// Two solid colliders that touch, as one of them sees it.
struct Collision {
    Collider& own;
    Collider& other;
    std::vector<ContactPoint> contacts; ///< At least one, except on exit
    Vec3 relativeVelocity;              ///< The other's velocity minus its own, before they met in this step
};

} // namespace brumvex
