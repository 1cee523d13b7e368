#pragma once

#include "game/core/toolkit/SerializedEnum.h"

namespace brumvex {

/// Rewards whose kinds come from several enumerations, each named by its place among all their values.
class RewardsEnumTypes {
public:
    struct Reward {
        int indexOfEnumerableEnums = 0;
        int quantity = 0;
        int tier = 0;
        int idEquipment = 0;

        FIELDS(Reward, indexOfEnumerableEnums, quantity, tier, idEquipment)
    };

    std::vector<Reward> rewards;

    FIELDS(RewardsEnumTypes, rewards)

    explicit RewardsEnumTypes(const std::vector<const EnumType*>& typesEnums) : _mergeEnums(typesEnums) {}

    const std::vector<std::string>& StringEnumElems() const { return _mergeEnums.StringEnumElems(); }
    AnyEnum GetEnumByIndexReward(int index) const
    {
        return _mergeEnums.GetEnumByIndex(rewards.at(index).indexOfEnumerableEnums);
    }

private:
    MergeEnums _mergeEnums;
};

} // namespace brumvex
