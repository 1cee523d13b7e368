#pragma once

#include "engine/content/Node.h"
#include "engine/scene/Object.h"

// From YAML to objects, for this folder only. docs/content/objects.md has the format.
namespace brumvex {

/// A template's or scene's description with all that it extends merged in, and all parameters filled in.
Node FlattenDocument(std::string_view folder, const std::string& name);
/// The same for a description that stands in no folder.
Node FlattenDescription(const Node& description);

/// A flattened child has this key unless only a path led through it, in which case it must exist already.
inline constexpr std::string_view kDeclaredKey = "/declared";

/// Fills an inactive object from a flattened description. If that throws, the object is destroyed.
void BuildObject(Object& object, const Node& flattened);

} // namespace brumvex
