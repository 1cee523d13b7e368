/*
 * Keeps the sound system's list of enabled listeners in the order of their enabling, so that
 * disabling the current one hands over to the one enabled before it.
 */
#include "engine/sound/SoundListener.h"

#include "engine/base/Services.h"
#include "engine/scene/Register.h"
#include "engine/sound/SoundSystem.h"

namespace brumvex {

REGISTER_COMPONENT(SoundListener)

Ref<SoundListener> SoundListener::Current()
{
    const auto& listeners = Service<SoundSystem>().listeners;
    return listeners.empty() ? nullptr : listeners.back();
}

void SoundListener::OnEnable()
{
    Service<SoundSystem>().listeners.emplace_back(this);
}

void SoundListener::OnDisable()
{
    std::erase(Service<SoundSystem>().listeners, Ref<SoundListener>(this));
}

} // namespace brumvex
