/*
 * Turns contact reports into a level from 0 to 1 on the emitter. Reports add up contact time in
 * `_curTime`, the frame step counts the frames since the last one, and past the limit a fade runs
 * the same time back down.
 */
#include "game/audio/Trap_Saw_Sound.h"

#include "engine/scene/Register.h"
#include "engine/scene/Time.h"
#include "engine/sound/SoundEmitter.h"
#include "game/weapons/OnCollisionDamage.h"

namespace brumvex {

REGISTER_COMPONENT(Trap_Saw_Sound)

namespace {
constexpr const char* kIsOn = "is_ON";
}

void Trap_Saw_Sound::OnCreate()
{
    if (studioEventEmitter)
        _paramID = studioEventEmitter->FindParameter(kIsOn);
    if (onCollisionDamageSystem)
        onCollisionDamageSystem->onCollisionStay.Add(this, &Trap_Saw_Sound::Action_OnCollisionStay);
}

void Trap_Saw_Sound::Action_OnCollisionStay()
{
    _isCollising = true;
    _curFrameToWaitForActionOnStay = 0;
    // A contact that comes back while the sound sinks rises again from where the sinking got to.
    _fade.Stop();
    _curTime += Time::Step();
    WriteLevel();
}

void Trap_Saw_Sound::OnFrame()
{
    if (!_isCollising)
        return;
    // Each report puts the count back to 0, so with a limit of 10 the eleventh frame ends the
    // contact.
    if (++_curFrameToWaitForActionOnStay <= _maxFrameToWaitForActionOnStay)
        return;
    _isCollising = false;
    _fade.Stop();
    _fade = StartSequence(FadeOut());
}

Sequence Trap_Saw_Sound::FadeOut()
{
    // Long contact counts past the ramp; 3 seconds are cut to 0.25 here, so the sinking is heard
    // at once.
    _curTime = std::min(_curTime, timeInterpolation);
    while (_curTime > 0) {
        WriteLevel();
        co_await NextFrame();
        _curTime -= Time::Delta();
    }
    _curTime = 0;
    if (studioEventEmitter)
        studioEventEmitter->SetParameter(_paramID, 0);
}

void Trap_Saw_Sound::WriteLevel()
{
    // The comparison also keeps a ramp of 0 from being divided by, as `_curTime` is above 0 at
    // both calls.
    const float level = timeInterpolation < _curTime ? 1 : _curTime / timeInterpolation;
    if (studioEventEmitter)
        studioEventEmitter->SetParameter(_paramID, level);
}

} // namespace brumvex
