#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/SoundPath.h"

namespace brumvex {

class EnemyGenerator;
class LevelMusic;

/// Swells the level's music, through its parameter "enemyCount", while an enemy is near the player.
class Music_DistToEnemy : public Component {
public:
    int FrameToRecheck = 30;      ///< Physics steps between two looks around
    float DistanceToSoundOn = 10; ///< An enemy nearer than this is near, units
    float TimeIn = 1;             ///< Seconds to swell
    float TimeOut = 1.5f;         ///< Seconds to calm down
    float TimeDelayer_Out = 3;    ///< Seconds from the last enemy's leaving until it begins to

    FIELDS(Music_DistToEnemy, FrameToRecheck, DistanceToSoundOn, TimeIn, TimeOut, TimeDelayer_Out)

    /// The music must have been chosen before.
    void Init(Ref<EnemyGenerator> enemyGenerator, Ref<Object> player, Ref<LevelMusic> levelMusic);

private:
    void OnStep() override;
    bool IsEnemyNear() const;
    Sequence FadeIn();
    Sequence FadeOut();

    Ref<EnemyGenerator> _enemyGenerator;
    Ref<Object> _player;
    Ref<LevelMusic> _levelMusic;
    SoundParameterId _descriptionID;
    SequenceHandle _musicDelayer;
    int _tempFrames = 30;
    float _level = 0;
    bool _musicOn = false;
};

} // namespace brumvex
