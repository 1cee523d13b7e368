#pragma once

#include "engine/scene/Component.h"
#include "game/level/LevelLoot.h"
#include "game/level/LevelTally.h"
#include "game/progress/LevelsSection.h"
#include "game/weapons/tables/DronsConfig.h"

#include <memory>
#include <optional>

namespace brumvex {

class AlienTurret;
class ArrowToTarget;
class CameraController;
class Car;
class Car_Player;
class Cinematic;
class Cinematic_Boss_Defeat;
class Cinematic_Boss_Intro;
class Cinematic_ImprisonedCar;
class CivilGenerator;
class CollectibleObjects_Level;
class DisablingRotatorByDistance;
class DoubleKill_Controller;
class Dron;
class EnemyGenerator;
class EquipmentsOffersTryAtLevelManager;
class FinishHeliportControlPanel;
class FinishSystem;
class HUD_Facade;
class IActor;
class LevelMusic;
class Light;
class Missions_Level;
class Music_DistToEnemy;
class ResourcesCollectibles_Controller;
class Revive_Level;
class SoundListener;
struct LevelDesign;
struct StageDesign;

/// The running level's entry. It sets the stage up, opens play when the HUD's countdown ends, books what happens, and
/// ends the run, once, with a win or a loss.
class Level_Controller : public Component {
public:
    /// What the level was when it was created, for its pack and level.
    struct LevelData {
        const LevelDesign* levelInfo = nullptr;
        const Progress::Levels::LevelClass* currentProgressLevel = nullptr;
        int currentStageIndex = 0;
        const StageDesign* currentStageCnf = nullptr;   ///< As designed, never the box hunt in its place
        const MissionDesign* firstMissionCnf = nullptr; ///< Its first mission, which pays a lost run
    };

    Ref<CameraController> CameraControllerSystem;
    Ref<SoundListener> studioListener; ///< Rides on the player's car, or on a cinematic's camera
    Ref<Object> FinishParticles;       ///< Shown at the car after a win
    Ref<Music_DistToEnemy> MusicDistToEnemy;
    Ref<LevelMusic> levelMusic;
    Ref<Light> CentralLight; ///< "Directional Light" unless it is given
    Ref<Revive_Level> Revive;
    Ref<EnemyGenerator> Enemy_Generator;
    Ref<CivilGenerator> Civil_Generator;
    Ref<ResourcesCollectibles_Controller> ResourcesCollectibles;
    Ref<Missions_Level> Missions;
    Ref<DoubleKill_Controller> DoubleKill;
    float DistanceToHidenKill = 10; ///< A kill this far from the player is a hidden one, units

    FIELDS(Level_Controller, CameraControllerSystem, studioListener, FinishParticles, MusicDistToEnemy, levelMusic,
           CentralLight, Revive, Enemy_Generator, Civil_Generator, ResourcesCollectibles, Missions, DoubleKill,
           DistanceToHidenKill)

    // Found in the loaded scenes on the first frame. A stage may lack the last two.
    Ref<HUD_Facade> HUD;
    Ref<ArrowToTarget> ArrowToTargetSystem;
    Ref<CollectibleObjects_Level> CollectibleObjects;
    Ref<DisablingRotatorByDistance> disablingRotatorByDistanceSystem;
    Ref<FinishSystem> FinishSystem_;
    Ref<FinishHeliportControlPanel> finishHeliportControlPanel;

    int Pack = 0;
    int Level = 0;
    bool isTutorialLevel = false;
    const LevelDesign* LevelInfo = nullptr;
    bool isCompletedProgressLevelAtStartLevel = false;
    bool IsCurrentStage_BossKilled = false; ///< This stage is a boss fight

    Ref<Car_Player> Player; ///< Empty until the opening cinematics are over
    int playerInstanceID = 0;

    LevelLoot Loot;
    bool SecretPlaceOpen = false;
    int CarIdUnlockedByCompleteStageWithBoss = -1;
    bool IsOpenGarage = false; ///< That car is new to the player

    Event<IActor&> onNewActor; ///< An enemy or civil car has joined the level
    Event<> onStartLevel;      ///< Play opens
    Event<> onEndGame;
    Event<> onTakeRewardFromResultPanel;

    /// Empty outside a level.
    static Ref<Level_Controller> Instance();

    // These also hold in scenes that have cars but no level.

    /// Cars drive and fight, and timers run.
    static bool IsGamePlay();
    /// Once the run has ended, play stays closed.
    static void SetIsGamePlay(bool open);
    /// The level is won or lost: nothing may open play or offer a revive any more.
    static bool IsRunEnded();
    static bool IsPlayerCanTakeDmg();
    static void SetIsPlayerCanTakeDmg(bool can);

    /// Changes the quantity of every resource that is picked up, in the order of adding, while its owner lives.
    using ResourceHandler = std::function<int(ResourcesType, int quantity)>;
    static void AddResourceHandler(Ref<Component> owner, ResourceHandler handler);
    static void RemoveResourceHandler(Ref<Component> owner);

    // The start.

    /// Starts the countdown, which ends in `StartLevel`.
    void InitHUD();
    void StartLevel();
    /// The shot if it plays, else nothing.
    Ref<Cinematic> TryStartTutorial_CoconCinematic();
    Ref<Cinematic> TryStartBossCinematic();
    void EndBossCinematicIntro();
    void CreatePlayerCar();
    /// Beside the car, facing as its parent does; empty if the table has no such drone.
    static Ref<Dron> CreateDron(Vec3 position, Ref<Object> parent, int id, int tier);
    static Ref<Dron> CreateDron(Vec3 position, Ref<Object> parent, int id, const DronsConfig::Dron::Upgrade& upgrade);

    // The stage.

    /// The stage that is being played, from 0. A win does not change it.
    int CurrentStageIndex() const { return _currentStageIndex; }
    const LevelData& GetLevelData() const { return _levelData; }
    /// Its design, or the box hunt that takes its place.
    const StageDesign& CurrentStage() const { return *_currentStage; }
    /// Its design, also during a box hunt.
    const StageDesign& DesignedStage() const;
    bool CheckIsBossStage() const;
    /// The first that is still open; null if none is.
    const MissionDesign* GetCurrentMission() const;

    // Who is in the level.

    /// Civils, enemies (a train with its wagons), the player and the alien turrets, in that order.
    std::vector<Ref<IActor>> GetActors() const;
    std::vector<Ref<IActor>> GetAllPlayers() const;
    std::vector<Ref<AlienTurret>> AlienTurrets() const;
    /// The car whose own object has that id; empty if there is none of the kinds asked for.
    Ref<Car> TryGetCarByInstanceID(int instanceID, bool isCheckEnemy, bool isCheckCivil, bool isCheckPlayer) const;

    void SetListenerToTransorm(Ref<Object> parent);
    void LightCheng(float intensity);
    float GetLightStart();

    // What happens in play.

    /// Books a pickup: into the loot, a ruby mission and the weekly missions, with a pop-up.
    void AddResource(ResourcesType resourcesType, int quantity);
    void Action_UseBomb() { _tally.isUsedBomb = true; }
    void Action_SetDamageToPlayer() { _tally.isPlayerWasDamaged = true; }
    /// By bite, ram or bomb.
    void Action_EnemyKilledByPlayer();
    void Action_EnemyKilled_ByPlayer_ByMegaBite() { ++_tally.enemiesByMegaBite; }
    void Action_EnemyKilled_ByPlayer_ByBombs() { ++_tally.enemiesByBombs; }
    void Action_EnemyKilled_ByPlayer_ByGun() { ++_tally.enemiesByGuns; }
    void Action_CivilKilledByPlayer();
    /// Puts a cocoon in the civil car's place.
    void Action_CivilKilledByEnemy(Object& civil);
    void Action_DesctructObj() { ++_tally.destructedObjects; }
    void Action_DestAlienTown() { ++_tally.alienBuildings; }
    void EnemyDead(Car& car);
    void CivilDead(Car& car) { CarDead(car); }
    /// Throws a ruby, and resources by chance.
    void CarDead(Car& car);
    /// Since play opened.
    int GetEnemyDeathCount() const { return _enemyDeathCount; }
    const LevelTally& Tally() const { return _tally; }

    // The end.

    bool IsWon() const { return _isWon; }
    void OnWinLevel();
    void OnDeathPlayer();
    /// Hands a won level to the results.
    void ShowResult();
    /// The shot that waits for the boss's defeat, if any.
    Ref<Cinematic_Boss_Defeat> CheckBossCinematicDefeat();
    void EndBossCinematicDefeat();
    void OnSkipCinematicBossDefeat();
    void OnSkipCinematicImprisonedCar();
    void DisableObjectsForShowCinematic();

    /// Books the loot into the progress, the first time only, and returns what was booked. Later pickups are lost.
    const LevelLoot& ProgressRewardProcess();
    void OnTakeRewardFromResultPanel() { onTakeRewardFromResultPanel.Raise(); }

    /// Mission objects look at the stage on their first frame, so it has to be set up before.
    int RunOrder() const override { return -50; }

    ~Level_Controller() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

    Sequence StartUp();
    void FindLevelObjects();
    void PlaceGiftBox();
    void PlaceRocketPart();
    /// The opening shot of the first level holds the countdown back.
    bool IsCocoonCinematicDue() const;
    Light& MainLight();

    Sequence SpawnRuby_Cor(Vec3 position);

    void CompleteStage();
    void Celebrate();
    void EndGame(bool isWin);
    Sequence WindDown(bool isWin);
    void OfferAfterLoss();
    void FinishFirstBossKill();
    Sequence PlayEndCinematics();
    void UnlockBossCars();

    LevelData _levelData;
    int _currentStageIndex = 0;
    const StageDesign* _currentStage = nullptr;
    std::vector<Ref<AlienTurret>> _alienTurrets;
    Ref<Cinematic_Boss_Intro> _cinematicBossIntro;
    Ref<Cinematic_Boss_Defeat> _cinematicBossDefeat;
    Ref<Cinematic_ImprisonedCar> _cinematicImprisonedCar;
    LevelTally _tally;
    int _enemyDeathCount = 0;
    bool _isWon = false;
    bool _isAddedStar = false;
    std::optional<LevelLoot> _bookedLoot;
    std::unique_ptr<EquipmentsOffersTryAtLevelManager> _equipmentsOffersTryAtLevelManager;
};

} // namespace brumvex
