#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"

namespace brumvex {

/// Counts what the player does into the three weekly missions, rolls the week over and draws new missions. All of its
/// state is in `Progress::weeklyMission()`.
class WeeklyMissions_Manager : public Tracked {
public:
    /// The actions that missions count. `FlyOnCar` and `FinishLevelOnTime` are in seconds.
    NESTED_ENUM(Type, none, DestroyObstacles, KillEnemies, WinStages, KillCivils, StarsCollect, ResourcesCollect,
                FlyOnCar, BoxesOpen, Upgrades, BombKills, EatsKills, BoostersCollect, FinishLevelOnTime, DoubleKills,
                NoDamageLevel, DontUseBomb, NoKillLevel, GoldenBox_Open, SilverBox_Open, MergeItems = 100)
    NESTED_ENUM(Complexity, none, Easy, Medium, Hard)
    NESTED_ENUM(Reward, none, GoldBox, SilverBox, Car, Gadget, Ram, Turret, Drone, Bomb, UpgradeCar, BasicBox,
                PlatinumBox, BigBox, RocketBox)

    static WeeklyMissions_Manager& Instance();

    /// Adds to the player's statistics and to the missions of that type.
    void AddMissionAction(Type type, float value);
    /// Starts a week that is due, ends the reloads that are over and draws the first missions.
    void CheckTime();
    void CheckMissions();

    /// Listens to the upgrades of every car, once each.
    void ReInit();
    void OnUpgradedCar(int carId);

    /// Draws a mission and appends it (index -1) or puts it in another's place. `noTime` spares it the reload.
    void CreateMission(Complexity complexity, int indexToReplace = -1, bool noTime = false);
    void ReplaceMissions(Complexity complexity, int indexToReplace, bool noTime = false);
    /// Appends one of each complexity.
    void CreateMissions();
    /// A mission of the pool that is not running; 0 if none turns up.
    int GetNewMission_ID(Complexity complexity) const;

    /// The points suffice for that reward of the line, and it is not yet taken.
    bool CanGetActiveReward(int index) const;
    /// The same for the reward at the week's end.
    bool CanGetLast() const;
};

} // namespace brumvex
