#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

#include <limits>
#include <optional>
#include <vector>

namespace brumvex {

/// Whether a query sees triggers.
enum class Triggers { Include, Skip };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point = kZero;
    Vec3 normal = kUp;
    float distance = 0;
};

/// Questions to the physical world. They see every move made so far, and bodies at their true poses.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr float kFar = 10'000;
inline constexpr int kNoLimit = std::numeric_limits<int>::max();

/// The nearest hit. A ray ignores a collider that it starts in; its direction may have any length.
std::optional<RayHit> Raycast(Ray ray, float distance = kFar, LayerMask layers = LayerMask::All(),
                              Triggers triggers = Triggers::Include);
/// One hit for each collider, the nearest first.
std::vector<RayHit> RaycastAll(Ray ray, float distance = kFar, LayerMask layers = LayerMask::All(),
                               Triggers triggers = Triggers::Include);
/// The colliders that reach into the sphere, the nearest first, at most `limit` of them.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                         int limit = kNoLimit, Triggers triggers = Triggers::Include);

/// By the table `Layers`.
bool LayersMeet(int a, int b);

/// All enabled bodies, in the order in which they were enabled.
std::vector<Ref<Body>> Bodies();

} // namespace Physics
} // namespace brumvex
