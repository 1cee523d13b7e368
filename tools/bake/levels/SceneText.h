#pragma once

#include "tools/bake/levels/Site.h"

namespace brumvex::bake {

/// Keeps scattered props away from the objects that the layout puts in their places by hand.
void MakeRoomForObjects(const Value& objects, Site& site);

/// The baked files that a level's scene refers to.
struct LevelFiles {
    explicit LevelFiles(const std::string& level);

    std::string model; ///< A model's name; the others are paths
    std::string ground;
    std::string obstacles;
    std::string navigation;
};

/// The level's scene: sun, sky, scenery, colliders, navigation mesh and the layout's objects.
std::string SceneText(const Value& layout, const Theme& theme, Site& site, const LevelFiles& files, bool hasObstacles);

} // namespace brumvex::bake
