#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/sound/SoundPath.h"

#include <filesystem>

namespace brumvex {
class Object;
}

/// Sound follows real time, whatever the time scale, and never touches the random stream of play. Without a sound
/// device everything here works as usual, in silence.
namespace brumvex::Sound {

/// Plays an event to its end, whatever becomes of the caller. A looping event plays once.
void PlayOneShot(const SoundPath& event, Vec3 position = kZero);
/// The same, following the object for as long as that is active.
void PlayOneShotAttached(const SoundPath& event, Object& object);

/// The buses are "bus:/Music", "bus:/Music_Overlay", "bus:/SFX" and "bus:/UI". A volume, 0..1, acts at once.
void SetBusVolume(std::string_view bus, float volume);
float BusVolume(std::string_view bus);

/// Stops every emitter, the music's too. One-shots play on.
void StopAllEmitters();

/// Raised with an event's path at the end of the frame in which it starts. A sound that is out of earshot or over its
/// event's limit does not start, unless it loops.
Event<const std::string&>& EventStarted();

/// In a headless engine, writes the mix to a WAV file from now until the engine ends, a 60th of a second for each
/// frame. Throws if the file cannot be made.
void Record(const std::filesystem::path& file);

} // namespace brumvex::Sound
