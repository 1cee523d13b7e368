#include "game/vehicles/Actor.h"
#include "engine/scene/World.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brumvex {
namespace {

using testing::ElementsAre;

/// What a value told its listeners, in order.
struct Listened {
    std::vector<std::string> said;

    explicit Listened(ValueComponent& value)
    {
        value.onChangeCurrent.Add(nullptr,
                                  [this](float current) { said.push_back(fmt::format("current {}", current)); });
        value.onChangeMax.Add(nullptr, [this](float max) { said.push_back(fmt::format("max {}", max)); });
        value.onCurrentIsOver.Add(nullptr, [this] { said.push_back("over"); });
    }
};

TEST(ValueComponent, StaysInItsBoundsAndSaysWhenItRunsOut)
{
    ValueComponent value(0, 10);
    value.SetCurrent(10);
    Listened heard(value);

    value.Decrease(25);
    EXPECT_EQ(value.Current(), 0);
    value.Decrease(1);
    value.Increase(25);
    EXPECT_EQ(value.Current(), 10);
    EXPECT_THAT(heard.said, ElementsAre("current 0", "over", "current 0", "over", "current 10"));

    // A maximum below the value first brings the value down.
    heard.said.clear();
    value.SetMax(4);
    value.SetMax(0);
    EXPECT_THAT(heard.said, ElementsAre("current 4", "max 4", "current 0", "over", "max 0"));

    // Direct sets outside the bounds are refused and change nothing; the bounds themselves are allowed.
    value.SetMax(8);
    value.SetCurrent(8);
    EXPECT_ANY_THROW(value.SetCurrent(9));
    EXPECT_ANY_THROW(value.SetCurrent(-1));
    EXPECT_ANY_THROW(value.SetMax(-1));
    EXPECT_EQ(value.Current(), 8);
    EXPECT_EQ(value.Max(), 8);
    value.SetCurrent(0);
    EXPECT_EQ(value.Current(), 0);
}

class Target : public Actor {
public:
    ActorType CurrentActorType() const override { return ActorType::Wagon; }
    int kills = 0;

    void Kill() override
    {
        Actor::Kill();
        ++kills;
    }
};

TEST(Actor, DiesOnceAndTellsTheHitThatKilledIt)
{
    TestEngine engine;
    Object& parent = engine.Spawn("{}");
    Object& object = engine.Spawn("{}");
    object.SetParent(&parent);
    Target& target = object.Add<Target>();
    EXPECT_EQ(target.hp.Current(), 100);

    std::vector<IActor*> killed;
    const KillCallback onKill = [&](IActor& victim) { killed.push_back(&victim); };
    target.TakeDamage({}, DamageType::Bullet, 60, onKill);
    EXPECT_TRUE(killed.empty());
    target.TakeDamage({}, DamageType::Bullet, 40, onKill);
    EXPECT_THAT(killed, ElementsAre(&target));
    EXPECT_TRUE(target.IsDeath());

    // Hits on the dead are only logged, and it does not die again.
    target.TakeDamage({}, DamageType::Bullet, 40, onKill);
    EXPECT_EQ(target.kills, 1);
    EXPECT_EQ(killed.size(), 1u);
    EXPECT_ANY_THROW(target.Kill());
    engine.TakeErrors();

    // Its own switch is not enough to be active.
    parent.SetActive(false);
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_FALSE(target.IsActive());
}

} // namespace
} // namespace brumvex
