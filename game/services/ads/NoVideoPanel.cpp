/*
 * Opens a notice from its template, switches on its animation after a tenth of a second and
 * destroys it when the button is pressed.
 */
#include "game/services/ads/NoVideoPanel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "game/core/config/GameConstants.h"

namespace brumvex {

REGISTER_COMPONENT(NoVideoPanel)

void NoVideoPanel::LoadPane()
{
    Instantiate(Template("Panels/UI_noVideo"));
}

void NoVideoPanel::OnEnable()
{
    // `OnEnable` can run again, and listeners would otherwise add up.
    btnClose->clicked.Clear();
    btnClose->clicked.Add(this, [this] { Destroy(Owner()); });
    StartSequence(Appear());
}

Sequence NoVideoPanel::Appear()
{
    co_await RealSeconds(0.1f);
    anim->SetBool(GameConstants::AnimatorParam_IsOn, true);
}

} // namespace brumvex
