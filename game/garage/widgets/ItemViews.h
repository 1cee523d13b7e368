#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/garage/equipment/EquipmentType.h"

namespace brumvex {

class Image;
class Text;

/// An icon with an amount.
class UIItemCount : public Component {
public:
    Ref<Text> txtCount;
    Ref<Image> img;

    FIELDS(UIItemCount, txtCount, img)

    virtual void SetCount(int count);
    virtual void SetCount(std::string count);
    virtual void SetSprite(Sprite sprite);
    Ref<Image> GetImage() const { return img; }
};

/// A reward: its amount reads "x3", and is left out when there is none.
class ItemRewardView : public UIItemCount {
public:
    using UIItemCount::SetCount;
    void SetCount(int count) override;
    /// Rewards look the same in every tier.
    void OutlineGadgets(int /*tierLevel*/, int /*IdEquipment*/, EquipmentType /*type*/) {}
};

/// Tints images in the colours of an equipment tier.
class ChangerColorByTier : public Component {
public:
    std::vector<Ref<Image>> imgsOutline;
    std::vector<Ref<Image>> imgsGlow;

    FIELDS(ChangerColorByTier, imgsOutline, imgsGlow)

    /// An `Error` for a tier that does not exist.
    void ReInit(int tierLevel);
};

} // namespace brumvex
