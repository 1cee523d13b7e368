#pragma once

#include "engine/base/Ref.h"
#include "game/services/store/ProductType.h"

namespace brumvex {

class Canvas;
class Object;

/// Lends the player a piece of equipment to try in the next run, with the panel that offers it.
class EquipmentsOffersTryAtLevelManager {
public:
    /// The panel goes on the canvas, and a preview of the equipment below the place.
    EquipmentsOffersTryAtLevelManager(Ref<Canvas> canvas, Ref<Object> scenePlace);

    /// Shows the offer of that product.
    void Show(ProductType type);
    /// After a lost run the panel only shows the equipment.
    void HideTryButton();

private:
    Ref<Canvas> _canvas;
    Ref<Object> _scenePlace;
};

} // namespace brumvex
