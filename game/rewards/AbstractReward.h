#pragma once

#include "engine/content/Node.h"
#include "game/core/config/WeightedProbabilityConfig.h"
#include "game/garage/equipment/EquipmentType.h"

#include <memory>
#include <vector>

namespace brumvex {

/// One thing that a box may hold, and once it is drawn, one thing that it held.
struct AbstractReward {
    NESTED_ENUM(Type, Ruby, Alloy, Chems, Electronics, Energycell, GoldenKeys, SilverKeys, Card_UPG_Car = 20, Ticket,
                Revive = 30, PremiumAccount = 40, Car = 50, Equipment = 60)

    Type type = Type::Ruby;
    int MinCount = 1;
    int MaxCount = 2;
    bool IsAnyWay = false; ///< Guaranteed
    bool isRandom = true;  ///< Equipment: the design is chosen to balance the inventory
    int ValueID = 0;       ///< The car or the design
    Where source;

    FIELDS(AbstractReward, type, MinCount, MaxCount, IsAnyWay, isRandom, ValueID)

    virtual ~AbstractReward() = default;
    virtual std::shared_ptr<AbstractReward> Clone() const = 0;
    /// Draws how many are given.
    virtual int GetRandomRewardCountWithKoef() = 0;
    /// Its weight in a draw, which falls as the player receives its kind.
    virtual float CurPercentWeight() const;

    /// `none` for what can only be guaranteed.
    brumvex::TypeWeight TypeWeight() const;
    /// The count that was drawn.
    int RewardCountWithKoef() const { return _value; }

protected:
    int _value = 1;
};

using RewardList = std::vector<std::shared_ptr<AbstractReward>>;

/// Anything but equipment.
struct BoxReward : AbstractReward {
    std::shared_ptr<AbstractReward> Clone() const override { return std::make_shared<BoxReward>(*this); }
    int GetRandomRewardCountWithKoef() override;
};

/// Always one item.
struct EquipmentReward : AbstractReward {
    EquipmentType equipmentType = EquipmentType::None;
    Rarity rarity = Rarity::Common;
    int tier = 1;
    float dropPercent = 0; ///< Its chance, unless it is guaranteed

    FIELDS(EquipmentReward, equipmentType, rarity, tier, dropPercent)

    EquipmentReward() { type = Type::Equipment; }
    std::shared_ptr<AbstractReward> Clone() const override { return std::make_shared<EquipmentReward>(*this); }
    int GetRandomRewardCountWithKoef() override;
    float CurPercentWeight() const override { return dropPercent; }
};

} // namespace brumvex
