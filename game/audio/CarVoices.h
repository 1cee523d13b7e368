#pragma once

#include "game/audio/CarSound.h"

namespace brumvex {

/// Keeps a sound from being asked for again until a random time has passed.
class SoundCooldown {
public:
    bool IsReady() const { return _ready; }
    void Begin(float minSeconds, float maxSeconds);
    void Advance(float seconds);

private:
    float _duration = -1;
    float _elapsed = 0;
    bool _ready = true;
};

/// What enemy and civil cars share: a voice that is raised now and then while the level is in play, and a last cry.
class CarVoice : public Component {
public:
    float minTimeToPlayIdle = 3;  ///< Shortest time between two idle sounds, seconds
    float maxTimeToPlayIdle = 20; ///< Longest
    SoundPath refSound_Idle;
    SoundPath refSound_Dead;

    FIELDS(CarVoice, minTimeToPlayIdle, maxTimeToPlayIdle, refSound_Idle, refSound_Dead)

    bool IsCanPlayIdle() const { return _idle.IsReady(); }

protected:
    void PlayIdle();
    virtual void AdvanceCooldowns(float seconds) { _idle.Advance(seconds); }

private:
    void OnFrame() override;

    SoundCooldown _idle;
};

class CarCivilSound : public CarVoice {
public:
    FIELDS(CarCivilSound)

    void PlayOneShotByEvent(CarSoundEvents::CivilEvents events);
};

class CarEnemySound : public CarVoice {
public:
    float minTimeToPlayAttack = 5;  ///< Shortest time between two attack sounds, seconds
    float maxTimeToPlayAttack = 20; ///< Longest
    SoundPath refSound_Attack;

    FIELDS(CarEnemySound, minTimeToPlayAttack, maxTimeToPlayAttack, refSound_Attack)

    bool IsCanPlayAttack() const { return _attack.IsReady(); }
    void PlayOneShotByEvent(CarSoundEvents::EnemyEvents events);
    /// Only a boss has one.
    virtual void PlayOneShot_TurboBite() {}

private:
    void AdvanceCooldowns(float seconds) override;

    SoundCooldown _attack;
};

class CarEnemyBoss_1_Sound : public CarEnemySound {
public:
    SoundPath refSound_TurboBite;

    FIELDS(CarEnemyBoss_1_Sound, refSound_TurboBite)

    void PlayOneShot_TurboBite() override;
};

} // namespace brumvex
