#include "engine/base/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Trail.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"

// The behaviours of the sample scene, which shows the engine without the game.
namespace brumvex {
namespace {

/// Slides its body from stop to stop, by the shortest way over the navigation mesh, and draws that way.
class Tourist : public Component {
public:
    std::vector<Vec3> stops;
    float acceleration = 18; ///< Units/s²
    float turnSpeed = 160;   ///< Degrees/s
    float reach = 3;         ///< A stop counts as visited from this near
    float stray = 0;         ///< Each stop is missed at random by up to this much
    Ref<LineRenderer> way;

    FIELDS(Tourist, stops, acceleration, turnSpeed, reach, stray, way)

private:
    void OnEnable() override { StartSequence(Tour()); }

    Sequence Tour()
    {
        for (std::size_t next = 0;; next = (next + 1) % stops.size()) {
            const Vec3 goal = stops[next] + Flat(Random::Stream().Direction()) * stray;
            do {
                co_await NextStep();
                DriveTowards(goal);
            } while (Length(Flat(goal - Position())) > reach);
        }
    }

    void DriveTowards(Vec3 goal)
    {
        const std::vector<Vec3> corners = Navigation::FindPath(Position(), goal).corners;
        way->points.clear();
        for (const Vec3 corner : corners)
            way->points.push_back(corner + kUp * 0.2f);

        const auto ahead = std::ranges::find_if(corners, [&](Vec3 c) { return Length(Flat(c - Position())) > 1; });
        const Vec3 aim = Flat((ahead == corners.end() ? goal : *ahead) - Position());
        const float turn = MoveTowards(0, SignedAngle(Flat(Owner().Forward()), aim, kUp), turnSpeed * Time::Delta());
        Owner().Rotate({0, turn, 0});
        Get<Body>()->AddLocalForce(kForward * acceleration, ForceMode::Acceleration);
    }
};
REGISTER_COMPONENT(Tourist)

/// Sets off a blast nearby when a body passes, then rests.
class Tripwire : public Component {
public:
    Template blast;
    Ref<Object> blastPoint;
    float force = 12;   ///< Units/s given to a body at the blast's centre
    float radius = 5;   ///< Units
    float restTime = 3; ///< Seconds until it can fire again

    FIELDS(Tripwire, blast, blastPoint, force, radius, restTime)

private:
    void OnTriggerEnter(Collider&) override
    {
        if (!_firing.IsRunning())
            _firing = StartSequence(Fire());
    }

    Sequence Fire()
    {
        Instantiate(blast, blastPoint->Position());
        for (const Ref<Body>& body : Physics::Bodies())
            body->AddExplosionForce(force, blastPoint->Position(), radius, 1, ForceMode::VelocityChange);
        co_await Seconds(restTime);
    }

    SequenceHandle _firing;
};
REGISTER_COMPONENT(Tripwire)

} // namespace
} // namespace brumvex
