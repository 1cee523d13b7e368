#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/geometry/Pose.h"

#include <vector>

namespace brumvex::physics {

class Proxy;
class Simulation;

/// A body as the simulation sees it: its true pose and motion, and the traffic of poses to and from its object.
class Mover {
public:
    /// What has been added since the last step.
    struct Push {
        Vec3 lasting = kZero; ///< Acts in proportion to the step's length
        Vec3 sudden = kZero;

        Vec3 Over(float step) const { return lasting * step + sudden; }
    };
    struct Pushes {
        Push speed;  ///< Already divided by the mass
        Push spin;   ///< Ignores the inertia
        Push torque; ///< Still to be divided by the inertia
    };

    explicit Mover(Body& owner) : body(owner) {}
    static Mover& Of(const Body& body) { return *body._mover; }

    Body& body;
    std::vector<Proxy*> proxies;
    Pose pose;             ///< Of the object's origin
    Vec3 velocity = kZero; ///< Of the centre of mass; for a kinematic body, measured from its last move
    Vec3 spin = kZero;
    Pushes pushes;

    // Kept by the simulation.
    std::uint64_t serial = 0;
    bool awake = false;
    bool stale = false;
    Vec3 expectedVelocity = kZero; ///< With which its contacts were looked for
    int solverSlot = -1;
    std::uint64_t guardedIn = 0; ///< The step in which it was last kept out of the scenery

    void Enable();
    void Disable();
    bool IsDynamic() const { return !body._kinematic; }
    /// Starts bringing in the flags of its body, which the walks over pairs read.
    void PrefetchBody() const { __builtin_prefetch(&body._kinematic); }
    void SetKinematic(bool kinematic);

    void Wake();
    /// It is moving or being pushed, and so wakes what it touches.
    bool IsRestless() const { return _restTime == 0; }

    float Mass() const;
    Vec3 Inertia() const { return _inertiaPerMass * Mass(); }
    Vec3 LocalCenter() const { return _center; }
    Vec3 Center() const { return pose.ToWorld(_center); }
    Vec3 FreePosition() const;
    Vec3 FreeRotation() const;
    /// How far spin can carry a point of its solid colliders in a second.
    float RimSpeed() const { return Length(spin) * _reach; }
    /// Moves the body so that its centre of mass has this pose.
    void PlaceCenter(Vec3 center, Quat rotation);
    void PlaceShapes();
    void NoteNewShape();
    void UpdateMassShape();
    void ApplyLocks();

    // A step.
    void BeginStep(float step);
    void Advance(float step);
    /// Takes the step's move back if it has led through scenery, as it can when a heavier body crushes this one.
    void KeepOutOfScenery();
    /// True once it has been still for long enough.
    bool TryToSleep(float step);

    // The object's pose.
    void NoteChange();
    /// Takes over what the game has written to the object.
    void Refresh();
    /// Takes over everything that is pending, so that its fields can be read.
    Mover& Current();
    /// Writes the pose that lies `fraction` of the way through the last step.
    void Show(float fraction);

private:
    void Stop();
    void TakeObjectPose();
    void Write(const Pose& shown);
    void Accelerate(float step);
    void MeasureMotion(float step);

    Simulation* _simulation = nullptr; ///< Null while it is disabled
    Pose _previous;                    ///< Where the last step began
    Pose _settled;                     ///< Where it ended; `pose` differs by what step callbacks have written since
    Pose _departure;                   ///< Where the simulation itself took it up
    Pose _shown;                       ///< The object's, when it was last written or read
    bool _displaced = false;           ///< A body above it has carried its object along
    bool _putBackLater = false; ///< Carried along in a pass that is still to show it, and left where it was taken
    std::uint64_t _shownIn = 0; ///< The simulation's pass of showing that last showed it
    bool _interpolated = true;
    Vec3 _center = kZero;
    Vec3 _inertiaPerMass = kOne;
    float _reach = 0;
    bool _shapeChanged = true;
    float _restTime = 0;
};

} // namespace brumvex::physics
