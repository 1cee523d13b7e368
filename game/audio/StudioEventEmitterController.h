#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/SoundPath.h"

namespace brumvex {

class SoundEmitter;

/// Ramps a parameter of a looping sound, such as the bite of a saw.
class StudioEventEmitterController : public Component {
public:
    Ref<SoundEmitter> studioEventEmitter;
    std::string param = "is_ON";
    float minVal = 0;             ///< Bottom of the parameter's range
    float maxVal = 1;             ///< Its top
    float timeChangingVal = 0.5f; ///< Seconds for a ramp over the whole range

    FIELDS(StudioEventEmitterController, studioEventEmitter, param, minVal, maxVal, timeChangingVal)

    void SetParamVal(float val);
    /// Starts from the value reached. The shorter the way, the further on the ramp begins.
    void StartChangingParamToVal(float targetVal);

private:
    void OnCreate() override;
    void OnFrame() override;

    SoundParameterId _paramID;
    float _curTime = 0;
    float _maxTime = 0;
    float _targetVal = 0;
    float _curVal_OnStartChange = 0;
    bool _isActive = false;
};

} // namespace brumvex
