#pragma once

#include "engine/base/Log.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brumvex {

/// A place in a content file.
struct Where {
    /// A generated file may end a line with this and "file:line": the place in its source that the line stands for.
    static constexpr std::string_view kOriginMark = "#@ ";

    std::shared_ptr<const std::string> file;
    int line = 1;

    static Where InFile(const std::filesystem::path& path, int line = 1);
    /// "file:line"
    std::string ToText() const;
};

/// A fault in the content. Its text is "file:line: message".
class ContentError : public Error {
public:
    ContentError(const Where& where, std::string_view message);
};

/// An immutable piece of a YAML file that knows where it stands; cheap to copy. Asking for what it is not throws a
/// `ContentError`. Anchors and `<<` merges are already worked in.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    Node() = default;
    static Node Load(const std::filesystem::path& file);
    static Node Parse(const std::string& text, const std::string& fileName = "<text>");
    static Node MakeNull(Where where);
    static Node MakeScalar(std::string text, Where where = {}, bool quoted = false);
    static Node MakeList(std::vector<Node> items, Where where = {});
    static Node MakeMap(std::vector<Entry> entries, Where where = {});

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    bool IsQuoted() const;
    /// False for null, and so for a key that is absent.
    explicit operator bool() const { return !IsNull(); }

    const std::string& Text() const;
    float Float() const;
    int Int() const;
    bool Bool() const;

    /// Null counts as an empty list, and as an empty map.
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;
    /// Null if the key is absent.
    Node operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    Node Required(std::string_view key) const;
    /// Fails at the first key that is not one of these.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// Maps are merged key by key, at every depth; anything else is replaced.
    Node OverriddenBy(const Node& overrides) const;
    /// The same map less these keys.
    Node Without(std::initializer_list<std::string_view> keys) const;
    /// The same map with the entries under its `<<` key, if it has one, as defaults.
    Node WithMergeKeyApplied() const;
    /// As YAML on one line.
    std::string ToYaml() const;

    const Where& Source() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Data;
    std::shared_ptr<const Data> _data;
};

struct Node::Entry {
    Node key;
    Node value;
};

} // namespace brumvex
