/*
 * Breaks level objects and passes each break on to missions, weekly counts, pickups and bombs.
 * DestructObject swaps its object for prepared parts; ObjectMoveToDestroy watches how far its
 * object has been moved and triggers the break itself. When both sit on one object, whichever
 * breaks first sets its own flag and calls the other, whose call back then ends at that flag. The
 * flags are never cleared here, so an object breaks once.
 */
#include "game/level/objects/DestructObject.h"

#include "engine/base/Log.h"
#include "engine/scene/Register.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/level/Level_Controller.h"
#include "game/level/Missions_Level.h"
#include "game/level/objects/LevelLinks.h"
#include "game/level/pickups/ResourcesCollectibles_Controller.h"
#include "game/weapons/ObjectOnCollision.h"
#include "game/weapons/bombs/Bomb.h"

namespace brumvex {

REGISTER_COMPONENT(DestructObject)
REGISTER_COMPONENT(ObjectMoveToDestroy)
REGISTER_COMPONENT(DestructObjects_Level)
REGISTER_COMPONENT(MoveToDestroyObjects_Level)

namespace {

constexpr float kAtOnce = 0.01f; ///< Seconds below which the broken object goes in the same frame

bool HasParts(const std::vector<Ref<Object>>& parts)
{
    return std::ranges::any_of(parts, [](const Ref<Object>& part) { return bool(part); });
}

} // namespace

void DestructObject::OnEnable()
{
    if (IsDestructOnEnable)
        Destruct(Position());
}

void DestructObject::OnStart()
{
    if (!HasParts(Parts))
        LogError("{} not contanints a parts", Owner().Path());
}

void DestructObject::Destruct(Vec3 point)
{
    if (IsFreezedDestruct || _isDestructed)
        return;
    // Set before the call to the sibling component, which calls back into this method; set later,
    // the two would call each other without end.
    _isDestructed = true;

    if (const Ref<ObjectMoveToDestroy> pushOff = Get<ObjectMoveToDestroy>())
        pushOff->Destruct();
    const Ref<Level_Controller> level = LevelLinks::Level();
    // An active mission implies a level, because Missions() is empty without one. That is why
    // level is used here before its own check below.
    if (MissionON && LevelLinks::IsMissionActive(MissionType::DestructObject)) {
        LevelLinks::Missions()->AddMissionCounter(MissionType::DestructObject, 1);
        level->Action_DestAlienTown();
    }
    LevelLinks::AddWeeklyAction(WeeklyMissions_Manager::Type::DestroyObstacles);
    if (level) {
        level->Action_DesctructObj();
        if (level->ResourcesCollectibles)
            level->ResourcesCollectibles->ResourcesTry(Position());
    }
    ReleaseParts(point);

    // A setting of 0.01 or less becomes 0, while 0.5 keeps the object for half a second.
    const float delay = TimeToDestroyGOAfterDestruct > kAtOnce ? TimeToDestroyGOAfterDestruct : 0;
    Destroy(&Owner(), delay);
}

void DestructObject::ReleaseParts(Vec3 point)
{
    // The parts are looked up now, not on the first frame: an object may break before it, when it is enabled.
    const auto first = std::ranges::find_if(Parts, [](const Ref<Object>& part) { return bool(part); });
    if (first == Parts.end())
        return;
    // The folder is fetched before the loop, since the loop detaches the first part from it. The
    // first part that still exists stands for all, so the parts must share one folder.
    if (const Ref<Object> folder = (*first)->Parent())
        folder->SetActive(true);
    for (const Ref<Object>& part : Parts) {
        if (!part)
            continue;
        // Detached, so that the parts outlast the object that Destruct is about to destroy.
        part->SetParent({}, Keep::WorldPose);
        part->SetActive(true);
        if (const Ref<ObjectOnCollision> breakable = part->Get<ObjectOnCollision>())
            breakable->DestructObjectCall(point);
    }
}

void ObjectMoveToDestroy::OnStep()
{
    if (!_isDeath && Distance(Position(), _startPosition) > DistanceToDestroy)
        Destruct();
}

void ObjectMoveToDestroy::Destruct()
{
    if (std::exchange(_isDeath, true))
        return;
    if (MissionON)
        LevelLinks::CountIfActive(MissionType::ObjMoveDestroy);
    LevelLinks::AddWeeklyAction(WeeklyMissions_Manager::Type::DestroyObstacles);
    if (const Ref<DestructObject> breakUp = Get<DestructObject>())
        breakUp->Destruct(Position());
    if (TimeToOff_Sec > 0 && Art)
        StartSequence(ShrinkAway());
    if (BombTypeBoom != Pool::Bomb::none)
        Explode();
}

Sequence ObjectMoveToDestroy::ShrinkAway()
{
    co_await Seconds(TimeToOff_Sec);
    // The art may have gone during the wait.
    if (!Art)
        co_return;
    const Vec3 fullScale = Art->LocalScale();
    // Scaling from the stored full size makes the shrinking even: with a multiplier of 2 the
    // factor falls from 1 to 0 in about half a second.
    for (float factor = 1; factor > 0; factor -= Time::Delta() * Art_SpeedMultiplier) {
        Art->SetLocalScale(fullScale * factor);
        co_await NextFrame();
    }
    Destroy(&Owner());
}

void ObjectMoveToDestroy::Explode()
{
    const Ref<Bomb> bomb = PoolV2::Instance().Bombs.Get(BombTypeBoom);
    if (!bomb)
        return;
    bomb->Owner().SetActive(true);
    bomb->Owner().SetPosition(Position());
    // Set before the blast, which would otherwise use whatever the pooled bomb held.
    bomb->SetDmgPlayer = false;
    bomb->Boom(true);
}

} // namespace brumvex
