/*
 * Defines the enumerations that tell pooled objects apart. `PoolV2` uses all of them but
 * `FlamesOnCar` as keys of its pool maps, so a member selects the template whose copies are handed
 * out. The enumerations are independent: `burning_blazingFire_medium` is 100 in `GFXs` but 1 in
 * `FlamesOnCar`, so a number must not be carried from one to the other. `GFXs` and `Traps` have no
 * `none`, and a zero there is an undefined effect in the first and `poison` in the second.
 */
#pragma once

#include "engine/base/Enum.h"

namespace brumvex {

/// The kinds of pooled objects. Whoever names an optional one tests for `none` and then takes nothing.
struct Pool {
    // Members without a number follow on from the one before: `Bullet_Gun_03` is 8,
    // `Bullet_Gun_05` is set to 10, and `Bullet_Gun_08` after 12 is 13. A member put in the middle
    // shifts those behind it up to the next explicit number, which changes the meaning of any
    // stored number such as `SerializedEnum::enumValue`.
    NESTED_ENUM(BulletType, none, bulletType1, bulletType2, bulletType3, bulletType4_ForBomb,
                bulletType5_projectile_laser_small, Bullet_Gun_01, Bullet_Gun_02, Bullet_Gun_03, Bullet_Gun_05 = 10,
                Bullet_Gun_07 = 12, Bullet_Gun_08, Bullet_Gun_09, Bullet_Gun_tank, BulletGunBossScorpion)

    NESTED_ENUM(Enemy, none, enemy_01_01, enemy_01_02, enemy_02_01, enemy_02_02, enemy_01_03, enemy_02_03, enemy_03_01,
                enemy_03_02, enemy_03_03, Car_Enemy_Boss_01, Car_Enemy_Boss_02, Car_Enemy_Boss_03, enemy_00_01,
                enemy_00_02, enemy_01_01_minion = 20, Car_Enemy_Boss_04 = 100, Car_Enemy_Boss_05,
                Car_Enemy_Accelerator = 200, Car_Enemy_Acid, Car_Enemy_Alternator, Car_Enemy_Ash, Car_Enemy_Catapult_01,
                Car_Enemy_Catapult_02, Car_Enemy_Catapult_03)

    NESTED_ENUM(Bomb, none, cherry_bomb1, bomb2, frag_bomb3, flame_bomb4, spider_bomb5, cluster_bomb6, blackWhole_bomb7,
                frag_bomb8, bomb9, Bomb_Minion_boss_1 = 100, Enemy_Bomb_Flame, Enemy_Bomb_Acid, Enemy_Bomb_01,
                Bomb_ForDroneBombastik = 200)

    NESTED_ENUM(Exp, none, exp1, exp2, explosion_aerial_brizant_medium, explosion_aerial_firework_medium,
                explosion_blazing_medium, explosion_brizant_big, explosion_brizant_low, explosion_brizant_medium,
                explosion_flash_medium, explosion_energy_evilBlack_big, explosion_accid_medium = 12,
                explosion_alien_death_01, explotion_shock = 16)

    NESTED_ENUM(GFXs, GFX_shockCharges_blue = 11, gfx_bombPlace_player = 14, gfx_bombPlace_alien = 17,
                burning_blazingFire_medium = 100, burning_blazingFire_evilBlack_medium)

    NESTED_ENUM(Traps, poison)

    NESTED_ENUM(ProjectilesImpacts, none, laser_small_alien_impact, laser_small_impact, bullet_small_impact)

    NESTED_ENUM(FlamesOnCar, none, burning_blazingFire_medium, burning_blazingFire_evilBlack_medium)

    /// What enemies and breakables drop; the level knows it as `ResourcesCollectibles_Controller::Type`.
    NESTED_ENUM(Collectible, none, Turbo, Alloy, Chems, Electronics, Energycell, GoldKey_Box, SilverKey_Box, Rubies)
};

} // namespace brumvex
