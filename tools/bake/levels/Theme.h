#pragma once

#include "tools/bake/models/Recipes.h"

namespace brumvex::bake {

/// What a stretch of ground is made of.
struct Paint {
    /// A band around whatever is painted with it: a kerb, a pavement, a bank.
    struct Border {
        const Paint* paint = nullptr;
        float width = 0;
    };

    /// A marking along a road.
    struct Line {
        const Paint* paint = nullptr;
        float width = 0;
        float offset = 0; ///< From the middle (0) to the edge (1), on both sides
        Vec2 dash{0};     ///< The lengths of a stroke and of a gap; no gap makes it solid
    };

    /// Small flat things strewn over it.
    struct Fleck {
        enum class Shape { Blot, Pebble, Slab, Crack };
        Shape shape = Shape::Blot;
        float spacing = 0;
        Vec2 size{0}; ///< From smallest to largest
        float tone = 1;
        std::optional<Rgb> color; ///< Replaces the ground's own
    };

    std::string name;
    std::string material;
    Gradient color;   ///< Drifts between its stops
    float mottle = 0; ///< The width of those drifts, units
    Gradient side;    ///< Of the cliffs that it stands on or lies between, bottom to top
    float lift = 0;   ///< It is drawn this much higher than cars drive
    float width = 0;  ///< Of a road that names none

    Vec2 tiles{0};          ///< Their size; 0 is endless that way
    float angle = 0;        ///< Of the tiles
    float vary = 0;         ///< The random tone of each
    float joints = 1;       ///< The tone of the lines between them
    bool bond = false;      ///< Every other row is shifted by half
    bool alternate = false; ///< The tiles take the colour's stops in turn

    std::vector<Border> borders; ///< From the inside out
    std::vector<Line> lines;
    std::vector<Fleck> flecks;
    Value litter; ///< Entries of props strewn over it
};

/// The look of a place: `levels/themes/NAME.yaml` over the themes that it extends, and under the layout's `look`.
class Theme {
public:
    Theme(Job& job, RecipeBook& book, const Value& layout);
    Theme(const Theme&) = delete;

    Value operator[](std::string_view key) const { return _all[key]; }
    Value Need(std::string_view key) const { return _all.Need(key); }
    const Scope& Palette() const { return _palette; }

    /// The paint that `name` names.
    const Paint& FindPaint(const Value& name) const;
    const std::map<std::string, Paint>& Paints() const { return _paints; }

    /// The entry of a section, such as "walls", that `name` names.
    Value Find(std::string_view section, const Value& name) const;

private:
    void ReadPaint(Paint& paint, const Value& entry) const;

    Scope _palette;
    Value _all;
    std::map<std::string, Paint> _paints;
};

} // namespace brumvex::bake
