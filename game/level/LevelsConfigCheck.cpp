// The rules of the level table that can be told without a level's scene.

#include "game/garage/equipment/EquipmentsManager.h"
#include "game/level/LevelsConfig.h"
#include "game/map/RocketPartsConfig.h"
#include "game/rewards/GiftBoxesConfig.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {
namespace {

// The kind is told from the enumerator's name alone. A boss named without this prefix would be
// refused as a BossType and let into a wave, so a new boss must keep to it.
bool IsBoss(Pool::Enemy enemy)
{
    return EnumName(enemy).starts_with("Car_Enemy_Boss");
}

// The type held in the enum picks the table to look in: equipment, gift boxes or cars. The
// quantity is not looked at here; CheckMission tests it beside this call.
bool CanBeGiven(AnyEnum kind, const MissionDesign::Reward& reward)
{
    // Type, id and tier must all match one design. An id that exists only in another tier fails.
    if (kind.Is<EquipmentType>())
        return EquipmentsManager::HasDesign({kind.As<EquipmentType>(), reward.id, reward.tier});
    if (kind.Is<GiftBox_Type>())
        return FindBy(GiftBoxesConfig::Instance().GiftBoxes, &GiftBoxesConfig::GiftBox::GiftBoxType,
                      kind.As<GiftBox_Type>());
    // For cards only the id matters, and it must be that of a car.
    if (kind.Is<Cards>())
        return CarsData::Instance().FindCar(reward.id);
    // Kinds without a table of their own here, such as ResourcesType, pass whatever their id is.
    return true;
}

void CheckMission(Faults& faults, const MissionDesign& mission, bool isMain)
{
    using enum MissionType;
    const auto require = [&](bool rule, std::string_view message) { faults.Require(rule, mission.source, message); };
    const MissionType type = mission.MissionType;
    // These kinds must be the main mission, with a target of exactly 1. FindKey as a stage's
    // second mission breaks the first rule, and FindKey with a TargetCount of 2 the second.
    const bool winsTheStage = type == FindKey || type == ButtonToFinish || type == BossKilled;

    require(type != none && type != FindBox_onLevel, "this kind of mission cannot be designed");
    require(mission.TargetCount >= 1, "TargetCount must be at least 1");
    require(isMain || !winsTheStage, "this kind must be the main mission");
    // The helicopter mission shares the target of 1 but may also be an additional mission, so it
    // is not part of winsTheStage.
    if (winsTheStage || type == SubMission_GoToHelicopter)
        require(mission.TargetCount == 1, "the TargetCount of this kind must be 1");
    if (type == BossKilled)
        require(IsBoss(mission.BossType), "BossType must be a boss");
    if (isMain) {
        // This asks only that an entry for rubies exists. That its quantity is at least 1 comes
        // from the loop below.
        require(MissionDesign::TryGet(ResourcesType::Ruby, mission.unUniqueWinRewards).has_value(),
                "a main mission needs a repeat reward of rubies, of which a lost run pays a share");
    }

    // Both lists follow the same rule, and an empty one passes it.
    for (const auto* rewards : {&mission.uniqueWinRewards, &mission.unUniqueWinRewards}) {
        for (const auto& reward : *rewards) {
            require(reward.value.quantity >= 1 && CanBeGiven(reward.Current(), reward.value),
                    fmt::format("the reward {} gives nothing that exists", reward.Current().Name()));
        }
    }
}

void CheckStage(Faults& faults, const StageDesign& stage)
{
    // Titles, the reminder, the boss and the reward of a lost run all read mission 0.
    faults.Require(!stage.Missions.empty() && stage.mainMissionIndex == 0, stage.source,
                   "the main mission must be the stage's first");
    // Missions_Level finds a mission by its kind and takes the first match, so a second one of the
    // same kind would never be counted.
    RequireUnique(faults, stage.Missions, &MissionDesign::MissionType, "the mission kind");
    // The main mission is recognised by its address, so the loop has to go by reference; a copy
    // would never equal the first element.
    for (const MissionDesign& mission : stage.Missions)
        CheckMission(faults, mission, &mission == &stage.Missions.front());
}

void CheckWave(Faults& faults, const WaveDesign& wave)
{
    // Both halves are needed: an EnemyCount of 5 with no kinds to choose from is as empty as a
    // list of kinds with a count of 0.
    faults.Require(wave.EnemyCount >= 1 && !wave.Enemies.empty(), wave.source, "the wave has no enemies");
    for (const WaveDesign::Enemy& enemy : wave.Enemies) {
        // A minion counts against the stage's supply of enemies, but not as a kill.
        const bool fits =
            enemy.Type != Pool::Enemy::none && enemy.Type != Pool::Enemy::enemy_01_01_minion && !IsBoss(enemy.Type);
        faults.Require(fits, wave.source, fmt::format("{} cannot come in a wave", EnumName(enemy.Type)));
    }
}

void CheckLevel(Faults& faults, const LevelsConfig& config, int pack, const LevelDesign& level)
{
    const auto require = [&](bool rule, std::string_view message) { faults.Require(rule, level.source, message); };

    require(!level.Stages.empty() && level.Stages.size() <= 3, "a level has one to three stages");
    for (const StageDesign& stage : level.Stages)
        CheckStage(faults, stage);
    for (const WaveDesign& wave : level.Waves)
        CheckWave(faults, wave);

    if (level.IsBossLevel()) {
        require(level.Stages.front().IsContainsMissionByType(MissionType::BossKilled),
                "the boss must be in the first stage");
        require(!level.Waves.empty(), "a boss appears only in a level with a wave");
    }
    // -1 stands for a level without a rocket part; any other number must be found in the table.
    if (level.RocketPartID != -1) {
        require(FindBy(RocketPartsConfig::Instance().Parts, &RocketPartsConfig::Part::ID, level.RocketPartID),
                fmt::format("there is no rocket part {}", level.RocketPartID));
    }

    // A target that does not exist would leave this level opening nothing, so each pair is looked
    // up in the whole table, across packs.
    for (const auto& [openedPack, opened] : level.LevelsToOpen)
        require(config.FindLevel(openedPack, opened), fmt::format("there is no level {}_{}", openedPack, opened));
    // Looks the other way from the loop above: which levels name this one as a level to open. If
    // none does, it has to be open already.
    const bool isOpenFromStart = config.GetPackLevelsWhichOpenedPackLevel(pack, level.Level).empty();
    // Outside pack 0 only 1_1 may stand without a level that opens it. If no level lists 1_2, that
    // is a fault, while the levels of pack 0, such as the tutorial 0_0, are held to neither rule.
    if (pack == 1 && level.Level == 1)
        require(isOpenFromStart, "level 1_1 must be open from the start");
    else if (pack > 0)
        require(!isOpenFromStart, "no level opens this one");
}

void CheckStoryLevels(Faults& faults, const LevelsConfig& config)
{
    const LevelDesign* tutorial = config.FindLevel(0, 0);
    // The null test comes first, so the other fields are read only if the level was found. If it
    // was not, the fault is put on the table as a whole.
    faults.Require(tutorial && tutorial->LevelId == 0 && tutorial->Stages.size() == 1 && !tutorial->Waves.empty(),
                   tutorial ? tutorial->source : config.source,
                   "the tutorial, level 0_0, needs the id 0, one stage and a wave");
    faults.Require(config.FindLevel(1, 1), config.source, "level 1_1, the first, is missing");
    faults.Require(config.FindLevel(1, 5), config.source, "level 1_5, which opens the cinema, is missing");
    // A missing 2_6 is no fault here; the rule applies only once the level exists.
    if (const LevelDesign* level = config.FindLevel(2, 6))
        faults.Require(level->Stages.size() >= 2, level->source, "the rocket explodes between two stages of 2_6");
}

} // namespace

void LevelsConfig::Check(Faults& faults) const
{
    CheckStoryLevels(faults, *this);
    for (const LevelsPack& pack : Packs) {
        // The distance from the first element is the pack's index, so the third pack must carry
        // the number 2. This too needs the loop to go by reference.
        faults.Require(pack.Pack == &pack - Packs.data(), pack.source, "a pack's number must be its place in the list");
        RequireText(faults, pack.source, pack.Name);
        // Both numbers are unique only within their pack: 1_5 and 2_5 may exist side by side.
        RequireUnique(faults, pack.Levels, &LevelDesign::Level, "the level number");
        RequireUnique(faults, pack.Levels, &LevelDesign::LevelId, "the LevelId");
        for (const LevelDesign& level : pack.Levels)
            CheckLevel(faults, *this, pack.Pack, level);
    }
}

} // namespace brumvex
