/*
 * Resolves `extends`, `with` and slash paths into one nested description. `Document` expands a
 * named document and hands it to `Description`, which goes back to `Document` for a base and to
 * `Children` for what is nested, so the three recurse through each other. Flattened documents are
 * shared through a cache held as a service, while the chain of documents being worked on belongs
 * to one `Flattener`.
 */
#include "engine/base/Services.h"
#include "engine/base/Strings.h"
#include "engine/content/Content.h"
#include "engine/scene/Description.h"

namespace brumvex {
namespace {

Node MapOf(std::string_view key, const Node& value, const Where& where)
{
    return Node::MakeMap({{Node::MakeScalar(std::string(key), where), value}}, where);
}

class Flattener {
public:
    Node Document(std::string_view folder, const std::string& name, const Node& arguments, const Where& askedBy)
    {
        const std::string path = fmt::format("{}/{}", folder, name);
        // The chain holds paths without arguments, so a template that comes back to itself with
        // other arguments counts as a cycle too.
        if (std::ranges::count(_chain, path))
            throw ContentError(askedBy, fmt::format("a cycle: {} -> {}", fmt::join(_chain, " -> "), path));

        auto& cache = Service<Cache>().flattened;
        // Arguments are filled in before the result is stored, so each set of them needs its own
        // entry.
        const std::string key = arguments ? path + arguments.ToYaml() : path;
        if (const auto known = cache.find(key); known != cache.end())
            return known->second;

        _chain.push_back(path);
        const Node document = Content::ExpandDocument(Content::Document(folder, name, askedBy), arguments);
        const Node flattened = Description(folder, document.Without({"abstract"}));
        _chain.pop_back();
        return cache[key] = flattened;
    }

    Node Description(std::string_view folder, const Node& description)
    {
        Node own = description.Without({"extends", "with", "children"});
        if (const Node children = description["children"])
            own = own.OverriddenBy(MapOf("children", Children(children), description.Source()));

        const Node base = description["extends"];
        // `own` wins over the base. The base's `name` is dropped first, so it is never inherited.
        if (base)
            return Document(folder, base.Text(), description["with"], base.Source())
                .Without({"name"})
                .OverriddenBy(own);
        if (description["with"])
            description["with"].Fail("'with' needs 'extends' beside it");
        return own;
    }

private:
    struct Cache {
        std::unordered_map<std::string, Node> flattened;
    };

    /// Turns each path, `Body/Jaw`, into nested children.
    Node Children(const Node& children)
    {
        std::vector<Node::Entry> entries;
        std::unordered_map<std::string_view, std::size_t> places;
        for (const auto& [key, written] : children.Entries()) {
            const Where& where = key.Source();
            const std::vector<std::string_view> steps = Split(key.Text(), '/');
            if (steps.empty() || std::ranges::count(steps, ""))
                key.Fail("a child needs a name");

            Node child = written;
            // Only the last step of a path gets the mark. A child's base is sought in `templates`,
            // whatever folder the outer document is from.
            if (!written.IsScalar())
                child = Description("templates", written).OverriddenBy(MapOf(kDeclaredKey, Node(), where));
            // Wraps from the inside out and stops before the first step: `Body/Jaw` becomes a
            // child for `Body` whose `children` hold `Jaw`.
            for (std::size_t step = steps.size() - 1; step > 0; --step)
                child = MapOf("children", MapOf(steps[step], child, where), where);

            // `Body` and `Body/Jaw` share one entry, at the place of whichever came first, and the
            // later one overrides the earlier.
            const auto [place, isNew] = places.emplace(steps[0], entries.size());
            if (isNew)
                entries.push_back({Node::MakeScalar(std::string(steps[0]), where), child});
            else
                entries[place->second].value = entries[place->second].value.OverriddenBy(child);
        }
        return Node::MakeMap(std::move(entries), children.Source());
    }

    std::vector<std::string> _chain;
};

} // namespace

Node FlattenDocument(std::string_view folder, const std::string& name)
{
    return Flattener().Document(folder, name, {}, {});
}

// This outermost description has no path, so it is neither on the chain nor cached; the documents
// it extends are both.
Node FlattenDescription(const Node& description)
{
    return Flattener().Description("templates", Content::ExpandDocument(description));
}

} // namespace brumvex
