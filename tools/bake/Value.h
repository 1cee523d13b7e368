#pragma once

#include "engine/content/Node.h"
#include "tools/bake/geometry/Gradient.h"
#include "tools/bake/geometry/Polygon.h"

#include <map>

namespace brumvex::bake {

class Scope;

using Keys = std::vector<std::string_view>;
Keys operator+(Keys first, const Keys& second);

/// A piece of a recipe or a layout, read in the light of the colours and parameters that are in force there. A name
/// stands for its value, and a number may be a sum such as `2*r+0.1`. A value may be absent: it then gives the
/// fallbacks. Anything else that is not as asked throws a ContentError.
class Value {
public:
    Value() = default;
    explicit Value(Node node, const Scope* names = nullptr) : _node(std::move(node)), _names(names) {}

    explicit operator bool() const { return bool(_node); }
    Value Or(const Value& fallback) const { return *this ? *this : fallback; }
    const Node& Raw() const { return _node; }
    const Scope* Names() const { return _names; }
    Value In(const Scope& names) const { return Value(_node, &names); }
    [[noreturn]] void Fail(std::string_view message) const { _node.Fail(message); }

    /// Whether both are the very same map or list of a file.
    bool Is(const Value& other) const;

    Value operator[](std::string_view key) const { return Value(_node[key], _names); }
    Value Need(std::string_view key) const { return Value(_node.Required(key), _names); }
    std::vector<std::pair<std::string, Value>> Entries() const;

    /// Fails at the first key that is none of these.
    void Allow(const Keys& keys) const;

    bool IsMap() const { return _node.IsMap(); }
    bool IsList() const;
    bool IsListOfLists() const;
    std::vector<Value> Items(size_t fewest = 0) const;

    /// The items of a list, or else the value alone; nothing if it is absent.
    std::vector<Value> OneOrMore() const;

    /// As it is written: a text is never taken for a name.
    std::string Text() const { return _node.Text(); }
    std::string Text(std::string_view fallback) const { return *this ? Text() : std::string(fallback); }

    /// One of the options; the first if absent.
    std::string Choice(const Keys& options) const;

    bool IsFlag() const;

    /// `true`, `false`, or a number that is true above 0.
    bool Flag(bool fallback) const;

    float Number() const;
    float Number(float fallback) const { return *this ? Number() : fallback; }

    /// A length, which must be at least `least`.
    float Length(float fallback, float least = 0.05f) const;
    int Integer(int fallback, int least, int most) const;
    std::vector<float> Numbers(size_t fewest, size_t most) const;

    /// `[low, high]`, or one number for both.
    Vec2 Range(Vec2 fallback) const;

    Vec2 Point() const;
    Polygon Points(size_t fewest) const;
    Vec3 Vector() const;
    Vec3 Vector(Vec3 fallback) const { return *this ? Vector() : fallback; }

    /// `[x, y, z]`, or one number for all three; each above 0.
    Vec3 Size() const;

    /// Six hexadecimal digits or a name, with an optional tone (`rust*0.8`); or a list of those.
    Gradient Colors() const;
    Rgb Color() const { return Colors().At(0.5f); }

private:
    class Sum;

    /// What a name that this value mentions stands for; absent if it is unknown.
    Value Lookup(std::string_view name) const;

    /// The value itself, or what it stands for if it is a name.
    Value Resolved() const;

    Node _node;
    const Scope* _names = nullptr;
    int _lookups = 0; ///< How many names led here
};

/// The colours and parameters in force at some place.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}

    /// Gives each key of a map its value.
    void Define(const Value& map);
    void Set(const std::string& name, float number);

    /// Takes over the names that `other` itself defines.
    void Adopt(const Scope& other);

    bool Defines(std::string_view name) const { return bool(Find(name)); }
    Value Find(std::string_view name) const;

private:
    const Scope* _outer;
    std::map<std::string, Value, std::less<>> _values;
};

} // namespace brumvex::bake
