/*
 * Plays each sound on a source of its own under one object, and the background track on a single
 * source under another. The catalogue, read at creation, maps a bare name to its folder, and the
 * two together give the clip's path. Started sounds stand in `_allClips` until the frame step
 * finds them over. Delayed commands test the flags when they run and not when they are called, so
 * a change made in between counts.
 */
#include "game/audio/clips/AudioManager.h"

#include "engine/content/Checks.h"
#include "engine/content/Content.h"
#include "engine/scene/Register.h"
#include "engine/sound/AudioSource.h"
#include "engine/storage/Xml.h"
#include "game/core/toolkit/Singletons.h"

#include <fstream>

namespace brumvex {
namespace {

constexpr const char* kCatalogue = "sounds/audio.xml";

// Both "effects/Hit.wav" and "Hit" become "Hit", the form that the catalogue uses as its key.
std::string BareName(const std::string& fileName)
{
    return std::filesystem::path(fileName).stem().string();
}

/// Warns if the catalogue lacks the name, or the content the clip.
std::optional<AudioClip> FindClip(const std::map<std::string, std::string>& folders, const std::string& name)
{
    const auto entry = folders.find(name);
    auto clip = entry == folders.end() ? std::nullopt : AudioClip::Find(entry->second + name);
    if (!clip)
        LogWarning(R"({} was not found. Check the file and do  "Tools/Audio/Generate Audio" to generate this file.)",
                   name);
    return clip;
}

// The action is taken by value, so the coroutine keeps it alive over the wait after the caller has
// returned.
Sequence AfterOneFrame(Action action)
{
    co_await NextFrame();
    action();
}

void CheckCatalogue(Faults& faults)
{
    // Without a file on disk the catalogue's plain path stands in, so a fault can still name its
    // place.
    const Where where = Where::InFile(Content::FindFile(kCatalogue).value_or(kCatalogue));
    for (const AudioFile& file : AudioSerialization::FromCatalogue().files) {
        const std::string path = file.fullPath + file.fileName;
        faults.Require(AudioClip::Find(path).has_value(), where, fmt::format("there is no clip '{}'", path));
    }
}

} // namespace

REGISTER_COMPONENT(AudioManager)
REGISTER_CHECK(CheckCatalogue)

AudioSerialization AudioSerialization::FromCatalogue()
{
    const auto file = Content::FindFile(kCatalogue);
    if (!file)
        return {};
    std::ifstream in(*file);
    try {
        return FromXml<AudioSerialization>(std::string(std::istreambuf_iterator<char>(in), {}));
    } catch (const FormatError& error) {
        // Passes the parser's message on together with the file it came from.
        throw ContentError(Where::InFile(*file), error.what());
    }
}

void AudioSerialization::AddAudio(std::string fileName, std::string filePath)
{
    files.push_back({std::move(fileName), std::move(filePath)});
}

AudioManager& AudioManager::Instance()
{
    Ref<AudioManager>& instance = InstanceSlot<AudioManager>();
    // Even a mere question such as `Paused` creates the manager if the slot is empty.
    if (!instance) {
        Object& object = Object::Create("_audio controller");
        object.KeepAcrossScenes();
        instance = object.Add<AudioManager>();
    }
    return *instance;
}

void AudioManager::SetInstance(Ref<AudioManager> instance)
{
    InstanceSlot<AudioManager>() = instance;
}

void AudioManager::OnCreate()
{
    _musicObject = Object::Create("_music", Owner());
    _soundObject = Object::Create("_sounds", Owner());
    // Of a name that is listed twice, the first entry counts.
    for (const AudioFile& file : AudioSerialization::FromCatalogue().files)
        _fileNames.emplace(file.fileName, file.fullPath);
}

void AudioManager::OnFrame()
{
    std::erase_if(_allClips, [](const StartedSound& sound) {
        // Not playing is not enough, since that holds for a paused source too. Its position above
        // 0 keeps it listed, so that `Resume` can still find it.
        const bool over = !sound.source->IsPlaying() && sound.source->PlayPosition() == 0;
        if (over)
            DestroyComponent(sound.source);
        return over;
    });
}

void AudioManager::InNextFrame(Action action)
{
    StartSequence(AfterOneFrame(std::move(action)));
}

AudioManager::SoundId AudioManager::Play(const std::string& fileName, float volume, bool loop, bool async)
{
    const std::string name = BareName(fileName);
    // Only a listed sound that is not async blocks, and only its own name. A second plain "Hit" is
    // refused while the first is listed, but an async "Hit" may join it, and a plain one may join
    // async ones.
    const auto blocks = [&](const StartedSound& sound) { return sound.name == name && !sound.async; };
    if (!_enabledSound || (!async && std::ranges::any_of(_allClips, blocks)))
        return std::nullopt;
    const auto clip = FindClip(_fileNames, name);
    // The empty text is still a value, so a caller that only tests whether the id is set takes
    // this for a started sound.
    if (!clip)
        return "";

    AudioSource& source = _soundObject->Add<AudioSource>();
    // The entry is what pausing, stopping and the final destruction work from; a source left out
    // of it would be out of their reach.
    _allClips.push_back({name, source, async});
    source.SetClip(clip);
    source.volume = volume;
    source.loop = loop;
    source.Play();
    return name;
}

void AudioManager::Pause()
{
    InNextFrame([this] {
        if (!_enabledSound)
            return;
        _paused = true;
        for (const StartedSound& sound : _allClips)
            sound.source->Pause();
    });
}

void AudioManager::Resume()
{
    InNextFrame([this] {
        if (!_enabledSound)
            return;
        _paused = false;
        for (const StartedSound& sound : _allClips)
            sound.source->Play();
    });
}

void AudioManager::Stop(SoundId id)
{
    InNextFrame([this, id = std::move(id)] {
        for (const StartedSound& sound : _allClips) {
            // An id without a value equals no name and stops nothing. Several async sounds of one
            // name all stop.
            if (sound.name == id)
                sound.source->Stop();
        }
    });
}

void AudioManager::StopAll()
{
    // Unlike pausing and resuming, this runs with sound disabled too. `SetSoundEnabled` relies on
    // it, as it clears the flag before it calls here.
    InNextFrame([this] {
        _paused = false;
        // Entries are not erased here but by the frame step, so `IsSoundPlaying` can still be true
        // for a moment.
        for (const StartedSound& sound : _allClips)
            sound.source->Stop();
    });
}

bool AudioManager::IsSoundPlaying(const SoundId& id) const
{
    return std::ranges::any_of(_allClips, [&](const StartedSound& sound) { return sound.name == id; });
}

void AudioManager::ChengValue(const std::string& id, float volume)
{
    if (const auto sound = std::ranges::find(_allClips, id, &StartedSound::name); sound != _allClips.end())
        sound->source->volume = volume;
}

void AudioManager::PlayBackgroundMusic(const std::string& fileName, float volume, bool loop)
{
    // The name is captured by value, since the caller's text may be gone when the action runs.
    InNextFrame([this, name = BareName(fileName), volume, loop] {
        _pausedBackground = false;
        const auto clip = FindClip(_fileNames, name);
        if (!clip)
            return;
        // The same source serves one track after another, so a new track replaces the old one
        // instead of playing over it.
        _backgroundMusic = _musicObject->GetOrAdd<AudioSource>();
        _backgroundMusic->SetClip(clip);
        _backgroundMusic->volume = volume;
        _backgroundMusic->loop = loop;
        // With music disabled the track is still set up, so `SetMusicEnabled(true)` can start it
        // by way of resuming.
        if (_enabledMusic)
            _backgroundMusic->Play();
    });
}

void AudioManager::PauseBackgroundMusic()
{
    InNextFrame([this] {
        if (!_backgroundMusic)
            return;
        _backgroundMusic->Pause();
        _pausedBackground = true;
    });
}

void AudioManager::ResumeBackgroundMusic()
{
    InNextFrame([this] {
        // `SetMusicEnabled(true)` sets the flag before it asks for resuming, so its own request
        // passes this test.
        if (!_backgroundMusic || !_enabledMusic)
            return;
        _backgroundMusic->Play();
        _pausedBackground = false;
    });
}

void AudioManager::StopBackgroundMusic()
{
    InNextFrame([this] {
        if (!_backgroundMusic)
            return;
        _backgroundMusic->Stop();
        _pausedBackground = false;
    });
}

bool AudioManager::IsBackgroundMusicPlaying() const
{
    return _backgroundMusic && _backgroundMusic->IsPlaying();
}

void AudioManager::SetPaused(bool paused)
{
    if (paused)
        Pause();
    else
        Resume();
}

void AudioManager::SetPausedBackground(bool paused)
{
    if (paused)
        PauseBackgroundMusic();
    else
        ResumeBackgroundMusic();
}

void AudioManager::SetSoundVolume(float volume)
{
    _soundVolume = volume;
    // Overrides volumes chosen at the start as well: a sound played at 0.3 goes to 0.8 when the
    // common volume is set to 0.8.
    for (const StartedSound& sound : _allClips)
        sound.source->volume = volume;
}

void AudioManager::SetMusicVolume(float volume)
{
    _musicVolume = volume;
    if (_backgroundMusic)
        _backgroundMusic->volume = volume;
}

void AudioManager::SetSoundEnabled(bool enabled)
{
    _enabledSound = enabled;
    if (!enabled)
        StopAll();
}

void AudioManager::SetMusicEnabled(bool enabled)
{
    _enabledMusic = enabled;
    SetPausedBackground(!enabled);
}

Sequence AudioManager::DelayToPlaySound(Ref<AudioSource> source)
{
    // The reference is tested again after each wait, because the source may go away before it gets
    // a clip.
    while (source && !source->Clip())
        co_await NextFrame();
    if (source)
        source->Play();
}

Sequence AudioManager::DelayToPlay(Ref<AudioSource> backgroundMusic)
{
    while (backgroundMusic && !backgroundMusic->Clip())
        co_await NextFrame();
    // Read after the wait, so music that was disabled in the meantime stays silent.
    if (backgroundMusic && _enabledMusic)
        backgroundMusic->Play();
}

} // namespace brumvex
