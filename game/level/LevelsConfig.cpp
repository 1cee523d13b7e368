/*
 * Answers questions about the level tables: which pack, level, stage or mission matches a number,
 * an id or a type. Look-ups by pack go through GetPack, which logs a miss and gives null, and the
 * level search then runs in the pack it found; FindLevel takes the same path silently. Reverse
 * searches, from a road block, rocket part or opened level back to its place, share LevelsWhere.
 * Returned pointers lead into the loaded tables, so they hold only while those vectors stay
 * unchanged. GetStage also reads the player's progress, so its answer can change during a session.
 */
#include "game/level/LevelsConfig.h"

#include "game/core/toolkit/DefineConfig.h"
#include "game/core/toolkit/TableRules.h"
#include "game/progress/LevelsSection.h"
#include "game/rewards/EventsDeficitSurplusConfig.h"

namespace brumvex {

DEFINE_CONFIG(LevelsConfig)

namespace {

/// In the order of the map.
template <class Predicate>
std::vector<LevelsConfig::PackAndLevel> LevelsWhere(const LevelsConfig& config, Predicate accepts)
{
    // Pack and level numbers are filled in here; LockedCommingSoon stays false, so a caller that
    // needs it must set it.
    std::vector<LevelsConfig::PackAndLevel> found;
    for (const LevelsConfig::LevelsPack& pack : config.Packs) {
        for (const LevelDesign& level : pack.Levels) {
            if (accepts(level))
                found.push_back({pack.Pack, level.Level});
        }
    }
    return found;
}

} // namespace

Node MissionDesign::Reward::Rewrite(const Node& node)
{
    if (!node.IsScalar())
        return node;
    // A bare 50 becomes a map with quantity 50, while tier and id keep their default 0. The new
    // nodes carry the old node's source, so they still point to the place in the table.
    return Node::MakeMap({{Node::MakeScalar("quantity", node.Source()), node}}, node.Source());
}

std::optional<MissionDesign::Reward> MissionDesign::TryGet(AnyEnum tag, const Rewards& rewards)
{
    // With duplicate tags the first entry counts. The caller gets a copy, or nullopt if the tag is
    // absent.
    const auto* found = FindBy(rewards, &Rewards::value_type::Current, tag);
    return found ? std::optional(found->value) : std::nullopt;
}

std::vector<int> StageDesign::AdditionMissionIndexes() const
{
    std::vector<int> indexes;
    // With three missions and mainMissionIndex 1 this gives 0 and 2. A main index outside the list
    // excludes nothing.
    for (int index = 0; index < std::ssize(Missions); ++index) {
        if (index != mainMissionIndex)
            indexes.push_back(index);
    }
    return indexes;
}

std::vector<const MissionDesign*> StageDesign::AdditionMissions() const
{
    std::vector<const Mission*> missions;
    for (const int index : AdditionMissionIndexes())
        missions.push_back(&Missions[index]);
    return missions;
}

const MissionDesign& StageDesign::GetMission(int index) const
{
    return ElementAt(Missions, index, "Mission");
}

const MissionDesign* StageDesign::GetMissionByType(MissionType type) const
{
    return FindBy(Missions, &Mission::MissionType, type);
}

TypeWeight LevelDesign::Resource::TypeWeight() const
{
    // Kinds without a weight type of their own fall to none, and Percent still asks the event for
    // a factor for it.
    switch (ResourceType) {
    case Pool::Collectible::Alloy: return brumvex::TypeWeight::Alloy;
    case Pool::Collectible::Chems: return brumvex::TypeWeight::Chems;
    case Pool::Collectible::Electronics: return brumvex::TypeWeight::Electronics;
    case Pool::Collectible::Energycell: return brumvex::TypeWeight::Energycell;
    default: return brumvex::TypeWeight::none;
    }
}

float LevelDesign::Resource::Percent() const
{
    const auto& event = EventsDeficitSurplusConfig::Instance().GetCurrentEventsDeficitSurplus();
    // A factor of 1.5 turns a weight of 40 into 60. The factor is read anew on each call, so the
    // result follows the current event.
    return event.GetKoefByTypeWeight(TypeWeight()) * float(percent);
}

Node LevelDesign::Rewrite(const Node& node)
{
    return node.IsScalar() ? Content::Expand(Content::Document("tables/levels", node.Text(), node.Source())) : node;
}

bool LevelDesign::IsBossLevel() const
{
    // Looks at the designed stages directly, so a box hunt on this level doesn't change the
    // answer.
    return std::ranges::any_of(
        Stages, [](const Stage& stage) { return stage.IsContainsMissionByType(MissionType::BossKilled); });
}

const StageDesign& LevelDesign::GetStage(int index, int pack) const
{
    const Progress::Levels& progress = Progress::levels();
    if (!progress.BoxOnLevel_Active || progress.BoxOnLevel_Pack != pack || progress.BoxOnLevel_Level != Level)
        return ElementAt(Stages, index, "Stage");

    // The hunt is one object per level, rewritten on each call, and the returned reference points
    // to it. It starts with one default mission at main index 0, so finding the box is what wins
    // the stage. The index argument plays no part here.
    _boxHunt.Missions.front().MissionType = MissionType::FindBox_onLevel;
    _boxHunt.Missions.front().TargetCount = 1;
    // The enemy limit comes from the first designed stage, so the level needs at least one stage
    // even during a hunt.
    _boxHunt.MaxEnemyOnStage = ElementAt(Stages, 0, "Stage").MaxEnemyOnStage;
    return _boxHunt;
}

bool LevelsConfig::LevelsPack::IsExistLevelId(int levelId) const
{
    return FindBy(Levels, &LevelClass::LevelId, levelId) != nullptr;
}

bool LevelsConfig::LevelsPack::IsExistLevel(int level) const
{
    return FindBy(Levels, &LevelClass::Level, level) != nullptr;
}

const LevelsConfig::LevelsPack* LevelsConfig::GetPack(int pack) const
{
    const LevelsPack* found = FindBy(Packs, &LevelsPack::Pack, pack);
    if (!found)
        LogError("ERROR! GetPack | NOT FOUND {}", pack);
    return found;
}

const LevelDesign* LevelsConfig::GetLevel(const LevelsPack& pack, int level)
{
    const LevelDesign* found = FindBy(pack.Levels, &LevelDesign::Level, level);
    if (!found)
        LogError("ERROR! GetLevel | NOT FOUND {}_{}", pack.Pack, level);
    return found;
}

const LevelDesign* LevelsConfig::GetLevelInfo(int pack, int level) const
{
    const LevelsPack* found = GetPack(pack);
    // An unknown pack logs one error, from GetPack, and the level search is skipped.
    return found ? GetLevel(*found, level) : nullptr;
}

const LevelDesign* LevelsConfig::FindLevel(int pack, int level) const
{
    const LevelsPack* found = FindBy(Packs, &LevelsPack::Pack, pack);
    return found ? FindBy(found->Levels, &LevelDesign::Level, level) : nullptr;
}

const LevelDesign* LevelsConfig::GetLevelByPackAndLevelId(const LevelsPack& pack, int levelId)
{
    const LevelDesign* found = FindBy(pack.Levels, &LevelDesign::LevelId, levelId);
    if (!found)
        LogError("ERROR! GetLevel | NOT FOUND {} and levelId {}", pack.Pack, levelId);
    return found;
}

const LevelDesign* LevelsConfig::GetLevelInfoByPackAndLevelId(int pack, int levelId) const
{
    const LevelsPack* found = GetPack(pack);
    return found ? GetLevelByPackAndLevelId(*found, levelId) : nullptr;
}

Sprite LevelsConfig::GetBackGroundSpriteByPack(int pack) const
{
    const LevelsPack* found = GetPack(pack);
    // Picks at random on each call, so two calls for one pack may show different sprites. The
    // empty check comes first because there must be something to pick from.
    return found && !found->LocationSprites.empty() ? Random::Pick(found->LocationSprites) : Sprite();
}

LevelsConfig::PackAndLevel LevelsConfig::GetPackAndLevelByBlockedId(int blockerId) const
{
    // BlockLevelID is -1 by default, so asking for -1 would match the first level that has no
    // block.
    const auto barred = LevelsWhere(*this, [=](const LevelDesign& level) { return level.BlockLevelID == blockerId; });
    if (barred.empty()) {
        LogError("ERROR! GetPackAndLevelByBlockedId | NOT FOUND | ID = {}", blockerId);
        return {};
    }
    PackAndLevel place = barred.front();
    // LevelsWhere leaves this flag out, so the level is looked up again by its numbers. That
    // relies on the pair being unique in the tables.
    place.LockedCommingSoon = FindLevel(place.Pack, place.Level)->IsLocked_ComingSoon;
    return place;
}

LevelsConfig::PackAndLevel LevelsConfig::GetPackLevelsByRocketPartID(int id) const
{
    const auto hiding = LevelsWhere(*this, [=](const LevelDesign& level) { return level.RocketPartID == id; });
    if (hiding.empty()) {
        LogError("ERROR! GetLevel by Rocket part id | NOT FOUND {}", id);
        // A miss gives pack 0, level 0, so the value alone doesn't tell it from a real place with
        // those numbers.
        return {};
    }
    return hiding.front();
}

std::vector<LevelsConfig::PackAndLevel> LevelsConfig::GetPackLevelsWhichOpenedPackLevel(int pack, int level) const
{
    const LevelDesign::LevelToOpen opened{pack, level};
    // Both numbers must match. If level 4 of pack 1 lists {1, 5} and {2, 1}, asking for pack 1,
    // level 5 returns {1, 4}. An empty result is a normal answer and logs nothing.
    return LevelsWhere(*this, [=](const LevelDesign& opener) { return IndexOf(opener.LevelsToOpen, opened) >= 0; });
}

} // namespace brumvex
