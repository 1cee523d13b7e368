/*
 * Declares the pop-up that announces pickups in the order they arrive. Each booster has its own
 * picture and text, while all resources share one view that is restyled from a table before it is
 * shown.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/config/CollectibleType.h"
#include "game/core/config/Resources.h"
#include "game/core/toolkit/InspectorDictionary.h"

#include <deque>

namespace brumvex {

class AbstractPanel;
class Animator;
class Image;
class Text;

/// Pops up what the player has picked up, one thing after the other.
class HUD_PickingBoosters : public Component {
public:
    // How one resource looks in the shared view.
    struct VisualData {
        Color shineColor;
        Color textColor;
        Sprite resIcon;

        FIELDS(VisualData, shineColor, textColor, resIcon)
    };

    // The single set of widgets used for every resource, so only one resource can be on show at a
    // time.
    struct ResourceView {
        Ref<AbstractPanel> panel;
        Ref<Text> txtValue;
        Ref<Image> shineImage;
        Ref<Image> resIcon;

        FIELDS(ResourceView, panel, txtValue, shineImage, resIcon)
    };

    Ref<Animator> pickingBoosters;
    Ref<Image> imgBomb, imgHP, imgTurbo; ///< Each holds its text
    Ref<Text> textBomb, textHP, textTurbo;
    ResourceView itemResourceData;
    InspectorDictionary<ResourcesType, VisualData> datas;

    FIELDS(HUD_PickingBoosters, pickingBoosters, imgBomb, imgHP, imgTurbo, textBomb, textHP, textTurbo,
           itemResourceData, datas)

    void AddPickingCollectibleToShowList(CollectibleType type, int count);
    /// Drops what is waiting, and shows nothing more.
    void Stop();

private:
    struct Pickup {
        CollectibleType type;
        int count;
    };

    void OnStart() override;
    Sequence ShowQueue();
    void Show(Pickup pickup);
    void ShowBooster(Image& picture, Text& label, int count, const char* wordKey);
    void ShowResource(ResourcesType resource, int count);

    // Its front entry is the one on show and stays here until its time is over, so the size counts
    // it too.
    std::deque<Pickup> _queue;
    // Kept because ShowQueue has no end of its own, and Stop needs the handle to end it.
    SequenceHandle _showing;
};

} // namespace brumvex
