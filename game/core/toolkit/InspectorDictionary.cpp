/*
 * Rewrites `{A: 1, B: 2}` as `[[[A, 1], [B, 2]]]`, where the outer list stands for the
 * dictionary's fields, of which `keyValuePairs` is the only one.
 */
#include "game/core/toolkit/InspectorDictionary.h"

#include "engine/content/Node.h"

namespace brumvex {

Node WrittenAsMap::Rewrite(const Node& written)
{
    std::vector<Node> pairs;
    for (const auto& [key, value] : written.Entries())
        pairs.push_back(Node::MakeList({key, value}, key.Source()));
    return Node::MakeList({Node::MakeList(std::move(pairs), written.Source())}, written.Source());
}

} // namespace brumvex
