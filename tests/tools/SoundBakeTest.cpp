/*
 * Takes recipes and scores from text in the tests through to samples, then checks what can be
 * measured there: pitch, loudness, length and the join of a loop. Make works in memory, while Play
 * first puts its score, mostly assembled by Tune, into a temporary file. Bad input must end in a
 * ContentError on either path.
 */
#include "engine/content/TypeInfo.h"
#include "engine/platform/Paths.h"
#include "tools/bake/sounds/Score.h"
#include "tools/bake/sounds/SoundRecipe.h"
#include "tools/bake/sounds/Synthesizer.h"

#include <gmock/gmock.h>

#include <fstream>

namespace brumvex::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Signal Make(const std::string& yaml)
{
    return Synthesize(Read<SoundRecipe>(Node::Parse(yaml)), 1);
}

std::vector<MusicLayer> Play(const std::string& abc)
{
    const TemporaryFolder folder;
    // A shell would treat the blanks, the semicolon and the $( ) specially, so this name also
    // checks that the path reaches the score's reader unaltered.
    const auto file = folder.Path() / "a; b $(c).abc";
    std::ofstream(file) << abc;
    return PlayScore(file);
}

/// Seven lines, of which the notes are the last.
std::string Tune(int number, const std::string& title, const std::string& notes)
{
    return fmt::format("X:{}\nT:{}\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n{}\n\n", number, title, notes);
}

TEST(SoundRecipe, ASweepGlidesThroughItsPitchesAndADecayEndsInSilence)
{
    const Signal sound = Make("{length: 1, layers: [{pitch: [200, 800], decay: 1}]}");
    // Counts upward zero crossings over a tenth of a second, so ten times the count is hertz. One
    // crossing more or less shifts that by 10, within the tolerance of 12.
    const auto frequencyAt = [&](double seconds) {
        int rises = 0;
        for (std::size_t i = SampleCount(seconds - 0.05); i < SampleCount(seconds + 0.05); ++i)
            rises += sound[i] < 0 && sound[i + 1] >= 0;
        return rises * 10;
    };
    // The glide is even in ratio, not in hertz: a quarter of the way it is at 200 * 4^0.25, about
    // 283, where a straight line would be at 350.
    EXPECT_NEAR(frequencyAt(0.25), 283, 12);
    EXPECT_NEAR(frequencyAt(0.5), 400, 12);
    EXPECT_LT(Peak(std::span(sound).last(SampleCount(0.1))), 0.003);
    EXPECT_THAT(Peak(sound), AllOf(testing::Gt(0.3), testing::Le(kPeakLimit)));
}

TEST(SoundRecipe, ALoopHasNoSeam)
{
    for (const char* layer : {"{pitch: 101.37, partials: [1, 1.41], fm: [0.77, 1], vibrato: [3.3, 2], wander: [9, 1]}",
                              "{wave: noise, lowpass: 90, flutter: [5, 0.5]}", "{pitch: 80, decay: 2, at: [0.61]}"}) {
        const Signal loop = Make(fmt::format("{{length: 0.7, loop: true, reverb: [0.3, 2], layers: [{}]}}", layer));
        float largestStep = 0;
        for (std::size_t i = 1; i < loop.size(); ++i)
            largestStep = std::max(largestStep, std::abs(loop[i] - loop[i - 1]));
        EXPECT_LE(std::abs(loop.front() - loop.back()), largestStep) << layer;
        // A loop that merely faded in from silence and out again would pass the check above, but
        // not this one.
        EXPECT_GT(Peak(std::span(loop).first(500)), 0.02) << layer;
    }
}

TEST(SoundRecipe, RefusesWhatWouldNotSound)
{
    for (const char* yaml : {"{layers: [{}]}", "{length: 1}", "{length: 1, layers: [{pitch: [100, 0]}]}",
                             "{length: 1, layers: [{at: [-1]}]}", "{length: 1, layers: [{notes: []}]}"})
        EXPECT_THROW(Make(yaml), ContentError) << yaml;
}

TEST(Score, LayersLastExactlyTheirBarsAndRingOnIntoTheStart)
{
    const auto layers = Play(Tune(1, "calm", "z4 | z3 [CEG] |") + Tune(2, "combat", "c z3 | z4 |"));
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1].name, "combat");
    for (const MusicLayer& layer : layers) {
        // Four quarters at 120 a minute take 2 seconds, so two bars take 4, with two channels of
        // samples.
        EXPECT_EQ(layer.stereo.size(), 2 * SampleCount(4));
        EXPECT_LE(Peak(layer.stereo), kPeakLimit + 0.001f);
    }
    const std::span calm = layers[0].stereo;
    // This layer starts with rests and has its one chord on the last beat, so what sounds at the
    // start is that chord ringing on past the end.
    EXPECT_GT(RootMeanSquare(calm.first(400)), RootMeanSquare(calm.last(400)) / 2);
}

TEST(Score, FaultsAreReportedWithTheirLine)
{
    struct Case {
        std::string abc;
        const char* line;
        const char* message;
    };
    for (const auto& [abc, line, message] : {
             Case{Tune(1, "a", "C4 | C3 | C4 |"), ".abc:7:", "time units"},
             Case{Tune(1, "a", "C4 |") + Tune(2, "b", "C4 | C4 |"), ".abc:9:", "not as long"},
             Case{Tune(1, "../a", "C4 |"), ".abc:1:", "title"},
             Case{"", ".abc:1:", "no tune"},
         }) {
        const std::string& text = abc;
        EXPECT_THAT([&] { Play(text); }, ThrowsMessage<ContentError>(AllOf(HasSubstr(line), HasSubstr(message))));
    }
}

} // namespace
} // namespace brumvex::bake
