#pragma once

#include "engine/base/Ref.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundTable.h"

namespace brumvex {

class Object;
class RandomStream;

/// Where the player hears from.
struct Ears {
    Vec3 position = kZero;
    Vec3 right = kRight;
    float weight = 1;
};

/// One playing of an event. It keeps its own time and parameters, and has a voice only while it can be heard.
class SoundInstance : public Tracked {
public:
    /// How it is asked for.
    struct Request {
        Vec3 position = kZero;
        Ref<Object> follow;
        float volume = 1;
        float pitch = 1;
        bool once = false; ///< Even if the event loops
    };

    SoundInstance(const SoundEvent& event, Request request) : _event(event), _request(std::move(request)) {}

    const SoundEvent& Description() const { return _event; }
    bool Loops() const { return _event.loop && !_request.once; }

    void SetParameter(SoundParameterId id, float value);
    float Parameter(SoundParameterId id) const;

    /// Fades out, and then ends.
    void Stop() { _stopped = true; }
    bool IsStopped() const { return _stopped; }
    /// Stays where it is now.
    void Detach();

    // For the sound system, in the order of a frame.

    /// Follows its object, and works out how loud it is for these ears and on which side; once it has begun, only
    /// while something is `heard`.
    void Locate(const Ears& ears, bool heard);
    float Audibility() const { return _audibility; }

    /// Gives it its files, one for each layer, and the length of the longest.
    void Begin(std::vector<std::filesystem::path> files, float seconds, RandomStream& random);
    bool HasBegun() const { return !_files.empty(); }

    /// Lets a frame pass. Without a mixer, or when it is not `wanted`, it is silent.
    void Advance(Mixer* mixer, float busVolume, bool wanted);
    bool HasVoice() const { return _voice != nullptr; }
    bool HasEnded() const { return !_voice && (_stopped || (!Loops() && _elapsed >= _seconds)); }

private:
    float Value(const SoundParameter& parameter) const;
    float Evaluate(const SoundCurves& curves) const;
    void Drive(float busVolume, float pitch);

    const SoundEvent& _event;
    Request _request;
    std::map<SoundParameterId, float> _values;
    std::vector<std::filesystem::path> _files;
    std::unique_ptr<Voice> _voice;
    float _seconds = 0;
    float _elapsed = 0; ///< Seconds into the files
    float _audibility = 1;
    float _pan = 0;
    float _fade = 1;
    bool _stopped = false;
};

} // namespace brumvex
