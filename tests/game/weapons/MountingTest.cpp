#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/garage/PlayerModel.h"
#include "game/weapons/Car_Gadget.h"
#include "game/weapons/Effects.h"
#include "game/weapons/drones/Dron.h"
#include "game/weapons/gadgets/Rams.h"
#include "game/weapons/guns/Gun_Controller.h"
#include "tests/game/vehicles/PlaygroundCar.h"

namespace brumvex {
namespace {

// Every design of the tables, at its lowest and highest tier, fitted to the beetle and driven about for a while. A
// template that does not fit its component, or a tier that its code cannot take, logs an error and fails here.
TEST(Equipment, EveryDesignFitsTheCarAtItsLowestAndHighestTier)
{
    struct Case {
        EquipmentType type;
        int count;
    };
    for (const auto [type, count] :
         {Case{EquipmentType::Turret, 9}, Case{EquipmentType::Ram, 8}, Case{EquipmentType::Gadget, 7},
          Case{EquipmentType::Drone, 8}, Case{EquipmentType::Bomb, 7}}) {
        for (int id = 1; id <= count; ++id) {
            for (const int tier : {1, 5}) {
                PlaygroundCar scene;
                BasePlayerModel model;
                EquipmentSlot slot(0, type);
                slot.EquipmentData = {type, id, tier};
                model.AddSlot(slot);
                scene.car->ReinitEquipments(model);
                PlaygroundCar::Press(Key::Left);
                scene.engine.Run(1);

                const std::string what = fmt::format("{} {} tier {}", EnumName(type), id, tier);
                switch (type) {
                case EquipmentType::Turret: EXPECT_TRUE(World::Find<Gun_Controller>()) << what; break;
                case EquipmentType::Ram: EXPECT_EQ(World::FindAll<AbstractRam>().size(), 2U) << what; break;
                case EquipmentType::Gadget: EXPECT_TRUE(World::Find<Car_Gadget>()) << what; break;
                case EquipmentType::Drone: EXPECT_TRUE(World::Find<Dron>()) << what; break;
                default: EXPECT_TRUE(scene.car->IsEquippedBomb()) << what; break;
                }
            }
        }
    }
}

TEST(Car_Bomber, GoesOffOnlyWhenTheCarLetsItAndItHasReloaded)
{
    PlaygroundCar scene;
    Game::Instance().currentGameScene = Game::Scenes::Garage; // the test room's targets are the enemies nearby
    EquipmentSlot slot(0, EquipmentType::Ram);
    slot.EquipmentData = {EquipmentType::Ram, 6, 1}; // reloads in 3 s
    scene.car->ReInitRams({&slot});
    const Ref<Car_Player> enemy = scene.Add("extends: cars/beetle\nlayer: 9\ntag: Enemy", {2, 0.6f, -4});
    scene.engine.RunFrames(2);
    Car_Bomber& ram = *World::Find<Car_Bomber>();
    Collider& target = *enemy->Owner().Get<Collider>();
    // Each blast that is still showing takes one more from the pool.
    const auto blasts = [] { return World::FindAll<Explotion>(Inactive::Include).size(); };

    ram.OnTriggerEnter(target);
    EXPECT_EQ(blasts(), 1U);
    scene.engine.Run(1);
    ram.OnTriggerEnter(target);
    EXPECT_EQ(blasts(), 1U) << "it went off while reloading";

    scene.engine.Run(2.2f);
    ram.Activate(false); // the car is shocked, reviving or dead
    ram.OnTriggerEnter(target);
    EXPECT_EQ(blasts(), 1U) << "it went off on a car that forbids it";
    ram.Activate(true);
    ram.OnTriggerEnter(target);
    EXPECT_EQ(blasts(), 2U);
}

// A car that is shocked, reviving or dead switches its rams off; one that was reloading then stays off when the reload
// ends, until the car lets it act again.
TEST(AbstractRam, AReloadEndingWhileTheCarForbidsItLeavesTheRamOff)
{
    struct Case {
        int id;
        float reload; ///< Seconds until it could strike again
    };
    for (const auto [id, reload] : {Case{6, 3}, Case{2, 2.1f}, Case{5, 3}}) { // the bomber, the pusher, the shocker
        PlaygroundCar scene;
        Game::Instance().currentGameScene = Game::Scenes::Garage; // the test room's targets are the enemies nearby
        EquipmentSlot slot(0, EquipmentType::Ram);
        slot.EquipmentData = {EquipmentType::Ram, id, 1};
        scene.car->ReInitRams({&slot});
        // Out of reach of the rams' own volumes, so that only the contacts below count.
        const Ref<Car_Player> enemy = scene.Add("extends: cars/beetle\nlayer: 9\ntag: Enemy", {12, 0.6f, -6});
        scene.engine.RunFrames(2);
        AbstractRam& ram = *World::FindAll<AbstractRam>().front();
        Collider& target = *enemy->Owner().Get<Collider>();
        const float full = enemy->HP_CurrentPoints;
        const auto blasts = [] { return World::FindAll<Explotion>(Inactive::Include).size(); };
        const auto strikes = [&] {
            enemy->HP_CurrentPoints = full;
            const size_t before = blasts();
            ram.OnTriggerEnter(target);
            ram.OnTriggerStay(target);
            scene.engine.Run(0.2f);
            return blasts() > before || enemy->HP_CurrentPoints < full;
        };

        ASSERT_TRUE(strikes()) << id;
        ram.Activate(false);
        scene.engine.Run(reload + 0.5f);
        EXPECT_FALSE(strikes()) << id << " acted on a car that forbids it";
        ram.Activate(true);
        EXPECT_TRUE(strikes()) << id;
    }
}

} // namespace
} // namespace brumvex
