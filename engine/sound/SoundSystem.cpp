/*
 * Play only queues an instance; Update, run in the effects phase of each frame, decides what
 * becomes of it. It moves the ears, lets the instances work out their audibility, begins the
 * waiting ones, advances the begun ones, and drops the ended ones before the mixer moves on by a
 * frame. The order matters, because both starting and ranking read the audibility that Locate has
 * just set. One-shots are limited when they begin, loops anew in each frame.
 */
#include "engine/sound/SoundSystem.h"

#include "engine/content/Content.h"
#include "engine/scene/Engine.h"
#include "engine/sound/SoundListener.h"

#include <ranges>

namespace brumvex {

SoundSystem::SoundSystem() : _table(Service<SoundTable>()), _random(Engine::Current().Options().seed)
{
    for (const SoundBus bus : EnumValues<SoundBus>())
        busVolumes[bus] = 1;
    if (!Engine::Current().Options().headless) {
        _mixer = Mixer::ForDevice();
        if (!_mixer)
            LogWarning("There is no sound device, so the game is silent");
    }
    Engine::Current().On(Phase::Effects).Add(this, &SoundSystem::Update);
}

Ref<SoundInstance> SoundSystem::Play(const SoundPath& path, SoundInstance::Request request)
{
    const SoundEvent* event = _table.Find(path);
    if (!event)
        return {};
    return *_instances.emplace_back(std::make_unique<SoundInstance>(*event, std::move(request)));
}

// Works only while there is no mixer, as in a headless game or one without a device.
void SoundSystem::Record(const std::filesystem::path& file)
{
    if (_mixer)
        throw Error("The sound already goes to a device or a recording");
    _mixer = Mixer::ForRecording(file);
}

void SoundSystem::Update()
{
    MoveEars();
    for (const auto& instance : _instances)
        instance->Locate(_ears, _mixer != nullptr);
    BeginNewSounds();
    AdvanceSounds();
    // A sound that has not begun has a length of 0, so HasEnded would already be true for a
    // one-shot; it goes only if it was stopped.
    std::erase_if(_instances,
                  [](const auto& sound) { return sound->HasBegun() ? sound->HasEnded() : sound->IsStopped(); });
    if (_mixer)
        _mixer->Advance(1.0 / Time::kFramesPerSecond);
}

void SoundSystem::MoveEars()
{
    if (const Ref<SoundListener> listener = SoundListener::Current()) {
        const Vec3 right = listener->facing ? listener->facing->Right() : kRight;
        _ears = {listener->Position(), right, Clamp01(listener->weight)};
    }
}

void SoundSystem::BeginNewSounds()
{
    // The pointers are collected first, so a handler of eventStarted may call Play: the new
    // instance waits for the next frame, and the others do not move when the vector grows.
    std::vector<SoundInstance*> waiting;
    for (const auto& instance : _instances) {
        if (!instance->HasBegun() && !instance->IsStopped())
            waiting.push_back(instance.get());
    }
    // Of many that are asked for at once, the nearest gets the place.
    std::ranges::stable_sort(waiting, std::greater(), &SoundInstance::Audibility);
    for (SoundInstance* instance : waiting) {
        if ((instance->Loops() || MakeRoomFor(*instance)) && Begin(*instance))
            eventStarted.Raise(instance->Description().path);
        else
            instance->Stop();
    }
}

// For one-shots only. With a gap of 0.04, a start at 10.00 s refuses others of that event until
// 10.04 s. Success is not just an answer: it may stop a rival and it notes the time of the start.
bool SoundSystem::MakeRoomFor(const SoundInstance& instance)
{
    const SoundEvent& event = instance.Description();
    const auto lastStart = _lastStarts.find(&event);
    if (instance.Audibility() == 0 ||
        (lastStart != _lastStarts.end() && Time::RealNow() < lastStart->second + event.gap))
        return false;

    auto rivals = _instances | std::views::filter([&](const auto& other) {
                      return &other->Description() == &event && other->HasBegun() && !other->IsStopped();
                  });
    if (std::ranges::distance(rivals) >= event.limit) {
        if (!event.steal)
            return false;
        // The limit is above 0, so there is a rival here, and the first is the oldest. Once
        // stopped it no longer counts, even while it fades.
        rivals.front()->Stop();
    }
    _lastStarts[&event] = Time::RealNow();
    return true;
}

bool SoundSystem::Begin(SoundInstance& instance)
{
    std::vector<std::filesystem::path> paths;
    float seconds = 0;
    for (const SoundEvent::Layer& layer : instance.Description().layers) {
        const File& file = FileNamed(layer.files[_random.Range(0, int(layer.files.size()))]);
        // One unreadable file keeps the whole event from starting, as its layers belong together.
        if (file.seconds == 0)
            return false;
        paths.push_back(file.path);
        seconds = std::max(seconds, file.seconds);
    }
    instance.Begin(std::move(paths), seconds, _random);
    return true;
}

const SoundSystem::File& SoundSystem::FileNamed(const std::string& name)
{
    // A failed file stays in the map with 0 seconds, so it is neither opened nor warned about
    // again.
    const auto [entry, isNew] = _files.try_emplace(name);
    File& file = entry->second;
    if (isNew) {
        try {
            file.path = Content::FindFile(name).value_or(name);
            file.seconds = SoundFile::Open(file.path).Seconds();
        } catch (const std::runtime_error& error) {
            LogWarning("A sound stays silent: {}", error.what());
        }
    }
    return file;
}

void SoundSystem::AdvanceSounds()
{
    // A loop that has a voice counts as a little louder, so that two at one distance do not keep swapping.
    constexpr float kHoldersAdvantage = 1.2f;
    std::vector<SoundInstance*> playing;
    for (const auto& instance : _instances) {
        if (instance->HasBegun())
            playing.push_back(instance.get());
    }
    if (_mixer) {
        // With a limit of 1, a loop at 0.5 that has a voice counts as 0.6 and keeps its place
        // against one at 0.55.
        std::ranges::stable_sort(playing, std::greater(), [](const SoundInstance* instance) {
            return instance->Audibility() * (instance->HasVoice() ? kHoldersAdvantage : 1);
        });
    }

    std::map<const SoundEvent*, int> loopsHeard;
    for (SoundInstance* instance : playing) {
        const SoundEvent& event = instance->Description();
        // The count rises only for loops that are audible and not stopped, so silent ones take no
        // place. At a limit of 2, the third loudest is unwanted but still advances, and so keeps
        // its time.
        const bool wanted = _mixer && !instance->IsStopped() &&
                            (!instance->Loops() || (instance->Audibility() > 0 && ++loopsHeard[&event] <= event.limit));
        instance->Advance(_mixer.get(), busVolumes[event.bus], wanted);
    }
}

} // namespace brumvex
