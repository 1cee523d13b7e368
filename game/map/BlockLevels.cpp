/*
 * Looks up the map's road blocks, tells whether the player can pay for a repair and checks the
 * table against the level and shop configs.
 */
#include "game/map/BlockLevels.h"

#include "game/core/toolkit/DefineConfig.h"
#include "game/core/toolkit/TableRules.h"
#include "game/level/LevelsConfig.h"
#include "game/progress/GameSection.h"
#include "game/shop/PremiumShopConfig.h"

namespace brumvex {

DEFINE_CONFIG(BlockLevels)

ResourcesType BlockLevels::BlockLevel::ResourceToUnlock::PaidFrom() const
{
    switch (ResourceType) {
    case ResourceTypeToUnlock::Alloy: return ResourcesType::Alloy;
    case ResourceTypeToUnlock::Chems: return ResourcesType::Chem;
    case ResourceTypeToUnlock::Electronics: return ResourcesType::Electronic;
    case ResourceTypeToUnlock::Energycell: return ResourcesType::Energycell;
    case ResourceTypeToUnlock::Ruby: return ResourcesType::Ruby;
    }
    // Reached only by a value outside the enum, so a newly added resource needs its own case
    // above.
    throw Error("Undefined resource " + EnumName(ResourceType));
}

const BlockLevels::BlockLevel* BlockLevels::GetBlockLevelByID(int id) const
{
    return FindBy(LevelsBlockers, &BlockLevel::ID, id);
}

// Each price must be covered by itself: for 10 alloy and 5 rubies, a wallet of 12 and 4 is not
// enough. An unknown id gives false, and a block without prices gives true. Nothing is spent here.
bool BlockLevels::GetCanByuBlockById(int id) const
{
    const BlockLevel* block = GetBlockLevelByID(id);
    return block && std::ranges::all_of(block->ResourceToUnlocks, [](const auto& price) {
               return Progress::game().GetResourceByType(price.PaidFrom()) >= price.Count;
           });
}

void BlockLevels::Check(Faults& faults) const
{
    RequireUnique(faults, LevelsBlockers, &BlockLevel::ID, "the block id");
    for (const BlockLevel& block : LevelsBlockers) {
        // A block is in use if at least one level of some pack names it in BlockLevelID.
        const auto barsALevel = [&](const LevelsConfig::LevelsPack& pack) {
            return FindBy(pack.Levels, &LevelDesign::BlockLevelID, block.ID) != nullptr;
        };
        RequireText(faults, block.source, block.Description);
        faults.Require(std::ranges::any_of(LevelsConfig::Instance().Packs, barsALevel), block.source,
                       "the block bars no level");
        faults.Require(PremiumShopConfig::Instance().GetSpecialOfferByUnlockedBlockerId(block.ID), block.source,
                       "the shop has no repair offer for the block");
    }
}

} // namespace brumvex
