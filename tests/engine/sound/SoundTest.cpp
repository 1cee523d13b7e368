/*
 * Judges sound by its recording: a test starts writing the mix to a file, plays events, and
 * measures loudness per channel and pitch at the end of that file. The fixture generates the tones
 * and defines most of the events, so the expected levels and frequencies follow from known
 * samples. Recording has to begin before Listen is called. Tests of limits and bookkeeping also
 * use the list of started events, and the last test reads faulty event tables.
 */
#include "engine/sound/Sound.h"

#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/content/TypeInfo.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundEmitter.h"
#include "engine/sound/SoundListener.h"
#include "engine/sound/SoundTable.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

#include <fstream>

namespace brumvex {
namespace {

using testing::HasSubstr;

// For hum, p from 2 to 5 raises the pitch factor from 1 to 2. For cancelling, q sets the volume of
// a second layer holding the inverted tone: at 0 just the first layer is heard, at 1 the two add
// up to nothing.
constexpr const char* kEvents = R"(
"event:/hum": {layers: [tone.wav], loop: true, parameters: {p: {min: 1, max: 5, initial: 2}}, pitchBy: {p: {2: 1, 5: 2}}}
"event:/placed": {layers: [tone.wav], loop: true, range: [2, 20], limit: 1}
"event:/shot": {layers: [tone.wav], range: [2, 20], limit: 99, gap: 0}
"event:/rare": {layers: [tone.wav], limit: 2, steal: false, gap: 0.1}
"event:/cancelling":
  layers: [tone.wav, {files: [inverse.wav], volumeBy: {q: [0, 1]}}]
  loop: true
  bus: Music
  parameters: {q: {}}
)";

/// A stretch of the recording.
struct Heard {
    // Left and right alternate, with left at the even indices.
    std::vector<std::int16_t> stereo;

    // The root mean square of one channel, where 1 is full scale. Half the vector's size is the
    // number of samples per channel.
    float Level(int channel) const
    {
        double sum = 0;
        for (std::size_t i = channel; i < stereo.size(); i += 2)
            sum += std::pow(stereo[i] / 32768.0, 2);
        return float(std::sqrt(sum / (stereo.size() / 2)));
    }
    float Level() const { return std::hypot(Level(0), Level(1)); }
    float Frequency() const
    {
        int rises = 0;
        // Counts the left channel's upward zero crossings, one for each period, and divides by the
        // duration. Over the usual 12 frames, a fifth of a second, one crossing more or less
        // shifts the result by 5 Hz, which the tolerance of 6 in the tests covers.
        for (std::size_t i = 2; i < stereo.size(); i += 2)
            rises += stereo[i - 2] < 0 && stereo[i] >= 0;
        return rises * float(Mixer::kSampleRate) / (stereo.size() / 2);
    }
};

/// An engine with events that play a one-second tone of 441 Hz, and a recording of its mix.
struct Sounds : testing::Test {
    TemporaryFolder folder;
    TestEngine engine;
    std::filesystem::path recording = folder.Path() / "mix.wav";
    // Holds just the events that really began; refused, unknown and out-of-range ones do not
    // appear.
    std::vector<std::string> started;

    Sounds()
    {
        engine.WriteContent("sounds/events/test.yaml", kEvents);
        WriteTone("tone.wav", 16000);
        WriteTone("inverse.wav", -16000);
        Sound::EventStarted().Add(nullptr, [this](const std::string& path) { started.push_back(path); });
    }

    void WriteTone(const std::string& name, float amplitude)
    {
        // One second at 100 samples a period, which is 441 whole periods, so a loop joins without
        // a jump. A negative amplitude gives the exact inverse.
        std::vector<std::int16_t> samples(Mixer::kSampleRate);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::int16_t(amplitude * std::sin(2 * kPi * (i % 100) / 100));
        // The empty file has to exist first, so that FindFile can give the path to write to.
        engine.WriteContent(name, "");
        ASSERT_TRUE(SoundFile::Create(*Content::FindFile(name), Mixer::kSampleRate, 1).Write(samples));
    }

    SoundEmitter& Emitter(const std::string& fields, Vec3 position = kZero)
    {
        Object& object = engine.Spawn("SoundEmitter: {" + fields + "}");
        object.SetPosition(position);
        return *object.Get<SoundEmitter>();
    }

    /// Lets fades settle, and returns the time after that. The file is still open, so its end is read as raw samples.
    Heard Listen(int frames = 12)
    {
        engine.RunFrames(9 + frames);
        // Two channels for each engine frame: 12 frames at 60 a second and 44100 Hz make 17640
        // values.
        Heard heard{std::vector<std::int16_t>(2 * frames * Mixer::kSampleRate / Time::kFramesPerSecond)};
        // If the file is shorter than this, the seek fails, nothing is read and the samples stay
        // zero, which looks the same as silence.
        const auto bytes = std::streamsize(heard.stereo.size() * sizeof(std::int16_t));
        std::ifstream(recording, std::ios::binary)
            .seekg(-bytes, std::ios::end)
            .read(reinterpret_cast<char*>(heard.stereo.data()), bytes);
        return heard;
    }
};

// About 33 steps of a 16-bit sample, which leaves room for rounding.
constexpr float kSilent = 0.001f;

TEST_F(Sounds, AreHeardFromTheirSideAndFainterWithDistance)
{
    Sound::Record(recording);
    SoundListener& listener = Object::Create("Ears").Add<SoundListener>();
    Object& source = Emitter("event: event:/placed", {5, 0, 0}).Owner();
    const Heard right = Listen();
    EXPECT_GT(right.Level(1), 2 * right.Level(0));

    listener.Owner().SetEulerAngles({0, 180, 0});
    listener.facing = listener.Owner();
    const Heard turned = Listen();
    // The source has not moved; after the listener's half turn it lies on the left.
    EXPECT_GT(turned.Level(0), 2 * turned.Level(1));

    listener.weight = 0.5f;
    EXPECT_NEAR(Listen().Level(), right.Level() / 2, 0.01);
    listener.weight = 1;

    source.SetPosition({14, 0, 0});
    // 14 is within the range of 2 to 20, so the sound is faint but present; 25 is beyond it.
    EXPECT_THAT(Listen().Level(), testing::AllOf(testing::Gt(kSilent), testing::Lt(right.Level() / 3)));
    source.SetPosition({25, 0, 0});
    EXPECT_LT(Listen().Level(), kSilent);

    // A second listener takes over, and its place stays in use when there is none.
    Object& second = Object::Create("Second", source);
    // Created under the source, so it hears the sound from no distance, while the first listener
    // is 25 away.
    second.Add<SoundListener>();
    EXPECT_GT(Listen().Level(), right.Level());
    listener.SetEnabled(false);
    second.SetActive(false);
    EXPECT_GT(Listen().Level(), right.Level());
}

TEST_F(Sounds, FollowTheirOwnBusAtOnceAndIgnoreTheTimeScale)
{
    Sound::Record(recording);
    Emitter("event: event:/hum");
    const float full = Listen().Level();
    Time::SetScale(0);
    // The event names no bus and follows SFX, so neither muting Music nor setting an unknown bus
    // may change its level.
    Sound::SetBusVolume("bus:/Music", 0);
    Sound::SetBusVolume("bus:/Nowhere", 0);
    Sound::SetBusVolume("bus:/SFX", 0.25f);
    const Heard heard = Listen();
    EXPECT_NEAR(heard.Level(), full / 4, 0.005);
    EXPECT_NEAR(heard.Frequency(), 441, 6);
}

TEST_F(Sounds, ParametersAreClampedAndDrivePitch)
{
    Sound::Record(recording);
    SoundEmitter& emitter = Emitter("event: event:/hum, playOn: Never");
    const SoundParameterId id = emitter.FindParameter("p");
    EXPECT_FALSE(emitter.FindParameter("q"));
    emitter.SetParameter(id, 3);
    // A value set before Play is not kept: the parameter reads 0 now and starts at its initial 2,
    // not at 3.
    EXPECT_EQ(emitter.Parameter(id), 0);

    emitter.Play();
    EXPECT_EQ(emitter.Parameter(id), 2);
    // Clamped to the maximum of 5, where the pitch factor is 2, so 441 Hz becomes 882. The empty
    // id changes nothing.
    emitter.SetParameter(id, 70);
    emitter.SetParameter({}, 1);
    EXPECT_EQ(emitter.Parameter(id), 5);
    EXPECT_NEAR(Listen().Frequency(), 882, 6);
}

TEST_F(Sounds, ALayerThatWasSilentIsStillInStepToTheSample)
{
    Sound::Record(recording);
    SoundEmitter& emitter = Emitter("event: event:/cancelling");
    // Listens for longer than the one-second tone, so the loop has already wrapped once when the
    // second layer becomes audible.
    EXPECT_GT(Listen(80).Level(), 0.1);
    emitter.SetParameter(emitter.FindParameter("q"), 1);
    // Being late by a single sample, a hundredth of a period, would leave about 6 percent of the
    // tone.
    EXPECT_LT(Listen().Level(), kSilent);
}

TEST_F(Sounds, EmittersStopWithTheirObjectWhileOneShotsRingOn)
{
    Sound::Record(recording);
    struct Case {
        const char* name;
        std::function<void()> playAndEnd;
        bool ringsOn;
    };
    const auto playing = [&](const char* fields) -> Object& {
        Object& object = Emitter(fields).Owner();
        // Gives the emitter a frame to start before the case ends it. The "let finish" case goes
        // without and destroys its object at once.
        engine.RunFrames();
        return object;
    };
    const Case cases[] = {
        {"deactivated", [&] { playing("event: event:/shot").SetActive(false); }, false},
        {"destroyed", [&] { Destroy(playing("event: event:/hum, playOn: Start")); }, false},
        {"all stopped", [&] { playing("event: event:/hum"), Sound::StopAllEmitters(); }, false},
        {"let finish", [&] { DestroyNow(Emitter("event: event:/shot, letFinish: true").Owner()); }, true},
        {"a loop never finishes", [&] { Destroy(playing("event: event:/hum, letFinish: true")); }, false},
        {"one-shot", [&] { Sound::PlayOneShot("event:/hum"), Sound::StopAllEmitters(); }, true},
        {"attached",
         [&] {
             Object& caller = Object::Create("Caller");
             Sound::PlayOneShotAttached("event:/shot", caller);
             DestroyNow(caller);
         },
         true},
    };
    for (const Case& each : cases) {
        each.playAndEnd();
        EXPECT_EQ(Listen().Level() > kSilent, each.ringsOn) << each.name;
        // The tone lasts a second, so even what rings on must be over by now, including the
        // one-shot of a looping event.
        engine.Run(1);
        EXPECT_LT(Listen().Level(), kSilent) << each.name;
    }
}

TEST_F(Sounds, LimitsHoldBackRepeatsAndGiveALoopToTheNearest)
{
    Sound::Record(recording);
    // A tone lasts 60 frames, so none ends within these 55 to make room. The first request starts,
    // a second follows once the gap of 0.1 seconds has passed, and the rest are refused because
    // the limit is 2 and stealing is off.
    for (int frame = 0; frame < 55; ++frame) {
        Sound::PlayOneShot("event:/rare");
        engine.RunFrames();
    }
    EXPECT_EQ(started.size(), 2u);
    engine.Run(1);

    Emitter("event: event:/placed", {-9, 0, 0});
    SoundEmitter& nearer = Emitter("event: event:/placed", {6, 0, 0});
    // The event's limit of 1 gives the sound to the emitter at 6 on the right rather than the one
    // at 9 on the left, which is heard once the nearer stops.
    const Heard both = Listen();
    EXPECT_GT(both.Level(1), 2 * both.Level(0));
    nearer.Stop();
    const Heard other = Listen();
    EXPECT_GT(other.Level(0), 2 * other.Level(1));
}

TEST_F(Sounds, AnUproarKeepsItsShapeInsteadOfClipping)
{
    Sound::Record(recording);
    // With no gap and a limit of 99, many equal tones sound in phase.
    for (int i = 0; i < 200; ++i)
        Sound::PlayOneShot("event:/shot");
    const Heard heard = Listen();
    const float peak = std::ranges::max(heard.stereo) / 32768.f;
    EXPECT_GT(peak, 0.5);
    EXPECT_NEAR(peak / heard.Level(0), std::sqrt(2), 0.05); // As for a pure tone; a clipped one nears 1
}

TEST_F(Sounds, StreamedMusicPlaysOnPastItsEnd)
{
    Sound::Record(recording);
    Emitter("event: event:/Music/chrome_teeth");
    const float length = SoundFile::Open(*Content::FindFile("music/chrome_teeth/calm.ogg")).Seconds();
    const float atFirst = Listen(60).Level();
    // Listen(60) has used 69 frames, so this ends exactly one length after the start, and the next
    // Listen measures the same passage of the second pass.
    engine.Run(length - 69.f / Time::kFramesPerSecond);
    EXPECT_GT(atFirst, 0.01);
    EXPECT_NEAR(Listen(60).Level(), atFirst, atFirst * 0.1);
}

TEST_F(Sounds, WithoutADeviceAllGoesOnInSilenceAndLeavesPlayItsRandomNumbers)
{
    // A copy of the stream's state. Had playing sounds drawn a number from the stream, the two
    // would give different values at the end.
    RandomStream untouched = Random::Stream();
    Sound::PlayOneShot("");
    Sound::PlayOneShot("event:/unknown");
    Sound::PlayOneShot("event:/shot", {100, 0, 0});
    SoundEmitter& emitter = Emitter("event: event:/shot");
    // Nothing is recorded here, yet the one-second tone still keeps time: it is playing at 0.9
    // seconds and over at 1.1.
    engine.Run(0.9f);
    EXPECT_TRUE(emitter.IsPlaying());
    engine.Run(0.2f);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_THAT(started, testing::ElementsAre("event:/shot"));
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(Sounds, ALoopThatBeganUnheardIsHeardWhereItsObjectIsNow)
{
    Object::Create("Ears").Add<SoundListener>();
    Object& source = Emitter("event: event:/placed", {-5, 0, 0}).Owner();
    engine.RunFrames(30);
    // Moved before recording begins, so the loop must be heard from the right although it began on
    // the left.
    source.SetPosition({5, 0, 0});
    engine.RunFrames(30);
    Sound::Record(recording);
    const Heard heard = Listen();
    EXPECT_GT(heard.Level(1), 2 * heard.Level(0));
    EXPECT_GT(heard.Level(), kSilent);
}

TEST_F(Sounds, APlainSourceKeepsItsPlaceInAPauseAndReturnsToZero)
{
    Sound::Record(recording);
    AudioSource& source = Object::Create("Source").Add<AudioSource>();
    source.SetClip(AudioClip::Find("tone"));
    source.Play();
    // Runs 9 + 21 = 30 frames, which puts the pause at 0.5 seconds. The position must stay there
    // while the next 69 frames pass.
    EXPECT_GT(Listen(21).Level(), 0.1);
    source.Pause();
    EXPECT_LT(Listen(60).Level(), kSilent);
    EXPECT_NEAR(source.PlayPosition(), 0.5, 0.001);
    source.Play();
    EXPECT_GT(Listen().Level(), 0.1);
    // The last Listen played 0.35 seconds, so this passes the half second that was left.
    engine.Run(0.25f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayPosition(), 0);
}

TEST(SoundContent, FaultsAreReportedWithTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"click: {layers: [a.wav]}", "begins with 'event:/'"},
        {"event:/UI/click: {layers: [a.wav]}", "already defined"},
        {"event:/a: {layers: [a.wav], pitchBy: {nothing: 1}}", "no parameter 'nothing'"},
        {"event:/a: {layers: [a.wav], range: [9, 3]}", "near < far"},
        {"event:/a: {layers: [missing.wav]}", "missing.wav"},
    };
    for (const auto& [yaml, message] : cases) {
        TestEngine engine;
        engine.WriteContent("sounds/events/zz.yaml", std::string("\n") + yaml);
        Faults faults;
        faults.Try([&] { Service<SoundTable>().Check(faults); });
        EXPECT_THAT(faults.Lines(), testing::ElementsAre(testing::AllOf(HasSubstr("zz.yaml:2:"), HasSubstr(message))));
    }

    TestEngine engine;
    EXPECT_THROW(Read<SoundPath>(Node::Parse("event:/UI/clack")), ContentError);
}

} // namespace
} // namespace brumvex
