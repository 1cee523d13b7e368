/*
 * Gives civil and enemy cars their one-shots and spaces the recurring ones by random pauses.
 * Playing an idle or attack sound begins its cool-down, and OnFrame runs the cool-downs on during
 * play. The play methods do not consult them: a caller that wants the pause kept asks
 * `IsCanPlayIdle` or `IsCanPlayAttack` first.
 */
#include "game/audio/CarVoices.h"

#include "engine/base/Random.h"
#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "game/level/Level_Controller.h"

namespace brumvex {

REGISTER_COMPONENT(CarCivilSound)
REGISTER_COMPONENT(CarEnemySound)
REGISTER_COMPONENT(CarEnemyBoss_1_Sound)

void SoundCooldown::Begin(float minSeconds, float maxSeconds)
{
    // Beginning again before the time is up draws a new time and starts over from zero.
    _duration = Random::Range(minSeconds, maxSeconds);
    _elapsed = 0;
    _ready = false;
}

void SoundCooldown::Advance(float seconds)
{
    if (_ready)
        return;
    _elapsed += seconds;
    // Strictly past the drawn time, so a fixed interval repeats one frame late rather than early.
    if (_duration < _elapsed) {
        _ready = true;
        _elapsed = 0;
    }
}

void CarVoice::PlayIdle()
{
    Sound::PlayOneShot(refSound_Idle, Position());
    _idle.Begin(minTimeToPlayIdle, maxTimeToPlayIdle);
}

void CarVoice::OnFrame()
{
    // The cool-downs stand still in the countdown, the pause and the results.
    if (!Level_Controller::IsGamePlay())
        return;
    // Virtual, so a car with more cool-downs than the idle one advances them all from here.
    AdvanceCooldowns(Time::Delta());
}

void CarCivilSound::PlayOneShotByEvent(CarSoundEvents::CivilEvents events)
{
    switch (events) {
    case CarSoundEvents::CivilEvents::Idle: PlayIdle(); break;
    case CarSoundEvents::CivilEvents::Dead: Sound::PlayOneShot(refSound_Dead, Position()); break;
    default: break;
    }
}

void CarEnemySound::PlayOneShotByEvent(CarSoundEvents::EnemyEvents events)
{
    switch (events) {
    case CarSoundEvents::EnemyEvents::Idle: PlayIdle(); break;
    case CarSoundEvents::EnemyEvents::Dead: Sound::PlayOneShot(refSound_Dead, Position()); break;
    case CarSoundEvents::EnemyEvents::Attack:
        Sound::PlayOneShot(refSound_Attack, Position());
        _attack.Begin(minTimeToPlayAttack, maxTimeToPlayAttack);
        break;
    // Does nothing for an ordinary enemy; the boss's override plays its sound.
    case CarSoundEvents::EnemyEvents::TurboBite: PlayOneShot_TurboBite(); break;
    default: break;
    }
}

void CarEnemySound::AdvanceCooldowns(float seconds)
{
    _attack.Advance(seconds);
    // Must stay: this override replaces the base's, and without the call the idle voice would
    // never become ready again.
    CarVoice::AdvanceCooldowns(seconds);
}

void CarEnemyBoss_1_Sound::PlayOneShot_TurboBite()
{
    Sound::PlayOneShot(refSound_TurboBite, Position());
}

} // namespace brumvex
