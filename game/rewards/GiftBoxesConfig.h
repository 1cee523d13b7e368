#pragma once

#include "engine/content/Checks.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/core/config/Resources.h"
#include "game/core/toolkit/AbstractConfig.h"
#include "game/rewards/AbstractReward.h"
#include "game/rewards/GiftBox_Type.h"

#include <deque>
#include <functional>
#include <optional>

namespace brumvex {

/// The kinds of gift box, and the draw of what an opened one holds.
struct GiftBoxesConfig : AbstractConfig<GiftBoxesConfig> {
    static constexpr const char* kTableName = "GiftBoxes_Config";

    /// The counts with which a kind can be drawn from any box. The nearer a draw is to `max`, the rarer the kind gets.
    struct MinMaxValReward {
        AbstractReward::Type type = AbstractReward::Type::Ruby;
        int min = 999999999;
        int max = 0;

        FIELDS(MinMaxValReward, type, min, max)
    };

    /// A box that only presents a single reward.
    struct VisualBox {
        GiftBox_Type GiftBoxType = GiftBox_Type::none;
        Template Path;

        FIELDS(VisualBox, GiftBoxType, Path)
    };

    struct GiftBox {
        using GiftBox_Type = brumvex::GiftBox_Type;
        using Reward = BoxReward;
        using EquipmentReward = brumvex::EquipmentReward;
        /// Told of each weighted pick, with the weight kinds that take part in the draw.
        using OnCalcWeightProp = std::function<void(const AbstractReward&, const std::vector<TypeWeight>&)>;

        struct EquipmentRarity {
            Rarity rarity = Rarity::Common;
            float dropPercent = 0; ///< Weight of this line
            int tier = 1;
            Where source;

            FIELDS(EquipmentRarity, rarity, dropPercent, tier)
        };

        GiftBox_Type GiftBoxType = GiftBox_Type::none;
        Template Path; ///< Its first child has the animator
        Sprite Ico;
        Sprite smallIco;
        Color undexBoxParticleSystemColor;
        Keys KeyUnlock = Keys::None;     ///< Opens it at once
        int TimeToTakeGiftBox = 20;      ///< Seconds in a slot
        int TimeToTakeGiftBoxByVIP = 20; ///< Seconds until a VIP is reminded
        std::string notificationKey;     ///< Text key of the reminder; none if empty
        int MinCountReward = 1;          ///< Entries of `Rewards`, the guaranteed ones included
        int MaxCountReward = 3;
        std::vector<Reward> Rewards;
        std::vector<EquipmentReward> equipmentsRewards;
        std::vector<EquipmentRarity> equipmentsRarity; ///< For the equipment that is not guaranteed
        bool dropCarReward = false;
        float percentDropCarReward = 0;
        Where source;

        FIELDS(GiftBox, GiftBoxType, Path, Ico, smallIco, undexBoxParticleSystemColor, KeyUnlock, TimeToTakeGiftBox,
               TimeToTakeGiftBoxByVIP, notificationKey, MinCountReward, MaxCountReward, Rewards, equipmentsRewards,
               equipmentsRarity, dropCarReward, percentDropCarReward)

        /// All that one box holds: resources, then equipment, then perhaps a car. It moves the player's reward weights,
        /// but credits nothing.
        RewardList Draw() const;

        static RewardList GetRandomRewardsByPercents(const std::vector<Reward>& rewards, int minReward, int maxReward,
                                                     const OnCalcWeightProp& onCalcWeightProp);
        /// Takes one out of the pool, by weight; null if none has any.
        static std::shared_ptr<AbstractReward> GetRandomRewardByPercentsAndListTempRewards(RewardList& pool);
        /// Makes the kind of a pick rarer, the more so the more of it was drawn.
        static void CalcProp(const AbstractReward& pick, const std::vector<TypeWeight>& kinds);

        static std::vector<EquipmentReward>
        GetRandomRewardsEquipmentsByPercents(const std::vector<EquipmentReward>& canDrop,
                                             const std::vector<EquipmentRarity>& rarities);
        static std::optional<EquipmentReward>
        GetRandomEquipmentByPercentDrop(const std::vector<EquipmentRarity>& rarities);
        /// The design that the player needs most. Nothing, with a logged error, if his stars allow none of that rarity.
        static std::optional<EquipmentReward>
        GetEquipmentByPrioriesBalansBy(Rarity rarity, int tier, const std::vector<EquipmentReward>& alreadyDropped);

        std::optional<Reward> TryGetCarReward() const;
    };

    std::deque<MinMaxValReward> minMaxValRewards;
    std::vector<GiftBox> GiftBoxes;
    std::vector<VisualBox> VisualBoxes;
    Where source;

    FIELDS(GiftBoxesConfig, minMaxValRewards, GiftBoxes, VisualBoxes)

    // Null, with a logged error, for a kind without an entry.
    const GiftBox* GetGiftBoxByType(GiftBox_Type type) const;
    const VisualBox* GetVisualBoxByType(GiftBox_Type type) const;
    /// Adds the entry if it is missing.
    const MinMaxValReward& GetMinMaxValRewardByType(AbstractReward::Type type);
    std::string GetTitleNotifiByGiftBoxType(GiftBox_Type type) const;

    /// Reports what a draw would have to skip.
    void AfterLoad(const Node& node) const;
    void Check(Faults& faults) const;
};

} // namespace brumvex
