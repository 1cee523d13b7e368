/*
 * Reads the catalogue's names once at the start, then draws its buttons whenever the debug GUI
 * calls back. `_heldId` links the draws: it remembers the plain sound started last and decides
 * whether the first button plays or stops.
 */
#include "game/audio/clips/AudioManagerExample.h"

#include "engine/render/DebugGui.h"
#include "engine/scene/Register.h"
#include "game/audio/clips/Audio.h"

namespace brumvex {
namespace {

constexpr Vec2 kButtonSize{150, 75};

bool ButtonAt(Vec2 position, const std::string& caption)
{
    constexpr Vec2 kFill{-1, -1};
    bool pressed = false;
    // The callback writes to a local by reference, so this relies on `Box` running it before
    // returning.
    DebugGui::Box(caption, position, kButtonSize, [&] { pressed = DebugGui::Button(caption, kFill); });
    return pressed;
}

} // namespace

REGISTER_COMPONENT(AudioManagerExample)

void AudioManagerExample::OnStart()
{
    AudioManager::Instance().SetMusicVolume(1);
    AudioManager::Instance().SetSoundVolume(1);
    for (const AudioFile& file : AudioSerialization::FromCatalogue().files)
        _names.push_back(file.fileName);
    DebugGui::OnGui().Add(this, &AudioManagerExample::OnGui);
}

void AudioManagerExample::OnGui()
{
    // The handler stays subscribed, so it tests for itself whether the panel should be drawn.
    if (!IsActiveAndEnabled())
        return;
    // Returning here keeps the buttons below from picking out of an empty list.
    if (_names.empty()) {
        DebugGui::Box("No audio files", {10, 10}, {250, 250}, [] {
            DebugGui::Label(R"(No audio files found. Please add some "*.wav" or "*.mp3" files to the project.)");
        });
        return;
    }
    DrawSoundButtons();
    DrawMusicButtons();
}

void AudioManagerExample::DrawSoundButtons()
{
    if (ButtonAt({10, 10}, _heldId ? "Stop " + *_heldId : "Play random sound")) {
        // The exchange clears the id while handing it over, so the next draw offers to play again.
        // A sound that ends by itself leaves the id set until a button clears it.
        if (_heldId)
            Audio::Stop(std::exchange(_heldId, std::nullopt));
        else
            _heldId = Audio::PlayRandom(_names);
    }
    if (ButtonAt({180, 10}, "PlayAsync random sound"))
        Audio::PlayAsyncRandom(_names);
    if (ButtonAt({10, 100}, "Stop all sounds")) {
        Audio::Stop();
        _heldId.reset();
    }
    // The flag follows a frame later, and the caption with it.
    if (ButtonAt({10, 200}, Audio::Paused() ? "Resume all sounds" : "Pause all sounds"))
        AudioManager::Instance().SetPaused(!Audio::Paused());
}

void AudioManagerExample::DrawMusicButtons()
{
    if (ButtonAt({350, 10}, "PlayBackgroundMusic"))
        Audio::PlayBackgroundMusicRandom(_names);
    if (ButtonAt({350, 100}, "StopBackgroundMusic"))
        Audio::StopBackgroundMusic();
    if (ButtonAt({350, 200}, Audio::PausedBackground() ? "ResumeBackground" : "PauseBackgoundMusic"))
        AudioManager::Instance().SetPausedBackground(!Audio::PausedBackground());
}

} // namespace brumvex
