/*
 * Interpolates sweeps and checks recipes as they are loaded. The checks uphold what the
 * synthesizer relies on without testing again, such as divisors above zero and lists that hold
 * something.
 */
#include "tools/bake/sounds/SoundRecipe.h"

#include "engine/content/TypeInfo.h"

#include <algorithm>
#include <cmath>

namespace brumvex::bake {
namespace {

constexpr float kShortest = 0.001f;
constexpr float kLongest = 60;

bool IsTime(float seconds)
{
    return seconds >= 0 && seconds <= kLongest;
}

bool IsDuration(float seconds)
{
    // NaN fails both comparisons, so it is refused as well.
    return seconds >= kShortest && seconds <= kLongest;
}

} // namespace

float Sweep::At(float progress) const
{
    const float place = progress * (values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= values.size())
        return values.back();
    // With the values 200, 400, 100, a progress of 0.25 gives place 0.5 and so 200 * 2^0.5, about
    // 283 Hz. The last value is returned above, as it has no successor. `values` must not be
    // empty.
    return values[index] * std::pow(values[index + 1] / values[index], place - index);
}

void Sweep::Load(const Node& node)
{
    values = node.IsList() ? Read<std::vector<float>>(node) : std::vector{node.Float()};
    // At() divides by these values and raises their ratio to a power, so zero and negative ones
    // cannot be allowed.
    if (values.empty() || std::ranges::min(values) <= 0)
        node.Fail("expected frequencies above 0");
}

void SoundLayer::AfterLoad(const Node& node) const
{
    if (at.empty() || notes.empty() || partials.empty())
        node.Fail("'at', 'notes' and 'partials' cannot be empty");
    // The envelope divides by attack and release, hence their minimum. A decay or length of 0
    // means that there is none.
    if (!IsDuration(attack) || !IsDuration(release) || !IsTime(decay) || (length != 0 && !IsDuration(length)) ||
        !IsTime(scatter.over) || !std::ranges::all_of(at, IsTime)) {
        node.Fail(fmt::format("times must lie within 0..{} s, and durations be at least {} s", kLongest, kShortest));
    }
    if (resonance <= 0)
        node.Fail("the resonance must be above 0");
}

void SoundRecipe::AfterLoad(const Node& node) const
{
    if (!IsDuration(length) || !IsDuration(reverb.time))
        node.Fail(fmt::format("the length and the reverb's time must lie within {}..{} s", kShortest, kLongest));
    if (layers.empty())
        node.Fail("a sound needs a layer");
}

} // namespace brumvex::bake
