#pragma once

#include "tools/bake/Baker.h"
#include "tools/bake/Value.h"
#include "tools/bake/geometry/Model.h"

namespace brumvex::bake {

/// The model recipes in `models/`, as one job reads them; docs/content/models.md describes their language.
/// Safe to share among threads.
class RecipeBook {
public:
    explicit RecipeBook(Job& job);

    /// A recipe, and the file that it stands in.
    struct Recipe {
        Value file;
        Value body;
    };

    /// Finds the recipe that `name` names, or fails there.
    Recipe Find(const Value& name);

    /// The finished model, shade and all. `overrides`, if any, sets its colours and parameters.
    Model Build(const Recipe& recipe, const Value& overrides = {});

    /// The parsed text of a source file, which lives as long as the book.
    Value Load(const std::string& file);

    /// The colours that every recipe knows.
    const Scope& SharedPalette() const { return _palette; }

private:
    Job& _job;
    std::mutex _mutex;
    std::map<std::string, Node> _files;
    Scope _palette;
};

/// Bakes `models/NAME.yaml` into `models/NAME.glb.gz`, and each member of its family into
/// `models/NAME/MEMBER.glb.gz`: binary glTF packed with gzip.
Kind ModelKind();

} // namespace brumvex::bake
