#include "engine/physics/Body.h"
#include "engine/platform/Input.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/garage/PlayerModel.h"
#include "game/level/actors/SpawnEnemyPoint.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/weapons/bombs/Bomb.h"
#include "game/weapons/guns/Bullet.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"
#include "game/weapons/traps/Trap_ExplosionDamage.h"
#include "tests/game/level/LevelOnPlayground.h"

namespace brumvex {
namespace {

/// One stage that never ends by itself, and a wave of rats from far ahead when `rats` is set.
std::string Stage(bool rats)
{
    return fmt::format(R"(Level: 2
LevelId: 2
MaxEnemyOnLevel: 4
Stages:
  - Missions:
      - {{MissionType: EnemyKilled, TargetCount: 99, unUniqueWinRewards: [[ResourcesType.Ruby, 1]]}}
Waves:
  - {{SecToStartWave: {}, SecToNextCar_inWave: 0.3, EnemyCount: 4, Enemies: [[enemy_01_01, 100]]}}
)",
                       rats ? 1 : 999);
}

/// What a trap did to the player's car on its way through.
struct TrapRun {
    float lostHP = 0;
    float highest = 0;  ///< Above the start
    float fastest = 0;  ///< Units/s
    bool held = false;  ///< Its body was frozen at some moment
    bool blown = false; ///< An explosive trap has gone off
};

TrapRun DriveInto(const std::string& trap, Vec3 at, float yaw, float seconds)
{
    LevelOnPlayground scene(Stage(false));
    Game::Instance().currentGameScene = Game::Scenes::Level;
    Ref<Object> placed;
    if (!trap.empty()) {
        Object& object = Instantiate(Template(trap), at, Euler(0, yaw, 0));
        object.SetActive(true);
        placed = object;
    }
    scene.Open();
    Car_Player& car = scene.Player();
    const float startHP = car.HP_CurrentPoints;
    const float startY = car.Position().y;
    TrapRun run;
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
        scene.engine.RunFrames(1);
        run.highest = std::max(run.highest, car.Position().y - startY);
        run.fastest = std::max(run.fastest, Length(car.Body_RB->Velocity()));
        run.held = run.held || car.Body_RB->IsKinematic();
    }
    run.lostHP = startHP - car.HP_CurrentPoints;
    if (const Ref<Trap_ExplosionDamage> station =
            placed ? placed->Get<Trap_ExplosionDamage>() : Ref<Trap_ExplosionDamage>())
        run.blown = station->IsSpent();
    return run;
}

// The beetle drives straight ahead from z = -6 towards +z, into each trap in turn.
TEST(Traps, EachDoesItsOwnHarmToACarDrivenIntoIt)
{
    const TrapRun plain = DriveInto("", kZero, 0, 3);
    ASSERT_EQ(plain.lostHP, 0);

    enum class Harm { Hurts, Holds, Lifts, Speeds, GoesOff };
    struct Case {
        const char* trap;
        Vec3 at;
        float yaw;
        Harm harm;
    };
    for (const auto& [trap, at, yaw, harm] : {
             Case{"traps/teeth", {0, 0, 0}, 0, Harm::Holds},
             Case{"traps/spike", {0, 0, 0}, 0, Harm::Hurts},
             Case{"traps/press", {0, 0, -5.4f}, 90, Harm::Hurts},
             Case{"traps/geyser", {0, 0, 0}, 0, Harm::Lifts},
             Case{"traps/fire-geyser", {0, 0, 0}, 0, Harm::Hurts},
             Case{"traps/trampoline", {0, 0, 0}, 0, Harm::Lifts},
             Case{"traps/boost", {0, 0, -2}, 0, Harm::Speeds},
             Case{"traps/water", {0, 0, 2}, 0, Harm::Hurts},
             Case{"traps/station", {0, 0, 3}, 0, Harm::GoesOff},
         }) {
        const TrapRun run = DriveInto(trap, at, yaw, 4);
        switch (harm) {
        case Harm::Hurts: EXPECT_GT(run.lostHP, 0) << trap; break;
        case Harm::Holds: EXPECT_TRUE(run.held && run.lostHP > 0) << trap; break;
        case Harm::Lifts: EXPECT_GT(run.highest, plain.highest + 1.5f) << trap; break;
        case Harm::Speeds: EXPECT_GT(run.fastest, plain.fastest * 1.2f) << trap; break;
        case Harm::GoesOff: EXPECT_TRUE(run.blown) << trap; break;
        }
    }
}

/// Tough enough that no blow falls on a dead rat, so that the harm measures the weapon rather than the luck of kills.
constexpr float kToughRat = 2000;

/// The harm done in some seconds to four rats, each replaced a second after it dies, by a car that carries one piece of
/// equipment, or none. The test brings the rats in itself, as a wave would but with no gate to decide when they come
/// out.
float HarmToRats(EquipmentType type, int id, int tier, float seconds)
{
    LevelOnPlayground scene(Stage(false));
    Game::Instance().currentGameScene = Game::Scenes::Level;
    if (id != EquipmentSlot::UNDEFINED_ID) {
        BasePlayerModel model;
        EquipmentSlot slot(0, type);
        slot.EquipmentData = {type, id, tier};
        model.AddSlot(slot);
        scene.Player().ReinitEquipments(model);
    }
    scene.Open();

    // Pooled rats come back: each death counts in full, and what the living have lost since they last came.
    struct Place {
        Ref<Car_Enemy> rat;
        int diedAt = 0; ///< Frame of its death, while it waits to be replaced
    };
    std::array<Place, 4> places;
    float harm = 0;
    const auto bring = [&](std::size_t index) {
        const Vec3 at(-2.4f + 1.6f * float(index), 0.6f, 20);
        // As a wave brings one in: registered while still switched off, then let out.
        const Ref<Car_Enemy> rat = PoolV2::Instance().Enemies.Get(Pool::Enemy::enemy_01_01);
        scene.generator->AddEnemy(*rat, false);
        rat->HP_StartPoints = kToughRat;
        rat->HP_CurrentPoints = kToughRat;
        rat->Owner().SetPose(at, kNoRotation);
        rat->SetOnGround(false);
        rat->Owner().SetActive(true);
        places[index].rat = rat;
        places[index].diedAt = 0;
    };

    // The rats stand in a row across the car's way, 26 ahead of it; it reaches them after about 2.5 s and pushes them
    // before it. A bomb is dropped as it comes, and again every second after.
    const int frames = int(seconds * 60);
    const int first = 60;
    const int bombsFrom = int(2.2f * 60);
    for (int frame = 0; frame < frames; ++frame) {
        for (std::size_t index = 0; index < places.size() && frame >= first; ++index) {
            Place& place = places[index];
            if (place.rat && place.rat->IsDeath() && place.diedAt == 0) {
                harm += place.rat->HP_StartPoints;
                place.diedAt = frame;
            }
            if (!place.rat || (place.diedAt > 0 && frame - place.diedAt >= 60))
                bring(index);
        }
        if (type == EquipmentType::Bomb && frame >= bombsFrom && (frame - bombsFrom) % 60 == 0)
            Input::Push(KeyEvent{Key::Space, true});
        if (type == EquipmentType::Bomb && frame >= bombsFrom && (frame - bombsFrom) % 60 == 2)
            Input::Push(KeyEvent{Key::Space, false});
        scene.engine.RunFrames(1);
    }

    // One that waits to be replaced is counted already, and its pooled car may be out again at another place.
    for (const Place& place : places) {
        if (!place.rat || place.diedAt > 0)
            continue;
        harm += place.rat->IsDeath() ? place.rat->HP_StartPoints
                                     : place.rat->HP_StartPoints - place.rat->HP_CurrentPoints;
    }
    return harm;
}

// Each drone and a roof turret fight the rats on their own, the highest tier harder than the lowest. The rams strike
// only what the car runs into, which is too much a matter of chance to rank their tiers by. Of the bombs, the two that
// go after the rats are played: the car pushes the rats before it, so the others would lie behind it.
TEST(Equipment, EachDroneTurretRamAndSeekingBombHurtsTheEnemiesAndTheGunsMoreAtTheirHighestTier)
{
    const float none = HarmToRats(EquipmentType::Drone, EquipmentSlot::UNDEFINED_ID, 1, 14);
    ASSERT_EQ(none, 0);
    struct Case {
        EquipmentType type;
        int id;
    };
    for (const auto [type, id] :
         {Case{EquipmentType::Turret, 1}, Case{EquipmentType::Drone, 1}, Case{EquipmentType::Drone, 2},
          Case{EquipmentType::Drone, 3}, Case{EquipmentType::Drone, 4}, Case{EquipmentType::Drone, 6},
          Case{EquipmentType::Drone, 7}, Case{EquipmentType::Drone, 8}, Case{EquipmentType::Ram, 1},
          Case{EquipmentType::Ram, 2}, Case{EquipmentType::Ram, 3}, Case{EquipmentType::Ram, 4},
          Case{EquipmentType::Ram, 5}, Case{EquipmentType::Ram, 6}, Case{EquipmentType::Ram, 7},
          Case{EquipmentType::Ram, 8}, Case{EquipmentType::Bomb, 5}, Case{EquipmentType::Bomb, 7}}) {
        const std::string what = fmt::format("{} {}", EnumName(type), id);
        const float lowest = HarmToRats(type, id, 1, 14);
        const float highest = HarmToRats(type, id, 5, 14);
        EXPECT_GT(lowest, 0) << what;
        EXPECT_GT(highest, 0) << what;
        if (type != EquipmentType::Ram) {
            EXPECT_GT(highest, lowest) << what;
        }
    }
}

/// The beetle in a level with no enemies, carrying one gadget of that id and tier.
struct GadgetRun {
    LevelOnPlayground scene{Stage(false)};

    GadgetRun(int id, int tier)
    {
        Game::Instance().currentGameScene = Game::Scenes::Level;
        BasePlayerModel model;
        EquipmentSlot slot(0, EquipmentType::Gadget);
        slot.EquipmentData = {EquipmentType::Gadget, id, tier};
        model.AddSlot(slot);
        scene.Player().ReinitEquipments(model);
        scene.Open();
        scene.engine.Run(0.5f);
    }

    Car_Player& Car() const { return scene.Player(); }
    void Hit(float damage) const { Car().GetDmgByType({}, DamageType::Bullet, damage, {}); }
};

TEST(Gadgets, TheKitHealsTheShieldWearsOutTheHenLaysAndTheTailwindSpeedsUp)
{
    {
        GadgetRun kit(1, 5); // 18 HP every 4 s
        kit.Hit(50);
        const float wounded = kit.Car().HP_CurrentPoints;
        kit.scene.engine.Run(4.5f);
        EXPECT_NEAR(kit.Car().HP_CurrentPoints, wounded + 18, 0.01f);
    }
    {
        const GadgetRun shield(5, 1); // 70 points
        const float full = shield.Car().HP_CurrentPoints;
        shield.Hit(50);
        EXPECT_EQ(shield.Car().HP_CurrentPoints, full) << "the bubble takes it";
        shield.Hit(50);
        EXPECT_NEAR(shield.Car().HP_CurrentPoints, full - 30, 0.01f) << "what the bubble had left is gone";
        shield.Hit(10);
        EXPECT_NEAR(shield.Car().HP_CurrentPoints, full - 40, 0.01f);
    }
    {
        GadgetRun hen(4, 5); // a bomb every 8 s
        const int bombs = hen.Car().Bomb_Count;
        hen.scene.engine.Run(8.5f);
        EXPECT_EQ(hen.Car().Bomb_Count, bombs + 1);
    }
    const float plain = GadgetRun(EquipmentSlot::UNDEFINED_ID, 1).Car().MaxSpeedStat();
    EXPECT_NEAR(GadgetRun(6, 5).Car().MaxSpeedStat(), plain * 1.3f, 0.5f) << "30 % faster";
}

// A shell that bursts beside a rat: its splash hurts it when any kind of player's car fired it, the steamer too.
TEST(Bullet, TheSplashOfAnyPlayersCarHurtsTheEnemies)
{
    for (const char* shooter : {"cars/beetle", "cars/dragon"}) {
        LevelOnPlayground scene(Stage(true), "position: [0, 0.6, 20]\nSpawnEnemyPoint: {PointIndex: 1, SpawnPoint: .}");
        Game::Instance().currentGameScene = Game::Scenes::Level;
        std::vector<Ref<Car_Enemy>> rats;
        scene.generator->onAddedEnemy.Add(nullptr, [&](Car_Enemy& rat) { rats.emplace_back(rat); });
        scene.Open();
        scene.engine.Run(1.5f);
        ASSERT_FALSE(rats.empty());
        Car_Enemy& rat = *rats.front();
        const float health = rat.HP_CurrentPoints;
        Object& car = Instantiate(Template(shooter), Vec3(30, 0.6f, -30));
        car.SetActive(true);

        Object& shell = scene.engine.Spawn("active: false\nBullet: {SpeedAcseleration: 0, LifeTime: 0.1, Dmg: 20, "
                                           "Explosion_On: true, Dmg_RadiusCheck: 4, "
                                           "Explosion_Radius: 4, Explosion_Force: 0}");
        shell.SetPosition(rat.Position() + Vec3(2, 0, 0));
        shell.Get<Bullet>()->BulletFromCar = car.Get<Car>();
        shell.SetActive(true);
        scene.engine.Run(0.3f);
        EXPECT_LT(rat.HP_CurrentPoints, health) << shooter;
        scene.generator->onAddedEnemy.RemoveAll(nullptr);
    }
}

// A shot along a rat's side, with and without a wall on the way: the wall takes it, and the rat only without one.
// A wall shields the rat behind it, and a bullet whose life ends on the step that would reach the rat bursts short of it.
TEST(Bullet, StrikesTheNearestThingOnItsPathFirstAndNothingOnceItsLifeIsOver)
{
    struct Case {
        bool walled;
        float lifeTime;
        bool hurts;
    };
    for (const auto [walled, lifeTime, hurts] :
         {Case{true, 1, false}, Case{false, 1, true}, Case{false, 0.03f, false}}) {
        LevelOnPlayground scene(Stage(false));
        Game::Instance().currentGameScene = Game::Scenes::Level;
        scene.Open();
        scene.engine.Run(1);
        const Ref<Car_Enemy> placed =
            scene.generator->CreateEnemyByType(Pool::Enemy::enemy_01_01, Vec3(0, 0.6f, 20), kNoRotation);
        ASSERT_TRUE(placed);
        scene.engine.Run(0.5f);
        Car_Enemy& rat = *placed;
        const float health = rat.HP_CurrentPoints;
        if (walled) {
            Object& wall = scene.engine.Spawn("layer: 11\nBoxCollider: {size: [0.4, 4, 4]}");
            wall.SetPosition(rat.Position() + Vec3(-4, 0, 0));
        }

        // From beside the rat, past the wall and through the rat within one step.
        Object& shot = scene.engine.Spawn("active: false\nBullet: {SpeedAcseleration: 16, Dmg: 20}");
        shot.Get<Bullet>()->LifeTime = lifeTime;
        shot.SetPose(rat.Position() + Vec3(-8, 0, 0), Euler(0, 90, 0));
        int ends = 0;
        shot.Get<Bullet>()->onDeactive.Add(nullptr, [&](Bullet&) { ++ends; });
        shot.SetActive(true);
        scene.engine.RunFrames(3);
        EXPECT_EQ(ends, 1) << walled << lifeTime;
        EXPECT_EQ(rat.HP_CurrentPoints < health, hurts) << walled << lifeTime;
    }
}

} // namespace
} // namespace brumvex
