/*
 * Picks the object that the bot should drive to next. ChooseGoal gathers candidates from first
 * aid, the main mission, other actors or rubies, in that order of need, and then compares driving
 * distances among the nearest few. The lists are built afresh from the world on each call, and the
 * only memory is what the caller passes in: the current goal, the shunned one, and whether to keep
 * fighting.
 */
#include "tools/drive/bot/Goals.h"

#include "engine/navigation/NavMesh.h"
#include "engine/scene/World.h"
#include "game/level/CivilGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/level/Missions_Level.h"
#include "game/level/missions/CardKey.h"
#include "game/level/missions/CheckPoints.h"
#include "game/level/missions/FriendCopter.h"
#include "game/level/missions/Heliport.h"
#include "game/level/objects/DestructObject.h"
#include "game/level/pickups/Collectibles.h"
#include "game/level/pickups/Finds.h"
#include "game/level/pickups/Pads.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {
namespace {

using Goals = std::vector<Goal>;

constexpr float kHurtBelow = 0.45f;  ///< Share of its health
constexpr float kFirstAidReach = 45; ///< Units
// A current goal 50 units away counts as 30, so another must be nearer than 30 to replace it. This
// keeps the bot from wavering between two goals at similar distances.
constexpr float kLoyalty = 0.6f;     ///< The current goal's distance counts this much
// Large enough that a goal with a full path wins over one without, as long as the drive to it is
// shorter than this.
constexpr float kUnreachable = 1000; ///< Added to the distance of what no path leads to
constexpr std::size_t kCompared = 4; ///< Paths are found for so many of the nearest

// Collects the owners of all components of one type that pass the filter. isPrey marks goals to be
// attacked, for which the bot uses its turbo and tracks the fight, rather than places to reach.
template <class T, class Filter>
Goals Every(bool isPrey, Filter wanted)
{
    Goals goals;
    for (const Ref<T>& component : World::FindAll<T>()) {
        if (wanted(*component))
            goals.push_back({component->Owner(), isPrey});
    }
    return goals;
}

template <class T>
Goals Every()
{
    return Every<T>(false, [](const T&) { return true; });
}

// Things to be smashed, so they count as prey; those that are not part of the mission or already
// destroyed are left out.
template <class T>
Goals Unbroken()
{
    return Every<T>(true, [](const T& thing) { return thing.MissionON && !thing.IsDestructed(); });
}

Goals Pickups(CollectibleType type)
{
    return Every<CollectibleObject>(
        false, [type](const CollectibleObject& pickup) { return pickup.TypeObj == type && pickup.IsCollectable(); });
}

/// Health lying about, and health on the pads that bring it back.
Goals FirstAid()
{
    Goals goals = Pickups(CollectibleType::HP);
    std::ranges::move(Every<CollectibleObjectVer2>(false,
                                                   [](const CollectibleObjectVer2& pickup) {
                                                       return pickup.Type == CollectibleType::HP &&
                                                              pickup.Owner().IsActive();
                                                   }),
                      std::back_inserter(goals));
    return goals;
}

// The list of actors may hold null entries, so each is tested before it is asked anything.
Goals Living(Level_Controller& level, std::initializer_list<ActorType> types)
{
    Goals goals;
    for (const Ref<IActor>& actor : level.GetActors()) {
        if (actor && actor->IsActive() && !actor->IsDeath() && std::ranges::count(types, actor->CurrentActorType()))
            goals.push_back({actor.As<Component>()->Owner(), true});
    }
    return goals;
}

/// Every civil car still alive, also those switched off far from the player: driving towards them wakes them.
Goals Civils(Level_Controller& level)
{
    Goals goals;
    if (!level.Civil_Generator)
        return goals;
    for (const Ref<Car_Civil>& civil : level.Civil_Generator->GetAllCivil()) {
        if (civil && !civil->IsDeath())
            goals.push_back({civil->Owner(), true});
    }
    return goals;
}

// Both lists are built before the call, so this chooses between them but saves no search.
Goals Either(Goals preferred, Goals otherwise)
{
    return preferred.empty() ? std::move(otherwise) : std::move(preferred);
}

// An empty list means that the mission offers nothing to drive to just now, and ChooseGoal then
// falls back on other goals.
Goals ForMainMission(Level_Controller& level)
{
    const Car_Player& player = *level.Player;
    switch (level.Missions->MainMission().MissionType) {
    case MissionType::Ruby: return Pickups(CollectibleType::Ruby);
    case MissionType::EnemyKilled: return Living(level, {ActorType::Enemy});
    case MissionType::CheckPoint: return Every<CheckPoint>();
    case MissionType::ObjMoveDestroy: return Unbroken<ObjectMoveToDestroy>();
    case MissionType::DestructObject: return Unbroken<DestructObject>();
    case MissionType::CivilKilled: return Civils(level);
    case MissionType::ButtonToFinish: return Every<ButtonForMissionGoToFinishAfterButton>();
    case MissionType::FindBox_onLevel: return Every<BoxOnLevel_Giftboxes>();
    case MissionType::SubMission_GoToHelicopter: return Every<LevelFinishAfterMission>();
    case MissionType::BossKilled:
        // The boss becomes a goal only when no wagon is left alive.
        return Either(Living(level, {ActorType::Wagon, ActorType::AlienWagon}), Living(level, {ActorType::Boss}));
    case MissionType::HelpFriend:
        // A canister has to be fetched first; once one is aboard, the goal turns to the friend's
        // copter.
        return player.CanistersInBaskets.empty() ? Every<Canister>() : Every<FriendCopter_ForMissionGas_HelpFriend>();
    case MissionType::FindKey:
        // With a key in hand the control panel is next. Until then a key lying about comes before
        // the enemies that would drop one.
        if (!player.CardKeysInBaskets.empty())
            return Every<FinishHeliportControlPanel>();
        return Either(Every<CardKeyObject>(), Every<Car_Enemy>(true, [](const Car_Enemy& enemy) {
                          return enemy.Drop_CardKey_AfterDead && !enemy.IsDeath();
                      }));
    case MissionType::none: break;
    }
    return {};
}

// Adds up the legs of the path. A path that stops short still counts its length, plus the penalty,
// so among goals out of reach the one with the shorter total comes first. With no path at all, the
// straight line stands in for the length.
float DrivingDistance(Vec3 from, Vec3 to)
{
    const NavPath path = Navigation::FindPath(from, to);
    if (path.corners.empty())
        return Distance(from, to) + kUnreachable;
    float length = path.complete ? 0 : kUnreachable;
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        length += Distance(path.corners[i - 1], path.corners[i]);
    return length;
}

} // namespace

// Needs a level with a player. Returns an empty Goal if nothing is left to drive to.
Goal ChooseGoal(Level_Controller& level, const Ref<Object>& current, const Ref<Object>& shunned, bool keepsFighting)
{
    const Car_Player& player = *level.Player;
    const auto beeline = [&](const Goal& goal) { return Distance(player.Position(), goal.object->Position()); };

    Goals goals;
    // A car that began with 100 health looks for first aid below 45, unless it is winning its
    // fight.
    if (player.HP_CurrentPoints < kHurtBelow * player.HP_StartPoints && !keepsFighting) {
        goals = FirstAid();
        std::erase_if(goals,
                      [&](const Goal& goal) { return beeline(goal) > kFirstAidReach || goal.object == shunned; });
    }
    // Also reached by a hurt car with no first aid near enough, which then carries on with the
    // mission.
    if (goals.empty())
        goals = Either(ForMainMission(level), Living(level, {ActorType::Enemy, ActorType::Civil}));
    if (goals.empty())
        goals = Pickups(CollectibleType::Ruby);
    // A shunned goal is dropped only if there is something else; as the sole candidate it is
    // better than none.
    if (goals.size() > 1)
        std::erase_if(goals, [&](const Goal& goal) { return goal.object == shunned; });

    // The current goal sorts as distance 0, so it survives the cut to the nearest few even when
    // others lie closer, and gets its fair comparison by path below.
    std::ranges::stable_sort(goals, {}, [&](const Goal& goal) { return goal.object == current ? 0 : beeline(goal); });
    goals.resize(std::min(goals.size(), kCompared));
    // Straight-line distance misleads around walls, so the last choice goes by path: a goal 20
    // units off with a drive of 90 loses to one 40 off with a drive of 50.
    const auto best = std::ranges::min_element(goals, {}, [&](const Goal& goal) {
        return DrivingDistance(player.Position(), goal.object->Position()) * (goal.object == current ? kLoyalty : 1);
    });
    return best == goals.end() ? Goal() : *best;
}

} // namespace brumvex
