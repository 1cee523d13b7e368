/*
 * Runs one level from the loading of its scene to the results. `OnCreate` picks the stage from the
 * progress, `StartUp` plays the intros, makes the player's car and wires up the missions and
 * generators, and `StartLevel` opens play. What is picked up goes into `Loot` and what is done
 * into `_tally`, both kept apart from the saved progress during the run. A win and a death both
 * pass through `EndGame`, after which play cannot open again in this level. The tally is booked at
 * the end of that frame, the loot by `ProgressRewardProcess`.
 */
#include "game/level/Level_Controller.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Particles.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/sound/SoundEmitter.h"
#include "engine/sound/SoundListener.h"
#include "game/audio/CarSound.h"
#include "game/audio/EventHandler.h"
#include "game/audio/LevelMusic.h"
#include "game/audio/Music_DistToEnemy.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/core/behaviours/Rotators.h"
#include "game/core/config/Converter.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/CustomExtensions.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/garage/PlayerModel.h"
#include "game/hud/ArrowToTarget.h"
#include "game/hud/BarSystem.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/HUD_MissionReminder.h"
#include "game/hud/HUD_Missions.h"
#include "game/hud/HUD_PickingBoosters.h"
#include "game/hud/HUD_Revive.h"
#include "game/hud/HUD_Shauts.h"
#include "game/hud/HUD_StartCounter.h"
#include "game/hud/Revive_Level.h"
#include "game/level/CameraController.h"
#include "game/level/CivilGenerator.h"
#include "game/level/DoubleKill_Controller.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/LevelsConfig.h"
#include "game/level/MissionsConfig.h"
#include "game/level/Missions_Level.h"
#include "game/level/cinematics/BossCinematics.h"
#include "game/level/missions/CardKey.h"
#include "game/level/missions/CheckPoints.h"
#include "game/level/missions/Heliport.h"
#include "game/level/objects/Cocoon.h"
#include "game/level/objects/FarSwitches.h"
#include "game/level/objects/StageObjects.h"
#include "game/level/pickups/CollectibleObjects_Level.h"
#include "game/level/pickups/Collectibles.h"
#include "game/level/pickups/Finds.h"
#include "game/level/pickups/ResourcesCollectibles_Controller.h"
#include "game/progress/AnaliticsSection.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/PremiumShopSection.h"
#include "game/progress/SettingsSection.h"
#include "game/progress/TutorialSection.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/platform/GameCenter.h"
#include "game/shop/PremiumShopConfig.h"
#include "game/shop/TryAtLevelOffer.h"
#include "game/tutorial/TutorialLevel.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "game/vehicles/CarsData.h"
#include "game/vehicles/drive/AbstractDrive.h"
#include "game/vehicles/enemies/AlienTurret.h"
#include "game/vehicles/player/Car_Player_Gadgets.h"
#include "game/vehicles/train/AbstractWagon.h"
#include "game/weapons/drones/Dron.h"
#include "game/weapons/tables/DronsConfig.h"

namespace brumvex {

REGISTER_COMPONENT(Level_Controller)

namespace {

constexpr float kDelayToShowLoss = 1;
constexpr float kDelayToShowWin = 1.5f;
constexpr float kDelayToShowWinAtFinish = 0.1f;
constexpr float kDelayFinishParticles = 0.75f;
constexpr float kDelayEndCinematics = 2;
constexpr float kDelayTryOffer = 3.7f;
constexpr int kFramesToWindDown = 3;
constexpr float kCarSlowdownOnWin = 0.7f;
constexpr int kBossAchievements = 5;
constexpr float kRubyThrowFlight = 0.45f;
constexpr float kRubyThrow = 2.5f;

/// What outlives a level scene, and belongs to the running engine.
struct LevelFlags {
    struct Handler {
        Ref<Component> owner;
        Level_Controller::ResourceHandler handler;
    };

    bool isGamePlay = false;
    bool isRunEnded = false;
    bool isPlayerCanTakeDmg = true;
    std::vector<Handler> handlersOnAddResource;
    /// The controller that the last search found; a search of the whole world costs too much to run for every hit.
    Ref<Level_Controller> found;
};

LevelFlags& Flags()
{
    return Service<LevelFlags>();
}

void SetCameraOn(CameraController* rig, bool on)
{
    if (rig && rig->Cam)
        rig->Cam->SetEnabled(on);
}

void PlayCarVoice(Car_Player& car, CarSoundEvents::PlayerEvents event)
{
    // A car without a `carSound` gets no voice animation either.
    if (!car.carSound)
        return;
    const Vec3 at = car.FlameConnector ? car.FlameConnector->Position() : car.Position();
    car.carSound->PlayOneShotByEvent(event, at);
    if (car.EatAnimator) {
        // The bite flag is cleared before the voice is triggered, so the animator is not asked for
        // both at once.
        car.EatAnimator->SetBool(GameConstants::AnimatorParam_IsAttack, false);
        car.EatAnimator->SetTrigger("is_VOICE_01");
    }
}

} // namespace

// The flags of play.

Ref<Level_Controller> Level_Controller::Instance()
{
    // A search only sees active objects, so one that was found stays the answer while it is alive and active.
    Ref<Level_Controller>& found = Flags().found;
    // The search runs again only when the controller found last is destroyed or switched off. If
    // there is none in the world, each call searches anew and the result is empty.
    if (!found || !found->Owner().IsActive())
        found = World::Find<Level_Controller>();
    return found;
}

bool Level_Controller::IsGamePlay()
{
    return Flags().isGamePlay;
}

void Level_Controller::SetIsGamePlay(bool open)
{
    // Once the run has ended, a request to open play is ignored, whoever makes it; closing always
    // works. `OnCreate` lifts this for the next level.
    Flags().isGamePlay = open && !Flags().isRunEnded;
}

bool Level_Controller::IsRunEnded()
{
    return Flags().isRunEnded;
}

bool Level_Controller::IsPlayerCanTakeDmg()
{
    return Flags().isPlayerCanTakeDmg;
}

void Level_Controller::SetIsPlayerCanTakeDmg(bool can)
{
    // The flag outlives the scene, so a level that leaves it off would hand that on to the next;
    // `StartUp` therefore sets it to true.
    Flags().isPlayerCanTakeDmg = can;
}

void Level_Controller::AddResourceHandler(Ref<Component> owner, ResourceHandler handler)
{
    // The list outlives the scene too. The owner is kept beside the handler so that `AddResource`
    // can pass over the handlers of components that are gone.
    Flags().handlersOnAddResource.push_back({std::move(owner), std::move(handler)});
}

void Level_Controller::RemoveResourceHandler(Ref<Component> owner)
{
    // Removes every handler of that owner, not just one.
    std::erase_if(Flags().handlersOnAddResource,
                  [&](const LevelFlags::Handler& entry) { return entry.owner == owner; });
}

// Creation.

void Level_Controller::OnCreate()
{
    // Cleared before anything else in the level can ask, because both flags still hold what the
    // previous scene left in them.
    Flags().isRunEnded = false;
    Flags().isGamePlay = false;

    if (Enemy_Generator)
        Enemy_Generator->onAddedEnemy.Add(this, [this](Car_Enemy& car) { onNewActor.Raise(car); });
    if (Civil_Generator)
        Civil_Generator->onAddedCivil.Add(this, [this](Car_Civil& car) { onNewActor.Raise(car); });

    const Progress::Levels& levels = Progress::levels();
    Pack = levels.LastLoad_Pack;
    Level = levels.LastLoad_Level;
    isTutorialLevel = Pack == 0 && Level == 0;
    LevelInfo = LevelsConfig::Instance().GetLevelInfo(Pack, Level);
    // Without a record of the level, the stage index keeps its initial value.
    if (const Progress::Levels::LevelClass* record = levels.GetCurrentLevel())
        _currentStageIndex = record->StageCurrent;
    // Two views of one stage are kept. `_currentStage` is asked for with the pack and is the stage
    // as it is played now; the one asked for with -1 below is the stage as designed, which differs
    // while the map's gift box is hunted here.
    if (LevelInfo && !LevelInfo->Stages.empty())
        _currentStage = &LevelInfo->GetStage(_currentStageIndex, Pack);
    _levelData.levelInfo = LevelInfo;
    _levelData.currentProgressLevel = levels.GetCurrentLevel();
    _levelData.currentStageIndex = _currentStageIndex;
    if (LevelInfo && !LevelInfo->Stages.empty()) {
        _levelData.currentStageCnf = &LevelInfo->GetStage(_currentStageIndex, -1);
        _levelData.firstMissionCnf = &_levelData.currentStageCnf->Missions.front();
    }

    if (Revive)
        Revive->Init(this);

    if (const Ref<PlayerStartPoint> start = World::Find<PlayerStartPoint>()) {
        if (CameraControllerSystem)
            CameraControllerSystem->SetStartPosition(start->Owner());
    } else {
        LogError("ERROR! Need ADD PlayerStartPoint!");
    }
    PoolV2::Init();
}

Level_Controller::~Level_Controller() = default;

void Level_Controller::OnDestroy()
{
    // Scenes of cars without a level play by their own rules.
    Flags().isRunEnded = false;
    Flags().isGamePlay = false;
}

void Level_Controller::OnEnable()
{
    // Handlers of the scene that is being left are stopped when the next one loads. The
    // subscription lasts only while this component is enabled, since `OnDisable` removes it.
    Game::Instance().onSceneLoad.Add(this, [] {
        for (const Ref<CustomStudioEventHandler>& handler : World::FindAll<CustomStudioEventHandler>())
            handler->Stop();
    });
}

void Level_Controller::OnDisable()
{
    // A controller that is switched off leaves play closed; switching it on again does not reopen
    // it.
    Flags().isGamePlay = false;
    Game::Instance().onSceneLoad.RemoveAll(this);
}

void Level_Controller::OnQuit()
{
    // A win books its count of wins at once, and its loot only on the results; a quit in between must not lose it.
    if (_isWon && !isTutorialLevel && HUD)
        HUD->ProgressRewardProcess();
}

void Level_Controller::OnStart()
{
    // The start takes many frames, as it waits for the cinematics. Play is still closed when the
    // sequence ends, unless `StartLevel` has been called meanwhile.
    StartSequence(StartUp());
}

void Level_Controller::OnFrame()
{
    // Pauses, cinematics and the time after the end stay out of the count as far as play is closed
    // during them.
    if (IsGamePlay())
        _tally.timePlaying += Time::Delta();
}

void Level_Controller::OnFocus(bool focused)
{
    if (!focused && HUD)
        HUD->PauseOpen();
}

// The start.

Sequence Level_Controller::StartUp()
{
    if (FinishParticles)
        FinishParticles->SetActive(false);

    if (const Progress::Levels::LevelClass* record = Progress::levels().GetCurrentLevel()) {
        isCompletedProgressLevelAtStartLevel = record->Complate;
        _currentStageIndex = record->StageCurrent;
    }
    if (LevelInfo && !LevelInfo->Stages.empty())
        _currentStage = &LevelInfo->GetStage(_currentStageIndex, Pack);
    // The stage is set before the searches below, because a search without `Inactive::Include`
    // sees active objects only.
    if (const Ref<Level_ActivateForStage> stages = World::Find<Level_ActivateForStage>())
        stages->SetStage(_currentStageIndex);

    FindLevelObjects();
    if (const Ref<CheckPointsController> checkpoints = World::Find<CheckPointsController>()) {
        checkpoints->onActiveNextCheckPoint.Add(this, [this](Ref<Object> next) {
            if (ArrowToTargetSystem)
                ArrowToTargetSystem->SetArrowTarget(std::move(next));
        });
    }

    // The cocoon cinematic comes first and the boss intro after it; each is waited for to its end.
    // If neither is due, the start goes straight on.
    if (const Ref<Cinematic> cocoon = TryStartTutorial_CoconCinematic()) {
        co_await Cinematic::WaitForEndCinematic(cocoon);
        SetCameraOn(CameraControllerSystem.Get(), true);
        if (const Ref<Cinematic> intro = TryStartBossCinematic())
            co_await Cinematic::WaitForEndCinematic(intro);
    } else if (const Ref<Cinematic> intro = TryStartBossCinematic()) {
        co_await Cinematic::WaitForEndCinematic(intro);
    }

    // Settles the camera whichever way the cinematics went: on in a normal level, off in the
    // tutorial level.
    SetCameraOn(CameraControllerSystem.Get(), !isTutorialLevel);
    if (HUD)
        HUD->TurnOnCanvas();

    CreatePlayerCar();
    if (Player) {
        // The equipment is fitted after `CreatePlayerCar` has set the car's values from its
        // upgrade levels, so the order of the two must stay.
        const ProgressPlayerModel model(Progress::cars().GetCurrentCar(), Progress::equipments());
        Player->ReinitEquipments(model);
    }
    SetIsPlayerCanTakeDmg(true);

    if (CollectibleObjects)
        CollectibleObjects->Init();
    if (ResourcesCollectibles)
        ResourcesCollectibles->Init();

    // While the cocoon cinematic is due, `InitHUD` is not called here, and so `StartLevel` is not
    // yet handed to the HUD. The counter's panel is hidden instead.
    if (IsCocoonCinematicDue()) {
        if (HUD && HUD->StartCounter && HUD->StartCounter->Panel)
            HUD->StartCounter->Panel->SetActive(false);
    } else {
        if (HUD && HUD->HUD)
            HUD->HUD->SetTutorialCinematicLines(false);
        InitHUD();
    }

    if (CameraControllerSystem && Player)
        CameraControllerSystem->SetTrackObject(*Player);
    if (HUD && HUD->HUD && HUD->HUD->Missions)
        HUD->HUD->Missions->Show();
    // The win is subscribed before the generator gives the enemies their death callbacks below, so
    // no kill can complete the missions unheard.
    if (Missions) {
        Missions->Init(Pack, Level);
        Missions->SetActiveAllMissions();
        Missions->onMainMissionsComplete.Add(this, &Level_Controller::OnWinLevel);
    }

    co_await NextFrame();

    // This already starts the sequence of waves, but it holds until `StartLevel` opens play. The
    // player's car must exist by now, since it becomes the enemies' target.
    if (Enemy_Generator && Player)
        Enemy_Generator->Init(
            Player, [this](Car& car) { EnemyDead(car); }, [this] { return GetActors(); });
    if (Civil_Generator)
        Civil_Generator->Init([this](Car& car) { CivilDead(car); });

    if (levelMusic) {
        levelMusic->PlayRandomMusic();
        if (MusicDistToEnemy && Player)
            MusicDistToEnemy->Init(Enemy_Generator, Ref<Object>(Player->Owner()), levelMusic);
    }
    if (DoubleKill && HUD && HUD->HUD && HUD->HUD->Shauts) {
        DoubleKill->onShaut.Add(this, [this](int count) {
            if (HUD && HUD->HUD && HUD->HUD->Shauts)
                HUD->HUD->Shauts->DoubleKill(count);
        });
    }
    // Play may take a second finger: steering and a button at once.
    Input::SetMultiTouch(true);

    PlaceGiftBox();
    IsCurrentStage_BossKilled = CheckIsBossStage();
    if (IsCurrentStage_BossKilled) {
        // Searched among inactive objects as well, since this cinematic may lie switched off in
        // the scene until the boss is beaten.
        _cinematicImprisonedCar = World::Find<Cinematic_ImprisonedCar>(Inactive::Include);
        if (_cinematicImprisonedCar)
            _cinematicImprisonedCar->Init();
    }
    PlaceRocketPart();
}

bool Level_Controller::IsCocoonCinematicDue() const
{
    // The tutorial level counts as due every time, while the first level of the first pack counts
    // only until the cinematic is recorded as complete.
    return isTutorialLevel || (Pack == 1 && Level == 1 && !Progress::game().Tutorial_Cocoon_Cinematic_Compleate);
}

void Level_Controller::FindLevelObjects()
{
    _alienTurrets = World::FindAll<AlienTurret>();
    finishHeliportControlPanel = World::Find<FinishHeliportControlPanel>();
    ArrowToTargetSystem = World::Find<ArrowToTarget>();
    CollectibleObjects = World::Find<CollectibleObjects_Level>();
    FinishSystem_ = World::Find<FinishSystem>();
    disablingRotatorByDistanceSystem = World::Find<DisablingRotatorByDistance>();
    HUD = World::Find<HUD_Facade>();
    // The arrow sits in the level's system, and the finish in the level itself.
    if (ArrowToTargetSystem && !ArrowToTargetSystem->FinishSystemObjects)
        ArrowToTargetSystem->FinishSystemObjects = FinishSystem_;
}

void Level_Controller::PlaceGiftBox()
{
    const std::vector<Ref<BoxOnLevel_Giftboxes>> boxes = World::FindAll<BoxOnLevel_Giftboxes>();
    if (boxes.empty())
        return;
    const Progress::Levels& levels = Progress::levels();
    // With -1 no index matches, so each box in the level is switched off. Otherwise one box, drawn
    // at random, is set up and the rest are switched off.
    const int chosen = levels.IsBoxActivate_onCurrentLevel() ? int(Random::Index(boxes.size())) : -1;
    for (int index = 0; index < std::ssize(boxes); ++index) {
        if (index == chosen)
            boxes[index]->Init(levels.BoxOnLevel_Type);
        else
            boxes[index]->Owner().SetActive(false);
    }
}

void Level_Controller::PlaceRocketPart()
{
    const Ref<RocketPartOnLevel_Part> part = World::Find<RocketPartOnLevel_Part>();
    // An id of -1 means the level has no part. A part without a record, or one found in an earlier
    // run, is destroyed below, so it cannot be collected twice.
    const int id = LevelInfo ? LevelInfo->RocketPartID : -1;
    const Progress::Game::RocketPart* record = id == -1 ? nullptr : Progress::game().GetRocketPart(id);
    if (part && record && !record->IsFound)
        part->Init(id);
    else if (part)
        Destroy(Ref<Object>(part->Owner()));
}

Ref<Cinematic> Level_Controller::TryStartTutorial_CoconCinematic()
{
    if (Pack != 1 || Level != 1)
        return {};
    const Ref<Tutorial_CoconCinematic> cinematic = World::Find<Tutorial_CoconCinematic>();
    if (!cinematic)
        return {};
    // Once seen, the cinematic is removed from the scene and the empty result lets the start go on
    // without a wait.
    if (Progress::game().Tutorial_Cocoon_Cinematic_Compleate) {
        Destroy(Ref<Object>(cinematic->Owner()));
        return {};
    }
    cinematic->Init({});
    return cinematic->TryPlayCinematic() ? Ref<Cinematic>(cinematic) : Ref<Cinematic>();
}

// Returns the intro for `StartUp` to wait on, or nothing if there is none or the boss was beaten
// before. In the latter case the intro's object is also removed.
Ref<Cinematic> Level_Controller::TryStartBossCinematic()
{
    _cinematicBossIntro = World::Find<Cinematic_Boss_Intro>(Inactive::Include);
    const Progress::Levels::LevelClass* record = Progress::levels().GetCurrentLevel();
    if (!_cinematicBossIntro || (record && record->IsKilledBoss)) {
        EndBossCinematicIntro();
        return {};
    }
    if (HUD) {
        HUD->TurnOnCanvas();
        if (HUD->HUD)
            HUD->HUD->SetTutorialCinematicLines(true, [this] { EndBossCinematicIntro(); });
    }
    // The rig's camera is off only while the intro plays; `EndBossCinematicIntro` switches it on
    // again.
    SetCameraOn(CameraControllerSystem.Get(), false);
    // The end of the cinematic and the player's skip lead to the same method, which copes with
    // being called by both.
    _cinematicBossIntro->Init([this] { EndBossCinematicIntro(); });
    _cinematicBossIntro->Activate();
    return _cinematicBossIntro;
}

void Level_Controller::EndBossCinematicIntro()
{
    if (!_cinematicBossIntro)
        return;
    // The member is emptied before anything is called, so a second call, for instance from within
    // `StopCinema`, returns at the top.
    const Ref<Cinematic_Boss_Intro> intro = std::exchange(_cinematicBossIntro, {});
    intro->StopCinema();
    // The listener is detached first; still a child of the intro, it would be destroyed along with
    // it.
    if (studioListener)
        studioListener->Owner().SetParent({});
    Destroy(Ref<Object>(intro->Owner()));
    SetCameraOn(CameraControllerSystem.Get(), true);
    if (HUD && HUD->HUD)
        HUD->HUD->SetTutorialCinematicLines(false);
}

void Level_Controller::InitHUD()
{
    if (HUD)
        HUD->Init(Player, [this] { StartLevel(); });
}

void Level_Controller::StartLevel()
{
    // A start that arrives after the end must not set the car up again.
    if (IsRunEnded())
        return;
    onStartLevel.Raise();
    AnalyticsManager::LogEventFA("start_race");
    if (Player) {
        // The listeners hold their own reference to the HUD and test it, so they do not depend on
        // this controller being alive.
        const Ref<HUD_Facade> hud = HUD;
        Player->GUI_SetListeners(
            [hud](float start, float current) {
                if (hud)
                    hud->ChengHP(start, current);
            },
            [hud](float turbo) {
                if (hud)
                    hud->ChengTurbo(turbo);
            },
            [hud](int bombs) {
                if (hud)
                    hud->ChengBombCounter(bombs);
            });
        // The car's death leads to `OnDeathPlayer`. Its actor list is built anew at every call,
        // unlike the enemies' list, which is kept for the frame.
        Player->Init([this](Car&) { OnDeathPlayer(); },
                     [this] {
                         ActorList actors;
                         for (const Ref<IActor>& actor : GetActors())
                             actors.push_back(actor.Get());
                         return actors;
                     });
        Player->SetEnemyGenerator(Enemy_Generator);
    }
    if (HUD)
        HUD->StartLevel();
    if (Player)
        PlayCarVoice(*Player, CarSoundEvents::PlayerEvents::Startup);
    // Opened last, when the car has its callbacks, because the waves and the time count begin as
    // soon as they see this flag.
    SetIsGamePlay(true);
    _enemyDeathCount = 0;
}

// Makes the car chosen in the progress and sets its values from the design at the levels recorded
// for it. `Player` stays empty if the car has no design or its object has no `Car_Player`, so the
// callers test it.
void Level_Controller::CreatePlayerCar()
{
    const Progress::Game& game = Progress::game();
    const CarsData::Car* design = CarsData::Instance().GetCarData(game.CurrentCarId);
    Progress::Cars::Car& record = Progress::cars().GetCurrentCar();
    if (!design)
        return;
    Object& car = Instantiate(design->Patch);
    Player = car.Get<Car_Player>();
    if (!Player) {
        LogError("The car {} has no Car_Player", design->Patch.Name());
        return;
    }
    Player->SetDriveController(std::make_unique<DriveHUDController>());
    // The turbo comes from the game rather than from the car's design.
    Player->CurrentTurbo = Game::Instance().CurrentTurbo;
    if (const Ref<PlayerStartPoint> start = World::Find<PlayerStartPoint>())
        car.SetPose(start->Position(), start->Owner().Rotation());
    Player->OnAddMedkitHp.Add(this, [this](float healed) {
        if (HUD && HUD->HUD && HUD->HUD->PickingBoosters)
            HUD->HUD->PickingBoosters->AddPickingCollectibleToShowList(CollectibleType::HP, int(healed));
    });
    // The id of the object, not of the component; `TryGetCarByInstanceID` compares with it.
    playerInstanceID = car.Id();

    Player->HP_StartPoints = design->Get_HP(record.HP_Level);
    // Set from the line above, so the car starts with full health at its recorded level.
    Player->HP_CurrentPoints = Player->HP_StartPoints;
    Player->EatDmgPerFrame = design->Get_DamageEat(record.DamageEat_Level);
    Player->MaxSpeed = design->Get_Speed(record.Speed_Level);
    Player->Turbo_ExpensePercentPerFrame = design->Get_Turbo(record.Turbo_Level);
    Player->Turn_Speed = design->Get_Turn(record.Turn_Level);
    Player->StabilizeMultiplier = design->Get_Stabilize(record.Stabilize_Level);

    if (!isTutorialLevel && studioListener)
        Player->SetSoundListener(studioListener);
}

Ref<Dron> Level_Controller::CreateDron(Vec3 position, Ref<Object> parent, int id, int tier)
{
    const DronsConfig::Dron* design = DronsConfig::Instance().GetDron_ID(id);
    if (!design)
        return {};
    // The tier is resolved to its upgrade here, and the other overload does the rest. An id that
    // is not in the config gives an empty result in both.
    return CreateDron(position, std::move(parent), id, design->GetUpgradeByTier(tier));
}

Ref<Dron> Level_Controller::CreateDron(Vec3 position, Ref<Object> parent, int id,
                                       const DronsConfig::Dron::Upgrade& upgrade)
{
    const DronsConfig::Dron* design = DronsConfig::Instance().GetDron_ID(id);
    if (!design)
        return {};
    Object& object = Instantiate(design->Path, parent);
    object.SetPosition(position);
    // Turned to face the way its parent faces; without a parent the rotation stays as
    // instantiated.
    if (parent)
        object.SetRotation(LookRotation(parent->Forward()));
    const Ref<Dron> dron = object.Get<Dron>();
    if (dron)
        dron->Init(upgrade);
    return dron;
}

// The stage.

const StageDesign& Level_Controller::DesignedStage() const
{
    // `LevelInfo` is not tested here, so a caller must know that the level has its data, as
    // `EnemyGenerator::Init` and `CompleteStage` check first. The index is the one read at the
    // start, so the result stays the same after a win has moved the progress on.
    return LevelInfo->GetStage(_currentStageIndex, -1);
}

bool Level_Controller::CheckIsBossStage() const
{
    return Missions && Missions->IsExistMissionInStage(MissionType::BossKilled);
}

const MissionDesign* Level_Controller::GetCurrentMission() const
{
    // The stage that is being played: a win moves the progress on to the next one.
    if (!_currentStage) {
        LogError("Current stage not loaded");
        return nullptr;
    }
    // The index is -1 when there are no missions or none is left open; the range test turns that,
    // and an index past the stage's list, into null.
    const int index = Missions ? Missions->GetIndexUnCompleatedMission() : -1;
    if (index < 0 || index >= std::ssize(_currentStage->Missions)) {
        LogWarning("Current mission index == -1");
        return nullptr;
    }
    return &_currentStage->Missions[index];
}

// Who is in the level.

std::vector<Ref<IActor>> Level_Controller::GetActors() const
{
    // Lists civils, enemies with their wagons, the player and the turrets, in this order. The two
    // generators drop their destroyed cars as they are asked, so this call can raise their
    // register versions.
    std::vector<Ref<IActor>> actors;
    if (Civil_Generator) {
        for (const Ref<Car_Civil>& civil : Civil_Generator->GetAllCivil())
            actors.emplace_back(civil);
    }
    if (Enemy_Generator) {
        for (const Ref<Car_Enemy>& enemy : Enemy_Generator->GetAllEnemies()) {
            actors.emplace_back(enemy);
            if (!enemy)
                continue;
            // The wagons are actors in their own right but stand in no register, so they are
            // reached through the car that pulls them.
            for (const Ref<AbstractWagon>& wagon : enemy->Wagons()) {
                if (wagon)
                    actors.emplace_back(wagon);
            }
        }
    }
    for (const Ref<IActor>& player : GetAllPlayers())
        actors.push_back(player);
    for (const Ref<AlienTurret>& turret : AlienTurrets())
        actors.emplace_back(turret);
    return actors;
}

std::vector<Ref<IActor>> Level_Controller::GetAllPlayers() const
{
    if (!Player)
        return {};
    return {Ref<IActor>(Player.Get())};
}

std::vector<Ref<AlienTurret>> Level_Controller::AlienTurrets() const
{
    std::vector<Ref<AlienTurret>> turrets;
    // The turrets were searched once, in `FindLevelObjects`; those destroyed since then are left
    // out of the copy.
    std::ranges::copy_if(_alienTurrets, std::back_inserter(turrets), [](const Ref<AlienTurret>& t) { return bool(t); });
    return turrets;
}

Ref<Car> Level_Controller::TryGetCarByInstanceID(int instanceID, bool isCheckEnemy, bool isCheckCivil,
                                                 bool isCheckPlayer) const
{
    // The flags narrow the search, and the first match wins: enemies, then civils, then the
    // player. Empty if the id belongs to none of the kinds asked for.
    if (isCheckEnemy && Enemy_Generator) {
        if (const Ref<Car_Enemy> enemy = Enemy_Generator->TryGetCarEnemyByInstanceID(instanceID))
            return enemy.Get();
    }
    if (isCheckCivil && Civil_Generator) {
        if (const Ref<Car_Civil> civil = Civil_Generator->TryGetCarCivilByInstanceID(instanceID))
            return civil.Get();
    }
    if (isCheckPlayer && Player && instanceID == playerInstanceID)
        return Player.Get();
    return {};
}

void Level_Controller::SetListenerToTransorm(Ref<Object> parent)
{
    if (!studioListener)
        return;
    // The local pose is kept, not the place in the world, and then the position is zeroed, so the
    // listener sits at its new parent and keeps its local rotation.
    studioListener->Owner().SetParent(std::move(parent), Keep::LocalPose);
    studioListener->Owner().SetLocalPosition(kZero);
}

Light& Level_Controller::MainLight()
{
    // The scene is searched once, by the light's name and among inactive ones too, and the result
    // is kept until that light is destroyed. If several have the name, the last one listed is
    // used.
    if (!CentralLight) {
        for (const Ref<Light>& light : World::FindAll<Light>(Inactive::Include)) {
            if (light->Owner().Name() == "Directional Light")
                CentralLight = light;
        }
    }
    // Callers get a reference and so need no test; a level without such a light fails here with an
    // error.
    if (!CentralLight)
        throw Error("The level has no \"Directional Light\"");
    return *CentralLight;
}

void Level_Controller::LightCheng(float intensity)
{
    MainLight().intensity = intensity;
}

float Level_Controller::GetLightStart()
{
    // Reads the intensity as it is now: after `LightCheng(0.5)` it returns 0.5. Whoever wants to
    // restore the light must ask before changing it.
    return MainLight().intensity;
}

// What happens in play.

void Level_Controller::AddResource(ResourcesType resourcesType, int quantity)
{
    // Each handler gets the quantity that the one before it returned: 10, doubled by the first and
    // raised by 5 by the second, ends as 25. The loop runs over a copy, so a handler may add or
    // remove handlers meanwhile.
    for (const LevelFlags::Handler& entry : std::vector(Flags().handlersOnAddResource)) {
        if (entry.owner)
            quantity = entry.handler(resourcesType, quantity);
    }
    // Tested after the handlers, so that it also catches a negative result of theirs. Nothing is
    // added in that case, while 0 passes.
    if (quantity < 0) {
        LogError("Can not add to resources negative value {} :{}", EnumName(resourcesType), quantity);
        return;
    }
    // Goes into the run's loot only; the mission and the weekly count below move at once.
    Loot.dictResourceTypeValue[resourcesType] += quantity;
    if (resourcesType == ResourcesType::Ruby && Missions)
        Missions->AddIfActive(MissionType::Ruby, float(quantity));
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::ResourcesCollect,
                                                        float(quantity));
    if (HUD && HUD->HUD && HUD->HUD->PickingBoosters)
        HUD->HUD->PickingBoosters->AddPickingCollectibleToShowList(
            Converter::TryConvertResourceTypeToCollectibleType(resourcesType).value_or(CollectibleType::none),
            quantity);
}

void Level_Controller::Action_EnemyKilledByPlayer()
{
    ++_tally.enemies;
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::KillEnemies, 1);
}

void Level_Controller::Action_CivilKilledByPlayer()
{
    ++_tally.civils;
    WeeklyMissions_Manager::Instance().AddMissionAction(WeeklyMissions_Manager::Type::KillCivils, 1);
}

void Level_Controller::Action_CivilKilledByEnemy(Object& civil)
{
    // After the end no civil may turn into an enemy, so the call does nothing and the civil is not
    // replaced.
    if (Enemy_Generator && Enemy_Generator->StopALLgeneration)
        return;
    const Ref<Car_Civil> car = civil.Get<Car_Civil>();
    // The cocoon is made where the civil stands before the civil is destroyed. Which enemy hatches
    // is read from the civil, so the order matters.
    Object& cocoon = Instantiate(Template(GameConstants::Instance().PathToPrefab_Cocoon), civil.Position());
    if (const Ref<Cocoon> growth = cocoon.Get<Cocoon>(); growth && car)
        growth->StartTransformToEnemy(car->CocoonTranformToEnemyType);
    Destroy(Ref<Object>(civil));
}

// The generator calls this for each enemy that dies, after it has taken the car out of its
// register and counted it for the mission.
void Level_Controller::EnemyDead(Car& car)
{
    CarDead(car);
    if (DoubleKill)
        DoubleKill->EnemyDeath();
    ++_enemyDeathCount;
    const bool isFar = Player && Distance(Player->Position(), car.Position()) >= DistanceToHidenKill;
    // The series was extended just above, so from its second kill on `IsPlayingShauts` is already
    // true and the hidden-kill shout gives way to the series' own.
    if (isFar && !(DoubleKill && DoubleKill->IsPlayingShauts()) && HUD && HUD->HUD && HUD->HUD->Shauts)
        HUD->HUD->Shauts->ShowHidenKill();
}

void Level_Controller::CarDead(Car& car)
{
    const Vec3 dropAt = car.PointDropResources ? car.PointDropResources->Position() : car.Position();
    StartSequence(SpawnRuby_Cor(dropAt));

    // The ruby above comes for every car. This roll decides only on the resources, and an actor
    // type without a case below gets none.
    const int roll = Random::Range(0, 100);
    bool drops = false;
    switch (car.CurrentActorType()) {
    case ActorType::Enemy:
    case ActorType::Minion: drops = LevelInfo && roll <= LevelInfo->EnemiesPercent; break;
    case ActorType::Civil: drops = LevelInfo && roll <= LevelInfo->CivilsPercent; break;
    default: break;
    }
    // A car whose `ResourcesCounter_Max` is below 1 drops nothing, even if the roll allows it.
    if (drops && car.ResourcesCounter_Max >= 1 && ResourcesCollectibles)
        ResourcesCollectibles->ResourcesSpawn(car.Position(),
                                              Random::Range(car.ResourcesCounter_Min, car.ResourcesCounter_Max + 1));
}

// Throws a ruby out of the wreck and makes it a pickup once it has flown for a moment. Until then
// its triggers are off, it lies on the debris layer and it is not in the level's list of
// collectibles, so it cannot be picked up in mid-air.
Sequence Level_Controller::SpawnRuby_Cor(Vec3 position)
{
    const Ref<BaseCollectible> ruby = PoolV2::Instance().Collectibles.Get(Pool::Collectible::Rubies);
    if (!ruby)
        co_return;
    Object& object = ruby->Owner();
    object.SetPosition(position);
    object.SetActive(true);
    object.SetLayer(Layers::kDebris);
    // Kept across the wait, so that the same colliders are switched on again afterwards.
    const std::vector<Ref<Collider>> triggers = object.GetAllInChildren<Collider>(Inactive::Include);
    for (const Ref<Collider>& collider : triggers) {
        if (collider->IsTrigger())
            collider->SetEnabled(false);
    }
    // The upward push is fixed at 2.5, with 0 to 2.5 along x and 1.25 to 2.5 along z, so rubies
    // scatter to one side.
    if (const Ref<Body> body = object.Get<Body>())
        body->AddForce(Vec3(kRubyThrow * Random::Range(0.0f, 1.0f), kRubyThrow, kRubyThrow * Random::Range(0.5f, 1.0f)),
                       ForceMode::Impulse);
    else
        LogError("The ruby {} has no physics body, so it cannot be thrown", object.Name());

    co_await Seconds(kRubyThrowFlight);
    // The ruby may have been destroyed during the wait, and `object` would then refer to nothing.
    if (!ruby)
        co_return;
    for (const Ref<Collider>& collider : triggers) {
        if (collider && collider->IsTrigger())
            collider->SetEnabled(true);
    }
    object.SetLayer(Layers::kPickup);
    const Ref<CollectibleObject> pickup = object.Get<CollectibleObject>();
    if (!pickup || !CollectibleObjects)
        co_return;
    CollectibleObjects->AddCollectibleObject(*pickup);
    // The arrow points to rubies only in a stage whose first mission is to collect them.
    if (_currentStage && !_currentStage->Missions.empty() &&
        _currentStage->Missions.front().MissionType == MissionType::Ruby && ArrowToTargetSystem)
        ArrowToTargetSystem->AddCollectibleObjectToTargets(*pickup);
    // Offered to the magnet last, when its triggers work again and it is listed as a collectible.
    CollectibleObjects->AddToMagnetList(*pickup);
}

// The end.

void Level_Controller::OnWinLevel()
{
    // The run ends once: a win after a death, or a second report of the same win, is ignored.
    if (IsRunEnded())
        return;
    // Set before the progress is touched, so that a quit from here on still books the loot through
    // `OnQuit`.
    _isWon = true;
    AnalyticsManager::LogEventFA("finish_race");
    // The progress and the loot come first, as `EndGame` and the results build on them.
    // `_isAddedStar`, which `ShowResult` passes on, is set here.
    CompleteStage();
    Celebrate();
    EndGame(true);

    const Progress::Levels::LevelClass* record = Progress::levels().GetCurrentLevel();
    // Only the first kill of this level's boss has its own ending; a repeat, or a stage without a
    // boss, goes straight to the results.
    if (!IsCurrentStage_BossKilled || !record || record->IsKilledBoss) {
        ShowResult();
    } else {
        FinishFirstBossKill();
    }

    for (const Ref<Car_Civil>& civil : World::FindAll<Car_Civil>()) {
        if (civil->BiteScrapsParticleSystem)
            civil->BiteScrapsParticleSystem->Stop();
        if (civil->hpBarSystem)
            Destroy(Ref<Object>(civil->hpBarSystem->Owner()));
    }
    for (const Ref<SoundEmitter>& emitter : World::FindAll<SoundEmitter>())
        emitter->Stop();
}

// Records the win in the progress and puts the rewards of the completed missions into `Loot`. They
// are not booked here.
void Level_Controller::CompleteStage()
{
    Progress::Levels::LevelClass* record = Progress::levels().GetCurrentLevel();
    if (!record || !LevelInfo)
        return;
    const StageDesign& designed = DesignedStage();
    // Moves the record on to the next stage, so the lines below use `_currentStageIndex`, which
    // still names the stage just played.
    _isAddedStar = record->SetCompleteCurrentStage().isAddedStar;
    if (isTutorialLevel) {
        _isAddedStar = false;
    } else if (record->StarsCurrent >= 1) {
        // The stars are counted from 1 and stored from 0: with 2 stars now, the mark goes to
        // `stars[1]`. It tells the map whether that star is to be animated.
        Game::Level* mapLevel = Game::GetLevel(Pack, Level);
        if (mapLevel && record->StarsCurrent <= std::ssize(mapLevel->stars))
            mapLevel->stars[record->StarsCurrent - 1].isNeedAnimAtMap = _isAddedStar;
    }

    if (!Missions)
        return;
    Progress::Levels::LevelClass::Stage* stageRecord = record->stages.Seek(_currentStageIndex);
    for (const int index : Missions->GetIndexesCompletedMissions()) {
        if (index >= std::ssize(designed.Missions) || !stageRecord)
            continue;
        Progress::Levels::LevelClass::Stage::Mission* missionRecord = stageRecord->missions.Seek(index);
        if (!missionRecord)
            continue;
        // Raised before the comparison, so a count of 1 means the first win and its unique reward.
        // Later wins get the repeat reward.
        ++missionRecord->countWin;
        Loot.AddReward(designed.Missions[index], missionRecord->countWin == 1);
    }
}

void Level_Controller::Celebrate()
{
    if (HUD && HUD->Revive)
        HUD->Revive->Hide();
    if (CameraControllerSystem)
        CameraControllerSystem->SetFifnishAnim();
    if (HUD && HUD->HUD && HUD->HUD->PickingBoosters)
        HUD->HUD->PickingBoosters->Stop();
    if (!Player)
        return;
    Player->StopTurbo();
    if (Player->Gadgets)
        Player->Gadgets->Deactivate();
    PlayCarVoice(*Player, CarSoundEvents::PlayerEvents::Win);
    if (Player->BiteScrapsParticleSystem)
        Player->BiteScrapsParticleSystem->Stop();
    if (Progress::settings().TypeControll == 2 && HUD && HUD->HUD)
        HUD->HUD->DisableJoysticControll();
    // The car rolls on at 0.7 of its speed, for example at 14 instead of 20, rather than stopping
    // dead.
    if (const Ref<Body> body = Player->Rigidbody())
        body->SetVelocity(body->Velocity() * kCarSlowdownOnWin);

    // Runs 0.75 seconds later and takes the car's position at that moment, as it is still rolling.
    // `WhileAlive` drops the action if the level is gone by then.
    GameFuncs::DoActionAfterTime(kDelayFinishParticles, WhileAlive(this, [this] {
                                     if (!FinishParticles || !Player)
                                         return;
                                     FinishParticles->SetActive(true);
                                     FinishParticles->SetPosition(Player->Position());
                                     if (const Ref<Animator> animator = FinishParticles->Get<Animator>())
                                         animator->SetBool(GameConstants::AnimatorParam_IsOn, true);
                                 }));
}

void Level_Controller::OnDeathPlayer()
{
    // A death counts only in open play. After a win, or after an earlier death, play is closed and
    // the results are not shown a second time.
    if (!IsGamePlay())
        return;
    EndGame(false);
    if (HUD)
        HUD->Result(false, kDelayToShowLoss, isTutorialLevel, false);
}

// What a win and a loss have in common, plus the parts that differ by `isWin`. It shows no
// results; the caller does that afterwards.
void Level_Controller::EndGame(bool isWin)
{
    // Set before anything else, so that nothing called below can open play again or report a
    // second end.
    Flags().isRunEnded = true;
    if (isWin)
        Game::LogWin();
    else
        Game::LogLoose();

    if (Pack == 1 && Level == 1 && !Progress::tutorial().IsCompleted()) {
        AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow_new, EventAction::tutorial_flow_new,
                                              "08_level1_finish");
        AnalyticsManager::TryLogEventIfUniqueFA("tutorial_08_level1_finish");
    }
    if (HUD && HUD->HUD && HUD->HUD->Missions)
        HUD->HUD->Missions->HideAllMissions();
    // Raised before play is closed below, so listeners still find `IsGamePlay` as it was.
    onEndGame.Raise();

    if (isWin) {
        if (Progress::tutorial().IsCompleted())
            Game::Instance().openAfterLoadScene_Map = Game::OpenAfterLoadMap::RotateToLevelAfterWinLevel;
    } else if (_levelData.firstMissionCnf) {
        // A lost run pays by the first mission of the stage as designed, not of the stage as
        // played.
        Loot.AddLossReward(*_levelData.firstMissionCnf, LevelsConfig::Instance().LooseGame_RewardPercent);
    }

    Flags().isGamePlay = false;
    if (Player)
        Player->SetEndGame();

    if (SecretPlaceOpen) {
        GameCenter::OnSecretPlace_Open(1);
        if (Progress::Levels::LevelClass* record = Progress::levels().GetCurrentLevel())
            record->IsSecretComplete = true;
    }
    // The sequence books the tally at the end of the frame and stops the generator some frames
    // later, so neither has happened when this method returns.
    StartSequence(WindDown(isWin));

    if (disablingRotatorByDistanceSystem)
        disablingRotatorByDistanceSystem->Disable();

    for (const Ref<Rotator>& rotator : World::FindAll<Rotator>(Inactive::Include)) {
        if (rotator->NeedOffAfterFinishGame)
            rotator->SetEnabled(false);
    }
    if (!isWin) {
        // Must be raised before `OfferAfterLoss`, which works out its place in the cycle from this
        // count.
        ++Progress::game().countFailLevels;
        OfferAfterLoss();
    }
    if (Enemy_Generator) {
        for (const Ref<Car_Enemy>& enemy : Enemy_Generator->GetAllEnemies()) {
            if (enemy->barSystem)
                enemy->barSystem->Owner().SetActive(false);
        }
    }
    Input::SetMultiTouch(false);
}

Sequence Level_Controller::WindDown(bool isWin)
{
    // The hit that ended the run credits its kill after the end has begun, within this frame.
    co_await EndOfFrame();
    // Booked once per run, as only `EndGame` starts this sequence. The tally must not be read as
    // final before this point.
    _tally.Book(isWin);
    co_await Frames(kFramesToWindDown);
    // Only now does `StopALLgeneration` become true, which ends the waves and keeps killed civils
    // from turning into cocoons. The cocoons that already exist are cleared after it, so no new
    // ones follow.
    if (Enemy_Generator)
        Enemy_Generator->SetEndGame();
    if (!isWin)
        co_return;
    // A cocoon that hatches now would be an enemy after the end.
    for (const Ref<Cocoon>& cocoon : World::FindAll<Cocoon>())
        cocoon->DestroyCocoon();
}

// Chooses the offers for this loss from a cycle that repeats with the number of lost runs. An
// offer to try equipment is shown on the spot, and any other kind is passed to the shop's
// progress.
void Level_Controller::OfferAfterLoss()
{
    const auto& events = Progress::premShop().specOfferEventsCacheds;
    using Kind = Progress::PremiumShop::SpecOfferEventCached::TypeSpecOfferEvent;
    // The cycle is as long as the highest target among the events for lost levels; without such an
    // event there is nothing to offer.
    int cycle = 0;
    for (const auto& event : events) {
        if (event.type == Kind::FailLevels)
            cycle = std::max(cycle, event.targetVal);
    }
    if (cycle < 1)
        return;
    // Maps the count of losses to 1..cycle. With a cycle of 5, the fifth loss gives (5 - 1) % 5 +
    // 1 = 5 and the sixth gives 1 again.
    const int place = (Progress::game().countFailLevels - 1) % cycle + 1;
    const int carId = Progress::game().CurrentCarId;
    for (const auto& event : events) {
        if (event.type != Kind::FailLevels || event.targetVal != place ||
            (event.needCurrentCarId != -1 && event.needCurrentCarId != carId))
            continue;
        for (const ProductType offer : event.specOffers) {
            const PremiumShopConfig::SpecOffer* config = PremiumShopConfig::Instance().GetSpecialOffer_TypeSKU(offer);
            if (!config || config->specOfferType != PremiumShopConfig::SpecOffer::Type::EquipmentLevelTry) {
                Progress::premShop().TryAddProgressSpecOffer(offer);
                continue;
            }
            if (config->equipmentsRewards.empty()) {
                LogWarning("Special offer: {} dont have a equipments!", EnumName(offer));
                continue;
            }
            const EquipmentData& lent = config->equipmentsRewards.front();
            // Equipment that the player already owns is not offered for a try.
            if (Progress::equipments().IsExist(lent.type, lent.id))
                continue;
            // Waits until the results, due after 1 second, have been up for a while. The manager
            // is a member, so it lives on after the action; a further offer replaces it.
            GameFuncs::DoActionAfterTime(kDelayTryOffer, WhileAlive(this, [this, offer] {
                                             _equipmentsOffersTryAtLevelManager =
                                                 std::make_unique<EquipmentsOffersTryAtLevelManager>(
                                                     HUD ? HUD->canvas : Ref<Canvas>(), Ref<Object>(Owner()));
                                             _equipmentsOffersTryAtLevelManager->Show(offer);
                                             _equipmentsOffersTryAtLevelManager->HideTryButton();
                                         }));
        }
    }
}

void Level_Controller::ShowResult()
{
    if (HUD && HUD->HUD)
        HUD->HUD->SetTutorialCinematicLines(false);
    MissionsConfig& config = MissionsConfig::Instance();
    // One mission that sends the player to the finish is enough to shorten the delay from 1.5
    // seconds to 0.1.
    bool toFinish = false;
    if (Missions) {
        for (const Missions_Level::Mission& mission : Missions->GetMissions())
            toFinish = toFinish || config.GetGoToFinishAfterMission(mission.MissionType);
    }
    if (HUD)
        HUD->Result(true, toFinish ? kDelayToShowWinAtFinish : kDelayToShowWin, isTutorialLevel, _isAddedStar);
}

// The boss is marked as killed at once, so a later win in this level takes the plain way to the
// results. The results come after the cinematics, or immediately if the scene has none.
void Level_Controller::FinishFirstBossKill()
{
    if (Progress::Levels::LevelClass* record = Progress::levels().GetCurrentLevel())
        record->IsKilledBoss = true;
    const int killed = ++Progress::game().BossKilled;
    static constexpr std::array<void (*)(), kBossAchievements> kAchievements{
        GameCenter::OnKillBoss_1, GameCenter::OnKillBoss_2, GameCenter::OnKillBoss_3, GameCenter::OnKillBoss_4,
        GameCenter::OnKillBoss_5};
    // The third boss calls entry 2, which is `OnKillBoss_3`; from the sixth on there is no
    // achievement left.
    if (killed >= 1 && killed <= kBossAchievements)
        kAchievements[killed - 1]();

    // Both cinematics are looked up here, because `PlayEndCinematics` works from the members and
    // does not search.
    if (!_cinematicImprisonedCar)
        _cinematicImprisonedCar = World::Find<Cinematic_ImprisonedCar>(Inactive::Include);
    if (CheckBossCinematicDefeat() || _cinematicImprisonedCar)
        GameFuncs::DoActionAfterTime(kDelayEndCinematics,
                                     WhileAlive(this, [this] { StartSequence(PlayEndCinematics()); }));
    else
        ShowResult();
    UnlockBossCars();
}

// Gives the player every car that is won on the map at this pack and level.
void Level_Controller::UnlockBossCars()
{
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        const bool byMap = std::ranges::any_of(
            car.unlocks, [](const auto& unlock) { return unlock.type == CarsData::Car::CarUnlockType::ByMap; });
        if (!byMap || car.CarLockedOn_PackIndex != Pack || car.CarLockedOn_LevelIndex != Level)
            continue;
        // Noted even if the car is already owned; the purchase record, the analytics and the way
        // to the garage follow only for a new one.
        CarIdUnlockedByCompleteStageWithBoss = car.ID;
        Progress::Cars::Car* record = Progress::cars().GetCarInfo(car.ID);
        if (!record || record->Buyed)
            continue;
        const std::string name = ToLower(car.Name);
        AnalyticsManager::LogEvent(EventCategoty::cars_owned, EventAction::cars_owned, name);
        AnalyticsManager::LogEventFA("cars_owned", "car", name);
        record->Buyed = true;
        IsOpenGarage = true;
    }
}

Ref<Cinematic_Boss_Defeat> Level_Controller::CheckBossCinematicDefeat()
{
    if (!_cinematicBossDefeat)
        _cinematicBossDefeat = World::Find<Cinematic_Boss_Defeat>(Inactive::Include);
    // The find is kept in the member as a side effect, and `PlayEndCinematics` relies on it.
    return _cinematicBossDefeat;
}

void Level_Controller::EndBossCinematicDefeat()
{
    if (_cinematicBossDefeat)
        Destroy(Ref<Object>(_cinematicBossDefeat->Owner()));
}

// Plays the boss's defeat and then the imprisoned car, or just the one that exists. The results
// are shown by the callback of the last one, so a path that drops that callback would leave the
// player without them.
Sequence Level_Controller::PlayEndCinematics()
{
    if (!_cinematicBossDefeat) {
        if (!_cinematicImprisonedCar)
            co_return;
        DisableObjectsForShowCinematic();
        _cinematicImprisonedCar->PlayCinema([this] { ShowResult(); });
        if (HUD && HUD->HUD)
            HUD->HUD->SetTutorialCinematicLines(true, [this] { OnSkipCinematicImprisonedCar(); });
        co_return;
    }
    // Kept out of sight while the defeat plays; `OnSkipCinematicBossDefeat` enables it again.
    if (_cinematicImprisonedCar)
        _cinematicImprisonedCar->Owner().SetActive(false);
    DisableObjectsForShowCinematic();
    _cinematicBossDefeat->Owner().SetActive(true);
    if (HUD && HUD->HUD)
        HUD->HUD->SetTutorialCinematicLines(true, [this] { OnSkipCinematicBossDefeat(); });
    co_await Frames(2);
    // The player may have skipped during these two frames, and the cinematic is then gone already.
    if (_cinematicBossDefeat) {
        _cinematicBossDefeat->Init([this] { OnSkipCinematicBossDefeat(); });
        _cinematicBossDefeat->Activate();
    }
}

// Serves both the skip and the natural end of the defeat cinematic, and leads on to the imprisoned
// car or to the results.
void Level_Controller::OnSkipCinematicBossDefeat()
{
    // The member is emptied below, so the second of two calls stops here and the results are not
    // shown twice.
    if (!_cinematicBossDefeat)
        return;
    EndBossCinematicDefeat();
    // Cleared by hand, because a destroyed object lasts until the frame ends and the reference
    // would still pass the test above.
    _cinematicBossDefeat = {};
    if (!_cinematicImprisonedCar) {
        ShowResult();
        return;
    }
    _cinematicImprisonedCar->EnableGO();
    _cinematicImprisonedCar->PlayCinema([this] { ShowResult(); });
    // This method may be running as the very skip callback that is replaced here, so the new one
    // is set a frame later.
    GameFuncs::DoActionAfterOneFrame(WhileAlive(this, [this] {
        if (HUD && HUD->HUD)
            HUD->HUD->SetTutorialCinematicLines(true, [this] { OnSkipCinematicImprisonedCar(); });
    }));
}

void Level_Controller::OnSkipCinematicImprisonedCar()
{
    // The results are not shown from here; they hang on the callback that was given to
    // `PlayCinema`.
    if (_cinematicImprisonedCar)
        _cinematicImprisonedCar->SkipCinema();
}

// Clears the stage for an end cinematic: pickups, cars, HUD and the rig's camera go off. Nothing
// here switches them on again, so it belongs after the end of the run.
void Level_Controller::DisableObjectsForShowCinematic()
{
    if (CollectibleObjects)
        CollectibleObjects->DisableAllCollectiblesObj();
    if (Player)
        Player->Owner().SetActive(false);
    if (FinishParticles)
        FinishParticles->SetActive(false);
    if (Enemy_Generator)
        Enemy_Generator->OffAllEnemy();
    if (Civil_Generator)
        Civil_Generator->OffAllCivil();
    SetCameraOn(CameraControllerSystem.Get(), false);
    if (HUD && HUD->HUD) {
        // Hides the HUD as a whole, so callers turn the cinematic lines on after this method, not
        // before.
        HUD->HUD->Hide();
        if (HUD->HUD->MissionReminder)
            HUD->HUD->MissionReminder->Owner().SetActive(false);
        if (HUD->HUD->Missions)
            HUD->HUD->Missions->Hide();
    }
}

const LevelLoot& Level_Controller::ProgressRewardProcess()
{
    // The first call takes a copy of the loot and books it; later calls return the same copy and
    // book nothing. Loot that is added after the first call is therefore neither booked nor
    // returned.
    if (!_bookedLoot) {
        _bookedLoot = Loot;
        _bookedLoot->Book();
    }
    return *_bookedLoot;
}

} // namespace brumvex
