#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/garage/widgets/ItemViews.h"

#include <string>
#include <vector>

namespace brumvex {

class Animator;
class Image;
class Text;

/// Shows on the map the rocket part that was just found in a level.
class Map_UI_RocketPart_Presentation : public Component {
public:
    Ref<Animator> Part_Presentation;
    Ref<Image> Ico;

    FIELDS(Map_UI_RocketPart_Presentation, Part_Presentation, Ico)

    void Show(int id);
    /// The map's presentation, if the map is loaded.
    static void ShowOnMap(int id);
};

} // namespace brumvex
