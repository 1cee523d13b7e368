/*
 * Offers sound to the rest of the engine as free functions that keep no state of their own. Nearly
 * all pass straight on to the sound system service, while StopAllEmitters searches the loaded
 * scenes.
 */
#include "engine/sound/Sound.h"

#include "engine/base/Services.h"
#include "engine/scene/World.h"
#include "engine/sound/SoundEmitter.h"
#include "engine/sound/SoundSystem.h"

namespace brumvex::Sound {
namespace {

std::optional<SoundBus> FindBus(std::string_view path)
{
    constexpr std::string_view kPrefix = "bus:/";
    // "bus:/Music" is looked up as "Music". Without the prefix there is no bus.
    return path.starts_with(kPrefix) ? EnumFromName<SoundBus>(path.substr(kPrefix.size())) : std::nullopt;
}

} // namespace

void PlayOneShot(const SoundPath& event, Vec3 position)
{
    Service<SoundSystem>().Play(event, {.position = position, .once = true});
}

void PlayOneShotAttached(const SoundPath& event, Object& object)
{
    Service<SoundSystem>().Play(event, {.position = object.Position(), .follow = object, .once = true});
}

void SetBusVolume(std::string_view bus, float volume)
{
    // An unknown bus is ignored. NaN is turned away here, as it would spread into each volume
    // multiplied by it.
    if (const auto found = FindBus(bus); found && !std::isnan(volume))
        Service<SoundSystem>().busVolumes[*found] = Clamp01(volume);
}

float BusVolume(std::string_view bus)
{
    const auto found = FindBus(bus);
    return found ? Service<SoundSystem>().busVolumes[*found] : 0;
}

void StopAllEmitters()
{
    // The search leaves out inactive objects by default.
    for (const Ref<SoundEmitter>& emitter : World::FindAll<SoundEmitter>())
        emitter->Stop();
}

Event<const std::string&>& EventStarted()
{
    return Service<SoundSystem>().eventStarted;
}

void Record(const std::filesystem::path& file)
{
    Service<SoundSystem>().Record(file);
}

} // namespace brumvex::Sound
