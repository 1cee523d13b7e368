/*
 * Loads the scene of each level that has one and holds it against the level's design, adding a
 * fault for each broken rule. CheckLevelScenes makes one SceneCheck per scene. Its Run first
 * checks what the whole level needs, then switches on the group of one stage at a time and checks
 * the missions of that stage against what is active. CanDriveTo judges whether a goal can be
 * reached over the navigation mesh of the scene that is loaded. All of it needs a running engine,
 * since scenes load as frames go by.
 */
#include "tools/content/LevelScenes.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Engine.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/devtools/LevelTester.h"
#include "game/level/LevelsConfig.h"
#include "game/level/actors/SpawnEnemyPoint.h"
#include "game/level/missions/CardKey.h"
#include "game/level/missions/CheckPoints.h"
#include "game/level/missions/FriendCopter.h"
#include "game/level/missions/Heliport.h"
#include "game/level/objects/DeadTrigger.h"
#include "game/level/objects/DestructObject.h"
#include "game/level/objects/StageObjects.h"
#include "game/level/pickups/Collectibles.h"
#include "game/level/pickups/Finds.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"

#include <fmt/ranges.h>

#include <set>

namespace brumvex {
namespace {

namespace fs = std::filesystem;

// A limit and not a fixed wait: the loop in Run ends as soon as the scene is loaded.
constexpr int kFramesToLoad = 30;
constexpr float kOnTheMesh = 3; ///< How far off the mesh a goal or a spot may lie, units
constexpr float kGroundSearch = 2; ///< How far above and below a goal its ground is looked for, units
constexpr float kSameGround = 0.5f; ///< How far the mesh may lie above or below the ground it covers, units
constexpr float kSteepest = 0.1f;   ///< The least upward part of a ground's normal that is reckoned with

/// Where the opening shot of the first level parks its two cars.
constexpr Vec3 kCocoonParking[] = {{105, 0, 80}, {105, 0, 85}};

// The check of a single scene, meant to be made, run once and dropped. The stage checks look up
// objects in the whole world, so their answers hold only while this scene is loaded and just the
// right group is active.
class SceneCheck {
public:
    SceneCheck(Faults& faults, const LevelDesign& level, int pack, std::string scene, Where where)
        : _faults(faults), _level(level), _pack(pack), _scene(std::move(scene)), _where(std::move(where))
    {}

    void Run()
    {
        World::LoadScene(_scene);
        for (int frame = 0; frame < kFramesToLoad && !World::IsSceneLoaded(_scene); ++frame)
            Engine::Current().RunFrame();
        // Without the scene, every lookup below would search whatever else is loaded and report
        // faults that are not this level's.
        if (!Require(World::IsSceneLoaded(_scene), "the scene does not load"))
            return;

        const Ref<PlayerStartPoint> start = World::Find<PlayerStartPoint>();
        Require(bool(start), "a level needs a PlayerStartPoint");
        Require(bool(World::FindObject("Directional Light", Inactive::Include)), "a level needs a \"Directional Light\"");
        Require(bool(World::Find<NavMesh>()), "a level needs a navigation mesh");
        CheckSpawnPoints();
        if (!_level.IsBossLevel()) {
            // Found while every stage's group is off, so it lies outside them.
            Require(!World::FindAll<BoxOnLevel_Giftboxes>().empty(),
                    "a level without a boss needs a BoxOnLevel_Giftboxes spot outside the stages' groups");
        }
        // Only the first level of the first pack has this opening shot, so its parking spots mean
        // nothing in other scenes.
        if (_pack == 1 && _level.Level == 1) {
            for (const Vec3 spot : kCocoonParking)
                Require(bool(Navigation::NearestPoint(spot, kOnTheMesh)),
                        fmt::format("the opening shot parks a car at {} {}, off the mesh", spot.x, spot.z));
        }
        if (start)
            _start = start->Position();
        // Inactive zones are looked at too, as one may lie in a stage's group, and those are still
        // off at this point.
        for (const Ref<DeadTrigger>& zone : World::FindAll<DeadTrigger>(Inactive::Include))
            Require(bool(zone->PointPosPlayerAfterRevive),
                    fmt::format("the kill zone {} needs a revive point", zone->Owner().Name()));
        // A level with the part number -1 is not asked for a part. The object may be inactive, so
        // it can lie in a stage's group.
        if (_level.RocketPartID != -1)
            Require(bool(World::Find<RocketPartOnLevel_Part>(Inactive::Include)),
                    fmt::format("the rocket part {} needs its object", _level.RocketPartID));

        const Ref<Level_ActivateForStage> stages = World::Find<Level_ActivateForStage>();
        if (!Require(bool(stages), "a level needs a Level_ActivateForStage with a group for each stage"))
            return;
        Require(stages->Stages.size() == _level.Stages.size(),
                fmt::format("the level has {} stages, and its scene {} groups", _level.Stages.size(),
                            stages->Stages.size()));
        // Stops at the shorter of the two lists. With 3 stages and 2 groups the mismatch is
        // reported above, and the first two stages are still checked.
        for (std::size_t stage = 0; stage < std::min(stages->Stages.size(), _level.Stages.size()); ++stage) {
            const Ref<Object> group = stages->Stages[stage];
            if (!Require(bool(group), fmt::format("stage {} has no group", stage + 1)))
                continue;
            // A group that is already on would be seen while the earlier stages are checked: an
            // active third group would lend its rubies or keys to the first stage and hide that
            // the first has none.
            Require(!group->IsActive(), fmt::format("the group of stage {} must be authored inactive", stage + 1));
            // Lookups without Inactive::Include find active objects only. Switching the group on
            // for the length of CheckStage, and off again after it, limits them to this stage and
            // to what lies outside the groups.
            group->SetActive(true);
            CheckStage(int(stage), _level.Stages[stage], *group);
            group->SetActive(false);
        }
    }

private:
    // Puts the scene's name before the message and hands back whether the rule held, so that a
    // caller can leave out checks that would make no sense after the failure.
    bool Require(bool rule, std::string_view message)
    {
        return _faults.Require(rule, _where, fmt::format("{}: {}", _scene, message));
    }

    void CheckSpawnPoints()
    {
        std::set<int> numbers;
        for (const Ref<SpawnEnemyPoint>& point : World::FindAll<SpawnEnemyPoint>(Inactive::Include)) {
            // The set refuses a number it already holds, which is how a duplicate shows.
            Require(numbers.insert(point->PointIndex).second,
                    fmt::format("two spawn points have the number {}", point->PointIndex));
            Reachable(point->SpawnPoint ? point->SpawnPoint->Position() : point->Position(), "a spawn point");
        }
        // The set holds distinct numbers in ascending order, so a least of 1 and a greatest equal
        // to the count leave no room for a gap. {1, 2, 4} fails, as 4 is not 3. Points numbered 1,
        // 2, 2 pass here, since the duplicate has its own fault. A scene with no spawn points
        // passes as well.
        Require(numbers.empty() || (*numbers.begin() == 1 && *numbers.rbegin() == int(numbers.size())),
                "spawn points are numbered from 1 without gaps");
    }

    // Expects the stage's group to be active. The index counts from 0, while the messages count
    // stages from 1.
    void CheckStage(int index, const StageDesign& stage, Object& group)
    {
        CalcCountObj& checker = Checker();
        for (const MissionDesign& mission : stage.Missions) {
            // The checker keeps a pointer to the mission, which belongs to the level's design and
            // outlives this check. It must be set before the call below, which works on the
            // current mission.
            checker.currentMission = &mission;
            checker.CalcCountObjAndCheckValid();
            for (const std::string& problem : checker.listErrors)
                Require(false, fmt::format("stage {}: {}", index + 1, problem));
            CheckGoals(index, mission, group);
        }
    }

    // Looks for the things the mission's kind calls for. Most lookups cover the whole scene, so a
    // goal that lies outside the stages' groups counts for each stage.
    void CheckGoals(int index, const MissionDesign& mission, Object& group)
    {
        const std::string stage = fmt::format("stage {}", index + 1);
        switch (mission.MissionType) {
        case MissionType::Ruby:
            for (const Ref<CollectibleObject>& pickup : World::FindAll<CollectibleObject>()) {
                if (pickup->TypeObj == CollectibleType::Ruby)
                    Reachable(pickup->Position(), stage + ": a ruby");
            }
            break;
        case MissionType::CheckPoint: {
            // A set, so two checkpoints with the same number count once and cannot stand in for a
            // missing one.
            std::set<int> numbers;
            // The controller takes the active ones, and shows one at a time.
            for (const Ref<CheckPoint>& point : group.GetAllInChildren<CheckPoint>()) {
                numbers.insert(point->Index);
                Reachable(point->Position(), fmt::format("{}: checkpoint {}", stage, point->Index));
            }
            // With a target of 3 and active checkpoints 1 and 3, this ends up holding 2, and the
            // fault names it. Numbers above the target are not reported.
            std::vector<int> missing;
            for (int number = 1; number <= int(mission.TargetCount); ++number) {
                if (!numbers.contains(number))
                    missing.push_back(number);
            }
            Require(missing.empty(), fmt::format("{}: no active checkpoint has the number {} (the controller takes "
                                                 "the active ones and shows one at a time)",
                                                 stage, fmt::join(missing, ", ")));
            break;
        }
        case MissionType::DestructObject:
            for (const Ref<DestructObject>& object : World::FindAll<DestructObject>()) {
                // Objects without the MissionON mark are not goals, so it does not matter whether
                // a car can get to them.
                if (object->MissionON)
                    Reachable(object->Position(), stage + ": a destructible object");
            }
            break;
        case MissionType::ObjMoveDestroy:
            for (const Ref<ObjectMoveToDestroy>& object : World::FindAll<ObjectMoveToDestroy>()) {
                if (object->MissionON)
                    Reachable(object->Position(), stage + ": a push-off object");
            }
            break;
        case MissionType::CivilKilled:
            for (const Ref<Car_Civil>& car : World::FindAll<Car_Civil>())
                Reachable(car->Position(), stage + ": a civil car");
            break;
        case MissionType::FindKey:
            // One enemy that drops the key is enough, but it has to be placed in the scene and
            // active during this stage.
            Require(std::ranges::any_of(World::FindAll<Car_Enemy>(),
                                        [](const Ref<Car_Enemy>& car) { return car->Drop_CardKey_AfterDead; }),
                    stage + ": a placed enemy must drop the card key");
            Require(bool(World::Find<FinishHeliportControlPanel>()), stage + ": the key needs a control panel");
            Require(bool(World::Find<FinishSystem>()), stage + ": the key needs a finish");
            break;
        case MissionType::ButtonToFinish:
            Require(bool(World::Find<ButtonForMissionGoToFinishAfterButton>()), stage + ": there is no floor button");
            Require(bool(World::Find<FinishSystem>()), stage + ": the button needs a finish");
            break;
        case MissionType::HelpFriend:
            Require(bool(World::Find<FriendCopter_ForMissionGas_HelpFriend>()), stage + ": there is no friend to help");
            Require(float(World::FindAll<Canister>().size()) >= mission.TargetCount,
                    fmt::format("{}: {} canisters for a target of {}", stage, World::FindAll<Canister>().size(),
                                mission.TargetCount));
            break;
        case MissionType::BossKilled:
            // Inactive points count as well here, unlike in the other lookups of this switch.
            Require(!World::FindAll<SpawnEnemyPoint>(Inactive::Include).empty(),
                    stage + ": the boss comes out of a spawn point, and there is none");
            break;
        case MissionType::FindBox_onLevel:
        case MissionType::none: Require(false, fmt::format("{}: a mission of kind {} is never authored", stage,
                                                           EnumName(mission.MissionType)));
            break;
        // The remaining kinds get only the count check that CheckStage has already made.
        default: break;
        }
    }

    void Reachable(Vec3 goal, std::string_view what)
    {
        if (!_start)
            return;
        Require(CanDriveTo(*_start, goal),
                fmt::format("{} at {} {} cannot be reached from the start", what, goal.x, goal.z));
    }

    // Makes the checker at its first use, which comes after the scene has loaded, and keeps it for
    // all stages and missions of this scene.
    CalcCountObj& Checker()
    {
        if (!_checker) {
            _checker = Object::Create("LevelCheck").Add<CalcCountObj>();
        }
        return *_checker;
    }

    // The faults and the level are borrowed from the caller and must outlive the check.
    Faults& _faults;
    const LevelDesign& _level;
    int _pack;
    std::string _scene;
    Where _where;
    std::optional<Vec3> _start;
    Ref<CalcCountObj> _checker;
};

} // namespace

// Asks for a path first and then compares the height of its last corner with the ground that a ray
// finds at the goal. The ray starts 2 units above the goal and reaches 2 below it, so ground
// further off counts as none.
bool CanDriveTo(Vec3 start, Vec3 goal)
{
    // A path that only leads part of the way does not count. The test for corners also guards the
    // call of back() further down.
    const NavPath path = Navigation::FindPath(start, goal);
    if (!path.complete || path.corners.empty())
        return false;
    // The way leads to the point of the mesh nearest the goal, which may lie on other ground: on the terrace below the
    // goal's, when the goal's own terrace is cut off and so small that the mesh leaves it out. So the way must end at
    // the height of the goal's ground, give or take what that ground's slope rises over the distance between them.
    const auto ground = Physics::Raycast({goal + kUp * kGroundSearch, -kUp}, 2 * kGroundSearch,
                                         LayerMask{Layers::kGround}, Triggers::Skip);
    // Over water or a drop there is no ground of the goal's own to hold the way to.
    if (!ground)
        return true;
    const Vec3 end = path.corners.back();
    // Measured flat, in x and z, because the slope's rise is worked out per unit of flat distance.
    const float apart = glm::length(Vec2(end.x - ground->point.x, end.z - ground->point.z));
    // The tangent of the slope's angle, from the upward part of the normal: 0.8 gives a rise of
    // 0.75 per unit. The upper bound keeps acos defined when rounding lifts the value just above
    // 1. The lower bound keeps a wall-like face from allowing any height: 0.1 gives about 9.95 per
    // unit.
    const float risePerUnit = std::tan(std::acos(std::clamp(ground->normal.y, kSteepest, 1.0f)));
    // On that slope of 0.75, an end 2 units away may differ by 0.5 + 2 * 0.75 = 2 units in height;
    // on flat ground by 0.5 at any distance.
    return std::abs(end.y - ground->point.y) <= kSameGround + apart * risePerUnit;
}

// Changes the running world, as it loads one scene after another and leaves the last one in place.
void CheckLevelScenes(Faults& faults, const fs::path& layouts)
{
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelDesign& level : pack.Levels) {
            const std::string scene = Game::GetLevelSceneName(pack.Pack, level.Level);
            // A level that is designed but has no scene yet is passed over without a fault.
            if (!World::SceneExists(scene))
                continue;
            // Faults point at the layout a person would edit, not at the scene as it was loaded.
            const fs::path layout = layouts / (scene + ".yaml");
            // The checker's own log lines repeat the faults, so only what is thrown is added here.
            try {
                SceneCheck(faults, level, pack.Pack, scene, Where::InFile(layout)).Run();
            } catch (const std::exception& error) {
                // What is thrown ends the check of this one scene, and the loop goes on with the
                // next level.
                faults.Add(Where::InFile(layout), fmt::format("{}: {}", scene, error.what()));
            }
        }
    }
}

} // namespace brumvex
