#include "engine/sound/SoundInstance.h"

#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace brumvex {
namespace {

constexpr float kFadeIn = 0.1f;      ///< Seconds, for a loop that comes in somewhere in its middle
constexpr float kSpeedGlide = 0.12f; ///< The share of a change in speed that is heard after one frame

} // namespace

void SoundInstance::SetParameter(SoundParameterId id, float value)
{
    for (const auto& [name, parameter] : _event.parameters) {
        if (parameter.id == id && !std::isnan(value))
            _values[id] = std::clamp(value, parameter.min, parameter.max);
    }
}

float SoundInstance::Parameter(SoundParameterId id) const
{
    for (const auto& [name, parameter] : _event.parameters) {
        if (parameter.id == id)
            return Value(parameter);
    }
    return 0;
}

float SoundInstance::Value(const SoundParameter& parameter) const
{
    const auto written = _values.find(parameter.id);
    return written == _values.end() ? parameter.initial : written->second;
}

float SoundInstance::Evaluate(const SoundCurves& curves) const
{
    float product = 1;
    for (const auto& [name, curve] : curves)
        product *= curve.Evaluate(Value(_event.parameters.at(name)));
    return product;
}

void SoundInstance::Detach()
{
    if (_request.follow)
        _request.position = _request.follow->Position();
    _request.follow = nullptr;
}

void SoundInstance::Locate(const Ears& ears, bool heard)
{
    // Where a sound that has begun lies, and how loud it is there, matter only to what is heard; once something is,
    // the next call works them out. A speed, though, glides from the way gone since the call before.
    const auto speed = _event.parameters.find("speed");
    if (!heard && HasBegun() && speed == _event.parameters.end()) {
        // It stays where its object was last seen.
        if (_request.follow && !_request.follow->IsActive())
            Detach();
        return;
    }

    // An inactive object may be back in its pool, about to turn up somewhere else.
    if (_request.follow && !_request.follow->IsActive())
        _request.follow = nullptr;
    if (_request.follow) {
        const Vec3 before = std::exchange(_request.position, _request.follow->Position());
        if (speed != _event.parameters.end() && HasBegun()) {
            const float now = std::min(Distance(before, _request.position) / Time::RealDelta(), speed->second.max);
            SetParameter(speed->second.id, Lerp(Value(speed->second), now, kSpeedGlide));
        }
    }
    if (!_event.range)
        return;
    const Vec3 offset = _request.position - ears.position;
    const float distance = Length(offset);
    _audibility = IsFinite(offset) ? ears.weight * _event.range->VolumeAt(distance) : 0;
    _pan = _audibility > 0 ? Dot(offset, ears.right) / (distance + _event.range->near) : 0;
}

void SoundInstance::Begin(std::vector<std::filesystem::path> files, float seconds, RandomStream& random)
{
    _files = std::move(files);
    _seconds = seconds;
    _request.pitch *= std::exp2(random.Range(-_event.pitchSpread, _event.pitchSpread) / 12);
    if (Loops() && _event.range)
        _elapsed = random.Range(0.0f, seconds);
}

void SoundInstance::Advance(Mixer* mixer, float busVolume, bool wanted)
{
    wanted = wanted && !_stopped;
    const float pitch = _event.pitch * _request.pitch * Evaluate(_event.pitchBy);
    if (Loops())
        _elapsed = Repeat(_elapsed, _seconds);

    const bool mayComeIn = Loops() || _elapsed == 0;
    if (!_voice && wanted && mayComeIn && mixer && mixer->HasRoomFor(_files.size())) {
        if (!Guarded([&] { _voice = std::make_unique<Voice>(*mixer, _files, Loops(), _elapsed); })) {
            Stop();
            return;
        }
        _fade = _elapsed == 0 ? 1 : 0;
        Drive(busVolume, pitch);
        _voice->Play();
    } else if (_voice) {
        const float fadeTime = std::max(wanted ? kFadeIn : _event.fadeOut, Time::RealDelta());
        const bool fadedOut = !wanted && _fade == 0;
        _fade = MoveTowards(_fade, wanted ? 1 : 0, Time::RealDelta() / fadeTime);
        Drive(busVolume, pitch);
        if (!_voice->Update() || fadedOut)
            _voice.reset();
    }
    _elapsed += Time::RealDelta() * pitch;
}

void SoundInstance::Drive(float busVolume, float pitch)
{
    const float volume = busVolume * _event.volume * _request.volume * _audibility * _fade;
    for (std::size_t layer = 0; layer < _event.layers.size(); ++layer)
        _voice->SetVolume(layer, volume * Evaluate(_event.layers[layer].volumeBy));
    _voice->SetPitch(pitch);
    _voice->SetPan(_pan);
}

} // namespace brumvex
