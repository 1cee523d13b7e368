#pragma once

#include "game/vehicles/Car.h"

namespace brumvex {

class BasePlayerModel;
class Canister;
class CardKeyObject;
class CarSound;
class EnemyGenerator;
class MissionShauts;
class PlayerHpBar;
class SoundListener;
class SpriteRenderer;
class Text;
struct EquipmentSlot;

/// The slots of one kind, as the player's model lists them.
using EquipmentSlots = std::vector<const EquipmentSlot*>;

/// The player's car. It always drives; the player only steers, fires the turbo and drops bombs. Holding both turn
/// controls spins it round, and once it has all but stopped, backs it up.
class Car_Player : public Car {
public:
    struct DronPoint {
        Ref<Object> point;
        bool isConnectedDrone = false; ///< Set by the drone that takes it

        FIELDS(DronPoint, point)
    };

    // Its parts.
    Ref<Car_Player_Gadgets> Gadgets;
    std::vector<DronPoint> DronPoints;
    Ref<Object> SoundListener_Connector;
    Ref<SoundListener> studioListener;
    Ref<Object> Arrow; ///< Where missions put their arrow
    Ref<MissionShauts> missionShauts;
    Ref<Animator> mainGunAnimator;
    Ref<CarSound> carSound;
    Ref<PlayerHpBar> hpBar;
    Ref<Object> TurboBar; ///< Its width shows the charge
    Ref<SpriteRenderer> BobmIco;
    Ref<Text> BombCounter;

    // Bombs.
    Ref<Object> BombGeneratePoint;
    int Bomb_Count = 10;
    float Bomb_TimeToNext = 1; ///< Seconds

    // Turbo. It runs in sections, one after the other while its control is held, and nothing hurts the car meanwhile.
    int CurrentTurbo = 0; ///< How the HUD's button works
    float Turbo_SpeedAcseleration = 50;
    float Turbo_MaxSpeed = 500;
    float Turbo_CurrentPercent = 100;
    float Turbo_ExpensePercentPerFrame = 1; ///< Per physics step
    float TurboSection_Time = 0.4f;         ///< Seconds
    Ref<Animator> Turbo_Animator;           ///< Flames on "is_ON"

    // Help with the driving.
    bool StabilizeOutDrift = false;            ///< Pulls its travel round to its heading after a turn,
    int StabilizeOutDrift_TimeInFrames = 50;   ///< for this many steps,
    float StabilizeOutDrift_Multiplier = 0.5f; ///< this hard,
    float StabilizeOutDrift_MinAngle = 0.25f;  ///< while it slides sideways faster than this
    bool PoliceBack_ON = true;                 ///< Both controls spin it round,
    float PoliceBack_Speed = 5;                ///< at this speed limit
    bool GoBack_ON = true;                     ///< Both controls back it up,
    float GoBack_SpeedToOn = 1.5f;             ///< once it is slower than this
    float GoBack_SpeedAcseleration = 15;
    float GoBack_MaxSpeed = 50;
    bool StabilizeON_FB = false; ///< Levels its pitch in the air, as `StabilizeRotate` does its roll
    float StartAngelToStabilize_FB = 5;
    float MaxAngelToStabilize_FB = 50;
    float StabilizeMultiplier_FB = 10;

    // Enemies just ahead are slowed, so that they can be caught.
    float minDistToDecelerationEnemies = 14;
    float angleToDecelerationEnemies = 50;
    float timeDeceleratingEnemies = 2.5f;
    float substractSpeedDeceleratingEnemies = 50;

    bool ReviveCan = true;
    std::vector<Ref<Canister>> CanistersInBaskets;
    std::vector<Ref<CardKeyObject>> CardKeysInBaskets;

    Event<> OnTurboStart; ///< In every physics step of turbo
    Event<> OnTurboStop;
    Event<float> OnAddMedkitHp;

    FIELDS(Car_Player, Gadgets, DronPoints, SoundListener_Connector, Arrow, missionShauts, mainGunAnimator, carSound,
           hpBar, TurboBar, BobmIco, BombCounter, BombGeneratePoint, Bomb_Count, Bomb_TimeToNext,
           Turbo_SpeedAcseleration, Turbo_MaxSpeed, Turbo_CurrentPercent, Turbo_ExpensePercentPerFrame,
           TurboSection_Time, Turbo_Animator, StabilizeOutDrift, StabilizeOutDrift_TimeInFrames,
           StabilizeOutDrift_Multiplier, StabilizeOutDrift_MinAngle, PoliceBack_ON, PoliceBack_Speed, GoBack_ON,
           GoBack_SpeedToOn, GoBack_SpeedAcseleration, GoBack_MaxSpeed, StabilizeON_FB, StartAngelToStabilize_FB,
           MaxAngelToStabilize_FB, StabilizeMultiplier_FB, minDistToDecelerationEnemies, angleToDecelerationEnemies,
           timeDeceleratingEnemies, substractSpeedDeceleratingEnemies, ReviveCan)

    void Init(DeathCallback onDeath, ActorSource funcGetActors) override;
    void TryInitsGuns() override;
    void SetEndGame() override;
    /// Whose cars it slows when they are just ahead.
    void SetEnemyGenerator(Ref<EnemyGenerator> generator) { _enemyGenerator = std::move(generator); }
    /// The player's car always steers by its controls.
    void DisableCanTurns() {}
    /// Hangs the listener's object on the car.
    void SetSoundListener(Ref<SoundListener> listener);
    /// Bombs and turbo are not used up.
    void SetTutorial() { _isTutorial = true; }
    /// Nothing hurts it.
    void SetUnDeath() { _unDeath = true; }

    // The HUD.

    /// The health is shown over the car, so the first listener is never called.
    void GUI_SetListeners(std::function<void(float, float)> hp, std::function<void(float)> turbo,
                          std::function<void(int)> bomb);
    void GUI_LeftButton(bool pressed) { _guiLeftPress = pressed; }
    void GUI_RightButton(bool pressed) { _guiRightPress = pressed; }
    void GUI_TurboButton(bool pressed) { _guiTurboPress = pressed; }
    void GUI_BombButton(bool pressed) { _guiBombPress = pressed; }
    bool IsGuiTurboPressed() const { return _guiTurboPress; }
    void SetUnPressAllControlls();
    void SetLockOnTurns(bool locked) { _lockTurns = locked; }
    /// Reads the turn controls into plain turn requests, without the spin and the reversing.
    void TurnsLogicMAC();
    void Set_CanBomb(bool canBomb) { _canBomb = canBomb; }
    void SetHP_TutboBars_Enabled(bool enabled);
    void SetBombsCounter_Enabled(bool enabled);
    /// Shows its health, turbo and bombs anew.
    void ReInitGUI();

    // Supplies.

    void CollectObject(CollectibleType type, float count) override;
    void AddBomb(int count);
    void TurboAdd(float percent);
    void AddMedkitHp(float points);
    void GenerateBomb();
    bool IsEquippedBomb() const { return _isEquippedBomb; }
    bool IsTurboInWork() const { return _turboInWork; }
    void StopTurbo();

    // Death.

    void GetDmgByType(Ref<Object> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar) override;
    /// Freezes the car and offers the one revive of the level; without one left, kills it and answers false.
    bool TryRevive(Action onRevive = {});
    void Revive();
    bool IsAwaitingRevive() const { return _revavingProcess; }
    void DeathFunctional() override;

    // Equipment. A kind for which the car has no slot or no mounting is skipped.

    void ReinitEquipments(const BasePlayerModel& model);
    void ReInitRams(const EquipmentSlots& slots);
    void ReInitBombs(const EquipmentSlots& slots);
    void ReInitDrons(const EquipmentSlots& slots);
    void ReInitTurrets(const EquipmentSlots& slots);
    bool IsExistRams() const { return bool(ramLeft); }
    /// Null if all are taken.
    DronPoint* GetFreeDronePoint();

    void OnGroundCollison(bool ground) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

private:
    static constexpr int kNoRam = -1;

    void ReadTurnControls();
    void TurnAbout();
    void SwitchReverse();
    void WatchDrift();
    void StraightenDrift();
    void StabilizePitch();
    void SlowEnemiesAhead();

    void RunTurbo();
    Sequence RunTurboSection();
    void ShowTurbo();

    void ReadBombControl();
    Sequence ReloadBomb();
    void ShowBombs();
    void ShowHealth();
    void GetDmgForBar(float maxHP, float curHP) const;

    void DestroyRams();
    Sequence DestroyRamsLater();

    /// Full and current health. Always its own bar: the HUD shows no health.
    std::function<void(float, float)> OnGetDmg = [this](float maxHP, float curHP) { GetDmgForBar(maxHP, curHP); };
    std::function<void(float)> OnTurboCheng;
    std::function<void(int)> OnBombCheng;
    Ref<EnemyGenerator> _enemyGenerator;

    bool _guiLeftPress = false;
    bool _guiRightPress = false;
    bool _guiTurboPress = false;
    bool _guiBombPress = false;
    bool _pressedLeft = false;
    bool _pressedRight = false;
    bool _lockTurns = false;
    bool _policeBack = false;
    bool _policeBack_lastPressedLeft = false;
    int _stabilizeOutDrift_Counter = 0; ///< Steps of straightening left; -1 during a turn

    SequenceHandle _turboSection;
    bool _turboInWork = false;

    bool _canBomb = true;
    bool _isEquippedBomb = false;
    int _currentBombID = 0;
    int _currentBombTier = 0;
    int _createdRamId = kNoRam;
    SequenceHandle _destroyRamAfterTimeCor;

    bool _revavingProcess = false;
    bool _unDeath = false;
    bool _isTutorial = false;
    int _framesInAir = 0;
    int _stepsSinceSlowingEnemies = 0;
    int _counterCollisionSound = 0; ///< Frames until a crash is heard again
};

} // namespace brumvex
