#pragma once

#include "engine/base/Math.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace brumvex {

class Node;
class Texture;

/// A named picture; cheap to copy, and may be empty. In content it is written as its name: "fx/smoke" is
/// content/art/fx/smoke.svg, and "model:cars/beetle" is an icon that is drawn from that model when first shown.
class Sprite {
public:
    /// The edges that a nine-slice image does not stretch, in interface units.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    Sprite() = default;

    /// The sprite of that name. An empty name gives the empty sprite; so does an unknown one, with a logged error.
    static Sprite Named(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The empty sprite has no name, size or texture, and draws as plain white.
    const std::string& Name() const;
    Vec2 Size() const; ///< Interface units
    Border Borders() const;
    const Texture* GetTexture() const;

    /// The texture coordinates of a point that is given from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Uv(Vec2 point) const;

    /// Those of its corners: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> Uvs() const;

    void Load(const Node& node);

    struct Data;

private:
    std::shared_ptr<const Data> _data;
};

} // namespace brumvex
