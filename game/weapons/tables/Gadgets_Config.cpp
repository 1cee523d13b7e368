/*
 * Computes the stats of gadgets, finds a gadget by id or display position, and checks the table.
 * Each tier record answers for its own stats in Stat, which also receives the last tier's record,
 * so that some can be given as a percentage of the best. The lookups and checks work through one
 * list of pointers to the config's members.
 */
#include "game/weapons/tables/Gadgets_Config.h"

#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(Gadgets_Config)

namespace {

constexpr float kInterval = AbstractEquipment::INTERVAL;

} // namespace

float Gadgets_Config::Upgrade_Medikit::Stat(StatType stat, const Upgrade_Medikit&) const
{
    switch (stat) {
    case StatType::ReloadSpeed: return kInterval / timeToCheckPlayerHP;
    // Healing per interval, the number of heals times the points of each: 10 points every 5
    // seconds come to 2 per second of the interval.
    case StatType::HP: return kInterval / timeToCheckPlayerHP * pointsHpHealing;
    default: return 0;
    }
}

float Gadgets_Config::Upgrade_Magnet::Stat(StatType stat, const Upgrade_Magnet& last) const
{
    switch (stat) {
    // Reach and speed count together, as a percentage of the last tier: 5 * 2 against 10 * 4 gives
    // 25, and the last tier itself gives 100. The last tier's product must not be 0.
    case StatType::Power: return Distance * Speed / (last.Distance * last.Speed) * 100;
    case StatType::Distance: return Distance;
    default: return 0;
    }
}

float Gadgets_Config::Upgrade_TurboEnforcer::Stat(StatType stat, const Upgrade_TurboEnforcer&) const
{
    // Both stats show the same number, the percentage refilled per interval.
    return stat == StatType::TurboEnforcer || stat == StatType::Power ? kInterval / timeToAdd * percentAdd : 0;
}

float Gadgets_Config::Upgrade_Bombreplicator::Stat(StatType stat, const Upgrade_Bombreplicator&) const
{
    return stat == StatType::Bombreplicator || stat == StatType::ReloadSpeed ? kInterval / TimeToNext : 0;
}

float Gadgets_Config::Upgrade_Powershield::Stat(StatType stat, const Upgrade_Powershield& last) const
{
    switch (stat) {
    case StatType::Shild: return ShieldPoints;
    // Relative to the last tier: 50 points against 200 give 25.
    case StatType::Power: return ShieldPoints / last.ShieldPoints * 100;
    default: return 0;
    }
}

float Gadgets_Config::Upgrade_Speedbooster::Stat(StatType stat, const Upgrade_Speedbooster& last) const
{
    switch (stat) {
    case StatType::SpeedBooseter: return PercentAdd;
    case StatType::Power: return PercentAdd / last.PercentAdd * 100;
    default: return 0;
    }
}

float Gadgets_Config::Upgrade_Multiplier::Stat(StatType stat, const Upgrade_Multiplier&) const
{
    constexpr float kPowerPerFactor = 20;
    switch (stat) {
    case StatType::Power:
    // Scaled by a fixed factor and not against the last tier: a multiplier of 2 gives 40, one of 5
    // gives 100.
    case StatType::Effectivity: return multiplier * kPowerPerFactor;
    case StatType::Multiplier: return multiplier;
    default: return 0;
    }
}

std::array<const Gadgets_Config::AbstractGadget*, 7> Gadgets_Config::GetListAbstractGadgets() const
{
    // A gadget left out here is missed by the position lookup and by GetAbstractEquipments. The
    // pointers lead into this config and are good only as long as it stays in place.
    return {&Medikit, &Magnet, &TurboEnforcer, &Bombreplicator, &Powershield, &Speedbooster, &multyplierResources};
}

EquipmentList Gadgets_Config::GetAbstractEquipments() const
{
    const auto gadgets = GetListAbstractGadgets();
    return {gadgets.begin(), gadgets.end()};
}

const Gadgets_Config::AbstractGadget& Gadgets_Config::GetEquipmentByVisualizePosition(int position) const
{
    const auto gadgets = GetListAbstractGadgets();
    if (const auto* found = FindBy(gadgets, &AbstractGadget::visualizePosition, position))
        return **found;
    // The search yields a pointer to an element of the local array, hence the double dereference
    // above. What is returned is the config's own member, so it outlives that array.
    throw Error(fmt::format("No gadget has the display position {}", position));
}

const Gadgets_Config::AbstractGadget& Gadgets_Config::GetGadgetByID(int id) const
{
    if (const AbstractEquipment* found = GetEquipmentById(id))
        return static_cast<const AbstractGadget&>(*found);
    throw Error(fmt::format("No gadget has the id {}", id));
}

void Gadgets_Config::Check(Faults& faults) const
{
    IEquipmentsConfig::Check(faults);
    faults.Require(Magnet.ID == kMagnetId, Magnet.source, fmt::format("the magnet's id must be {}", kMagnetId));
    faults.Require(Powershield.ID == kShieldId, Powershield.source,
                   fmt::format("the shield's id must be {}", kShieldId));

    const auto gadgets = GetListAbstractGadgets();
    // There are as many positions as gadgets, so finding each one taken also rules out duplicates:
    // two gadgets at 3 would leave another position empty.
    for (int position = 0; position < std::ssize(gadgets); ++position) {
        faults.Require(FindBy(gadgets, &AbstractGadget::visualizePosition, position), source,
                       fmt::format("no gadget has the display position {}", position));
    }
}

} // namespace brumvex
