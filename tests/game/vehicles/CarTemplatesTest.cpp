#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hud/ArrowToTarget.h"
#include "game/vehicles/CarParts.h"
#include "game/vehicles/CarsData.h"
#include "game/vehicles/player/CarPlayerSteamer.h"
#include "tests/game/vehicles/PlaygroundCar.h"

namespace brumvex {
namespace {

/// Every car of the catalogue, as the level makes it.
TEST(PlayerCars, EachDrivesTurnsAndCarriesItsParts)
{
    std::vector<std::string> names;
    {
        TestEngine engine;
        for (const CarsData::Car& design : CarsData::Instance().Cars)
            names.push_back(design.Patch.Name().substr(std::string("cars/").size()));
    }
    ASSERT_EQ(names.size(), 15u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        PlaygroundCar scene({0, 0.6f, -6}, kZero, name);
        Car_Player& car = *scene.car;
        EXPECT_TRUE(car.TurboBite && car.TurboBite->JawTop_Transform && car.TurboBite->JawBot_Transform);
        EXPECT_TRUE(car.EatTrigger && car.Trails_V2 && car.WheelsArt && car.OnGroundTrigger && car.hpBar);
        EXPECT_TRUE(car.Scraps_Container && car.Scraps.size() >= 5);
        // The health and its trail lie in one place: the health must be drawn over it.
        EXPECT_GT(car.hpBar->HPbar->Get<SpriteRenderer>()->order, car.hpBar->HPbar_White->Get<SpriteRenderer>()->order);
        EXPECT_TRUE(car.BombGeneratePoint && car.BobmIco && car.BombCounter && car.Ram_Connector_L &&
                    car.Ram_Connector_R);
        ASSERT_TRUE(car.TopGunPlatform);
        EXPECT_TRUE(car.TopGunPlatform->pointForCanister && car.TopGunPlatform->pointForCardKey);
        EXPECT_TRUE(car.Arrow && car.Arrow->Get<ArrowSmoothShowHide>());
        EXPECT_TRUE(car.missionShauts && car.missionShauts->spriteRenderer);
        EXPECT_EQ(name == "dragon", bool(dynamic_cast<CarPlayerSteamer*>(&car)));

        scene.engine.Run(2.5f);
        EXPECT_NEAR(scene.Speed(), 10, 1.2f);
        EXPECT_TRUE(car.OnGround());
        EXPECT_TRUE(scene.Upright());
        EXPECT_NEAR(std::abs(scene.car->Position().x), 0, 0.3f) << "straight ahead";

        // A second of a right turn, and then straight on again.
        PlaygroundCar::Press(Key::Right);
        scene.engine.Run(1);
        PlaygroundCar::Press(Key::Right, false);
        EXPECT_NEAR(scene.Heading(), 100, 12);
        scene.engine.Run(1.5f);
        EXPECT_LT(Angle(car.Forward(), scene.RB().Velocity()), 6.0f);
        EXPECT_TRUE(scene.Upright());
    }
}

// A wreck piece tumbles and lies on its collider, so the collider has the size that its piece is drawn at, within
// reason: the bosses' pieces are drawn larger than a rat's.
TEST(EnemyCars, EachWreckPieceLiesOnAColliderOfItsOwnSize)
{
    TestEngine engine;
    for (const char* name :
         {"enemies/rat", "enemies/raider", "enemies/scorpion", "enemies/spider", "enemies/chafer", "enemies/train"}) {
        Object& car = Instantiate(Template(name), Vec3(0, 0.6f, 0));
        Object& scraps = *car.FindChild("Scraps");
        scraps.SetActive(true);
        for (Object* piece : scraps.Children()) {
            const Ref<BoxCollider> collider = piece->Get<BoxCollider>();
            const Ref<MeshRenderer> art = piece->Get<MeshRenderer>();
            if (!collider || !art || !art->mesh)
                continue;
            const Vec3 drawn = art->WorldBounds().Size();
            const Vec3 held = collider->Bounds().Size();
            const float ratio = std::max({held.x, held.y, held.z}) / std::max({drawn.x, drawn.y, drawn.z});
            EXPECT_GT(ratio, 0.6f) << name << " " << piece->Name();
            EXPECT_LT(ratio, 1.6f) << name << " " << piece->Name();
        }
        Destroy(car);
    }
}

} // namespace
} // namespace brumvex
