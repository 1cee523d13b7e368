#pragma once

#include "engine/scene/Template.h"
#include "game/core/config/Resources.h"
#include "game/core/toolkit/TableRules.h"
#include "game/garage/equipment/EquipmentType.h"
#include "game/garage/equipment/StatsConfig.h"

namespace brumvex {

ENUM(GadgetUnlockType, ByStars, ByReal)

struct PricesForMerge : IResourceManage {
    /// The order in which a price is compared with what the player has, that of every other price.
    static constexpr std::array ResourcesTypes = Prices::ResourcesTypes;

    int alloy = 0;
    int chems = 0;
    int rubies = 0;
    int energycells = 0;
    int electronics = 0;

    FIELDS(PricesForMerge, alloy, chems, rubies, energycells, electronics)

    int GetResourceByType(ResourcesType type) const override;
    void SetResourceByType(ResourcesType type, int newValue) override;
};

/// The numbers of one tier of a design.
struct AbstractEquipmentUpgrade {
    PricesForMerge priceForMerge; ///< Paid to merge three items of the tier below into one of this tier

    FIELDS(AbstractEquipmentUpgrade, priceForMerge)
};

/// Turns `{damage: [10, 20], radius: 4}` into `[{damage: 10, radius: 4}, {damage: 20, radius: 4}]`.
Node TierColumnsToRows(const Node& node);

/// A design's tier records, tier 1 first. In YAML each field is one value for all tiers, or a list with one for each.
template <class Upgrade>
struct TierList : std::vector<Upgrade> {
    static Node Rewrite(const Node& node) { return TierColumnsToRows(node); }

    std::vector<const AbstractEquipmentUpgrade*> Abstract() const
    {
        return PointersTo<AbstractEquipmentUpgrade>(*this);
    }
};

/// One design of bomb, drone, gadget, turret or ram. It is known by its kind and its id.
struct AbstractEquipment {
    using EquipmentType = brumvex::EquipmentType;
    using Rarity = brumvex::Rarity;
    NESTED_ENUM(IndexesForFormulesOfStas, Index2_5, Index5, Index10, Index25, Index15)

    static constexpr float INTERVAL = 60;        ///< Rates are shown per this many seconds
    static constexpr float FRAMES_IN_1_SEC = 50; ///< Physics steps
    /// Factors of the stat formulas, by `IndexesForFormulesOfStas`.
    static constexpr std::array DICTIONARY_INDEXES_VALUES{2.5f, 5.0f, 10.0f, 25.0f, 15.0f};

    Sprite Ico;
    int ID = 0;              ///< Unique within the kind
    std::string Name;        ///< Text key
    std::string Description; ///< Text key
    Rarity rarity = Rarity::Common;
    GadgetUnlockType UnlockType = GadgetUnlockType::ByStars;
    int NeedStarsToUnlock = 0; ///< Before it can be drawn as a reward
    EquipmentType equipmentType;
    mutable int equipmentTier = 1;         ///< The tier at which it was last presented as a reward
    Template pathOnlyArt;                  ///< A harmless copy, for stands and boxes
    std::vector<StatType> visualizedStats; ///< In the order in which they are shown
    Where source;

    FIELDS(AbstractEquipment, Ico, ID, Name, Description, rarity, UnlockType, NeedStarsToUnlock, pathOnlyArt,
           visualizedStats)

    explicit AbstractEquipment(EquipmentType type) : equipmentType(type) {}
    virtual ~AbstractEquipment() = default;

    virtual std::vector<const AbstractEquipmentUpgrade*> AbstactUpgrades() const = 0;
    /// An `Error` for a tier that the design lacks, and for a stat that its kind does not know.
    virtual float GetStatValueByType(int tier, StatType type) const = 0;

    /// Tiers count from 1; an `Error` for one that the design lacks.
    const AbstractEquipmentUpgrade& GetAbstractUpgradeByTier(int tier) const;
    const AbstractEquipmentUpgrade& GetLastAbstractUpgrade() const;
    int GetMaxTier() const;

protected:
    [[noreturn]] static void FailUnknownStat(StatType type);
};

using EquipmentList = std::vector<const AbstractEquipment*>;

/// The table of one kind of equipment.
struct IEquipmentsConfig {
    Sprite equipmentIco; ///< Stands for the kind itself
    Where source;

    FIELDS(IEquipmentsConfig, equipmentIco)

    virtual ~IEquipmentsConfig() = default;

    const Sprite& GetEquipmentIco() const { return equipmentIco; }
    virtual EquipmentList GetAbstractEquipments() const = 0;
    const AbstractEquipment* GetEquipmentById(int id) const;
    /// The design at a place of the library; an `Error` if there is none.
    virtual const AbstractEquipment& GetEquipmentByVisualizePosition(int index) const;

    /// The rules that hold for every kind.
    void Check(Faults& faults) const;
};

} // namespace brumvex
