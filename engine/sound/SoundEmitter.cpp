/*
 * Ties one instance of a sound event to a component's life. Play replaces the instance held, the
 * parameter calls act on it, and disabling or destroying the component ends it or lets it go.
 */
#include "engine/sound/SoundEmitter.h"

#include "engine/base/Services.h"
#include "engine/scene/Register.h"
#include "engine/sound/SoundSystem.h"

namespace brumvex {

REGISTER_COMPONENT(SoundEmitter)

void SoundEmitter::Play()
{
    // Asking again for a running loop does not restart it. If `event` has since been changed to
    // another known one, the descriptions differ and the new event takes over.
    if (!Owner().IsActive() || (_instance && _instance->Loops() && &_instance->Description() == Description()))
        return;
    Stop();
    _instance = Service<SoundSystem>().Play(event, {Position(), Owner(), volume, pitch});
}

void SoundEmitter::Stop()
{
    if (_instance)
        _instance->Stop();
    _instance = nullptr;
}

bool SoundEmitter::IsPlaying() const
{
    return _instance && !_instance->IsStopped();
}

const SoundEvent* SoundEmitter::Description() const
{
    return Service<SoundTable>().Find(event);
}

SoundParameterId SoundEmitter::FindParameter(std::string_view name) const
{
    const SoundEvent* description = Description();
    return description ? description->FindParameter(name) : SoundParameterId();
}

void SoundEmitter::SetParameter(SoundParameterId id, float value)
{
    if (_instance)
        _instance->SetParameter(id, value);
}

float SoundEmitter::Parameter(SoundParameterId id) const
{
    return _instance ? _instance->Parameter(id) : 0;
}

void SoundEmitter::OnEnable()
{
    if (playOn == PlayOn::Enable)
        Play();
}

void SoundEmitter::OnStart()
{
    if (playOn == PlayOn::Start)
        Play();
}

void SoundEmitter::OnDisable()
{
    // The exchange empties `_instance` first, so the Stop below does not reach the detached sound.
    // A loop is stopped even with `letFinish`, since it would never ring out.
    if (_instance && letFinish && !_instance->Loops())
        std::exchange(_instance, nullptr)->Detach();
    Stop();
}

void SoundEmitter::OnDestroy()
{
    // It may have been told to play while it was disabled.
    OnDisable();
}

} // namespace brumvex
