#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/content/Fields.h"

#include <memory>
#include <string>
#include <string_view>

namespace brumvex {

class Node;

ENUM(Shading,
     Lit,   ///< By the sun and the ambient light
     Baked, ///< Its light is in its vertex colours
     Unlit, ///< Glows
     Water, ///< Baked, with moving crests in the second colour
     Shield ///< Clear in the middle and solid at the rim; turns to the second colour with `damageRate`
)

ENUM(Blend, Opaque, Alpha, Additive)

/// How a surface looks: one file of content/materials.
struct Surface {
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque; ///< An opaque surface blends too while its renderer's colour has alpha
    Color color{1, 1, 1, 1};     ///< Multiplies the vertex colours
    Color secondColor{1, 1, 1, 1};
    float gloss = 0;   ///< The sheen of a lit surface, 0 to 1
    float stripes = 0; ///< Stripes of the second colour per unit along the mesh's z; `offsetX` moves them
    bool twoSided = false;
    bool castShadows = false;
    bool receiveShadows = false;
    bool outline = false;

    FIELDS(Surface, shading, blend, color, secondColor, gloss, stripes, twoSided, castShadows, receiveShadows, outline)
};

/// A named Surface that objects share; cheap to copy, and may be empty. In content it is written as its name: "glass".
/// What differs from object to object is set on the MeshRenderer.
class Material {
public:
    Material() = default;

    /// The material of that name. An empty name gives the empty one; so does an unknown name, with a logged error.
    static Material Named(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Material&) const = default;

    const std::string& Name() const;

    /// The empty material is plainly lit.
    const Surface& GetSurface() const;

    void Load(const Node& node);

    struct Data;

private:
    std::shared_ptr<const Data> _data;
};

} // namespace brumvex
