/*
 * Describes to the baker how recipe files and scores become sound files. Both bake functions do
 * their parsing first and only then go parallel, writing one file per recipe or tune. Each sound
 * gets its own random generator, seeded from its name alone, so the samples do not depend on how
 * the loop is divided or in which order it runs.
 */
#include "tools/bake/sounds/SoundKinds.h"

#include "engine/base/Parallel.h"
#include "engine/content/TypeInfo.h"
#include "tools/bake/sounds/Score.h"
#include "tools/bake/sounds/SoundRecipe.h"
#include "tools/bake/sounds/Synthesizer.h"

#include <numeric>

namespace brumvex::bake {
namespace {

/// By its name, so that a sound keeps its noise when its neighbours change.
unsigned SeedOf(const std::string& name)
{
    // "ab" gives 97 * 31 + 98 = 3105. Long names overflow, which for an unsigned seed merely wraps
    // around.
    return std::accumulate(name.begin(), name.end(), 0u, [](unsigned seed, char letter) { return seed * 31 + letter; });
}

void BakeSounds(Job& job)
{
    const Node document = Node::Load(job.Input(job.Source()));
    std::vector<std::pair<std::string, SoundRecipe>> recipes;
    for (const auto& [name, recipe] : document.Entries()) {
        // The name becomes part of the output path, where a slash would start another folder.
        if (name.Text().find_first_of("/.") != std::string::npos)
            name.Fail("a sound's name cannot hold a slash or a dot");
        recipes.emplace_back(name.Text(), Read<SoundRecipe>(recipe));
    }
    const std::string folder = std::filesystem::path(job.Source()).stem();
    ParallelFor(recipes.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (const auto& [name, recipe] : std::span(recipes).subspan(begin, end - begin)) {
            const Signal sound = Synthesize(recipe, SeedOf(name));
            WriteSoundFile(job.Output(fmt::format("sounds/{}/{}.wav", folder, name)), sound, 1);
        }
    });
}

void BakeMusic(Job& job)
{
    // Plays the whole score before the loop starts; only the encoding and writing of the layers is
    // divided.
    const std::vector<MusicLayer> layers = PlayScore(job.Input(job.Source()));
    ParallelFor(layers.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (const MusicLayer& layer : std::span(layers).subspan(begin, end - begin))
            WriteSoundFile(job.Output(fmt::format("music/{}/{}.ogg", job.Name(), layer.name)), layer.stereo, 2);
    });
}

} // namespace

Kind SoundKind()
{
    return {.folder = "sounds/recipes",
            .extension = ".yaml",
            .unit = Kind::Unit::TopFile,
            .version = 2,
            .bake = BakeSounds};
}

Kind MusicKind()
{
    return {.folder = "music", .extension = ".abc", .bake = BakeMusic};
}

} // namespace brumvex::bake
