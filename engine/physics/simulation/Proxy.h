#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/geometry/Shape.h"

struct btDbvtNode;

namespace brumvex::physics {

class Mover;
class Proxy;
class Simulation;
struct Pair;

/// A pair as each of its two colliders holds it: the other is at hand without a look at the pair.
struct PairLink {
    Pair* pair;
    Proxy* other;
};

/// A collider as the simulation sees it. Changes to its object are noted at once, and taken over by `Refresh` before
/// the next step or query. What a pass over the pairs reads of the other collider, and what a notice of a change to its
/// object reads, lie in its first line of memory.
class alignas(64) Proxy {
public:
    explicit Proxy(Collider& owner) : collider(owner) {}
    static Proxy& Of(const Collider& collider) { return *collider._proxy; }

    std::unique_ptr<Shape> shape;
    std::uint64_t passedIn = 0; ///< The simulation's pass that last went through its pairs
    std::uint64_t pairedIn = 0; ///< The broadphase's look round a collider that found it paired with that one already

    // These hold for as long as it is in the simulation. To change one, it leaves and enters again.
    Mover* mover = nullptr;   ///< Null for scenery
    std::uint64_t serial = 0; ///< New with each entry; 0 while it is out
    int layer = 0;
    bool isTrigger = false;
    // Whether the simulation's lists hold it.
    bool stale = false;
    bool moved = false;

    Collider& collider;

private:
    Simulation* _simulation = nullptr; ///< Null while it is disabled; here, as every notice of a change reads it

public:
    Pose local; ///< In its body's space; for scenery, in the world

    // Kept by the broadphase.
    btDbvtNode* leaf = nullptr;
    Bounds room;
    bool roomChanged = false;
    std::vector<PairLink> solidPairs;   ///< With colliders that it may touch; none for a trigger
    std::vector<PairLink> triggerPairs; ///< With triggers, or for a trigger with what it may overlap

    std::vector<PairLink>& PairsLike(const Pair& pair);

    void Enable();
    void Disable();
    void NoteChange(ObjectChange change);
    void Reshape();
    /// Ends its pairs without an event. If it is enabled it enters again, as a new collider would.
    void Reenter();

    void Refresh();
    /// Puts the shape where its body, or its object, is now.
    void Place();
    /// The up-to-date shape, also of a collider that is switched off.
    const Shape& CurrentShape();

private:
    void Enter();
    void Leave();
    bool UpdateShape();
    Mover* FindMover() const;
    Pose MeasureLocalPose() const;

    Vec3 _scale = kZero;
    bool _reshaped = true;
    bool _reparented = false;
};

} // namespace brumvex::physics
