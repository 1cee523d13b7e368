#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/SoundPath.h"

namespace brumvex {

class SoundInstance;
struct SoundEvent;

/// Plays one sound event at its object, and stops it when it is disabled or destroyed.
class SoundEmitter : public Component {
public:
    NESTED_ENUM(PlayOn, Never, Enable, Start)

    SoundPath event;                ///< A change takes effect with the next `Play`
    PlayOn playOn = PlayOn::Enable; ///< When it plays without being asked
    float volume = 1;               ///< Factor on the event's own, read by `Play`
    float pitch = 1;                ///< Factor on the event's own, read by `Play`
    bool letFinish = false;         ///< Once disabled or destroyed, it leaves its sound to ring out where it was

    FIELDS(SoundEmitter, event, playOn, volume, pitch, letFinish)

    /// Starts the event anew, unless it loops and is playing already. Does nothing on an inactive object.
    void Play();
    /// Fades out in a moment.
    void Stop();
    METHODS(SoundEmitter, Play, Stop)

    bool IsPlaying() const;

    /// Null if the path is unknown.
    const SoundEvent* Description() const;
    /// Works before the event plays. Empty if the event has no such parameter.
    SoundParameterId FindParameter(std::string_view name) const;
    /// Clamps the value to the parameter's range. Does nothing when stopped or with an empty id.
    void SetParameter(SoundParameterId id, float value);
    /// The last value written since `Play`, or else the parameter's initial one; 0 when stopped or with an empty id.
    float Parameter(SoundParameterId id) const;

    int RunOrder() const override { return kEngineOrder; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<SoundInstance> _instance;
};

} // namespace brumvex
