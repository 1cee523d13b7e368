/*
 * Checks how the game's sound components drive their emitters and how the Audio functions start,
 * pause and stop named clips. Most tests spawn an object from YAML, call its component as the game
 * would, run frames and read an emitter parameter or ask what is playing. Changes take effect over
 * frames, so the number of frames between a call and its check is part of each expectation.
 */
#include "game/audio/clips/Audio.h"

#include "engine/sound/Sound.h"
#include "engine/sound/SoundEmitter.h"
#include "game/audio/CarSound.h"
#include "game/audio/CarVoices.h"
#include "game/audio/LevelMusic.h"
#include "game/audio/OneShots.h"
#include "game/audio/StudioEventEmitterController.h"
#include "game/audio/Trap_Saw_Sound.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

// The object needs a SoundEmitter whose event has this parameter, as the emitter is used without a
// check.
float Parameter(const Object& object, std::string_view name)
{
    const Ref<SoundEmitter> emitter = object.Get<SoundEmitter>();
    return emitter->Parameter(emitter->FindParameter(name));
}

TEST(OneShots, ACarPlaysEveryEntryOfAMomentAndTheGarageTheFirst)
{
    TestEngine engine;
    std::vector<std::string> started;
    Sound::EventStarted().Add(nullptr, [&](const std::string& path) { started.push_back(path); });
    // The two lists of CarSound belong together by index: Win stands at 0 and 2 and so plays star
    // and go. The garage lists EquipToSlot twice but plays only the first. Startup and
    // UnEquipFromSlot have no entry and start nothing.
    const Object& object = engine.Spawn(R"(
CarSound:
  eventAndRefernce: [{_event: Win}, {_event: Lose}, {_event: Win}]
  Refernce: [[event:/UI/star], [event:/UI/denied], [event:/UI/go]]
GarageSFX: {audioEvents: [[EquipToSlot, event:/UI/equip], [EquipToSlot, event:/UI/click]]}
)");
    object.Get<CarSound>()->PlayOneShotByEvent(CarSoundEvents::PlayerEvents::Startup, kZero);
    object.Get<CarSound>()->PlayOneShotByEvent(CarSoundEvents::PlayerEvents::Win, kZero);
    object.Get<GarageSFX>()->PlayOneShotByType(GarageSFX::TypeSFX::UnEquipFromSlot);
    object.Get<GarageSFX>()->PlayOneShotByType(GarageSFX::TypeSFX::EquipToSlot);
    engine.RunFrames();
    EXPECT_THAT(started, testing::ElementsAre("event:/UI/star", "event:/UI/go", "event:/UI/equip"));
}

TEST(ParameterRamp, BeginsFurtherOnTheShorterItsWay)
{
    struct Case {
        float from, to;
        int frames;
        float expected;
    };
    // The values fit a ramp of 30 frames on which a shorter way begins 2 * (1 - way) along. From
    // 0.2 to 1 the way is 0.8 and the start 0.4, so one frame gives 0.2 + 0.8 * (0.4 + 1/30) =
    // 0.547. Ways of 0.5 or less are done after one frame.
    for (const auto [from, to, frames, expected] : {Case{0, 1, 15, 0.5f}, Case{0, 1, 31, 1}, Case{0.2f, 1, 1, 0.547f},
                                                    Case{0.3f, 0, 1, 0}, Case{0.5f, 1, 1, 1}}) {
        TestEngine engine;
        const Object& saw = engine.Spawn("{SoundEmitter: {event: event:/Weapons/Rams/saw},"
                                         " StudioEventEmitterController: {studioEventEmitter: .}}");
        saw.Get<StudioEventEmitterController>()->SetParamVal(from);
        saw.Get<StudioEventEmitterController>()->StartChangingParamToVal(to);
        engine.RunFrames(frames);
        EXPECT_NEAR(Parameter(saw, "is_ON"), expected, 0.001) << from << " to " << to;
    }
}

TEST(Radio, LosesItsStationInBurstsAndFindsItAgain)
{
    TestEngine engine;
    const Object& radio = engine.Spawn(R"(
SoundEmitter: {event: event:/Objects/radio}
RadioSoundInterference: {studioEventEmitter: ., maxTimeToInterference: 2, maxTimeDuringInterference: 2,
                         minAmplitude: 0.6, maxAmplitude: 0.6}
)");
    // The waits add up to checks at 1.9, 2.15, 3.15, 5.15 and 7.15 seconds. At 2.15 the noise is
    // still rising, so half of the amplitude is expected; equal minimum and maximum leave nothing
    // to chance there.
    for (const auto& [wait, level] : {std::pair{1.9f, 0.f}, {0.25f, 0.3f}, {1.f, 0.6f}, {2.f, 0.f}, {2.f, 0.6f}}) {
        engine.Run(wait);
        EXPECT_NEAR(Parameter(radio, "inteference_lvl"), level, 0.07) << Time::Now();
    }
}

// The emitter never starts by itself, so whatever plays was started by LevelMusic.
constexpr const char* kMusic = "{SoundEmitter: {playOn: Never}, LevelMusic: {_studioEventEmitter: .}}";

TEST(LevelMusic, PlaysDifferingTracksThatAllAnswerToEnemies)
{
    TestEngine engine;
    const Object& music = engine.Spawn(kMusic);
    std::set<std::string> tracks;
    for (int level = 0; level < 40; ++level) {
        music.Get<LevelMusic>()->PlayRandomMusic();
        tracks.insert(music.Get<LevelMusic>()->CurrentRefSound().ToText());
        // Every track that can be drawn must have this parameter, or it could not answer to the
        // enemies.
        EXPECT_TRUE(music.Get<SoundEmitter>()->FindParameter("enemyCount"));
    }
    EXPECT_GE(tracks.size(), 4u);

    // The emitter outlives the component, which must therefore stop it when it goes.
    DestroyComponent(music.Get<LevelMusic>());
    engine.RunFrames();
    EXPECT_FALSE(music.Get<SoundEmitter>()->IsPlaying());
}

TEST(LevelMusic, WithoutTracksStaysSilent)
{
    TestEngine engine;
    // An empty table leaves nothing to draw from, and PlayRandomMusic has to cope with that.
    engine.WriteContent("tables/MusicsConfig.yaml", "_datas: []");
    const Object& music = engine.Spawn(kMusic);
    music.Get<LevelMusic>()->PlayRandomMusic();
    EXPECT_FALSE(music.Get<SoundEmitter>()->IsPlaying());
}

TEST(AudioManager, PlaysANameOnceUnlessAsynchronousAndForgetsWhatHasEnded)
{
    TestEngine engine;
    // Folder and extension are dropped, so later calls use "ruby". Play returns that name, nullopt
    // if the sound is already playing or sound is disabled, and an empty string if there is no
    // clip.
    EXPECT_EQ(Audio::Play("any/folder/ruby.wav"), "ruby");
    EXPECT_EQ(Audio::Play("ruby"), std::nullopt);
    EXPECT_EQ(Audio::PlayAsync("ruby"), "ruby");
    engine.RunFrames(2);
    Audio::Pause();
    engine.Run(2);
    // The pause lasted longer than the clip, so it can only still be there because its time stood
    // still.
    EXPECT_TRUE(Audio::IsSoundPlaying("ruby"));
    Audio::Resume();
    engine.Run(1);
    EXPECT_FALSE(Audio::IsSoundPlaying("ruby"));

    Audio::Play("ruby", 1, true);
    Audio::PlayAsync("ruby", 1, true);
    Audio::Play("radio_song");
    Audio::Stop("ruby");
    // Stop takes effect in the frames that follow, and then ends both sounds of that name while
    // radio_song plays on.
    EXPECT_TRUE(Audio::IsSoundPlaying("ruby"));
    engine.RunFrames(3);
    EXPECT_FALSE(Audio::IsSoundPlaying("ruby"));
    EXPECT_TRUE(Audio::IsSoundPlaying("radio_song"));

    Audio::SetSoundEnabled(false);
    engine.RunFrames(3);
    EXPECT_FALSE(Audio::IsSoundPlaying("radio_song"));
    EXPECT_EQ(Audio::Play("ruby"), std::nullopt);
}

TEST(AudioManager, ANameWithoutAClipAddsNoSource)
{
    TestEngine engine;
    engine.WriteContent("notes.wav", "not a sound");
    engine.WriteContent("sounds/audio.xml", "<AudioSerialization><files><AudioFile><fileName>notes</fileName>"
                                            "</AudioFile></files></AudioSerialization>");
    // "notes" is listed but its file holds no sound; "unlisted" is not in the list at all.
    for (const char* name : {"notes", "unlisted"}) {
        EXPECT_EQ(Audio::Play(name), "");
        Audio::PlayBackgroundMusic(name);
        engine.RunFrames(3);
    }
    EXPECT_TRUE(AudioManager::Instance().Owner().FindChild("_sounds")->Components().empty());
    EXPECT_FALSE(Audio::IsBackgroundMusicPlaying());
}

TEST(AudioManager, BackgroundMusicWaitsWhileMusicIsDisabledAndThenLoops)
{
    TestEngine engine;
    Audio::SetMusicEnabled(false);
    Audio::PlayBackgroundMusic("ruby");
    engine.RunFrames(3);
    EXPECT_FALSE(Audio::IsBackgroundMusicPlaying());
    Audio::SetMusicEnabled(true);
    // Music asked for while disabled is remembered and starts now. Three seconds are longer than
    // the clip, so it must have begun again.
    engine.Run(3);
    EXPECT_TRUE(Audio::IsBackgroundMusicPlaying());
}

TEST(SawTrapSound, RisesWithTheContactAndSinksAfterIt)
{
    TestEngine engine;
    const Object& trap =
        engine.Spawn("{SoundEmitter: {event: event:/Weapons/Rams/saw}, Trap_Saw_Sound: {studioEventEmitter: .}}");
    const Ref<Trap_Saw_Sound> sound = trap.Get<Trap_Saw_Sound>();
    const auto touch = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            // Reports one contact per frame, as a lasting collision would.
            sound->Action_OnCollisionStay();
            engine.RunFrames(1);
        }
    };

    touch(1);
    EXPECT_NEAR(Parameter(trap, "is_ON"), 0.08f, 0.001);
    touch(30);
    // Exactly 1, because the rise stops there however long the contact lasts.
    EXPECT_FLOAT_EQ(Parameter(trap, "is_ON"), 1);

    // Ten quiet frames are still the same contact; the eleventh lets it sink.
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(Parameter(trap, "is_ON"), 1);
    engine.RunFrames(8);
    const float sinking = Parameter(trap, "is_ON");
    EXPECT_LT(sinking, 1);
    EXPECT_GT(sinking, 0.2f);

    // A new contact in the middle of the sinking rises from there instead of fighting it.
    touch(3);
    EXPECT_GT(Parameter(trap, "is_ON"), sinking);
    // Ten frames of waiting leave thirty for sinking, which is enough to reach exactly 0.
    engine.RunFrames(40);
    EXPECT_FLOAT_EQ(Parameter(trap, "is_ON"), 0);
}

TEST(SoundCooldown, ComesBackOnlyOnceItsTimeHasPassed)
{
    TestEngine engine;
    SoundCooldown cooldown;
    EXPECT_TRUE(cooldown.IsReady());
    // Equal limits fix the drawn time at 1. Four steps of 0.25 add up to it without rounding
    // error, so the check below really meets the boundary.
    cooldown.Begin(1, 1);
    EXPECT_FALSE(cooldown.IsReady());
    for (int frame = 0; frame < 4; ++frame)
        cooldown.Advance(0.25f);
    // Exactly the drawn time is not yet past it.
    EXPECT_FALSE(cooldown.IsReady());
    cooldown.Advance(1.0f / 60);
    EXPECT_TRUE(cooldown.IsReady());
}

} // namespace
} // namespace brumvex
