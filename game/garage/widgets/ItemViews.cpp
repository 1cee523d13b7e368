/*
 * Fills the small item widgets: an icon with an amount, a reward, and images tinted by tier.
 */
#include "game/garage/widgets/ItemViews.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/TiersConfig.h"

namespace brumvex {

REGISTER_COMPONENT(UIItemCount)
REGISTER_COMPONENT(ItemRewardView)
REGISTER_COMPONENT(ChangerColorByTier)

void UIItemCount::SetCount(int count)
{
    // Goes through the virtual text overload, so a subclass that overrides that one also receives
    // plain numbers.
    SetCount(std::to_string(count));
}

void UIItemCount::SetCount(std::string count)
{
    txtCount->SetText(std::move(count));
}

void UIItemCount::SetSprite(Sprite sprite)
{
    img->sprite = std::move(sprite);
}

void ItemRewardView::SetCount(int count)
{
    // The argument is a string, so this picks the inherited overload and does not call itself.
    // Zero and negative counts clear the text.
    SetCount(count > 0 ? fmt::format("x{}", count) : "");
}

void ChangerColorByTier::ReInit(int tierLevel)
{
    const TiersConfig::Tier& tier = TiersConfig::Instance().GetTierByLevel(tierLevel);
    for (const Ref<Image>& image : imgsOutline)
        image->color = tier.colorOutline;
    for (const Ref<Image>& image : imgsGlow)
        image->color = tier.colorGlow;
}

} // namespace brumvex
