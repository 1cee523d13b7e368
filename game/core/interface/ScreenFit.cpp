/*
 * Adapts the interface to the shape of the screen. One component rescales a panel when the safe
 * area is narrower than the screen, and sets a flag that `CheakerSafeArea` reads from its parents.
 * Another sets a scale by aspect ratio when it is created.
 */
#include "game/core/interface/ScreenFit.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Register.h"
#include "engine/ui/Widget.h"

namespace brumvex {

REGISTER_COMPONENT(SetCanvasScale_SafeArr)
REGISTER_COMPONENT(CheakerSafeArea)
REGISTER_COMPONENT(ChangeScaleByAspectRatio)

void SetCanvasScale_SafeArr::Checker()
{
    // Only widths are compared, so a safe area that is merely lower changes nothing.
    if (Screen::SafeArea().Size().x != Screen::Size().x)
        ApplySafeArea();
}

void SetCanvasScale_SafeArr::ApplySafeArea()
{
    // Replaces the scale rather than adding to it, so repeated calls do not build up.
    panel->SetLocalScale({AddToScale, AddToScale, 1});
    SafeAreaApplyed = true;
}

void CheakerSafeArea::OnEnable()
{
    const Ref<SetCanvasScale_SafeArr> scaled = Owner().GetInParent<SetCanvasScale_SafeArr>();
    if (scaled && scaled->SafeAreaApplyed)
        Owner().GetOrAdd<Widget>().pivot.y = 0.5f;
}

AspectRations ChangeScaleByAspectRatio::GetAspectRation()
{
    // 1920 by 1080 fits 16:9, as both divisions give 120.
    const auto fits = [](int wide, int high) { return Screen::Width() / wide == Screen::Height() / high; };
    if (fits(16, 9))
        return AspectRations::Ration_16_9;
    if (fits(5, 3))
        return AspectRations::Ration_5_3;
    return fits(4, 3) ? AspectRations::Ration_4_3 : AspectRations::Undefine;
}

void ChangeScaleByAspectRatio::OnCreate()
{
    // Without an entry for the ratio, the object keeps its scale.
    if (const Vec3* scale = mathes.TryGetValue(GetAspectRation()))
        Owner().SetLocalScale(*scale);
}

} // namespace brumvex
