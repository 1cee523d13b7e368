/*
 * Locates game files in an ordered list of folders, and turns YAML files into documents with their
 * `$` references filled in. The `Library` service holds the folders together with a cache of
 * parsed files, and `SetFolders` replaces both. Document lookups go through `YamlFile`, which asks
 * `FindFile` for the path and parses at most once. Expansion walks a node recursively:
 * `ExpandNode` handles lists and maps, `ExpandScalar` finds the references in a text, and `Lookup`
 * resolves them and may expand what it finds in the theme.
 */
#include "engine/content/Content.h"

#include "engine/base/Services.h"
#include "engine/base/Strings.h"

namespace brumvex::Content {
namespace {

namespace fs = std::filesystem;

// Depth grows only when a theme value refers to another, not with nested lists or maps. Theme
// values that refer to each other in a circle thus end in an error.
constexpr int kMaxExpansionDepth = 16;

struct Library {
    std::vector<fs::path> folders;
    std::unordered_map<std::string, std::optional<Node>> files;
};

// A missing file is remembered as well, so one that appears later is not noticed until
// `SetFolders` clears the cache. If loading throws, nothing is stored and the next call tries
// again. The reference stays valid while other files are added, but not across `SetFolders`.
const std::optional<Node>& YamlFile(const std::string& path)
{
    auto& files = Service<Library>().files;
    if (const auto known = files.find(path); known != files.end())
        return known->second;
    const std::optional<fs::path> file = FindFile(path);
    return files[path] = file ? std::optional(Node::Load(*file)) : std::nullopt;
}

std::string YamlPath(std::string_view folder, std::string_view name)
{
    return fmt::format("{}/{}.yaml", folder, name);
}

bool IsFamily(const Node& document)
{
    return document.IsMap() && document.Has("family");
}

Node ExpandNode(const Node& node, const Node& parameters, int depth);

Node Lookup(std::string_view name, const Node& parameters, const Node& user, int depth)
{
    const std::vector<std::string_view> steps = Split(name, '.');
    // A plain parameter `color` leaves the theme's `$color.go` in reach.
    const bool isParameter =
        !steps.empty() && parameters.Has(steps[0]) && (steps.size() == 1 || parameters[steps[0]].IsMap());
    // Without a theme.yaml the search starts from an empty node, so the first step fails with the
    // message below.
    Node value = isParameter ? parameters : YamlFile("theme.yaml").value_or(Node());
    for (const std::string_view step : steps) {
        if (!value.IsMap() || !value.Has(step))
            user.Fail(fmt::format("${} is neither a parameter nor in the theme", name));
        value = value[step];
    }
    // A bare `$` has no steps, so the loop above never ran and `value` would still be the whole
    // theme.
    if (steps.empty() || depth > kMaxExpansionDepth)
        user.Fail(fmt::format("${} has no value", name));
    // Parameters were expanded where they were given.
    return isParameter ? value : ExpandNode(value, {}, depth + 1);
}

Node ExpandScalar(const Node& node, const Node& parameters, int depth)
{
    std::string_view rest = node.Text();
    if (rest.find('$') == rest.npos)
        return node;
    // A value that is nothing but `$name` is replaced by the node itself, so it can become a list
    // or a map. Quoted, it stays text, because the loop below looks only for `${`.
    if (!node.IsQuoted() && rest.starts_with('$') && !rest.starts_with("${"))
        return Lookup(rest.substr(1), parameters, node, depth);

    std::string text;
    // With `size` at 3, "a${size}b" becomes "a3b". `Text` fails if the name stands for a list or a
    // map.
    for (std::size_t open; (open = rest.find("${")) != rest.npos;) {
        const std::size_t close = rest.find('}', open);
        if (close == rest.npos)
            node.Fail("a ${ is not closed");
        text.append(rest.substr(0, open));
        text.append(Lookup(rest.substr(open + 2, close - open - 2), parameters, node, depth).Text());
        rest.remove_prefix(close + 1);
    }
    return Node::MakeScalar(text.append(rest), node.Source(), node.IsQuoted());
}

Node ExpandNode(const Node& node, const Node& parameters, int depth)
{
    if (node.IsScalar())
        return ExpandScalar(node, parameters, depth);
    if (node.IsList()) {
        std::vector<Node> items;
        for (const Node& item : node.Items())
            items.push_back(ExpandNode(item, parameters, depth));
        return Node::MakeList(std::move(items), node.Source());
    }
    if (node.IsMap()) {
        std::vector<Node::Entry> entries;
        for (const auto& [key, value] : node.Entries())
            entries.push_back({ExpandNode(key, parameters, depth), ExpandNode(value, parameters, depth)});
        // Merging comes after expansion, so that `<<: $style` can merge a map given as a
        // parameter.
        return Node::MakeMap(std::move(entries), node.Source()).WithMergeKeyApplied();
    }
    return node;
}

} // namespace

void SetFolders(std::vector<fs::path> folders)
{
    // Cached documents may come from the old folders, so they are dropped along with them.
    Service<Library>() = {std::move(folders), {}};
}

const std::vector<fs::path>& Folders()
{
    return Service<Library>().folders;
}

std::optional<fs::path> FindFile(std::string_view path)
{
    // Normalizing moves any `..` that leads outside to the front, so looking at the first part is
    // enough: "a/../../b" becomes "../b" and is refused, while "a/../b" becomes "b".
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        return std::nullopt;
    for (const fs::path& folder : Folders()) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / relative, ignored))
            return folder / relative;
    }
    return std::nullopt;
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension)
{
    // The set sorts the names and lists a file once even if several folders have it.
    std::set<std::string> names;
    for (const fs::path& root : Folders()) {
        std::error_code ignored;
        // A content folder without this subfolder gives an end iterator instead of throwing, and
        // is skipped.
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(root / folder, ignored)) {
            const std::string name = file.path().lexically_relative(root / folder).generic_string();
            if (file.is_regular_file(ignored) && name.ends_with(extension))
                names.insert(name.substr(0, name.size() - extension.size()));
        }
    }
    return {names.begin(), names.end()};
}

std::optional<Node> FindDocument(std::string_view folder, std::string_view name)
{
    // A family file is no document itself: `bombs` finds nothing where `bombs/mine` does.
    if (const std::optional<Node>& own = YamlFile(YamlPath(folder, name)); own && !IsFamily(*own))
        return own;

    // Only the last slash separates the member, so "a/b/c" is sought as `c` in `a/b.yaml`, not in
    // `a.yaml`.
    const std::size_t slash = name.rfind('/');
    if (slash == name.npos)
        return std::nullopt;
    const std::optional<Node>& file = YamlFile(YamlPath(folder, name.substr(0, slash)));
    const std::string_view member = name.substr(slash + 1);
    if (!file || !IsFamily(*file) || !(*file)["family"].Has(member))
        return std::nullopt;
    return (*file)["family"][member];
}

bool HasDocument(std::string_view folder, std::string_view name)
{
    // An existing file answers without being parsed; only a name that may belong to a family needs
    // more.
    return FindFile(YamlPath(folder, name)) || FindDocument(folder, name);
}

Node Document(std::string_view folder, std::string_view name, const Where& askedBy)
{
    const std::optional<Node> document = FindDocument(folder, name);
    if (!document) {
        // Without a place to blame, the error names the file that would have held the document.
        const Where where = askedBy.file ? askedBy : Where{std::make_shared<const std::string>(YamlPath(folder, name))};
        throw ContentError(where, fmt::format("there is no '{}' in {}", name, folder));
    }
    return *document;
}

std::vector<std::string> ListDocuments(std::string_view folder)
{
    std::vector<std::string> names;
    for (const std::string& name : ListFiles(folder, ".yaml")) {
        // One unreadable file must not hide the others.
        Guarded([&] {
            const Node file = YamlFile(YamlPath(folder, name)).value_or(Node());
            if (!IsFamily(file)) {
                names.push_back(name);
                return;
            }
            file.AllowKeys({"family"});
            for (const Node::Entry& member : file["family"].Entries())
                names.push_back(name + "/" + member.key.Text());
        });
    }
    return names;
}

Node Expand(const Node& node, const Node& parameters)
{
    return ExpandNode(node, parameters, 0);
}

Node ExpandDocument(const Node& document, const Node& arguments)
{
    // Defaults are expanded without parameters, so they may use the theme but not one another.
    const Node defaults = Expand(document["parameters"]);
    std::vector<Node::Entry> values;
    // An argument replaces its default whole, even if both are maps. Defaults `{size: 1, speed:
    // 2}` with the argument `{size: 3}` give size 3 and speed 2.
    for (const auto& [name, value] : defaults.Entries())
        values.push_back({name, arguments.Has(name.Text()) ? arguments[name.Text()] : value});
    // An argument that the document does not declare is reported at its own place in the caller's
    // file.
    for (const Node::Entry& argument : arguments.Entries()) {
        if (!defaults.Has(argument.key.Text()))
            argument.key.Fail(fmt::format("{} has no parameter '{}'", document.Source().ToText(), argument.key.Text()));
    }
    return Expand(document.Without({"parameters"}), Node::MakeMap(std::move(values)));
}

} // namespace brumvex::Content
