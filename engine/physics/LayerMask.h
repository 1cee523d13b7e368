/*
 * Holds a set of layer numbers in one 32-bit word, bit n for layer n, so that joining,
 * intersecting and inverting sets are single bitwise operations that yield a new mask.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace brumvex {

class Node;

inline constexpr int kLayerCount = 32;

/// A set of layers: `LayerMask{8, 9}`. In YAML, a list of their numbers.
class LayerMask {
public:
    constexpr LayerMask() = default;
    // Each number must be from 0 to 31, as it is not checked here.
    constexpr LayerMask(std::initializer_list<int> layers)
    {
        for (const int layer : layers)
            _bits |= 1u << layer;
    }
    static constexpr LayerMask All() { return ~LayerMask(); }

    // The shift binds before the `&`: with layers 8 and 9 set, 0x300 >> 9 is 1, so 9 is in.
    constexpr bool Has(int layer) const { return (_bits >> layer & 1) != 0; }
    constexpr bool IsEmpty() const { return _bits == 0; }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(_bits & other._bits); }
    constexpr LayerMask operator~() const { return FromBits(~_bits); }
    bool operator==(const LayerMask&) const = default;

    void Load(const Node& node);

private:
    static constexpr LayerMask FromBits(std::uint32_t bits)
    {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    std::uint32_t _bits = 0;
};

} // namespace brumvex
