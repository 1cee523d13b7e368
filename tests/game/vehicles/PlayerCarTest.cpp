#include "engine/render/MeshRenderer.h"
#include "engine/sound/Sound.h"
#include "game/garage/PlayerModel.h"
#include "game/progress/GameSection.h"
#include "game/rewards/WeeklyMissions_Manager.h"
#include "game/vehicles/CarParts.h"
#include "game/vehicles/parts/Car_OnCar_Effect.h"
#include "game/weapons/bombs/Bomb.h"
#include "tests/game/vehicles/PlaygroundCar.h"

namespace brumvex {
namespace {

EquipmentSlot Slot(EquipmentType type, int id = EquipmentSlot::UNDEFINED_ID, int slotId = 0)
{
    EquipmentSlot slot(slotId, type);
    slot.EquipmentData.id = id;
    return slot;
}

TEST(PlayerBombs, WithoutABombFittedTheControlIsRefusedAsWithNoneLeft)
{
    // A car with no bomb slot, no free drone point and no roof: fitting skips what it cannot fit.
    PlaygroundCar scene;
    Car_Player& car = *scene.car;
    car.DronPoints.clear();
    car.TopGunPlatform = {};
    BasePlayerModel model;
    model.AddSlot(Slot(EquipmentType::Drone, 1));
    model.AddSlot(Slot(EquipmentType::Turret, 1));
    car.ReinitEquipments(model);
    EXPECT_FALSE(car.IsEquippedBomb());
    EXPECT_FALSE(car.BobmIco->Owner().IsActiveSelf());

    // An empty bomb slot is the same.
    model.AddSlot(Slot(EquipmentType::Bomb));
    car.ReInitBombs(std::as_const(model).GetSlotsBy(EquipmentType::Bomb));
    car.CollectObject(CollectibleType::Bomb, 3);
    EXPECT_EQ(car.Bomb_Count, 10) << "no bombs are picked up";

    std::vector<std::string> sounds;
    Sound::EventStarted().Add(nullptr, [&](const std::string& path) { sounds.push_back(path); });
    for (int press = 0; press < 3; ++press) {
        PlaygroundCar::Press(Key::Space);
        scene.engine.RunFrames(2);
        PlaygroundCar::Press(Key::Space, false);
        scene.engine.Run(1.2f);
    }
    Sound::EventStarted().RemoveAll(nullptr);
    EXPECT_EQ(car.Bomb_Count, 10);
    EXPECT_TRUE(World::FindAll<Bomb>().empty());
    EXPECT_EQ(std::ranges::count(sounds, "event:/Actors/Player/Mechanics/bomb_deploy_01_denided"), 3);
}

TEST(CarSlowDown, EndsWithTheLifeThatItWasPutOn)
{
    // A pooled car goes back into its pool by being switched off, and comes out again.
    struct Case {
        const char* by;
        std::function<void(Car&)> slow;
    };
    for (const auto& [by, slow] : {Case{"speed", [](Car& car) { car.DoDeceleration(90); }},
                                   Case{"share", [](Car& car) { car.DoDecelerationByPerc(0.2f); }}}) {
        PlaygroundCar scene;
        Car_Player& car = *scene.car;
        scene.engine.Run(1.5f);
        slow(car);
        scene.engine.Run(1);
        ASSERT_LT(scene.Speed(), 6.0f) << by;
        car.Owner().SetActive(false);
        car.Owner().SetActive(true);
        car.Init({}, {});
        EXPECT_FALSE(car.IsDecelerating()) << by;
        scene.engine.Run(2);
        EXPECT_NEAR(scene.Speed(), 10, 1) << by << ": at its full top speed";
    }
}

TEST(CarSlowDown, ATimedOneRunsItsCourseAndOneThatWouldStopTheCarLeavesACrawl)
{
    PlaygroundCar scene;
    Car_Player& car = *scene.car;
    scene.engine.Run(1.5f);
    car.DoDeceleration(1, 50);
    scene.engine.Run(0.5f);
    // A second one meanwhile neither lengthens nor deepens it.
    car.DoDeceleration(3, 99);
    scene.engine.Run(0.4f);
    EXPECT_TRUE(car.IsDecelerating());
    EXPECT_GT(scene.Speed(), 5.0f) << "not cut down to a hundredth";
    EXPECT_LT(scene.Speed(), std::sqrt(50.0f) + 0.2f) << "held under half its squared top speed";
    scene.engine.Run(0.2f);
    EXPECT_FALSE(car.IsDecelerating());
    scene.engine.Run(1.5f);
    EXPECT_NEAR(scene.Speed(), 10, 1);

    // Taking more than its top speed leaves a sliver of it, so that the car is slowed, not stopped for good.
    car.DoDeceleration(150);
    EXPECT_LT(scene.Speed(), 0.01f) << "its speed is cut at once";
    scene.engine.Run(1);
    EXPECT_LT(scene.Speed(), 0.1f);
    car.DisableDeceleration();
    scene.engine.Run(1.5f);
    EXPECT_GT(scene.Speed(), 8.0f);
}

TEST(CarShock, OneAtATimeAndItArmsOnlyTheLiving)
{
    PlaygroundCar scene;
    Car_Player& car = *scene.car;
    car.CanGo = false;
    car.HP_StartPoints = car.HP_CurrentPoints = 100;
    scene.engine.RunFrames(1);

    // Two shocks in one frame: the second finds the car stunned.
    car.Shock(1, 1);
    car.Shock(1, 1);
    EXPECT_TRUE(car.IsShocked());
    EXPECT_FALSE(car.EatTrigger->IsActivated());
    scene.engine.Run(1.2f);
    EXPECT_NEAR(car.HP_CurrentPoints, 40, 2) << "one point in each of 60 frames";
    EXPECT_FALSE(car.IsShocked());
    EXPECT_TRUE(car.EatTrigger->IsActivated());

    // A harmless shock stuns for its whole time.
    car.Shock(0.5f, 0);
    scene.engine.Run(0.4f);
    EXPECT_TRUE(car.IsShocked());
    scene.engine.Run(0.2f);
    EXPECT_FALSE(car.IsShocked());

    // One that kills ends there, and leaves the jaws shut.
    car.ReviveCan = false;
    car.Shock(2, 1);
    scene.engine.Run(1);
    EXPECT_TRUE(car.IsDeath());
    EXPECT_EQ(scene.deaths, 1);
    EXPECT_FALSE(car.IsShocked());
    EXPECT_FALSE(car.EatTrigger->IsActivated());
}

TEST(OnCarEffect, FollowsItsCarAndAReusedOneFollowsTheNext)
{
    PlaygroundCar scene;
    Object& other = scene.engine.Spawn("position: [5, 0, 0]");
    Object& pooled = scene.engine.Spawn("extends: gfx/shock-charges");
    const Ref<Car_OnCar_Effect> effect = pooled.Get<Car_OnCar_Effect>();

    const auto followsFor = [&](Object& target) {
        pooled.SetActive(true);
        effect->Init(&target);
        target.SetPosition(target.Position() + Vec3{1, 0, 0});
        scene.engine.RunFrames(2);
        return glm::distance(pooled.Position(), target.Position()) < 0.01f;
    };
    EXPECT_TRUE(followsFor(scene.car->Owner()));
    // Ended, it lets its sparks die down for a second of real time, also while the game stands still.
    Time::SetScale(0);
    effect->End();
    scene.engine.Run(0.9f);
    EXPECT_TRUE(pooled.IsActiveSelf());
    scene.engine.Run(0.2f);
    EXPECT_FALSE(pooled.IsActiveSelf());
    Time::SetScale(1);

    EXPECT_TRUE(followsFor(other));
    effect->Off();
    EXPECT_TRUE(followsFor(scene.car->Owner()));
}

TEST(TurboJaws, OpeningAgainTakesOverFromTheFade)
{
    PlaygroundCar scene;
    Car_Player_TurboBite& jaws = *scene.car->TurboBite;
    const Ref<Object> top = jaws.JawTop_Transform;
    jaws.Show();
    scene.engine.Run(0.5f);
    jaws.Hide();
    scene.engine.Run(0.2f);
    // Opened again while the first pair still fades: the old fade must not close them.
    jaws.Show();
    scene.engine.Run(1.5f);
    EXPECT_TRUE(jaws.IsBiting());
    EXPECT_TRUE(jaws.BiteAnimator->GetBool("is_ON")) << "out";
    EXPECT_GT(top->LocalScale().x, 2.0f) << "they have grown for 1.5 s";
    EXPECT_NEAR(jaws.JawMaterial->color.a, 1, 0.01f);

    // Closed without a bite, they fade and shrink back.
    jaws.Hide();
    scene.engine.Run(1);
    EXPECT_FALSE(jaws.IsBiting());
    EXPECT_FALSE(jaws.BiteAnimator->GetBool("is_ON"));
    EXPECT_NEAR(top->LocalScale().x, 1, 0.01f);
    EXPECT_NEAR(jaws.JawMaterial->color.a, 0, 0.01f);
}

TEST(PlayerGadgets, ARefitCancelsWhatWasUnderWayOnTheConnector)
{
    constexpr int kMagnet = 2;
    constexpr int kShield = 5;
    PlaygroundCar scene;
    Car_Player_Gadgets& gadgets = *scene.car->Gadgets;
    Car_Player_Gadgets::ConnectorClass& connector = gadgets.Gadgets.front();
    const auto fit = [&](int id) {
        const EquipmentSlot slot = Slot(EquipmentType::Gadget, id);
        gadgets.ReInit({&slot});
    };

    fit(kMagnet);
    const Ref<Car_Gadget> magnet = connector.Gadget;
    ASSERT_TRUE(magnet);
    // Off, and back on within the second that it takes to fold away: it stays.
    fit(EquipmentSlot::UNDEFINED_ID);
    scene.engine.Run(0.5f);
    fit(kMagnet);
    scene.engine.Run(2);
    EXPECT_TRUE(magnet);
    EXPECT_EQ(connector.Gadget, magnet);
    EXPECT_EQ(connector.Gadget_ID, kMagnet);

    // A swap takes 1.5 s; the shield then guards the car.
    fit(kShield);
    scene.engine.Run(1.2f);
    EXPECT_FALSE(magnet);
    EXPECT_FALSE(gadgets.car_Powershield);
    scene.engine.Run(0.5f);
    EXPECT_EQ(connector.Gadget_ID, kShield);
    EXPECT_TRUE(gadgets.car_Powershield);

    // Taken off between the removal and the fitting of a swap: nothing comes.
    fit(kMagnet);
    scene.engine.Run(1.2f);
    fit(EquipmentSlot::UNDEFINED_ID);
    scene.engine.Run(2);
    EXPECT_FALSE(connector.IsBusy());
    EXPECT_FALSE(gadgets.car_Powershield);
    EXPECT_TRUE(connector.Connector->Children().empty());
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST(PlayerRams, AnUnchangedRamStaysAndAnEmptySlotFoldsThemAway)
{
    PlaygroundCar scene;
    Car_Player& car = *scene.car;
    std::vector<std::unique_ptr<EquipmentSlot>> slots;
    const auto fitSlot = [&](int id) {
        slots.push_back(std::make_unique<EquipmentSlot>(Slot(EquipmentType::Ram, id)));
        car.ReInitRams({slots.back().get()});
    };

    fitSlot(1);
    const Ref<AbstractRam> left = car.ramLeft;
    const Ref<AbstractRam> right = car.ramRight;
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->Owner().Parent(), car.Ram_Connector_L);
    EXPECT_EQ(right->Owner().Parent(), car.Ram_Connector_R);
    fitSlot(1);
    EXPECT_EQ(car.ramLeft, left);

    // Emptied, they fold away at once and go 1.5 s later.
    fitSlot(EquipmentSlot::UNDEFINED_ID);
    EXPECT_FALSE(left->ShowAnimator && left->ShowAnimator->GetBool("is_ON"));
    scene.engine.Run(1.2f);
    EXPECT_TRUE(left && right);
    scene.engine.Run(0.5f);
    EXPECT_FALSE(left || right);
    EXPECT_FALSE(car.IsExistRams());

    // A new ram fitted before then takes their place, and nothing goes later.
    fitSlot(1);
    const Ref<AbstractRam> first = car.ramLeft;
    fitSlot(EquipmentSlot::UNDEFINED_ID);
    scene.engine.Run(0.5f);
    fitSlot(2);
    scene.engine.Run(2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(car.ramLeft && car.ramRight);
    EXPECT_TRUE(car.IsExistRams());
}

TEST(PlayerTurbo, ATapGivesOneSectionAndHoldingRunsOnWhileNothingHurts)
{
    PlaygroundCar scene;
    Car_Player& car = *scene.car;
    scene.engine.Run(1.5f);
    PlaygroundCar::Press(Key::X);
    scene.engine.RunFrames(2);
    PlaygroundCar::Press(Key::X, false);
    EXPECT_TRUE(car.IsTurboInWork());
    EXPECT_TRUE(car.TurboBite->IsBiting());
    scene.engine.Run(0.3f);
    EXPECT_TRUE(car.IsTurboInWork());
    scene.engine.Run(0.2f);
    EXPECT_FALSE(car.IsTurboInWork()) << "a section lasts 0.4 s";
    EXPECT_FALSE(car.TurboBite->IsBiting());
    const float afterTap = car.Turbo_CurrentPercent;
    EXPECT_NEAR(afterTap, 80, 1) << "one percent in each of 20 steps";

    PlaygroundCar::Press(Key::X);
    scene.engine.Run(1);
    EXPECT_TRUE(car.IsTurboInWork());
    EXPECT_GT(scene.Speed(), 15.0f);
    const float health = car.HP_CurrentPoints;
    car.TakeDamage({}, DamageType::Bomb, 50);
    car.TakeDamage({}, DamageType::Eat, 50);
    EXPECT_EQ(car.HP_CurrentPoints, health);
    // Held on, it runs until the charge is spent, one percent in each step.
    scene.engine.Run(1);
    EXPECT_LE(car.Turbo_CurrentPercent, 0);
    EXPECT_GT(car.Turbo_CurrentPercent, -1);
    EXPECT_FALSE(car.IsTurboInWork());
    PlaygroundCar::Press(Key::X, false);

    // A pickup fills it no further than full.
    car.Turbo_CurrentPercent = 90;
    car.CollectObject(CollectibleType::Turbo, 30);
    EXPECT_EQ(car.Turbo_CurrentPercent, 100);
}

TEST(PlayerRevive, TheFirstDeathOffersARevivalAndTheSecondEndsIt)
{
    PlaygroundCar scene;
    Car_Player& car = *scene.car;
    scene.engine.Run(1);
    car.Bomb_Count = 2;
    car.Turbo_CurrentPercent = 10;
    car.TakeDamage({}, DamageType::Bullet, 1000);
    EXPECT_FALSE(car.IsDeath());
    EXPECT_TRUE(car.IsAwaitingRevive());
    EXPECT_TRUE(car.Body_RB->IsKinematic()) << "frozen while the player decides";
    EXPECT_EQ(scene.deaths, 0);
    car.TakeDamage({}, DamageType::Bullet, 1000);
    EXPECT_TRUE(car.IsAwaitingRevive()) << "nothing hurts it meanwhile";

    car.Revive();
    EXPECT_FALSE(car.IsAwaitingRevive());
    EXPECT_EQ(car.HP_CurrentPoints, car.HP_StartPoints);
    EXPECT_EQ(car.Bomb_Count, 10);
    EXPECT_EQ(car.Turbo_CurrentPercent, 100);
    scene.engine.Run(1);
    EXPECT_GT(scene.Speed(), 5.0f) << "driving again";

    car.TakeDamage({}, DamageType::Bullet, 1000);
    EXPECT_TRUE(car.IsDeath());
    EXPECT_EQ(scene.deaths, 1);
    EXPECT_EQ(car.hpBar->HPbar->LocalScale().x, 0);
}

TEST(TurboJaws, TheBlastHurtsTheMoreTheLongerTheyWereOpenAndTheNearerTheCar)
{
    PlaygroundCar scene;
    Car_Player& player = *scene.car;
    player.CanGo = false;
    player.EatDmgPerFrame = 1;
    // Prey beside the jaws, half the blast's reach away and beyond it.
    std::vector<Ref<Car_Player>> prey;
    for (const float x : {1.5f, 5.0f, 11.0f}) {
        prey.push_back(scene.Add("extends: cars/beetle\nlayer: 9\ntag: Enemy\nCar_Player: {_currentActorType: Enemy}",
                                 {x, 0.6f, -4.6f}, {0, -90, 0}));
        prey.back()->CanGo = false;
        prey.back()->HP_StartPoints = 1000;
        prey.back()->Init({}, {});
        scene.actors.emplace_back(prey.back());
    }
    scene.engine.RunFrames(5);
    Car_Player_TurboBite& jaws = *player.TurboBite;
    jaws.Show();
    scene.engine.RunFrames(60);
    const float distance = glm::distance(jaws.Position(), prey[1]->Position());
    jaws.BiteEnemy();
    EXPECT_FALSE(jaws.IsBiting());

    // 60 frames open: a multiplier of 130.
    EXPECT_NEAR(1000 - prey[1]->HP_CurrentPoints, 130 * (1 - distance / 10), 3);
    EXPECT_GT(1000 - prey[0]->HP_CurrentPoints, 1000 - prey[1]->HP_CurrentPoints);
    EXPECT_EQ(prey[2]->HP_CurrentPoints, 1000);
    scene.engine.RunFrames(2);
    EXPECT_GT(glm::length(prey[1]->Body_RB->Velocity()), 2.0f) << "thrown";

    // The blast is seen at every bite.
    EXPECT_TRUE(jaws.BiteEffect->IsActiveSelf());
    scene.engine.Run(8);
    ASSERT_TRUE(jaws.BiteEffect);
    jaws.Show();
    EXPECT_FALSE(jaws.BiteEffect->IsActiveSelf());
    scene.engine.RunFrames(2);
    jaws.BiteEnemy();
    EXPECT_TRUE(jaws.BiteEffect->IsActiveSelf());
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

float BoostersCollected()
{
    for (const Progress::Game::Stat& stat : Progress::game().Statistics) {
        if (stat.Type == WeeklyMissions_Manager::Type::BoostersCollect)
            return stat.Value;
    }
    return 0;
}

TEST(PlayerPickups, HealthStopsAtFullAndEveryBoosterCounts)
{
    PlaygroundCar scene;
    Car_Player& car = *scene.car;
    const float full = car.HP_StartPoints;
    const float before = BoostersCollected();

    // At full health the pickup still counts.
    car.CollectObject(CollectibleType::HP, 20);
    EXPECT_EQ(car.HP_CurrentPoints, full);
    car.TakeDamage({}, DamageType::Bullet, 30);
    car.CollectObject(CollectibleType::HP, 50);
    EXPECT_EQ(car.HP_CurrentPoints, full);
    // A bomb without a bomb fitted is not kept, but counts all the same.
    car.CollectObject(CollectibleType::Bomb, 2);
    car.CollectObject(CollectibleType::Turbo, 10);
    EXPECT_EQ(BoostersCollected() - before, 4);

    std::vector<float> medkits;
    car.OnAddMedkitHp.Add(nullptr, [&](float points) { medkits.push_back(points); });
    car.TakeDamage({}, DamageType::Bullet, 10);
    car.AddMedkitHp(25);
    EXPECT_EQ(car.HP_CurrentPoints, full);
    EXPECT_EQ(medkits, std::vector<float>{25});
    EXPECT_EQ(car.hpBar->HPbar->LocalScale().x, 1) << "shown at once";
}

} // namespace
} // namespace brumvex
