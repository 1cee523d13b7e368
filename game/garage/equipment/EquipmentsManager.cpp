/*
 * Finds equipment designs across the five tables and narrows lists of them. Nearly every lookup
 * passes through GetEquipmentsConfigByType, which picks the table for a kind, and the lists hold
 * pointers to designs rather than copies. The filters take a list and return a shorter one, so
 * they can be chained, as GetDroppable does for reward draws. The stat functions at the end
 * compare designs by what they reach at their last tier.
 */
#include "game/garage/equipment/EquipmentsManager.h"

#include "game/weapons/tables/Bombs_Config.h"
#include "game/weapons/tables/DronsConfig.h"
#include "game/weapons/tables/Gadgets_Config.h"
#include "game/weapons/tables/Gadgets_GunsConfig.h"
#include "game/weapons/tables/Gadgets_RamsConfig.h"

namespace brumvex::EquipmentsManager {
namespace {

// For callers that cannot go on without the design: turns the null of GetAbstractEquipmentBy into
// an Error that names the kind and the id.
const AbstractEquipment& RequiredDesign(EquipmentType type, int id)
{
    const AbstractEquipment* design = GetAbstractEquipmentBy(type, id);
    if (!design)
        throw Error(fmt::format("There is no {} with the id {}", EnumName(type), id));
    return *design;
}

} // namespace

EquipmentList AllTypesAbstractEquipments()
{
    using enum EquipmentType;
    EquipmentList all;
    // Rams come before turrets here, unlike in kEquipmentTypes, so positions in this list do not
    // follow the order of a car's slots.
    for (const EquipmentType type : {Bomb, Drone, Gadget, Ram, Turret})
        std::ranges::copy(GetAbstractEquipmentsByType(type), std::back_inserter(all));
    return all;
}

const IEquipmentsConfig& GetEquipmentsConfigByType(EquipmentType type)
{
    switch (type) {
    case EquipmentType::Bomb: return Bombs_Config::Instance();
    case EquipmentType::Drone: return DronsConfig::Instance();
    case EquipmentType::Gadget: return Gadgets_Config::Instance();
    case EquipmentType::Turret: return Gadgets_GunsConfig::Instance();
    case EquipmentType::Ram: return Gadgets_RamsConfig::Instance();
    // Reached by None, and by any value cast from a number outside the enum.
    default: throw Error("There is no table for the equipment kind " + EnumName(type));
    }
}

EquipmentList GetAbstractEquipmentsByType(EquipmentType type)
{
    return GetEquipmentsConfigByType(type).GetAbstractEquipments();
}

const AbstractEquipment* GetAbstractEquipmentBy(EquipmentType type, int id)
{
    return GetEquipmentsConfigByType(type).GetEquipmentById(id);
}

bool HasDesign(const EquipmentData& item)
{
    // None is sorted out first because asking for its table throws, and an empty slot should get a
    // plain false. A design with 5 tiers accepts 1 to 5, so a default EquipmentData fails on its
    // kind already.
    const AbstractEquipment* design =
        item.type == EquipmentType::None ? nullptr : GetAbstractEquipmentBy(item.type, item.id);
    return design && item.tier >= 1 && item.tier <= design->GetMaxTier();
}

const Sprite& GetEquipmentIco(EquipmentType type)
{
    return GetEquipmentsConfigByType(type).GetEquipmentIco();
}

int GetCountEquipmetsByType(EquipmentType type)
{
    return int(GetAbstractEquipmentsByType(type).size());
}

const AbstractEquipmentUpgrade& GetUpgradeBy(EquipmentType type, int id, int tier)
{
    return RequiredDesign(type, id).GetAbstractUpgradeByTier(tier);
}

Object& CreateEquipmentOnlyArtGO(EquipmentType type, int id)
{
    return Instantiate(RequiredDesign(type, id).pathOnlyArt);
}

EquipmentList GetDroppable(Rarity rarity, int countStar)
{
    // Both limits apply at once: with countStar 10, a design that needs 10 stars stays and one
    // that needs 11 goes.
    return FilterByRarity(FilterByNeedStarsToUnlock(AllTypesAbstractEquipments(), countStar), rarity);
}

const AbstractEquipment* GetRandomEquipmentBy(Rarity rarity, int countStar)
{
    const EquipmentList candidates = GetDroppable(rarity, countStar);
    // Checked before the draw, as there is nothing to pick from; callers must be ready for null.
    if (candidates.empty()) {
        LogError("Equipment not found. Count _abstractEquipments = 0");
        return nullptr;
    }
    return Random::Pick(candidates);
}

EquipmentList FilterByRarity(EquipmentList designs, Rarity rarity)
{
    // The list is taken by value and moved on, so a caller that passes a temporary pays for no
    // copy, and one that passes a named list keeps it whole.
    return KeepIf(std::move(designs), [=](auto* design) { return design->rarity == rarity; });
}

EquipmentList FilterByNeedStarsToUnlock(EquipmentList designs, int maxStars)
{
    return KeepIf(std::move(designs), [=](auto* design) { return design->NeedStarsToUnlock <= maxStars; });
}

EquipmentList FilterByType(EquipmentList designs, EquipmentType type)
{
    return KeepIf(std::move(designs), [=](auto* design) { return design->equipmentType == type; });
}

EquipmentList FilterByExludeType(EquipmentList designs, EquipmentType type)
{
    return KeepIf(std::move(designs), [=](auto* design) { return design->equipmentType != type; });
}

EquipmentList FilterByUnlockType(EquipmentList designs, GadgetUnlockType unlockType)
{
    return KeepIf(std::move(designs), [=](auto* design) { return design->UnlockType == unlockType; });
}

float GetMaxStatFromAllByType(EquipmentType type, StatType stat)
{
    const EquipmentList designs = GetAbstractEquipmentsByType(type);
    // The maximum of an empty range is undefined, so an empty table must stop here.
    if (designs.empty())
        throw Error("Equipments count = 0 " + EnumName(type));
    // Every design is asked for the stat, so one that cannot compute it makes the whole call fail;
    // IEquipmentsConfig::Check looks for such designs among the stats that are shown.
    const auto valueOf = [=](auto* design) { return GetLastUpgradeStatValue(*design, stat); };
    return std::ranges::max(designs | std::views::transform(valueOf));
}

float GetLastUpgradeStatValue(const AbstractEquipment& design, StatType stat)
{
    return design.GetStatValueByType(design.GetMaxTier(), stat);
}

} // namespace brumvex::EquipmentsManager
