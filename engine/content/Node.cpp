/*
 * Implements a tree of YAML values in which every node knows where it came from. A node points to
 * shared `Data`, and the operations that change something build new nodes and leave the old ones
 * alone. The typed readers check the kind first and end in `Fail`, which throws a `ContentError`
 * with the node's place. Null counts as an empty list or map, so optional parts can be read
 * without asking first.
 */
#include "engine/content/Node.h"

#include "engine/base/Strings.h"

#include <limits>

namespace brumvex {

// `kind` decides which members matter: `text` and `quoted` for a scalar, `items` for a list,
// `entries` for a map. The `Make...` functions fill them by position, so their order must not
// change alone.
struct Node::Data {
    Kind kind = Kind::Null;
    Where where;
    bool quoted = false;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

namespace {

[[noreturn]] void FailExpecting(const Node& node, std::string_view expected)
{
    node.Fail(fmt::format("expected {}, found {:.60}", expected, node.IsNull() ? "nothing" : node.ToYaml()));
}

// The first of several equal keys wins. A key that is not a scalar makes `Text` throw, so the
// search can fail as well as find nothing.
template <class Entries>
auto FindEntry(Entries&& entries, std::string_view key)
{
    return std::ranges::find_if(entries, [&](const Node::Entry& entry) { return entry.key.Text() == key; });
}

} // namespace

Where Where::InFile(const std::filesystem::path& path, int line)
{
    // Content is reached through a link beside the program; people want the file that they edit.
    std::error_code ignored;
    const std::filesystem::path real = std::filesystem::weakly_canonical(path, ignored);
    const std::filesystem::path near = real.lexically_relative(std::filesystem::current_path(ignored));
    // From /game, the file /game/content/a.yaml is shown as content/a.yaml, while one outside
    // keeps its full path. If resolving failed, `real` is empty and the path is used as given.
    const bool isBelowHere = !near.empty() && *near.begin() != "..";
    return {std::make_shared<const std::string>(isBelowHere ? near : real.empty() ? path : real), line};
}

std::string Where::ToText() const
{
    return fmt::format("{}:{}", file ? *file : "<code>", line);
}

ContentError::ContentError(const Where& where, std::string_view message)
    : Error(fmt::format("{}: {}", where.ToText(), message), "")
{}

Node Node::MakeNull(Where where)
{
    Node node;
    node._data = std::make_shared<Data>(Data{Kind::Null, std::move(where)});
    return node;
}

Node Node::MakeScalar(std::string text, Where where, bool quoted)
{
    Node node;
    node._data = std::make_shared<Data>(Data{Kind::Scalar, std::move(where), quoted, std::move(text)});
    return node;
}

Node Node::MakeList(std::vector<Node> items, Where where)
{
    Node node;
    node._data = std::make_shared<Data>(Data{Kind::List, std::move(where), false, {}, std::move(items)});
    return node;
}

Node Node::MakeMap(std::vector<Entry> entries, Where where)
{
    Node node;
    node._data = std::make_shared<Data>(Data{Kind::Map, std::move(where), false, {}, {}, std::move(entries)});
    return node;
}

Node::Kind Node::GetKind() const
{
    // A default-constructed node has no data and counts as null, like one from `MakeNull`, but has
    // no place.
    return _data ? _data->kind : Kind::Null;
}

bool Node::IsQuoted() const
{
    return _data && _data->quoted;
}

const std::string& Node::Text() const
{
    if (!IsScalar())
        FailExpecting(*this, "a single value");
    return _data->text;
}

float Node::Float() const
{
    // Quotes make no difference here: "5" reads as a number too. NaN is refused even if it parses.
    const std::optional<float> value = IsScalar() ? ParseFloat(Text()) : std::nullopt;
    if (!value || std::isnan(*value))
        FailExpecting(*this, "a number");
    return *value;
}

int Node::Int() const
{
    const std::optional<std::int64_t> value = IsScalar() ? ParseInteger(Text()) : std::nullopt;
    // 3000000000 parses as 64 bits but does not fit an `int` of 32 bits, so it fails instead of
    // wrapping.
    if (!value || !std::in_range<int>(*value))
        FailExpecting(*this, "a whole number");
    return int(*value);
}

bool Node::Bool() const
{
    if (!IsScalar() || (Text() != "true" && Text() != "false"))
        FailExpecting(*this, "true or false");
    return Text() == "true";
}

std::span<const Node> Node::Items() const
{
    // A key left blank reads as an empty list. The returned span points into the node's data, so
    // some node that shares it must outlive the span.
    if (IsNull())
        return {};
    if (!IsList())
        FailExpecting(*this, "a list");
    return _data->items;
}

std::span<const Node::Entry> Node::Entries() const
{
    if (IsNull())
        return {};
    if (!IsMap())
        FailExpecting(*this, "keys with values");
    return _data->entries;
}

Node Node::operator[](std::string_view key) const
{
    const auto entry = FindEntry(Entries(), key);
    // A missing key gives a null node at the map's own place, so `node["a"]["b"]` works without
    // `a`, and later errors still point into the file.
    return entry == Entries().end() ? MakeNull(Source()) : entry->value;
}

bool Node::Has(std::string_view key) const
{
    return FindEntry(Entries(), key) != Entries().end();
}

Node Node::Required(std::string_view key) const
{
    Node value = (*this)[key];
    if (!value)
        Fail(fmt::format("'{}' is missing", key));
    return value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const
{
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key.Text()) == keys.end())
            entry.key.Fail(fmt::format("unknown key '{}'; known are {}", entry.key.Text(), fmt::join(keys, ", ")));
    }
}

// Maps are merged key by key at every depth; anything else, lists and null included, is replaced
// whole. `{a: 1, b: {c: 2, d: 3}}` overridden by `{b: {c: 5}}` gives `{a: 1, b: {c: 5, d: 3}}`.
// Known keys keep their position and new ones go to the end.
Node Node::OverriddenBy(const Node& overrides) const
{
    if (!IsMap() || !overrides.IsMap())
        return overrides;
    std::vector<Entry> entries = _data->entries;
    for (const Entry& entry : overrides.Entries()) {
        const auto same = FindEntry(entries, entry.key.Text());
        if (same == entries.end())
            entries.push_back(entry);
        else
            *same = {entry.key, same->value.OverriddenBy(entry.value)};
    }
    return MakeMap(std::move(entries), overrides.Source());
}

Node Node::Without(std::initializer_list<std::string_view> keys) const
{
    std::vector<Entry> kept;
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key.Text()) == keys.end())
            kept.push_back(entry);
    }
    return MakeMap(std::move(kept), Source());
}

Node Node::WithMergeKeyApplied() const
{
    if (!Has("<<"))
        return *this;
    // Kept in a local because the loop below runs over a span that points to it or into its data.
    const Node merged = (*this)["<<"];
    Node defaults = MakeMap({});
    // Later maps win over earlier ones, and the node's own keys over all: `<<: [{a: 1}, {a: 2, b:
    // 3}]` beside `b: 4` gives `{a: 2, b: 4}`. `Without({})` removes nothing, but it turns null
    // into an empty map and fails on a scalar; either would otherwise replace the defaults
    // gathered so far.
    for (const Node& map : merged.IsList() ? merged.Items() : std::span(&merged, 1))
        defaults = defaults.OverriddenBy(map.Without({}));
    return defaults.OverriddenBy(Without({"<<"}));
}

std::string Node::ToYaml() const
{
    std::vector<std::string> parts;
    switch (GetKind()) {
    case Kind::Null: return "~";
    case Kind::Scalar: {
        const std::string& text = Text();
        // Characters that separate or enclose values in one-line YAML would change the meaning of
        // a plain text, and an empty one would vanish, so these get quotes.
        const bool plain = !IsQuoted() && !text.empty() && text.find_first_of(",[]{}\"\n") == text.npos;
        // Backslashes are doubled first; done later, this would also double those added before
        // quotes and for newlines.
        return plain ? text
                     : '"' + ReplaceAll(ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\""), "\n", "\\n") + '"';
    }
    case Kind::List:
        std::ranges::transform(Items(), std::back_inserter(parts), &Node::ToYaml);
        return fmt::format("[{}]", fmt::join(parts, ", "));
    case Kind::Map:
        for (const Entry& entry : Entries())
            parts.push_back(entry.key.ToYaml() + ": " + entry.value.ToYaml());
        break;
    }
    // Only maps get here. The doubled braces print one literal pair around the entries.
    return fmt::format("{{{}}}", fmt::join(parts, ", "));
}

const Where& Node::Source() const
{
    // Gives nodes without data a `Where` that outlives the call, since a reference is returned; it
    // prints as `<code>`.
    static const Where nowhere;
    return _data ? _data->where : nowhere;
}

void Node::Fail(std::string_view message) const
{
    throw ContentError(Source(), message);
}

} // namespace brumvex
