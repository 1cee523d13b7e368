#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/VectorHelper.h"
#include "game/weapons/tables/Bombs_Config.h"

namespace brumvex {

class Animator;
class Bomb;

/// An arm that holds one bomb ready and lobs it at a target. Its carrier calls `Init` and `ReloadNow` once, then `Use`
/// whenever it has a target, and `StartReload` after each throw.
class BombCatapult : public Component, public IReadOnlyTransform {
public:
    struct Model {
        // Whom its bombs hurt.
        bool setDmgBoss = false;
        bool setDmgEnemy = false;
        bool setDmgCivil = false;
        bool setDmgPlayer = false;
        Pool::Bomb bombType = Pool::Bomb::none;
        float timeReload = 0;       ///< Seconds
        float angleThrow = 0;       ///< Degrees above the horizontal
        float forceTorquePower = 0; ///< The bomb's spin
        Bombs_Config::Upgrade upgrade;

        FIELDS(Model, setDmgBoss, setDmgEnemy, setDmgCivil, setDmgPlayer, bombType, timeReload, angleThrow,
               forceTorquePower, upgrade)
    };

    // The animator's states; the bomb leaves when the attack ends.
    static constexpr const char* ANIM_RELOAD = "enemy_BombThrower_weapon_reload";
    static constexpr const char* ANIM_ATTACK = "enemy_BombThrower_weapon_attack";

    Event<Bomb&, const IReadOnlyPosition&> onThrowing; ///< With the bomb and its target
    Event<> onActive;                                  ///< A bomb is loaded
    Event<> onDeActive;                                ///< Reloading begins

    FIELDS(BombCatapult, _bombPlaceHolder, _animator, _model)

    void Init();
    const Model& ModelData() const { return _model; }
    void SetModel(const Model& model);
    /// Makes the reload animation last as long as the reload.
    void UpdateAnimSpeedReload();

    bool IsReloaded() const { return _isReloaded; }
    void ReloadNow();
    void StartReload();
    /// An actor is aimed at where it stands when the bomb leaves; any other target where it is now.
    void Use(const IReadOnlyPosition& target);

    Vec3 Position() const override { return Owner().Position(); }
    Vec3 Forward() const override { return Owner().Forward(); }

private:
    void OnStep() override;
    void OnDisable() override;
    Sequence Reload();
    Sequence Throw(Ref<const IReadOnlyPosition> moving, Vec3 point);
    Ref<Bomb> Release();

    Ref<Object> _bombPlaceHolder;
    Ref<Animator> _animator;
    Model _model;
    Ref<Bomb> _bomb;
    SequenceHandle _reload;
    SequenceHandle _throw;
    float _baseClipReloadLenght = 0;
    bool _isReloaded = false;
};

/// Drops a bomb at a fixed interval, while it runs and the level is in play.
class AutoSpawnerBomb : public Component {
public:
    bool IsRunning = false;
    Pool::Bomb bombType = Pool::Bomb::bomb9;
    float timeToSpawnBomb = 1.5f; ///< Seconds
    Vec3 forceDir = kZero;        ///< Axis of each bomb's spin
    float powerForce = 2;         ///< Its strength

    FIELDS(AutoSpawnerBomb, bombType, timeToSpawnBomb, forceDir, powerForce, _bombSpawnPoint)

    void Run() { IsRunning = true; }
    void Stop() { IsRunning = false; }

private:
    void OnStep() override;

    Ref<Object> _bombSpawnPoint;
    float _currentTimeToSpawnBomb = 0;
};

} // namespace brumvex
