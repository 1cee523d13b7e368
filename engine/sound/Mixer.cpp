/*
 * Mixes sound through OpenAL, either on a device in its own time or on a loopback device that
 * renders when Advance asks for it. The mixer owns the context, the buffers of files held whole
 * and the count of layers in use. A voice owns one source for each of its files and drives them
 * together. Streamed files pass through a ring of small buffers, which Voice::Update takes back
 * once played, fills and queues again. Voices must be gone before the mixer, since their sources
 * live in its context and use its buffers.
 */
#include "engine/sound/Mixer.h"

#include "engine/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

namespace brumvex {
namespace {

// Counts layers and not voices, because each layer takes up an OpenAL source of its own.
constexpr std::size_t kMaxLayers = 96;
constexpr float kMasterVolume = 0.56f; ///< Headroom, so that the limiter works only at the height of a fight
constexpr float kWidestAngle = 0.6f;   ///< Radians from straight ahead for a voice that is panned all the way

// A stream holds two seconds, which carries the music through the loading of a scene.
constexpr std::size_t kStreamBuffers = 16;
// Counted in frames of the file, 44100 / 8 = 5512. The 16 buffers thus last two seconds at 44100
// Hz, but four for a file at 22050 Hz.
constexpr std::size_t kStreamBufferFrames = Mixer::kSampleRate / 8;

void Upload(ALuint buffer, const SoundFile& file, std::span<const std::int16_t> samples)
{
    alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), file.SampleRate());
}

} // namespace

// The order of the members matters: they are destroyed in reverse, so the context goes before the
// device it was made on is closed.
struct Mixer::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    /// Null if there is no device or it refuses the attributes.
    static std::unique_ptr<Handles> Open(ALCdevice* device, std::vector<ALCint> attributes)
    {
        if (!device)
            return nullptr;
        auto handles = std::make_unique<Handles>();
        handles->device.reset(device);
        // The attributes are pairs of key and value, and the closing 0 ends the list, so the
        // caller's pairs must come before these.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        handles->context.reset(alcCreateContext(device, attributes.data()));
        return handles->context ? std::move(handles) : nullptr;
    }
};

std::unique_ptr<Mixer> Mixer::ForDevice()
{
    auto handles = Handles::Open(alcOpenDevice(nullptr), {});
    return std::unique_ptr<Mixer>(handles ? new Mixer(std::move(handles), std::nullopt) : nullptr);
}

std::unique_ptr<Mixer> Mixer::ForRecording(const std::filesystem::path& file)
{
    auto handles =
        Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, kSampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                                           ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT});
    if (!handles)
        throw std::runtime_error("OpenAL has no loopback device to record from");
    return std::unique_ptr<Mixer>(new Mixer(std::move(handles), SoundFile::Create(file, kSampleRate, 2)));
}

Mixer::Mixer(std::unique_ptr<Handles> handles, std::optional<SoundFile> recording)
    : _handles(std::move(handles)), _recording(std::move(recording))
{
    // Calls to OpenAL act on the current context, so this has to come before the first of them.
    alcMakeContextCurrent(_handles->context.get());
    // Position then gives direction alone and has no effect on loudness, which is left to the gain
    // of each source.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, kMasterVolume);
}

Mixer::~Mixer()
{
    // The buffers are deleted while the context is still current. It is then released, because a
    // current context cannot be destroyed, and the handles are destroyed after this body.
    for (const auto& [file, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
}

void Mixer::Advance(double seconds)
{
    if (!_recording)
        return;
    // The rounding error is carried over, so that a recording does not drift from the time asked
    // for. Calls of 1/64 second owe 689.0625 frames each: seven render 689, the eighth reaches
    // 689.5, renders 690 and carries -0.5.
    _framesOwed += seconds * kSampleRate;
    const auto frames = static_cast<ALCsizei>(std::lround(_framesOwed));
    _framesOwed -= frames;

    std::vector<std::int16_t> samples(2 * frames);
    alcRenderSamplesSOFT(_handles->device.get(), samples.data(), frames);
    if (!_recording->Write(samples)) {
        LogError("The sound recording cannot be written and ends here");
        // Later calls return at the top, and the game goes on without a recording.
        _recording.reset();
    }
}

bool Mixer::HasRoomFor(std::size_t layers) const
{
    // With 94 layers in use, two more fit and three do not. The constructor of Voice does not ask,
    // so its callers do so first.
    return _layers + layers <= kMaxLayers;
}

unsigned Mixer::Buffer(const std::filesystem::path& file)
{
    if (const auto loaded = _buffers.find(file); loaded != _buffers.end())
        return loaded->second;
    // Opening comes before the map entry is made, so a file that throws leaves no empty entry to
    // be found by the next call.
    SoundFile sound = SoundFile::Open(file);
    std::vector<std::int16_t> samples(sound.Frames() * sound.Channels());
    ALuint& buffer = _buffers[file];
    alGenBuffers(1, &buffer);
    Upload(buffer, sound, sound.Read(samples));
    return buffer;
}

/// One source, with either a shared buffer or a stream of its own.
class Voice::Layer {
public:
    Layer(Mixer& mixer, const std::filesystem::path& file, bool loop, float startSeconds)
    {
        // Whatever can throw comes before the first thing that the destructor would have to delete.
        if (file.extension() == ".ogg")
            _stream = SoundFile::Open(file);
        const ALuint whole = _stream ? 0 : mixer.Buffer(file);

        alGenSources(1, &_source);
        alSourcef(_source, AL_GAIN, 0);
        alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        SetLoop(loop);
        if (_stream) {
            // The remainder brings a start beyond the end back into the file: 12 seconds into a
            // file of 10 starts at 2.
            _stream->Seek(static_cast<std::size_t>(startSeconds * _stream->SampleRate()) % _stream->Frames());
            alGenBuffers(kStreamBuffers, _streamBuffers.data());
            for (const ALuint buffer : _streamBuffers)
                Enqueue(buffer);
        } else {
            alSourcei(_source, AL_BUFFER, static_cast<ALint>(whole));
            alSourcef(_source, AL_SEC_OFFSET, startSeconds);
        }
    }

    Layer(const Layer&) = delete;

    ~Layer()
    {
        alDeleteSources(1, &_source);
        if (_stream)
            alDeleteBuffers(kStreamBuffers, _streamBuffers.data());
    }

    ALuint Source() const { return _source; }
    bool IsStopped() const { return Get(AL_SOURCE_STATE) == AL_STOPPED; }
    bool HasMoreToStream() const { return _stream && Get(AL_BUFFERS_QUEUED) > 0; }
    int PlayedBuffers() const { return _stream ? Get(AL_BUFFERS_PROCESSED) : 0; }

    void SetLoop(bool loop)
    {
        _loop = loop;
        // On a stream, AL_LOOPING would repeat the buffers queued at the moment instead of the
        // file. Enqueue rewinds the file for it.
        alSourcei(_source, AL_LOOPING, loop && !_stream);
    }

    void Refill(int buffers)
    {
        for (int i = 0; i < buffers; ++i) {
            ALuint buffer = 0;
            // Hands back the oldest played buffer, so `buffers` must not exceed what PlayedBuffers
            // reported.
            alSourceUnqueueBuffers(_source, 1, &buffer);
            Enqueue(buffer);
        }
    }

private:
    ALint Get(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    void Enqueue(ALuint buffer)
    {
        std::vector<std::int16_t> samples(kStreamBufferFrames * _stream->Channels());
        std::size_t filled = _stream->Read(samples).size();
        // A loop closes inside the buffer, without a gap. If a stereo buffer of 11024 samples gets
        // the file's last 3000, the other 8024 come from its beginning.
        if (filled < samples.size() && _loop) {
            _stream->Seek(0);
            filled += _stream->Read(std::span(samples).subspan(filled)).size();
        }
        // At the end of the file the buffer stays out of the queue. The queue thus runs empty,
        // which is how Update learns that the stream is over.
        if (filled == 0)
            return;
        Upload(buffer, *_stream, std::span(samples).first(filled));
        alSourceQueueBuffers(_source, 1, &buffer);
    }

    ALuint _source = 0;
    bool _loop = false;
    std::optional<SoundFile> _stream;
    std::array<ALuint, kStreamBuffers> _streamBuffers{};
};

Voice::Voice(Mixer& mixer, std::span<const std::filesystem::path> files, bool loop, float startSeconds) : _mixer(mixer)
{
    for (const std::filesystem::path& file : files)
        _layers.push_back(std::make_unique<Layer>(mixer, file, loop, startSeconds));
    // Counted once all layers exist. If one throws, the destructor of Voice does not run, and
    // nothing has been added that it would have to take off.
    _mixer._layers += _layers.size();
    SetPan(0);
}

Voice::~Voice()
{
    _mixer._layers -= _layers.size();
}

void Voice::Play()
{
    // One call for all layers starts them on the same sample.
    std::vector<ALuint> sources;
    for (const auto& layer : _layers)
        sources.push_back(layer->Source());
    alSourcePlayv(static_cast<ALsizei>(sources.size()), sources.data());
    _playing = true;
}

void Voice::Pause()
{
    for (const auto& layer : _layers)
        alSourcePause(layer->Source());
    _playing = false;
}

void Voice::SetVolume(std::size_t layer, float volume)
{
    alSourcef(_layers[layer]->Source(), AL_GAIN, volume);
}

void Voice::SetPitch(float pitch)
{
    for (const auto& layer : _layers)
        alSourcef(layer->Source(), AL_PITCH, pitch);
}

void Voice::SetLoop(bool loop)
{
    for (const auto& layer : _layers)
        layer->SetLoop(loop);
}

void Voice::SetPan(float pan)
{
    // Moves the source on a circle of radius 1 around the listener, who looks along negative z. A
    // pan of 0 lies at (0, 0, -1), and a pan of 1 at about (0.56, 0, -0.83).
    for (const auto& layer : _layers)
        alSource3f(layer->Source(), AL_POSITION, std::sin(pan * kWidestAngle), 0, -std::cos(pan * kWidestAngle));
}

bool Voice::Update()
{
    // A paused voice is not finished, so its owner keeps it.
    if (!_playing)
        return true;
    // Read before the refill. A source that stops after this point is dealt with by the next call.
    const bool stopped = std::ranges::all_of(_layers, &Layer::IsStopped);

    // All layers take the same number of buffers, so that after running dry they go on from the same sample.
    const auto played = _layers | std::views::transform(&Layer::PlayedBuffers);
    // If one layer has played three buffers and another two, both get two back, and the third
    // waits for a later call.
    const int refills = std::ranges::min(played);
    for (const auto& layer : _layers)
        layer->Refill(refills);

    if (!stopped)
        return true;
    // Sources that stopped with buffers in their queue have run dry, perhaps in a long frame, and
    // are started again together. With empty queues they have reached their end.
    if (std::ranges::none_of(_layers, &Layer::HasMoreToStream))
        return false;
    Play();
    return true;
}

} // namespace brumvex
