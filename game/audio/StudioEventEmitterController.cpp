#include "game/audio/StudioEventEmitterController.h"

#include "engine/scene/Register.h"
#include "engine/sound/SoundEmitter.h"

namespace brumvex {

REGISTER_COMPONENT(StudioEventEmitterController)

void StudioEventEmitterController::OnCreate()
{
    _paramID = studioEventEmitter->FindParameter(param);
}

void StudioEventEmitterController::SetParamVal(float val)
{
    studioEventEmitter->SetParameter(_paramID, val);
}

void StudioEventEmitterController::StartChangingParamToVal(float targetVal)
{
    _isActive = true;
    _targetVal = targetVal;
    _maxTime = timeChangingVal;
    _curVal_OnStartChange = studioEventEmitter->Parameter(_paramID);
    // A distance taken as seconds, on purpose: a ramp with little way to go is over at once.
    _curTime = maxVal - std::abs(_curVal_OnStartChange - targetVal);
}

void StudioEventEmitterController::OnFrame()
{
    if (!_isActive)
        return;
    _curTime += Time::Delta();
    _isActive = _curTime < _maxTime;
    SetParamVal(_isActive ? Lerp(_curVal_OnStartChange, _targetVal, _curTime / _maxTime) : _targetVal);
}

} // namespace brumvex
