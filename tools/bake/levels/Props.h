#pragma once

#include "engine/physics/CollisionMesh.h"
#include "tools/bake/levels/Site.h"
#include "tools/bake/models/Recipes.h"

#include <cstdint>

namespace brumvex::bake {

class Daylight;

/// A level's fixed props and walls: what they look like, and what cars run into.
class Props {
public:
    /// Places the walls, the layout's props, the scenery beyond the walls and the paints' litter, in that order.
    Props(const Value& layout, const Theme& theme, RecipeBook& book, Site& site);

    void AddCasters(std::vector<Triangle>& casters) const;
    const CollisionMesh& Obstacles() const { return _obstacles; }

    /// All of them with the light baked in, less the faces that look at the ground.
    Model Lit(const Daylight& daylight) const;

    /// What tells one placed prop from another, to the light.
    struct Print {
        std::uint64_t shape = 0; ///< Of where its triangles are, if it casts shadows; 0 if it does not
        std::uint64_t whole = 0; ///< Of everything that its light depends on but the light itself
        Extent<Vec3> box;

        bool operator==(const Print& other) const
        {
            return shape == other.shape && whole == other.whole && box.min == other.box.min &&
                   box.max == other.box.max;
        }
    };
    std::vector<Print> Prints() const;

    /// The same one by one, in the order of the prints, of which those that `known` has are taken from it.
    std::vector<Model> LitEach(const Daylight& daylight, const std::vector<const Model*>& known) const;

private:
    /// A model, made ready to be placed many times.
    struct Stock {
        Model model;
        std::string solid; ///< "hull", "mesh" or "none"
        Polygon footprint; ///< Around what a car can touch
        Site::Bulk bulk;
    };

    /// An entry together with what the theme says of its prop.
    struct Order {
        Value entry;
        std::vector<const Stock*> stocks;
        Site::Bulk bulk;
    };

    struct Placed {
        Model model;      ///< Made once all are placed, on all threads
        float ground = 0; ///< The height that it stands on
        bool litter = false;
        const Stock* stock = nullptr;
        Mat4 placement{1};
        float tone = 1;
    };
    static Model Shaped(const Placed& placed);

    static void Fingerprint(const Placed& placed, Print& print);
    Order ReadOrder(const Value& prop, const Value& entry = {});
    const Stock& StockOf(const Value& name, const Value& overrides);

    enum class Role { Fixture, WallPiece, Litter };
    void Place(const Order& order, const Spot& spot, Role role, float stretch = 1);

    void AddWall(const Value& style, const Polygon& line, bool closed);
    void AddBoundary(const Value& name);
    void AddInnerWall(const Value& entry);
    void AddPrism(const Polygon& outline, float bottom, float top);

    const Theme& _theme;
    RecipeBook& _book;
    Site& _site;
    std::map<std::string, Stock> _stocks;
    std::vector<Placed> _placed;
    CollisionMesh _obstacles;
};

} // namespace brumvex::bake
