/*
 * Checks what a hit does to a car: who can hurt whom, what an immunity or a shield holds back,
 * that a death is reported once, and which actors the player's jaws bite. Each test builds its own
 * PlaygroundCar scene and puts further cars into it with StandingCar, then either calls TakeDamage
 * directly or runs frames so that the jaws do the work. Results are read from HP_CurrentPoints
 * and, for direct hits, from the scrap particles, which play only when a hit has registered.
 */
#include "engine/render/Particles.h"
#include "game/garage/PlayerModel.h"
#include "game/vehicles/player/Car_Player_Gadgets.h"
#include "game/weapons/gadgets/Gadgets.h"
#include "tests/game/vehicles/PlaygroundCar.h"

namespace brumvex {
namespace {

/// A standing car of the playground that counts as the kind given.
Ref<Car_Player> StandingCar(PlaygroundCar& scene, ActorType type, Vec3 position)
{
    // The doubled braces come out of fmt as single ones, so for Enemy the last line reads
    // Car_Player: {_currentActorType: Enemy}.
    const Ref<Car_Player> car =
        scene.Add(fmt::format("extends: cars/beetle\nlayer: 9\ntag: Enemy\nCar_Player: {{_currentActorType: {}}}",
                              EnumName(type)),
                  position);
    // The car must stay where it is put, since the tests rely on distances between cars.
    car->CanGo = false;
    car->Init({}, {});
    return car;
}

bool Sparks(const Car& car)
{
    return car.BiteScrapsParticleSystem->IsPlaying();
}

TEST(CarDamage, BossesAndTheirMinionsAreSparedByEachOtherAndByEnemies)
{
    struct Case {
        ActorType attacker;
        ActorType victim;
        bool hurt;
    };
    using enum ActorType;
    PlaygroundCar scene;
    // The ten pairs take x from -20 to 16 in steps of 4, which leaves x = 20 free for the boss
    // that hits the player at the end.
    float x = -20;
    for (auto [attacker, victim, hurt] :
         {Case{Minion, Boss, false}, Case{Boss, Minion, false}, Case{Enemy, Boss, false}, Case{Enemy, Minion, false},
          Case{Boss, Boss, true}, Case{Minion, Minion, true}, Case{Enemy, Enemy, true}, Case{Enemy, Civil, true},
          Case{Player, Boss, true}, Case{Civil, Enemy, true}}) {
        const Ref<Car_Player> from = StandingCar(scene, attacker, {x, 0.6f, 20});
        const Ref<Car_Player> to = StandingCar(scene, victim, {x, 0.6f, 24});
        x += 4;
        to->TakeDamage(from, DamageType::Bullet, 10);
        EXPECT_EQ(to->HP_CurrentPoints, hurt ? 90 : 100) << EnumName(attacker) << " on " << EnumName(victim);
        EXPECT_EQ(Sparks(*to), hurt) << EnumName(attacker) << " on " << EnumName(victim);
    }
    // The player is hurt by anyone.
    scene.car->TakeDamage(StandingCar(scene, Boss, {x, 0.6f, 20}), DamageType::Eat, 10);
    EXPECT_EQ(scene.car->HP_CurrentPoints, scene.car->HP_StartPoints - 10);
}

TEST(CarDamage, AnImmuneKindLeavesNoMarkAndTheKillingHitKillsOnce)
{
    PlaygroundCar scene;
    const Ref<Car_Player> car = StandingCar(scene, ActorType::Enemy, {-10, 0.6f, 20});
    car->immunityDamageType = {DamageType::Flame};
    car->TakeDamage({}, DamageType::Flame, 50);
    EXPECT_EQ(car->HP_CurrentPoints, 100);
    EXPECT_FALSE(Sparks(*car));

    int deaths = 0;
    int kills = 0;
    car->HP_StartPoints = 5;
    // This second Init also takes up the lowered health of 5. The hit of 10 below is then fatal,
    // and the expected 0 shows that health stops there instead of falling to -5.
    car->Init([&](Car&) { ++deaths; }, {});
    const KillCallback counted = [&](IActor& victim) {
        EXPECT_EQ(&victim, car.Get());
        ++kills;
    };
    car->TakeDamage({}, DamageType::Bomb, 10, counted);
    EXPECT_EQ(car->HP_CurrentPoints, 0);
    EXPECT_TRUE(car->IsDeath());
    // A second hit in the same step finds it dead.
    car->TakeDamage({}, DamageType::Bomb, 10, counted);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kills, 1);
}

TEST(CarDamage, AShieldTakesTheHitFirstAndTheSparksStillFly)
{
    PlaygroundCar scene;
    Car_Player& car = *scene.car;
    // On its first frame the car takes up its gadget system.
    scene.engine.RunFrames(1);
    EquipmentSlot slot(0, EquipmentType::Gadget);
    slot.EquipmentData.id = 5;
    car.Gadgets->ReInit({&slot});
    ASSERT_TRUE(car.Gadgets->car_Powershield);
    const float shield = car.Gadgets->car_Powershield->CurrenShieldHP();
    // The next hit is the shield's health less 1, so there must be more than one point for it to
    // be a real hit.
    ASSERT_GT(shield, 1);

    car.TakeDamage({}, DamageType::Bullet, shield - 1);
    EXPECT_EQ(car.HP_CurrentPoints, car.HP_StartPoints);
    EXPECT_TRUE(Sparks(car));
    // What the shield cannot hold goes through.
    car.TakeDamage({}, DamageType::Bullet, 11);
    // The first hit left the shield one point, which takes 1 of the 11; the other 10 reach the
    // car.
    EXPECT_EQ(car.HP_CurrentPoints, car.HP_StartPoints - 10);
}

TEST(CarDamage, TheJawsBiteOnlyTheActorsThatTheirCarIsGivenAndBiteAgainWhatComesBack)
{
    PlaygroundCar scene;
    scene.car->CanGo = false;
    // Standing a hand's breadth ahead of the player's nose, inside its jaws.
    const Vec3 ahead{0, 0.6f, -3.1f};
    const Ref<Car_Player> prey = StandingCar(scene, ActorType::Enemy, ahead);
    scene.engine.RunFrames(30);
    // The prey is within reach but not yet in scene.actors, the list from which the car learns
    // whom it may bite.
    EXPECT_EQ(prey->HP_CurrentPoints, prey->HP_StartPoints) << "an actor that the car is not given";

    scene.actors.emplace_back(prey);
    scene.engine.RunFrames(30);
    // Health after the first bites is the mark for both later checks: unchanged while the prey is
    // away, lower once it returns.
    const float bitten = prey->HP_CurrentPoints;
    EXPECT_LT(bitten, prey->HP_StartPoints);

    prey->Owner().SetPosition({0, 0.6f, 12});
    scene.engine.RunFrames(30);
    EXPECT_EQ(prey->HP_CurrentPoints, bitten) << "out of reach";
    prey->Owner().SetPosition(ahead);
    scene.engine.RunFrames(30);
    EXPECT_LT(prey->HP_CurrentPoints, bitten) << "back again";
}

} // namespace
} // namespace brumvex
