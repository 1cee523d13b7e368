#pragma once

/// The game's layers. Which of them meet is in content/tables/Layers.yaml.
namespace brumvex::Layers {

inline constexpr int kVolume = 0; ///< Trap, mission and kill volumes
inline constexpr int kPlayer = 8;
inline constexpr int kEnemy = 9;      ///< Enemies, bosses, living civils, cocoons
inline constexpr int kPassable = 10;  ///< Dead civils, open secret locks
inline constexpr int kWall = 11;      ///< Walls, fixed obstacles, closed secret locks
inline constexpr int kBlastOnly = 12; ///< Meets nothing, but blasts find it
inline constexpr int kGround = 13;    ///< Whatever can be driven on
inline constexpr int kDrone = 14;     ///< Triggers only
inline constexpr int kPickup = 15;    ///< Pickups, keys and canisters that can be taken
inline constexpr int kDebris = 18;    ///< Debris, and drops that cannot be taken yet
inline constexpr int kBreakable = 19; ///< Hollow breakables
inline constexpr int kLooseProp = 20;
inline constexpr int kDestructible = 21;
inline constexpr int kBomb = 22;       ///< Bombs, burning scraps
inline constexpr int kIntangible = 23; ///< Held, taken or sinking objects, flying bullets

} // namespace brumvex::Layers

/// Plain characters, so that they suit both `HasTag` and `SetTag`.
namespace brumvex::Tags {

inline constexpr char kPlayer[] = "Player";
inline constexpr char kEnemy[] = "Enemy";
inline constexpr char kCivil[] = "Civil";
inline constexpr char kCocoon[] = "Cocoon";
inline constexpr char kWall[] = "SaticObject";
inline constexpr char kGround[] = "Ground";
inline constexpr char kDrone[] = "Drone";
inline constexpr char kRuby[] = "Ruby";
inline constexpr char kCanister[] = "Canister";

} // namespace brumvex::Tags
