#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "engine/render/Sprite.h"
#include "game/core/config/CarStats.h"
#include "game/core/toolkit/AbstractConfig.h"

#include <string>
#include <vector>

namespace brumvex {

class Faults;

/// The numbers and names that belong to no one subsystem.
struct GameConstants : AbstractConfig<GameConstants> {
    static constexpr const char* kTableName = "GameConstants_Config";

    /// Lets stars stand beside resources as a price.
    NESTED_ENUM(StarEnum, Star)

    struct MultiplieReward {
        int NeedStars = 0;                   ///< It applies from this many stars
        float KoefMultiplieRewardRubies = 1; ///< Factor on the rubies out of gift boxes

        FIELDS(MultiplieReward, NeedStars, KoefMultiplieRewardRubies)
    };

    // A car outside these heights dies.
    static constexpr float MinPositionY_ToKillActor = -100;
    static constexpr float MaxPositionY_ToKillActor = 150;

    // Animator parameters that many objects share.
    static constexpr const char* AnimatorParam_IsActive = "is_ACTIVE";
    static constexpr const char* AnimatorParam_IsAttack = "is_ATTACK";
    static constexpr const char* AnimatorParam_IsReload = "is_RELOAD";
    static constexpr const char* AnimatorParam_IsOn = "is_ON";
    static constexpr const char* AnimatorParam_Remind = "Remind";
    static constexpr const char* AnimatorHash_passive = "passive";

    std::string version;                                        ///< Of the design data
    int neetCountGiftBoxesInGarageToShowSpecOffer_KeysPack = 5; ///< Waiting boxes from which keys are offered
    int needStarsToCanShowSpecOffers = 5;
    int SubstractTimePickLockGiftBoxForAd = 900; ///< Seconds that a video takes off a box's timer
    int reward_ForSubscribeYouTube = 0;
    int reward_ForSubscribeFaceBook = 0;
    int reward_ForSubscribeInstagram = 0;
    int Results_MultiplierCountToX5 = 5;      ///< Results with the usual multiplier before one offers x5
    std::vector<float> LevelsTimePickLocking; ///< Seconds that the player's first boxes take to unlock
    std::vector<MultiplieReward> MultiplieRewardsFromGiftBoxes; ///< Ascending in stars

    // Factors on the car stats that panels show.
    float KoefArmor = 1;
    float KoefTurbo = 1;
    float KoefHandling = 1;
    float KoefDamage = 1;

    std::string PathToPrefab_missionObjective_collectible_card_RED = "Bonuses/missionObjective_collectible_card_RED";
    std::string PathToPrefab_Cocoon = "Cocoon";

    std::string TagPlayer = "Player";
    std::string TagEnemy = "Enemy";
    std::string TagCocoon = "Cocoon";
    std::string TagCivil = "Civil";
    std::string TagGround = "Ground";
    std::string TagDrone = "Drone";
    std::string TagCanister = "Canister";
    int LayerPlayer = 8;
    int LayerEnemy = 9;
    int LayerDestructable_Obj = 21;

    float TimeShowPreloader = 1; ///< Game seconds that the loading scene stays
    Sprite starSprite;
    int NeedWatchVideoForInterstitial = 3; ///< Results without an advert before one has it; the server may change it
    Where source;

    FIELDS(GameConstants, version, neetCountGiftBoxesInGarageToShowSpecOffer_KeysPack, needStarsToCanShowSpecOffers,
           SubstractTimePickLockGiftBoxForAd, reward_ForSubscribeYouTube, reward_ForSubscribeFaceBook,
           reward_ForSubscribeInstagram, Results_MultiplierCountToX5, LevelsTimePickLocking,
           MultiplieRewardsFromGiftBoxes, KoefArmor, KoefTurbo, KoefHandling, KoefDamage,
           PathToPrefab_missionObjective_collectible_card_RED, PathToPrefab_Cocoon, TagPlayer, TagEnemy, TagCocoon,
           TagCivil, TagGround, TagDrone, TagCanister, LayerPlayer, LayerEnemy, LayerDestructable_Obj,
           TimeShowPreloader, starSprite, NeedWatchVideoForInterstitial)

    /// The last entry that so many stars reach, or else the first; null if there is none.
    const MultiplieReward* GetMultiplieReward(int stars) const;
    /// The same for the player's stars.
    const MultiplieReward* GetCurrentMultiplieReward() const;
    float GetCarStatKoefBy(CarStats stat) const;

    void Check(Faults& faults) const;
};

} // namespace brumvex
