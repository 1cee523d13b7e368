#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/SoundPath.h"

namespace brumvex {

class OnCollisionDamage;
class SoundEmitter;

/// Raises a saw trap's "is_ON" while something is held against it, and lets it sink afterwards.
class Trap_Saw_Sound : public Component {
public:
    Ref<OnCollisionDamage> onCollisionDamageSystem; ///< Must have `UseOnCollisionStay` set
    float timeInterpolation = 0.25f;                ///< Seconds of contact until the sound is full
    Ref<SoundEmitter> studioEventEmitter;
    int _maxFrameToWaitForActionOnStay = 10; ///< So many frames without a report are still the same contact

    FIELDS(Trap_Saw_Sound, onCollisionDamageSystem, timeInterpolation, studioEventEmitter,
           _maxFrameToWaitForActionOnStay)

    /// Reports one physics step of contact.
    void Action_OnCollisionStay();

private:
    void OnCreate() override;
    void OnFrame() override;
    Sequence FadeOut();
    void WriteLevel();

    SoundParameterId _paramID;
    SequenceHandle _fade;
    float _curTime = 0;
    int _curFrameToWaitForActionOnStay = 0;
    bool _isCollising = false;
};

} // namespace brumvex
