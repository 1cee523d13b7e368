/*
 * Holds what the designs of every equipment kind share: merge prices, access to tiers, lookup by
 * id or place, and the checks on a loaded table. TierColumnsToRows reshapes YAML columns into one
 * record per tier, and the tier accessors read such records through AbstactUpgrades, which each
 * kind implements. Check walks a whole table and reports broken rules to Faults, while asking a
 * design for a tier that it lacks is an Error.
 */
#include "game/garage/equipment/AbstractEquipment.h"

#include "game/core/config/TiersConfig.h"

#include <cmath>

namespace brumvex {
namespace {

// Yields a pointer to the member, so that the getter and the setter share one mapping and cannot
// disagree.
int PricesForMerge::*AmountOf(ResourcesType type)
{
    switch (type) {
    case ResourcesType::Ruby: return &PricesForMerge::rubies;
    case ResourcesType::Alloy: return &PricesForMerge::alloy;
    case ResourcesType::Chem: return &PricesForMerge::chems;
    case ResourcesType::Electronic: return &PricesForMerge::electronics;
    case ResourcesType::Energycell: return &PricesForMerge::energycells;
    }
    throw Error("Undefined type ResourcesType " + EnumName(type));
}

// Tries the stat at every tier, since a formula may fail at one of them only. An Error and a
// result that is infinite or not a number both count as failure.
bool CanCompute(const AbstractEquipment& design, StatType stat)
{
    try {
        for (int tier = 1; tier <= design.GetMaxTier(); ++tier) {
            if (!std::isfinite(design.GetStatValueByType(tier, stat)))
                return false;
        }
        return true;
    } catch (const Error&) {
        return false;
    }
}

void CheckTiers(Faults& faults, const AbstractEquipment& design)
{
    const int tiers = TiersConfig::Instance().MaxTier();
    // A legendary design may stop at any tier from 1 up, and its merge prices are not checked.
    if (design.rarity == Rarity::Legendary) {
        faults.Require(design.GetMaxTier() >= 1, design.source, "the design has no tier");
        return;
    }
    faults.Require(design.GetMaxTier() == tiers, design.source,
                   fmt::format("the design has {} tiers and needs {}", design.GetMaxTier(), tiers));
    // Starts at 2 because nothing is merged into tier 1.
    for (int tier = 2; tier <= design.GetMaxTier(); ++tier) {
        // Asks whether a purse with nothing in it would do; if so, the merge costs nothing.
        const bool free =
            ResourcesChecker::IsEnough(PricesForMerge(), design.GetAbstractUpgradeByTier(tier).priceForMerge);
        faults.Require(!free, design.source, fmt::format("tier {} has no merge price", tier));
    }
}

} // namespace

int PricesForMerge::GetResourceByType(ResourcesType type) const
{
    return this->*AmountOf(type);
}

void PricesForMerge::SetResourceByType(ResourcesType type, int newValue)
{
    this->*AmountOf(type) = newValue;
}

Node TierColumnsToRows(const Node& node)
{
    if (!node.IsMap())
        return node;

    std::optional<std::size_t> tiers;
    for (const auto& [key, column] : node.Entries()) {
        if (!column.IsList())
            continue;
        // Each list is held against the one before, so the key blamed is the first that differs:
        // lengths 3, 3, 2 fail at the third.
        if (tiers && column.Items().size() != *tiers)
            key.Fail(fmt::format("{} has {} values for {} tiers", key.Text(), column.Items().size(), *tiers));
        tiers = column.Items().size();
    }

    std::vector<Node> rows;
    // Without any list there is one row, so {damage: 10} becomes [{damage: 10}]. An empty list
    // gives no rows.
    for (std::size_t tier = 0; tier < tiers.value_or(1); ++tier) {
        std::vector<Node::Entry> row;
        for (const auto& [key, column] : node.Entries())
            row.push_back({key, column.IsList() ? column.Items()[tier] : column});
        rows.push_back(Node::MakeMap(std::move(row), node.Source()));
    }
    return Node::MakeList(std::move(rows), node.Source());
}

const AbstractEquipmentUpgrade& AbstractEquipment::GetAbstractUpgradeByTier(int tier) const
{
    // This vector holds only pointers and dies here; the reference returned is to the record
    // itself.
    const auto records = AbstactUpgrades();
    return *ElementAt(records, tier - 1, "Tier");
}

const AbstractEquipmentUpgrade& AbstractEquipment::GetLastAbstractUpgrade() const
{
    return GetAbstractUpgradeByTier(GetMaxTier());
}

int AbstractEquipment::GetMaxTier() const
{
    return int(AbstactUpgrades().size());
}

void AbstractEquipment::FailUnknownStat(StatType type)
{
    throw Error("Undefine type: " + EnumName(type));
}

const AbstractEquipment* IEquipmentsConfig::GetEquipmentById(int id) const
{
    for (const AbstractEquipment* design : GetAbstractEquipments()) {
        if (design->ID == id)
            return design;
    }
    return nullptr;
}

const AbstractEquipment& IEquipmentsConfig::GetEquipmentByVisualizePosition(int index) const
{
    const EquipmentList designs = GetAbstractEquipments();
    return *ElementAt(designs, index, "Display");
}

void IEquipmentsConfig::Check(Faults& faults) const
{
    const EquipmentList designs = GetAbstractEquipments();
    faults.Require(!designs.empty(), source, "the table has no design");

    // A stat bar compares all designs of the kind, and boxes compare their effectivity.
    std::set<StatType> compared{StatType::Effectivity};
    for (const AbstractEquipment* design : designs)
        compared.insert(design->visualizedStats.begin(), design->visualizedStats.end());

    for (const AbstractEquipment* design : designs) {
        faults.Require(design->ID >= 1, design->source, "ids begin at 1");
        // The lookup returns the first design with an id, so a second one with that id gets
        // another pointer back and is the one reported.
        faults.Require(GetEquipmentById(design->ID) == design, design->source,
                       fmt::format("the id {} is used twice", design->ID));
        RequireText(faults, design->source, design->Name);
        RequireText(faults, design->source, design->Description);
        CheckTiers(faults, *design);
        // A stat shown by one design must work for all, as GetMaxStatFromAllByType asks every
        // design of the kind.
        for (const StatType stat : compared) {
            faults.Require(CanCompute(*design, stat), design->source,
                           fmt::format("the stat {} cannot be computed for this design", EnumName(stat)));
        }
    }
}

} // namespace brumvex
