/*
 * Fades a music parameter up while an enemy is near the player and down once none is. OnStep
 * checks the distance now and then, and on a change stops the running fade and starts the opposite
 * one. Both fades work on `_level`, so a reversed fade carries on from where the other stopped.
 */
#include "game/audio/Music_DistToEnemy.h"

#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/sound/SoundTable.h"
#include "game/audio/LevelMusic.h"
#include "game/level/EnemyGenerator.h"
#include "game/vehicles/Car_Enemy.h"

namespace brumvex {

REGISTER_COMPONENT(Music_DistToEnemy)

namespace {
constexpr const char* kEnemyCount = "enemyCount";
}

void Music_DistToEnemy::Init(Ref<EnemyGenerator> enemyGenerator, Ref<Object> player, Ref<LevelMusic> levelMusic)
{
    _enemyGenerator = std::move(enemyGenerator);
    _player = std::move(player);
    _levelMusic = std::move(levelMusic);
    const SoundEvent* description = _levelMusic ? _levelMusic->EventDescription() : nullptr;
    // Looked up only here, so the music needs its event before Init is called; otherwise the id
    // stays the default one.
    _descriptionID = description ? description->FindParameter(kEnemyCount) : SoundParameterId{};
}

void Music_DistToEnemy::OnStep()
{
    // With FrameToRecheck at 10, the distances are checked on every tenth step.
    if (--_tempFrames > 0)
        return;
    _tempFrames = FrameToRecheck;
    if (!_player || !_enemyGenerator)
        return;

    if (IsEnemyNear()) {
        if (_musicOn)
            return;
        _musicOn = true;
        // Two running fades would pull `_level` in opposite directions.
        _musicDelayer.Stop();
        _musicDelayer = StartSequence(FadeIn());
        return;
    }
    if (_musicOn) {
        _musicDelayer.Stop();
        _musicDelayer = StartSequence(FadeOut());
        _musicOn = false;
    }
}

bool Music_DistToEnemy::IsEnemyNear() const
{
    const Vec3 player = _player->Position();
    return std::ranges::any_of(_enemyGenerator->GetAllEnemies(), [&](const Ref<Car_Enemy>& enemy) {
        return enemy && Distance(enemy->Position(), player) < DistanceToSoundOn;
    });
}

Sequence Music_DistToEnemy::FadeIn()
{
    while (_level < 1) {
        _level += Time::Delta() / TimeIn;
        if (_levelMusic)
            _levelMusic->SetParameter(_descriptionID, _level);
        co_await NextFrame();
    }
    _musicOn = true;
}

Sequence Music_DistToEnemy::FadeOut()
{
    // An enemy that returns during this wait stops the sequence before the level has begun to
    // fall.
    co_await Seconds(TimeDelayer_Out);
    while (_level > 0) {
        _level -= Time::Delta() / TimeOut;
        if (_levelMusic)
            _levelMusic->SetParameter(_descriptionID, _level);
        co_await NextFrame();
    }
    _musicOn = false;
}

} // namespace brumvex
