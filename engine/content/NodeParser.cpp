/*
 * Turns YAML text into `Node` trees in one pass over the parser's events, and keeps for each node
 * the place that errors should name. `Load` and `Parse` both end in `ParseStream`, which first
 * scans the whole stream for origin marks, rewinds it and then feeds it to a `NodeBuilder`. The
 * builder keeps a stack of open lists and maps. A container becomes a node only when it ends, and
 * then goes to the container around it, or becomes the result if none is open.
 */
#include "engine/content/Node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <fstream>
#include <sstream>

namespace brumvex {
namespace {

/// Builds nodes straight from the parser's events, which is several times quicker than going through its own tree.
class NodeBuilder : public YAML::EventHandler {
public:
    NodeBuilder(Where file, std::map<int, Where> origins)
        : _file(std::move(file)), _origins(std::move(origins)), _result(Node::MakeNull(_file))
    {}

    Node Result() const { return _result; }
    Where At(const YAML::Mark& mark) const
    {
        const int line = std::max(mark.line, 0) + 1;
        const auto origin = _origins.find(line);
        return origin != _origins.end() ? origin->second : Where{_file.file, line};
    }

private:
    struct Open {
        Where where;
        YAML::anchor_t anchor;
        std::vector<Node> nodes;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Node::MakeNull(At(mark)), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override
    {
        // `Add` records an anchor only once its node is complete, so a list that holds an alias to
        // itself finds nothing here. The node found keeps the place where it was anchored, not
        // that of the alias.
        const auto anchored = _anchors.find(anchor);
        if (anchored == _anchors.end())
            throw ContentError(At(mark), "an alias stands inside what it names");
        Add(anchored->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override
    {
        // The parser tags quoted and block scalars "!" if they have no tag of their own, and plain
        // ones "?".
        Add(Node::MakeScalar(value, At(mark), tag == "!"), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        _open.push_back({At(mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        _open.push_back({At(mark), anchor});
    }

    void OnSequenceEnd() override
    {
        Open list = Close();
        Add(Node::MakeList(std::move(list.nodes), list.where), list.anchor);
    }

    void OnMapEnd() override
    {
        const Open map = Close();
        std::vector<Node::Entry> entries;
        // These views point into the key nodes, which `map` keeps alive to the end of the method.
        std::unordered_set<std::string_view> keys;
        for (std::size_t i = 0; i + 1 < map.nodes.size(); i += 2) {
            const Node& key = map.nodes[i];
            if (!keys.insert(key.Text()).second)
                key.Fail(fmt::format("the key '{}' stands twice", key.Text()));
            // The parser places an omitted value at whatever comes next.
            entries.push_back({key, map.nodes[i + 1] ? map.nodes[i + 1] : Node::MakeNull(key.Source())});
        }

        // A merge of `$names` has to wait until they are expanded.
        const Node node = Node::MakeMap(std::move(entries), map.where);
        // If `base` is {a: 0, b: 2}, then {<<: *base, a: 1} becomes {a: 1, b: 2}. This comes
        // before `Add`, so that an alias to this map gets the merged form too.
        const Node merged = keys.contains("<<") ? node["<<"] : Node();
        const bool isReady = merged.IsMap() || (merged.IsList() && std::ranges::all_of(merged.Items(), &Node::IsMap));
        Add(isReady ? node.WithMergeKeyApplied() : node, map.anchor);
    }

    Open Close()
    {
        Open closed = std::move(_open.back());
        _open.pop_back();
        return closed;
    }

    void Add(const Node& node, YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor)
            _anchors[anchor] = node;
        if (_open.empty())
            _result = node;
        else
            _open.back().nodes.push_back(node);
    }

    // Has to be declared before `_result`, which the constructor builds from it: members are
    // initialised in order of declaration.
    Where _file;
    std::map<int, Where> _origins;
    Node _result;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Node> _anchors;
};

/// The lines that end in `Where::kOriginMark`, and the places that they name.
std::map<int, Where> OriginsIn(std::istream& stream)
{
    std::map<int, Where> origins;
    std::string text;
    for (int line = 1; std::getline(stream, text); ++line) {
        const std::size_t mark = text.rfind(Where::kOriginMark), colon = text.rfind(':');
        if (mark == text.npos || colon == text.npos || colon < mark)
            continue;
        const std::size_t start = mark + Where::kOriginMark.size();
        origins[line] = {std::make_shared<const std::string>(text, start, colon - start), std::atoi(&text[colon + 1])};
    }
    // Reading to the end has set the fail bit, and `seekg` does nothing until that is cleared.
    stream.clear();
    stream.seekg(0);
    return origins;
}

Node ParseStream(std::istream& stream, const Where& file)
{
    NodeBuilder builder(file, OriginsIn(stream));
    try {
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        // Taken before the next call, because a second document would replace the builder's
        // result. A stream without a document leaves the null node that the builder began with.
        Node document = builder.Result();
        if (parser.HandleNextDocument(builder))
            builder.Result().Fail("something follows the end of the document");
        return document;
    } catch (const YAML::Exception& error) {
        // `msg` is the bare message; `what()` would add the parser's own line number, which knows
        // nothing of origins.
        throw ContentError(builder.At(error.mark), error.msg);
    }
}

} // namespace

Node Node::Load(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // Some platforms open a directory as a stream without complaint, hence the separate question.
    // With an error code it does not throw.
    std::error_code ignored;
    if (!stream || std::filesystem::is_directory(file, ignored))
        throw ContentError(Where::InFile(file), "the file cannot be read");
    return ParseStream(stream, Where::InFile(file));
}

Node Node::Parse(const std::string& text, const std::string& fileName)
{
    std::istringstream stream(text);
    return ParseStream(stream, {std::make_shared<const std::string>(fileName)});
}

} // namespace brumvex
