#pragma once

#include "engine/content/Node.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds the game's files. Paths are relative ("models/cars/beetle.glb") and are tried in each of the running engine's
/// content folders in turn: sources first, then what was baked from them.
namespace brumvex::Content {

void SetFolders(std::vector<std::filesystem::path> folders);
const std::vector<std::filesystem::path>& Folders();

/// Nothing if no folder has it, or if the path would lead out of them.
std::optional<std::filesystem::path> FindFile(std::string_view path);
/// The files below a folder that end in `extension`, sorted, as names without the folder and the extension.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension);

/// The YAML document `folder/name.yaml`, or else the member of a family: "bombs/mine" is also the key `mine` under
/// `family:` in `bombs.yaml`. Each file is parsed once. Nothing if there is no such document.
std::optional<Node> FindDocument(std::string_view folder, std::string_view name);
/// Without parsing more than it must.
bool HasDocument(std::string_view folder, std::string_view name);
/// As `FindDocument`, but a missing document is a `ContentError` at `askedBy`.
Node Document(std::string_view folder, std::string_view name, const Where& askedBy = {});
/// The names of all documents below a folder, the members of families included.
std::vector<std::string> ListDocuments(std::string_view folder);

/// Replaces each unquoted `$name` by that key of `parameters`, or else by that value of theme.yaml (`$color.go`).
/// `${name}` inside a text is replaced as text.
Node Expand(const Node& node, const Node& parameters = {});

/// A document with its `parameters` filled in from `arguments` or their defaults, and without that key.
Node ExpandDocument(const Node& document, const Node& arguments = {});

} // namespace brumvex::Content
