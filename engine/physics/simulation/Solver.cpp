/*
 * Hands a step's contacts to Bullet's impulse solver and brings the results back. Solve feeds each
 * pair to the Problem, which gives every awake mover one Bullet body, packs the contacts into
 * manifolds and runs the solver once over all of them. The resulting impulses go back into the
 * pairs' contacts, and velocities, spins and eased positions into the dynamic movers. Bodies and
 * manifolds are kept between calls and refilled, while the lists of what is in use are emptied at
 * the end of each call.
 */
#include "engine/physics/simulation/Solver.h"

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/simulation/Broadphase.h"
#include "engine/physics/simulation/Mover.h"
#include "engine/physics/simulation/Proxy.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

namespace brumvex::physics {
namespace {

constexpr int kIterations = 8;
// Overlap up to this depth is left as it is.
constexpr float kAllowedOverlap = 0.005f;
constexpr float kOverlapEased = 0.5f;  ///< The share of an overlap that one step removes
constexpr float kTopEasingSpeed = 8;   ///< Units/s
constexpr float kLeastBounceSpeed = 1; ///< Slower meetings do not bounce
// The solver stops before its eighth iteration once its corrections have become this small.
constexpr float kSettledResidual = 1e-7f;

btContactSolverInfo Settings(float step)
{
    btContactSolverInfo settings;
    settings.m_timeStep = step;
    settings.m_numIterations = kIterations;
    settings.m_leastSquaresResidualThreshold = kSettledResidual;
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Impulses that contacts have inherited are applied in full as the solver's starting point.
    settings.m_warmstartingFactor = 1;
    settings.m_erp2 = kOverlapEased;
    // Overlaps are removed by moving, never by speed, or steering into a wall would throw the car off it.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_splitImpulseTurnErp = 1;
    return settings;
}

} // namespace

/// One step's bodies and contacts in Bullet's terms. Its memory serves again in the next.
class Solver::Problem {
public:
    // Keeps the addresses of the pair's contacts until Solve writes their impulses, so the list
    // must not change in between.
    void Add(Pair& pair, float step)
    {
        btRigidBody& a = BodyOf(pair.a->mover);
        btRigidBody& b = BodyOf(pair.b->mover);
        // The more slippery and the bouncier collider decide: frictions of 0.2 and 0.8 give 0.2,
        // bounces of 0 and 0.5 give 0.5.
        const float friction = std::min(pair.a->collider.friction, pair.b->collider.friction);
        const float bounce = std::max(pair.a->collider.bounce, pair.b->collider.bounce);

        btPersistentManifold* manifold = nullptr;
        for (Contact& contact : pair.contacts) {
            // A manifold holds four points, so six contacts take two manifolds, and a pair without
            // contacts takes none.
            if (!manifold || manifold->getNumContacts() == MANIFOLD_CACHE_SIZE)
                manifold = &NewManifold(a, b);
            // The count is raised first, as getContactPoint accepts only an index below it.
            manifold->setNumContacts(manifold->getNumContacts() + 1);
            btManifoldPoint& point = manifold->getContactPoint(manifold->getNumContacts() - 1);

            const float closing = -Dot(pair.velocity, contact.normal);
            // It bounces only if the gap closes within this step: closing at 6 with a step of 0.02
            // covers 0.12, enough for a gap of 0.1 but not for one of 0.15.
            const bool bounces = bounce > 0 && closing > kLeastBounceSpeed && closing * step > contact.distance;
            // The cap is divided by the eased share because the solver removes only that share.
            // With a step of 0.02 the cap is 0.32, of which half, 0.16, goes in one step, and that
            // is 8 units/s. A distance of -0.105 gives an overlap of 0.1, of which 0.05 is
            // removed.
            const float overlap =
                std::clamp(-contact.distance - kAllowedOverlap, 0.0f, kTopEasingSpeed * step / kOverlapEased);
            // A gap that is passed on lets the bodies approach just far enough to close it. A
            // contact that bounces across a gap is passed as 0 instead, so that its speed is
            // turned round in this step.
            const float distance = contact.distance > 0 && !bounces ? contact.distance : -overlap;

            const btVector3 unused(0, 0, 0);
            // Assigning a new point also clears what an earlier use of this slot left in it.
            point = btManifoldPoint(unused, unused, ToBullet(contact.normal), distance);
            point.m_positionWorldOnA = ToBullet(contact.point);
            point.m_positionWorldOnB = ToBullet(contact.point - contact.normal * contact.distance);
            point.m_combinedFriction = friction;
            point.m_combinedRestitution = bounces ? bounce : 0;
            point.m_appliedImpulse = contact.impulse;
            _points.emplace_back(&contact, &point);
        }
    }

    void Solve(float step)
    {
        _solver.solveGroup(nullptr, 0, _used.data(), int(_used.size()), nullptr, 0, Settings(step), nullptr, nullptr);
        for (const auto& [contact, point] : _points)
            contact->impulse = point->m_appliedImpulse;
        for (Mover* mover : _movers) {
            // The slot is given back for every mover, dynamic or not. One left set would make
            // BodyOf return an old body next time without filling it in.
            const btRigidBody& body = _bodies[std::exchange(mover->solverSlot, -1)];
            if (mover->IsDynamic())
                TakeResult(body, *mover);
        }
        _points.clear();
        _movers.clear();
        _used.clear();
    }

private:
    static void TakeResult(const btRigidBody& body, Mover& mover)
    {
        mover.velocity = FromBullet(body.getLinearVelocity());
        mover.spin = FromBullet(body.getAngularVelocity());
        const btTransform& eased = body.getWorldTransform();
        // If the centre comes back as it was passed in, the pose stays and the shapes need not be
        // placed again.
        if (FromBullet(eased.getOrigin()) == mover.Center())
            return;
        mover.PlaceCenter(FromBullet(eased.getOrigin()), Normalized(FromBullet(eased.getRotation())));
        mover.PlaceShapes();
    }

    btRigidBody& BodyOf(Mover* mover)
    {
        // A sleeping mover is as immovable to the solver as the scenery, and all such sides share
        // one massless body.
        if (!mover || !mover->awake)
            return _scenery;
        // Every pair of a mover must get the same body, or its contacts would not act on one
        // another.
        if (mover->solverSlot >= 0)
            return _bodies[mover->solverSlot];

        mover->solverSlot = int(_movers.size());
        _movers.push_back(mover);
        // Bodies are added only when a step has more movers than any before it: with three bodies
        // made, the fourth mover gets slot 3 and a new body.
        if (_bodies.size() < _movers.size())
            _bodies.emplace_back(0, nullptr, nullptr);

        btRigidBody& body = _bodies[mover->solverSlot];
        const bool dynamic = mover->IsDynamic();
        body.setWorldArrayIndex(mover->solverSlot);
        // Without mass, contacts cannot push the body, but its velocity set below still acts on
        // what it touches.
        body.setMassProps(dynamic ? mover->Mass() : 0, ToBullet(dynamic ? mover->Inertia() : kZero));
        // This has to follow setMassProps, which marks a massless body as static; the flags here
        // replace that mark.
        body.setCollisionFlags(dynamic ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setLinearFactor(ToBullet(mover->FreePosition()));
        body.setAngularFactor(ToBullet(mover->FreeRotation()));
        body.setWorldTransform(btTransform(ToBullet(mover->pose.rotation), ToBullet(mover->Center())));
        // The world inertia is worked out from the mass properties and the rotation, so both must
        // be set by now.
        body.updateInertiaTensor();
        body.setLinearVelocity(ToBullet(mover->velocity));
        body.setAngularVelocity(ToBullet(mover->spin));
        return body;
    }

    btPersistentManifold& NewManifold(const btRigidBody& a, const btRigidBody& b)
    {
        // The number in use is also the index of the next free manifold, and one is made only when
        // all are taken.
        if (_manifolds.size() == _used.size())
            _manifolds.emplace_back(nullptr, nullptr, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        btPersistentManifold& manifold = _manifolds[_used.size()];
        manifold.setBodies(&a, &b);
        manifold.setNumContacts(0);
        _used.push_back(&manifold);
        return manifold;
    }

    btSequentialImpulseConstraintSolver _solver;
    btRigidBody _scenery{0, nullptr, nullptr};
    // Growing a deque at its end leaves its elements in place. Add holds a reference to the first
    // body while the second may be added, and manifolds and _points hold addresses as well.
    std::deque<btRigidBody> _bodies;
    std::deque<btPersistentManifold> _manifolds;
    std::vector<btPersistentManifold*> _used;
    std::vector<Mover*> _movers;
    std::vector<std::pair<Contact*, const btManifoldPoint*>> _points;
};

Solver::Solver() : _problem(std::make_unique<Problem>()) {}

// Defined here, where Problem is complete, as the unique_ptr needs that to delete it.
Solver::~Solver() = default;

void Solver::Solve(std::span<Pair* const> pairs, float step)
{
    if (pairs.empty())
        return;
    // A pair leads to its colliders, they to their bodies and the bodies to their flags, all over memory: each is asked
    // for some pairs ahead, once what leads to it has had time to come.
    constexpr std::size_t kPairsAhead = 10;
    // Each distance is shorter than the one it depends on: pair 10 is fetched at i = 0, its
    // colliders at 4, its movers at 6 and their bodies at 8, ready for use at 10.
    constexpr std::size_t kCollidersAhead = 6;
    constexpr std::size_t kMoversAhead = 4;
    constexpr std::size_t kBodiesAhead = 2;
    // What comes last has the last word: a prop between a car and a wall ends up in the car, not behind the wall.
    for (const bool withScenery : {false, true}) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (i + kPairsAhead < pairs.size())
                __builtin_prefetch(pairs[i + kPairsAhead]);
            if (i + kCollidersAhead < pairs.size()) {
                const Pair& next = *pairs[i + kCollidersAhead];
                __builtin_prefetch(next.a);
                __builtin_prefetch(next.b);
                __builtin_prefetch(next.contacts.data());
            }
            if (i + kMoversAhead < pairs.size()) {
                const Pair& next = *pairs[i + kMoversAhead];
                __builtin_prefetch(next.a->mover);
                __builtin_prefetch(next.b->mover);
            }
            if (i + kBodiesAhead < pairs.size()) {
                const Pair& next = *pairs[i + kBodiesAhead];
                for (const Proxy* proxy : {next.a, next.b}) {
                    __builtin_prefetch(&proxy->collider.friction);
                    if (proxy->mover)
                        proxy->mover->PrefetchBody();
                }
            }
            Pair& pair = *pairs[i];
            // A pair counts as scenery if either side has no mover, so each is added in exactly
            // one of the two rounds. A sleeping mover's pairs with other movers still go in the
            // first.
            if ((!pair.a->mover || !pair.b->mover) == withScenery)
                _problem->Add(pair, step);
        }
    }
    _problem->Solve(step);
}

} // namespace brumvex::physics
