/*
 * Parses JSON text and copies it into a tree of nodes, all with the same source, as positions in
 * the text are not kept.
 */
#include "engine/storage/JsonTree.h"

#include "engine/storage/FormatError.h"

#include <nlohmann/json.hpp>

namespace brumvex {
namespace {

// The root is at depth 0, so a value at depth 64 is still read and one at 65 is refused. This
// bounds the recursion of ToNode.
constexpr int kMaxDepth = 64;

Node ToNode(const nlohmann::json& value, const Where& where, int depth)
{
    if (depth > kMaxDepth)
        throw FormatError("The JSON is nested too deeply");
    if (value.is_null())
        return Node::MakeNull(where);
    if (value.is_string())
        return Node::MakeScalar(value.get<std::string>(), where, true);
    if (value.is_array()) {
        std::vector<Node> items;
        for (const nlohmann::json& item : value)
            items.push_back(ToNode(item, where, depth + 1));
        return Node::MakeList(std::move(items), where);
    }
    if (value.is_object()) {
        std::vector<Node::Entry> entries;
        for (const auto& [key, item] : value.items())
            entries.push_back({Node::MakeScalar(key, where, true), ToNode(item, where, depth + 1)});
        return Node::MakeMap(std::move(entries), where);
    }
    // Numbers and booleans remain, unquoted, so true stays distinct from the text "true".
    return Node::MakeScalar(value.dump(), where);
}

} // namespace

Node ParseJsonTree(std::string_view text)
{
    // With exceptions off, malformed text gives a discarded value.
    const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded())
        throw FormatError("The text is no JSON");
    return ToNode(value, Where::InFile("<json>"), 0);
}

} // namespace brumvex
