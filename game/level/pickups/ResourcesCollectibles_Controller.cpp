/*
 * Draws drops by weight from the level's resource table, throws them from a pool and books what
 * the player takes. Init must come first, because it fills the table that the draws use.
 * ResourcesSpawn and ResourcesTry lead to GetCurrentRes, which picks a type, and GetRes, which
 * fetches a pooled object. Adopt then ties the drop to OnCollect and puts it on the list of drops
 * not yet taken, and OnCollect removes it again.
 */
#include "game/level/pickups/ResourcesCollectibles_Controller.h"

#include "engine/base/Random.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_PickingBoosters.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/objects/LevelLinks.h"
#include "game/level/pickups/Collectibles.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(ResourcesCollectibles_Controller)

namespace {

constexpr float kTurboDrop = 25; ///< Percent, on every level
constexpr int kPercentRolls = 100;

} // namespace

// Adds up the weights until the sum reaches the roll. With weights 50, 30 and 20, a roll of 60
// passes the first (50) and stops at the second (80). A roll right on a border, such as 50, goes
// to the earlier entry, and one above the whole sum gives none.
ResourcesCollectibles_Controller::Type ResourcesCollectibles_Controller::Choose(std::span<const Resource> table,
                                                                                float roll)
{
    float sum = 0;
    for (const Resource& entry : table) {
        if (roll <= sum + entry.Percent)
            return entry.TypeRes;
        sum += entry.Percent;
    }
    return Type::none;
}

void ResourcesCollectibles_Controller::Init()
{
    // A second Init replaces the table instead of adding to it. Without a level or its info the
    // table stays empty, and draws give nothing.
    _resources.clear();
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (level && level->LevelInfo) {
        for (const LevelDesign::Resource& entry : level->LevelInfo->ResourcesList)
            _resources.push_back({entry.ResourceType, entry.Percent()});
    }
    StartSequence(AdoptPlacedDrops());
}

Sequence ResourcesCollectibles_Controller::AdoptPlacedDrops()
{
    // The search waits two frames, so drops that appear in the scene meanwhile are found as well.
    // They are adopted without a throw.
    co_await Frames(2);
    for (const Ref<ResourceCollectible>& drop : World::FindAll<ResourceCollectible>())
        Adopt(*drop, false);
}

void ResourcesCollectibles_Controller::Adopt(BaseCollectible& drop, bool addForce)
{
    // The callback tests this reference when the drop is taken, and books nothing if it is empty
    // by then.
    const Ref<ResourcesCollectibles_Controller> self(this);
    drop.Init(
        [self](BaseCollectible& taken) {
            if (self)
                self->OnCollect(taken);
        },
        addForce);
    _resourcesCollectible.emplace_back(&drop);
}

void ResourcesCollectibles_Controller::ResourcesSpawn(Vec3 pos, int num)
{
    for (int i = 0; i < num; ++i)
        GetCurrentRes(pos);
}

void ResourcesCollectibles_Controller::ResourcesTry(Vec3 pos)
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->LevelInfo)
        return;
    // A chance of 30 lets a roll of 30 pass and stops 31.
    if (level->LevelInfo->ObjectsPercent >= float(Random::Range(0, kPercentRolls)))
        GetCurrentRes(pos);
}

void ResourcesCollectibles_Controller::GetCurrentRes(Vec3 pos)
{
    // The weights need not add up to 100, as the roll is scaled to their sum. They are added in
    // the same order as in Choose, so the highest roll still falls on an entry.
    float total = 0;
    for (const Resource& entry : _resources)
        total += entry.Percent;
    const Type chosen = Choose(_resources, Random::Range(0.0f, total));
    // A gold key takes its share of the draws, and never drops.
    if (chosen == Type::none || chosen == Type::GoldKey_Box)
        return;
    GetRes(pos, chosen);
}

void ResourcesCollectibles_Controller::GetRes(Vec3 pos, Type type)
{
    const Ref<BaseCollectible> drop = PoolV2::Instance().Collectibles.Get(type);
    if (!drop)
        return;
    // Switched on and placed before Adopt, whose Init call asks for the throw, so that the drop
    // flies from this position.
    drop->Owner().SetActive(true);
    drop->Owner().SetPosition(pos);
    Adopt(*drop, true);
}

void ResourcesCollectibles_Controller::OnCollect(BaseCollectible& res)
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    switch (res.Type) {
    case Type::Turbo:
        if (const Ref<HUD_Controller> hud = LevelLinks::Hud(); hud && hud->PickingBoosters)
            hud->PickingBoosters->AddPickingCollectibleToShowList(CollectibleType::Turbo, int(kTurboDrop));
        if (const Ref<Car_Player> player = LevelLinks::Player())
            player->TurboAdd(kTurboDrop);
        break;
    case Type::Alloy:
        if (level)
            level->AddResource(ResourcesType::Alloy, 1);
        break;
    case Type::Chems:
        if (level)
            level->AddResource(ResourcesType::Chem, 1);
        break;
    case Type::Electronics:
        if (level)
            level->AddResource(ResourcesType::Electronic, 1);
        break;
    case Type::Energycell:
        if (level)
            level->AddResource(ResourcesType::Energycell, 1);
        break;
    // The draw never yields a gold key, but one placed in the scene or asked for through GetRes is
    // booked here.
    case Type::GoldKey_Box:
        if (level)
            ++level->Loot.GoldKey;
        break;
    case Type::SilverKey_Box:
        if (level)
            ++level->Loot.SilverKey;
        break;
    // Nothing is booked for these, yet they leave the list below like the others.
    case Type::none:
    case Type::Rubies: break;
    }
    // Entries whose reference has become empty are swept out along with the taken drop.
    std::erase_if(_resourcesCollectible, [&](const Ref<BaseCollectible>& out) { return !out || out.Get() == &res; });
}

} // namespace brumvex
