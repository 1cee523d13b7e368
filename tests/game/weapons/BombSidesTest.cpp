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

// A thrown bomb that lands on the roof of a car that it may hurt goes off there and then, and does not lie on the car
// until its fuse ends; the roof has no trigger of the car's own to tell it.
TEST(Bomb, GoesOffOnTheRoofOfACarThatItMayHurt)
{
    struct Case {
        Pool::Bomb kind;
        bool onEnemy; ///< Or else on the player's car
    };
    for (const Case& test : {Case{Pool::Bomb::Enemy_Bomb_01, false}, Case{Pool::Bomb::Enemy_Bomb_Flame, false},
                             Case{Pool::Bomb::cherry_bomb1, true}}) {
        SCOPED_TRACE(EnumName(test.kind));
        PlaygroundCar playground({0, 0.6f, 0});
        Game::Instance().currentGameScene = Game::Scenes::Level;
        const Ref<Car_Player> enemy = playground.Add("extends: cars/beetle\nlayer: 9\ntag: Enemy", {0, 0.6f, 20});
        const Ref<Car_Player> victim = test.onEnemy ? enemy : playground.car;
        for (const Ref<Car_Player>& car : {enemy, playground.car})
            car->SetCanGo(false);
        playground.engine.RunFrames(30);

        const Ref<Bomb> bomb = Bomb::Place(test.kind, victim->Position() + Vec3(0, 2, 0));
        ASSERT_TRUE(bomb);
        bomb->SetDmgPlayer = !test.onEnemy;
        bomb->SetEnemyDmg = test.onEnemy;
        bomb->setDmgBoss = false;
        bomb->LifeTime = 4;
        bomb->StartDelayToBoom();
        bomb->EnableCheckCollision();
        int booms = 0;
        bomb->onBoom.Add(nullptr, [&] { ++booms; });

        playground.engine.RunFrames(60);
        EXPECT_EQ(booms, 1) << "after 1 s, with a fuse of 4 s";
    }
}

} // namespace
} // namespace brumvex
