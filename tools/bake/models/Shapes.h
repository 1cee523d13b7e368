#pragma once

#include "tools/bake/Value.h"
#include "tools/bake/geometry/Model.h"

namespace brumvex::bake {

/// What a group of a recipe hands down to the shapes in it.
struct Style {
    Value color;
    Value material;
    Value smooth;
    Value sides;
    Value vary;

    /// This style, with whatever `entry` says itself.
    Style With(const Value& entry) const;
};

/// The keys that an entry may have for being the shape it is; none if it is no shape.
Keys ShapeKeys(const Value& entry);

/// The coloured triangles of a shape, before it is placed. `seed` tells the copies of a repeated shape apart.
Surface BuildShape(const Value& entry, const Style& style, int seed);

} // namespace brumvex::bake
