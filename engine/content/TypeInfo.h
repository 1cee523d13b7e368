#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/content/Fields.h"
#include "engine/content/Node.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A field may be:
//   bool, an integer, float, double, std::string, an ENUM
//   Vec2, Vec3 ([x, y, z] or one number for all), Vec4, Quat (Euler angles), Color, Curve, Gradient, Node
//   a type with FIELDS: a map in YAML, or a list of its values in order
//   std::vector, std::deque, std::array, std::map, or a class derived from one (for bools use a deque)
//   std::optional, std::shared_ptr, std::unique_ptr
//   Ref<T>, in a scene or template
//   a type with `std::string ToText() const` and `static std::optional<T> FromText(std::string_view)`
//   a type with `void Load(const Node&)`, which reads itself from YAML, as Template and Sprite do
// A type with FIELDS may also have a member `Where source`, which is set when it is read from YAML, and a method
// `void AfterLoad(const Node&)` that completes it (a component only checks: its copies get just the listed
// fields) or refuses it with `node.Fail(...)`. `static Node Rewrite(const
// Node&)` turns a short form into the full one before it is read. In a scene or template, `void Verify() const` is
// called once the whole tree is built and its references are resolved, and may throw a `ContentError`.
namespace brumvex {

struct TypeInfo;
using TypeGetter = const TypeInfo& (*)();

struct FieldInfo {
    std::string name;
    TypeGetter type;
    std::ptrdiff_t offset;

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

/// What readers, writers and animators need to handle a value of one type through a `void*`. Only the members of its
/// kind are set.
struct TypeInfo {
    enum class Kind { Bool, Integer, Real, Text, Enum, Record, List, Map, Optional, Reference, Opaque };

    Kind kind = Kind::Opaque;
    const std::type_info* id = nullptr;
    void (*assign)(void* to, const void* from) = nullptr; ///< Null if it cannot be copied
    void (*load)(void* value, const Node&) = nullptr;     ///< Set if it has a YAML form of its own
    Node (*rewrite)(const Node&) = nullptr;               ///< Set if it has a short YAML form
    void (*verify)(const void* value) = nullptr;          ///< Set if it wants a look once references are resolved

    // Bool, Integer, Real, Text and Enum.
    std::string (*toText)(const void* value) = nullptr;
    bool (*fromText)(void* value, std::string_view text) = nullptr; ///< Changes nothing if it fails
    const EnumInfo* enumInfo = nullptr;                             ///< An Enum is stored as an int

    // Record.
    const std::vector<FieldInfo>& (*fields)(const void* record) = nullptr; ///< The base's first
    void (*afterLoad)(void* record, const Node&) = nullptr;

    // List, Map and Optional. An Optional is a list of at most one.
    TypeGetter element = nullptr;
    std::size_t (*size)(const void* container) = nullptr;
    bool (*resize)(void* container, std::size_t size) = nullptr; ///< Resets all elements; false for a wrong fixed size
    void* (*at)(const void* container, std::size_t index) = nullptr;

    // Map. `resize` only empties it.
    TypeGetter key = nullptr;
    const void* (*keyAt)(const void* map, std::size_t index) = nullptr;
    void* (*insert)(void* map, std::string_view keyText) = nullptr; ///< Null if the text is no key

    // Reference.
    const std::type_info* targetId = nullptr;
    Tracked* (*target)(const void* reference) = nullptr;
    bool (*pointAt)(void* reference, Tracked* target) = nullptr; ///< False if the target is of another type

    /// "int", "Pool::Bomb"
    std::string Name() const;
    const FieldInfo* FindField(const void* record, std::string_view name) const;
};

template <class T>
const TypeInfo& TypeOf();

/// Reads YAML into a value, strictly. What the YAML leaves out keeps its value; lists and maps are replaced.
class NodeReader {
public:
    /// Called for each `Ref`, which only a scene can resolve.
    std::function<void(void* reference, const TypeInfo&, const Node&)> onReference;
    /// Called for each value that has a `verify`.
    std::function<void(const void* value, const TypeInfo&)> onVerifiable;

    void Read(const Node& node, void* value, const TypeInfo& type) const;
};

/// Copies the listed fields deeply. Each reference is pointed at what `redirect` answers for its target.
void CopyValue(void* to, const void* from, const TypeInfo& type, const std::function<Tracked*(Tracked*)>& redirect);

template <class T>
void Read(const Node& node, T& value)
{
    NodeReader().Read(node, &value, TypeOf<T>());
}

template <class T>
T Read(const Node& node)
{
    T value{};
    Read(node, value);
    return value;
}

/// `fallback` if the node is absent.
template <class T>
T ReadOr(const Node& node, T fallback)
{
    if (node)
        Read(node, fallback);
    return fallback;
}

namespace reflection {

struct FieldCollector {
    const void* record;
    std::vector<FieldInfo> fields;

    template <class Type, class... Field>
    void operator()(Type* self, const char* names, Field&... field)
    {
        if constexpr (requires { ListedBaseOf(self, self); })
            ListedBaseOf(self, self)->VisitFields(*this);
        Add(names, {static_cast<const void*>(&field)...}, {&TypeOf<Field>...});
    }

    void Add(const char* names, std::initializer_list<const void*> addresses, std::initializer_list<TypeGetter> types);
};

template <class T>
concept Listed = requires(T value, FieldCollector collector) { value.VisitFields(collector); };

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

template <class T>
T& As(const void* value)
{
    return *static_cast<T*>(const_cast<void*>(value));
}

/// Containers claim to be copyable whatever they hold.
template <class T>
constexpr bool IsCopyable()
{
    if constexpr (requires { typename T::mapped_type; })
        return IsCopyable<typename T::mapped_type>();
    else if constexpr (requires(T list) { list.resize(0), list[0]; })
        return IsCopyable<typename T::value_type>();
    else
        return std::is_copy_assignable_v<T>;
}

std::string EnumToText(const EnumInfo& info, const void* value);
bool EnumFromText(const EnumInfo& info, void* value, std::string_view text);

template <class T>
void DescribeRecord(TypeInfo& info)
{
    info.kind = TypeInfo::Kind::Record;
    info.fields = [](const void* record) -> const std::vector<FieldInfo>& {
        static const std::vector<FieldInfo> fields = [record] {
            FieldCollector collector{record, {}};
            As<T>(record).VisitFields(collector);
            return std::move(collector.fields);
        }();
        return fields;
    };
    info.afterLoad = []([[maybe_unused]] void* record, [[maybe_unused]] const Node& node) {
        if constexpr (requires(T value) { value.source = Where(); })
            As<T>(record).source = node.Source();
        if constexpr (requires(T value) { value.AfterLoad(node); })
            As<T>(record).AfterLoad(node);
    };
}

template <class T>
void DescribeList(TypeInfo& info)
{
    info.kind = TypeInfo::Kind::List;
    info.element = &TypeOf<typename T::value_type>;
    info.size = [](const void* list) -> std::size_t { return As<T>(list).size(); };
    info.at = [](const void* list, std::size_t index) -> void* { return &As<T>(list)[index]; };
    info.resize = [](void* list, std::size_t size) {
        if constexpr (requires(T value) { value.resize(size); }) {
            As<T>(list).clear();
            As<T>(list).resize(size);
        }
        return As<T>(list).size() == size;
    };
}

template <class T>
void DescribeMap(TypeInfo& info)
{
    using Key = typename T::key_type;
    info.kind = TypeInfo::Kind::Map;
    info.key = &TypeOf<Key>;
    info.element = &TypeOf<typename T::mapped_type>;
    info.size = [](const void* map) -> std::size_t { return As<T>(map).size(); };
    info.at = [](const void* map, std::size_t index) -> void* { return &std::next(As<T>(map).begin(), index)->second; };
    info.keyAt = [](const void* map, std::size_t index) -> const void* {
        return &std::next(As<T>(map).begin(), index)->first;
    };
    info.resize = [](void* map, std::size_t size) {
        As<T>(map).clear();
        return size == 0;
    };
    info.insert = [](void* map, std::string_view text) -> void* {
        Key key{};
        return TypeOf<Key>().fromText(&key, text) ? &As<T>(map)[key] : nullptr;
    };
}

template <class T>
void DescribeOptional(TypeInfo& info)
{
    using Value = std::remove_cvref_t<decltype(*std::declval<T>())>;
    info.kind = TypeInfo::Kind::Optional;
    info.element = &TypeOf<Value>;
    info.size = [](const void* optional) -> std::size_t { return As<T>(optional) ? 1 : 0; };
    info.at = [](const void* optional, std::size_t) -> void* { return const_cast<Value*>(&*As<T>(optional)); };
    info.resize = [](void* optional, std::size_t size) {
        if (size == 0)
            As<T>(optional).reset();
        else if constexpr (requires { typename T::element_type; })
            As<T>(optional) = std::make_unique<Value>();
        else
            As<T>(optional) = Value();
        return size <= 1;
    };
}

template <class T>
void DescribeReference(TypeInfo& info, Ref<T>*)
{
    info.kind = TypeInfo::Kind::Reference;
    info.targetId = &typeid(T); // If this fails to compile, include T's header where its holder is registered.
    info.target = [](const void* reference) { return As<Ref<T>>(reference).Life().Target(); };
    info.pointAt = [](void* reference, Tracked* target) {
        T* typed = dynamic_cast<T*>(target);
        if (typed || !target)
            As<Ref<T>>(reference) = typed;
        return typed || !target;
    };
}

template <class T>
TypeInfo Describe()
{
    TypeInfo info;
    info.id = &typeid(T);
    // Records are copied field by field.
    if constexpr (!Listed<T> && IsCopyable<T>())
        info.assign = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
    constexpr bool loadsItself = requires(T value, Node node) { value.Load(node); };
    if constexpr (loadsItself)
        info.load = [](void* value, const Node& node) { As<T>(value).Load(node); };
    if constexpr (requires(Node node) { T::Rewrite(node); })
        info.rewrite = &T::Rewrite;
    if constexpr (requires(const T value) { value.Verify(); })
        info.verify = [](const void* value) { As<T>(value).Verify(); };

    if constexpr (NamedEnum<T>) {
        info.kind = TypeInfo::Kind::Enum;
        info.enumInfo = &EnumInfoOf<T>();
        info.toText = [](const void* value) { return EnumToText(EnumInfoOf<T>(), value); };
        info.fromText = [](void* value, std::string_view text) { return EnumFromText(EnumInfoOf<T>(), value, text); };
    } else if constexpr (kIsRef<T>) {
        DescribeReference(info, static_cast<T*>(nullptr));
    } else if constexpr (Listed<T>) {
        DescribeRecord<T>(info);
    } else if constexpr (requires { T::FromText(""); }) {
        info.kind = TypeInfo::Kind::Text;
        info.toText = [](const void* value) -> std::string { return As<T>(value).ToText(); };
        info.fromText = [](void* value, std::string_view text) {
            const std::optional<T> parsed = T::FromText(text);
            if (parsed)
                As<T>(value) = *parsed;
            return parsed.has_value();
        };
    } else if constexpr (requires { typename T::mapped_type; }) {
        DescribeMap<T>(info);
    } else if constexpr (requires(T list) {
                             typename T::value_type;
                             &list[0];
                         }) {
        DescribeList<T>(info);
    } else if constexpr (requires(T optional) { optional.reset(), *optional; }) {
        DescribeOptional<T>(info);
    } else {
        static_assert(loadsItself, "This type cannot be a field: see the top of TypeInfo.h");
    }
    return info;
}

} // namespace reflection

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo info = reflection::Describe<T>();
    return info;
}

// clang-format off
template <> const TypeInfo& TypeOf<bool>();
template <> const TypeInfo& TypeOf<std::uint8_t>();
template <> const TypeInfo& TypeOf<std::int16_t>();
template <> const TypeInfo& TypeOf<std::uint16_t>();
template <> const TypeInfo& TypeOf<int>();
template <> const TypeInfo& TypeOf<unsigned>();
template <> const TypeInfo& TypeOf<std::int64_t>();
template <> const TypeInfo& TypeOf<float>();
template <> const TypeInfo& TypeOf<double>();
template <> const TypeInfo& TypeOf<std::string>();
template <> const TypeInfo& TypeOf<Vec2>();
template <> const TypeInfo& TypeOf<Vec3>();
template <> const TypeInfo& TypeOf<Vec4>();
template <> const TypeInfo& TypeOf<Quat>();
template <> const TypeInfo& TypeOf<Color>();
template <> const TypeInfo& TypeOf<Curve>();
template <> const TypeInfo& TypeOf<Gradient>();
template <> const TypeInfo& TypeOf<Node>();
// clang-format on

} // namespace brumvex
