#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/SoundPath.h"

namespace brumvex {

class SoundEmitter;

/// Lets a radio lose its station now and then, in waves.
class RadioSoundInterference : public Component {
public:
    Ref<SoundEmitter> studioEventEmitter;
    float minTimeToInterference = 2;         ///< Shortest quiet before a burst, seconds
    float maxTimeToInterference = 5;         ///< Longest
    float minTimeDuringInterference = 2;     ///< Shortest burst, seconds
    float maxTimeDuringInterference = 5;     ///< Longest
    float timeDuringWaveInterference = 0.1f; ///< Seconds for which a burst aims at one level
    float minAmplitude = 0;                  ///< Lowest such level
    float maxAmplitude = 1;                  ///< Highest
    float speed = 2;                         ///< How fast the level follows its aim, per second

    FIELDS(RadioSoundInterference, studioEventEmitter, minTimeToInterference, maxTimeToInterference,
           minTimeDuringInterference, maxTimeDuringInterference, timeDuringWaveInterference, minAmplitude, maxAmplitude,
           speed)

private:
    void OnStart() override;
    void OnFrame() override;
    Sequence Bursts();

    SoundParameterId _paramID;
    float _targetInterference = 0;
    float _curInterference = 0;
};

} // namespace brumvex
