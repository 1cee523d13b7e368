#include "game/weapons/bombs/Bomb.h"
#include "tests/game/vehicles/PlaygroundCar.h"

namespace brumvex {
namespace {

// A car that no side of the level claims stands for one that a bomb's side flags refuse.
TEST(Bomb, ACarOfARefusedSideIsPushedButNotHurt)
{
    PlaygroundCar playground({0, 0.6f, 40});
    const Ref<Car_Player> enemy = playground.Add("extends: cars/beetle\nlayer: 9\ntag: Enemy", {0, 0.6f, 0});
    playground.engine.RunFrames(2);
    const float health = enemy->HP_CurrentPoints;

    Object& bomb = playground.engine.Spawn("Bomb: {Dmg: 100, RadiusCheck: 5, Explosion_Force: 5000}");
    bomb.SetPosition({1.5f, 0.4f, 0});
    bomb.Get<Bomb>()->Boom(false);
    playground.engine.RunFrames(2);

    EXPECT_EQ(enemy->HP_CurrentPoints, health);
    EXPECT_GT(Length(enemy->Body_RB->Velocity()), 0.5f);
}

} // namespace
} // namespace brumvex
