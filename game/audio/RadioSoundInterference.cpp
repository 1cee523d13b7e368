/*
 * Two loops share `_targetInterference`: the sequence sets a random aim for each wave and 0
 * between bursts, while the frame step moves the current level towards it and writes that to the
 * emitter.
 */
#include "game/audio/RadioSoundInterference.h"

#include "engine/base/Random.h"
#include "engine/scene/Register.h"
#include "engine/sound/SoundEmitter.h"

namespace brumvex {

REGISTER_COMPONENT(RadioSoundInterference)

void RadioSoundInterference::OnStart()
{
    StartSequence(Bursts());
    _paramID = studioEventEmitter->FindParameter("inteference_lvl");
}

Sequence RadioSoundInterference::Bursts()
{
    while (true) {
        co_await Seconds(Random::Range(minTimeToInterference, maxTimeToInterference));
        const float length = Random::Range(minTimeDuringInterference, maxTimeDuringInterference);
        // The last wave runs its full time: with a length of 0.25 and waves of 0.1, three waves
        // make about 0.3 seconds.
        for (float counted = 0; counted < length; counted += timeDuringWaveInterference) {
            _targetInterference = Random::Range(minAmplitude, maxAmplitude);
            co_await Seconds(timeDuringWaveInterference);
        }
        _targetInterference = 0;
    }
}

void RadioSoundInterference::OnFrame()
{
    const float direction = glm::sign(_targetInterference - _curInterference);
    _curInterference = Clamp01(_curInterference + direction * speed * Time::Delta());
    studioEventEmitter->SetParameter(_paramID, _curInterference);
}

} // namespace brumvex
