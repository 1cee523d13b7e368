#pragma once

#include "game/core/toolkit/SerializedEnum.h"

#include <initializer_list>
#include <vector>

namespace brumvex {
class Node;
}

namespace brumvex::MultyEnums {

SerializedEnum ReadChoice(const Node& node, std::initializer_list<const EnumType*> allowed);

/// A field that holds a value out of one of several enumerations. In YAML it is the enumeration's full or simple name,
/// a dot, and the member's name or number: `ResourcesType.Ruby`, `GameConstants+StarEnum.0`.
template <NamedEnum... Allowed>
struct MultyEnums {
    SerializedEnum serialized;

    /// An `Error` while nothing is chosen.
    AnyEnum Current() const { return serialized.GetEnum(); }
    void SetCurrent(AnyEnum choice) { serialized = SerializedEnum::GenerateBy(choice); }

    void Load(const Node& node) { serialized = ReadChoice(node, {&EnumType::Of<Allowed>()...}); }
};

/// Such a value with a payload. In YAML: `[ResourcesType.Ruby, 100]`, or `{type: ResourcesType.Ruby, value: 100}`.
template <class T, NamedEnum... Allowed>
struct EnumElementPair {
    MultyEnums<Allowed...> type;
    T value{};

    FIELDS(EnumElementPair, type, value)

    AnyEnum Current() const { return type.Current(); }
    void SetCurrent(AnyEnum choice) { type.SetCurrent(choice); }
};

template <class T, NamedEnum... Allowed>
using ListMultyEnums = std::vector<EnumElementPair<T, Allowed...>>;

} // namespace brumvex::MultyEnums
