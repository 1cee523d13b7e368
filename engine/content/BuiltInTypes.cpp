/*
 * Defines how the basic value types are copied, read from YAML and turned into text, as one
 * `TypeInfo` for each type. The helpers build on one another: `Plain` supplies copying, `Scalar`
 * adds conversion from and to text, `SelfReading` adds loading from a `Node`, and `Floats` adds a
 * list of named components. The `Read...` functions accept the short forms that content may use,
 * and report anything else through `Node::Fail`, which throws. The macro at the end binds each
 * result to `TypeOf`.
 */
#include "engine/base/Strings.h"
#include "engine/content/TypeInfo.h"

#include <charconv>

namespace brumvex {
namespace {

using Kind = TypeInfo::Kind;
using reflection::As;

template <class T>
TypeInfo Plain(Kind kind)
{
    return {kind, &typeid(T), [](void* to, const void* from) { As<T>(to) = As<T>(from); }};
}

template <class T>
std::optional<T> Parse(std::string_view text)
{
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text);
    } else if constexpr (std::is_same_v<T, double>) {
        return ParseDouble(text);
    } else {
        const std::optional<std::int64_t> number = ParseInteger(text);
        // Every integer type is parsed as 64 bits first and then checked, so "300" for a
        // `std::uint8_t` gives nothing instead of wrapping to 44.
        return number && std::in_range<T>(*number) ? std::optional(T(*number)) : std::nullopt;
    }
}

template <class T>
TypeInfo Scalar(Kind kind)
{
    TypeInfo info = Plain<T>(kind);
    info.toText = [](const void* value) { return fmt::format("{}", As<T>(value)); };
    // Text that does not parse leaves the old value untouched and returns false.
    info.fromText = [](void* value, std::string_view text) {
        std::optional<T> parsed = Parse<T>(text);
        if (parsed)
            As<T>(value) = std::move(*parsed);
        return parsed.has_value();
    };
    return info;
}

template <class T, T (*kRead)(const Node&)>
TypeInfo SelfReading(Kind kind = Kind::Opaque)
{
    TypeInfo info = Plain<T>(kind);
    info.load = [](void* value, const Node& node) { As<T>(value) = kRead(node); };
    return info;
}

/// A record of floats that lie side by side, each named by one letter.
template <class T, T (*kRead)(const Node&), char... kLetters>
TypeInfo Floats()
{
    TypeInfo info = SelfReading<T, kRead>(Kind::Record);
    // The list is built on the first call and shared by all values of the type. Each offset is
    // taken before its entry is added, so with floats of 4 bytes x, y and z get 0, 4 and 8.
    info.fields = [](const void*) -> const std::vector<FieldInfo>& {
        static const std::vector<FieldInfo> fields = [] {
            std::vector<FieldInfo> list;
            for (const char letter : {kLetters...})
                list.push_back({{letter}, &TypeOf<float>, std::ptrdiff_t(list.size() * sizeof(float))});
            return list;
        }();
        return fields;
    };
    return info;
}

// Takes a list with exactly as many numbers as the vector has components, or a single number,
// which goes to the vector's one-value constructor. An empty node is neither and fails.
template <class Vector>
Vector ReadVector(const Node& node)
{
    if (node.IsScalar())
        return Vector(node.Float());
    if (!node.IsList() || int(node.Items().size()) != Vector::length())
        node.Fail(fmt::format("expected a list of {} numbers, found {:.60}", Vector::length(), node.ToYaml()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = node.Items()[i].Float();
    return vector;
}

// Content gives rotations as the three numbers that `Euler` takes, so a list of four quaternion
// components is refused by `ReadVector`.
Quat ReadRotation(const Node& node)
{
    return Euler(ReadVector<Vec3>(node));
}

Color ReadColor(const Node& node)
{
    if (node.IsList()) {
        // Three numbers get an alpha of 1. Any other count goes to the `Vec4` reader, which
        // accepts four and reports the rest.
        const Vec4 parts = node.Items().size() == 3 ? Vec4(ReadVector<Vec3>(node), 1) : ReadVector<Vec4>(node);
        return {parts.x, parts.y, parts.z, parts.w};
    }

    // An unquoted `#` starts a comment in YAML, so such a colour arrives as an empty node. It
    // becomes "" here and gets the message below that mentions the quotes.
    const std::string text = node.IsScalar() ? node.Text() : "";
    const bool hasShape = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    std::uint32_t bits = 0;
    // `from_chars` stops at the first character that is no hex digit, so the end pointer must be
    // compared to refuse "#ff80zz".
    if (!hasShape || std::from_chars(&text[1], text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        node.Fail(fmt::format("expected a colour such as \"#ff8000\", with its quotes, found {:.60}", node.ToYaml()));
    // Six digits get an opaque alpha appended: "#ff8000" becomes 0xff8000ff, which reads as 1,
    // 128/255, 0 and 1.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return float(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// A single value becomes one key at time 0, a list is spread evenly from 0 to 1, and a map gives
// its own times. An empty node or list yields no keys.
template <class Keyed>
Keyed ReadKeys(const Node& node)
{
    using Value = decltype(Keyed::Key::value);
    Keyed keyed;
    if (node.IsScalar()) {
        keyed.keys.push_back({0, Read<Value>(node)});
    } else if (node.IsList()) {
        // Three items land at 0, 0.5 and 1. Counting at least two keeps the divisor from being 0
        // when there is one item, which then lands at 0.
        const float last = float(std::max<std::size_t>(node.Items().size(), 2) - 1);
        for (const Node& item : node.Items())
            keyed.keys.push_back({float(keyed.keys.size()) / last, Read<Value>(item)});
    } else {
        for (const auto& [time, value] : node.Entries())
            keyed.keys.push_back({time.Float(), Read<Value>(value)});
        // Map entries may be written in any order; those with equal times keep the order in which
        // they were written.
        std::ranges::stable_sort(keyed.keys, {}, &Keyed::Key::time);
    }
    return keyed;
}

Node ReadNode(const Node& node)
{
    return node;
}

} // namespace

// The definition is variadic because the commas in template arguments would otherwise split it.
// The local static is built on first use, so a `TypeOf` call made before `main` from another
// source file still finds it ready.
#define BUILT_IN_TYPE(Type, ...)                                                                                       \
    template <>                                                                                                        \
    const TypeInfo& TypeOf<Type>()                                                                                     \
    {                                                                                                                  \
        static const TypeInfo info = __VA_ARGS__;                                                                      \
        return info;                                                                                                   \
    }

// Letters given to `Floats` must follow the order of the members in memory, because offsets are
// counted from their position.
BUILT_IN_TYPE(bool, Scalar<bool>(Kind::Bool))
BUILT_IN_TYPE(std::uint8_t, Scalar<std::uint8_t>(Kind::Integer))
BUILT_IN_TYPE(std::int16_t, Scalar<std::int16_t>(Kind::Integer))
BUILT_IN_TYPE(std::uint16_t, Scalar<std::uint16_t>(Kind::Integer))
BUILT_IN_TYPE(int, Scalar<int>(Kind::Integer))
BUILT_IN_TYPE(unsigned, Scalar<unsigned>(Kind::Integer))
BUILT_IN_TYPE(std::int64_t, Scalar<std::int64_t>(Kind::Integer))
BUILT_IN_TYPE(float, Scalar<float>(Kind::Real))
BUILT_IN_TYPE(double, Scalar<double>(Kind::Real))
BUILT_IN_TYPE(std::string, Scalar<std::string>(Kind::Text))
BUILT_IN_TYPE(Vec2, Floats<Vec2, ReadVector<Vec2>, 'x', 'y'>())
BUILT_IN_TYPE(Vec3, Floats<Vec3, ReadVector<Vec3>, 'x', 'y', 'z'>())
BUILT_IN_TYPE(Vec4, Floats<Vec4, ReadVector<Vec4>, 'x', 'y', 'z', 'w'>())
BUILT_IN_TYPE(Color, Floats<Color, ReadColor, 'r', 'g', 'b', 'a'>())
BUILT_IN_TYPE(Quat, SelfReading<Quat, ReadRotation>())
BUILT_IN_TYPE(Curve, SelfReading<Curve, ReadKeys<Curve>>())
BUILT_IN_TYPE(Gradient, SelfReading<Gradient, ReadKeys<Gradient>>())
BUILT_IN_TYPE(Node, SelfReading<Node, ReadNode>())

} // namespace brumvex
