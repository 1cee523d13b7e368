/*
 * Finds the value of a curve or gradient at a given time. Both search for the first key later than
 * that time, so this key and the one before it bound the segment to blend. The search is binary
 * and needs keys in order of time. Smooth curves correct a smoothstep by the slopes at its two
 * keys.
 */
#include "engine/base/Curve.h"

namespace brumvex {
namespace {

float SlopeBetween(const Curve::Key& left, const Curve::Key& right)
{
    // Keys that share a time count as flat, which avoids dividing by zero.
    return right.time > left.time ? (right.value - left.value) / (right.time - left.time) : 0;
}

/// The harmonic mean of the slopes on both sides, which is what keeps the curve from overshooting.
float SlopeAt(const std::vector<Curve::Key>& keys, std::size_t index, bool easeEnds)
{
    if (index == 0)
        return easeEnds ? 0 : SlopeBetween(keys[0], keys[1]);
    const float before = SlopeBetween(keys[index - 1], keys[index]);
    if (index + 1 == keys.size())
        return easeEnds ? 0 : before;
    const float after = SlopeBetween(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5; a peak, a valley or a flat side gives 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

template <class Key>
std::size_t FirstKeyAfter(const std::vector<Key>& keys, float time)
{
    return std::size_t(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
}

} // namespace

float Curve::Evaluate(float time, Ease ease) const
{
    if (keys.empty())
        return 0;
    // A key at exactly `time` becomes the left one, so a step switches right on its key.
    const std::size_t next = FirstKeyAfter(keys, time);
    if (next == 0)
        return keys.front().value;
    const Key& left = keys[next - 1];
    if (next == keys.size() || ease == Ease::step)
        return left.value;

    const Key& right = keys[next];
    const float t = InverseLerp(left.time, right.time, time);
    if (ease == Ease::linear)
        return Lerp(left.value, right.value, t);

    const bool easeEnds = ease == Ease::inOut;
    // The smoothstep is level at both keys, and this term adds their slopes.
    const float bend = (1 - t) * SlopeAt(keys, next - 1, easeEnds) - t * SlopeAt(keys, next, easeEnds);
    return SmoothStep(left.value, right.value, t) + bend * t * (1 - t) * (right.time - left.time);
}

Color Gradient::Evaluate(float time) const
{
    if (keys.empty())
        return kWhite;
    const std::size_t next = FirstKeyAfter(keys, time);
    const Key& left = keys[next == 0 ? 0 : next - 1];
    const Key& right = keys[std::min(next, keys.size() - 1)];
    return Lerp(left.value, right.value, InverseLerp(left.time, right.time, time));
}

} // namespace brumvex
