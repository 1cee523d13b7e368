#include "game/vehicles/EntitiesEnurableHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brumvex {
namespace {

using namespace EntitiesEnurableHandler;
using testing::ElementsAre;

/// Just enough of an actor to be picked.
struct Dummy : IActor {
    Vec3 at = kZero;
    ActorType type = ActorType::Enemy;
    bool active = true;
    bool dead = false;
    int id = 0;

    Dummy(Vec3 position, int identity, ActorType kind = ActorType::Enemy) : at(position), type(kind), id(identity) {}

    bool IsActive() const override { return active; }
    Vec3 Position() const override { return at; }
    Vec3 Forward() const override { return kForward; }
    ActorType CurrentActorType() const override { return type; }
    // A box one unit wide around the position: an actor at x = 3 spans 2.5 to 3.5.
    Bounds PhysicGlobalWorldBounds() const override { return {at - kOne * 0.5f, at + kOne * 0.5f}; }
    Ref<Body> Rigidbody() const override { return {}; }
    bool IsDeath() const override { return dead; }
    int GetSceneObjectInstanceID() const override { return id; }
    void TakeDamage(Ref<IActor>, DamageType, float, KillCallback) override {}
};

/// The ids, in the order walked.
template <class Range>
std::vector<int> Ids(Range&& actors)
{
    std::vector<int> ids;
    for (const IActor* actor : actors)
        ids.push_back(actor->GetSceneObjectInstanceID());
    return ids;
}

// A viewpoint at zero looking forward, from which the angles are measured.
struct Origin : IReadOnlyTransform {
    Vec3 Position() const override { return kZero; }
    Vec3 Forward() const override { return kForward; }
};

TEST(ActorQueries, FiltersKeepWhatTheyTestAtTheMomentOfTheWalk)
{
    // The distances from zero are 10, 9.99, about 14.14 and 3, and the angles 0, 0, 45 and 180
    // degrees, so two actors lie exactly on a limit.
    Dummy ten({0, 0, 10}, 1);
    Dummy near({0, 0, 9.99f}, 2, ActorType::Civil);
    Dummy edge({10, 0, 10}, 3); // 45 degrees to the right
    Dummy behind({0, 0, -3}, 4, ActorType::Boss);
    const std::vector<IActor*> actors{&ten, &near, &edge, &behind};

    EXPECT_THAT(Ids(actors | FilterByDist(kZero, 10)), ElementsAre(2, 4)) << "strictly nearer";
    const Origin origin;
    EXPECT_THAT(Ids(actors | FilterByAngleByAxisXZ(origin, -45, 45)), ElementsAre(1, 2, 3)) << "both ends included";
    // An empty list of types keeps nobody; it does not mean that any type will do.
    const std::vector<ActorType> none;
    EXPECT_THAT(Ids(actors | FilterByActorTypes(none)), ElementsAre());
    const std::vector<ActorType> kinds{ActorType::Civil, ActorType::Boss};
    EXPECT_THAT(Ids(actors | FilterByActorTypes(kinds)), ElementsAre(2, 4));

    // Made before the changes, walked after them.
    auto valid = actors | FilterByValid();
    auto invalid = actors | FilterByValid(false);
    auto inactive = actors | FilterByActive(false);
    // Either change makes an actor invalid, but a dead one still counts as active, so only the
    // third actor shows up as inactive.
    near.dead = true;
    edge.active = false;
    EXPECT_THAT(Ids(valid), ElementsAre(1, 4));
    EXPECT_THAT(Ids(invalid), ElementsAre(2, 3));
    EXPECT_THAT(Ids(inactive), ElementsAre(3));
    // The cast gives the null a type, and a null actor is simply not valid.
    EXPECT_FALSE(IsValid(static_cast<IActor*>(nullptr)));
}

TEST(ActorQueries, TheNearestComeFirstAndTiesKeepTheirOrder)
{
    Dummy a({3, 0, 0}, 1);
    Dummy b({0, 0, 2}, 2);
    Dummy c({-2, 0, 0}, 3);
    Dummy d({0, 0, 5}, 4);
    const std::vector<IActor*> actors{&a, &b, &c, &d};
    // The distances are 3, 2, 2 and 5. The second and third tie, and the one earlier in the list
    // stays ahead, also in Nearest below.
    EXPECT_THAT(Ids(SortByNearest(actors, kZero)), ElementsAre(2, 3, 1, 4));
    EXPECT_EQ(Nearest(actors, kZero), &b);

    EXPECT_EQ(TryFindByInstanceId(actors, 3), &c);
    EXPECT_EQ(TryFindByInstanceId(actors, 9), nullptr);
    EXPECT_EQ(TryFindByInstanceId(std::vector<IActor*>{}, 3), nullptr);

    // This box ends at x = 2.5, just where that of the first actor begins, so merely touching
    // counts as intersecting.
    const Bounds box{{2, -1, -1}, {2.5f, 1, 1}}; // touches a's box
    EXPECT_THAT(Ids(actors | FilterByIntersectsPhysicts(box)), ElementsAre(1));
}

} // namespace
} // namespace brumvex
