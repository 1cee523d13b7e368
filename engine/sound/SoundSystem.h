#pragma once

#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/sound/SoundInstance.h"

namespace brumvex {

class SoundListener;

/// The service behind Sound.h and the sound components: it owns what plays, and once a frame decides what is heard.
class SoundSystem : public Tracked {
public:
    Event<const std::string&> eventStarted;
    std::map<SoundBus, float> busVolumes;
    std::vector<Ref<SoundListener>> listeners; ///< In the order of their enabling

    SoundSystem();

    /// Empty for an unknown path. The sound begins at the end of the frame, when its object has been put in its place.
    Ref<SoundInstance> Play(const SoundPath& path, SoundInstance::Request request);

    void Record(const std::filesystem::path& file);
    /// Null in a silent game.
    Mixer* Output() { return _mixer.get(); }

private:
    struct File {
        std::filesystem::path path;
        float seconds = 0; ///< 0 if it is unreadable
    };

    void Update();
    void MoveEars();
    void BeginNewSounds();
    bool MakeRoomFor(const SoundInstance& instance);
    bool Begin(SoundInstance& instance);
    const File& FileNamed(const std::string& name);
    void AdvanceSounds();

    const SoundTable& _table;
    std::unique_ptr<Mixer> _mixer;
    std::vector<std::unique_ptr<SoundInstance>> _instances; ///< The oldest first
    std::map<const SoundEvent*, double> _lastStarts;
    std::map<std::string, File> _files;
    RandomStream _random;
    Ears _ears;
};

} // namespace brumvex
