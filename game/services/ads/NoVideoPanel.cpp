#include "game/services/ads/NoVideoPanel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

namespace brumvex {

REGISTER_COMPONENT(NoVideoPanel)

void NoVideoPanel::LoadPane()
{
    Instantiate(Template("Panels/UI_noVideo"));
}

void NoVideoPanel::OnEnable()
{
    btnClose->clicked.Clear();
    btnClose->clicked.Add(this, [this] { Destroy(Owner()); });
    StartSequence(Appear());
}

Sequence NoVideoPanel::Appear()
{
    co_await RealSeconds(0.1f);
    anim->SetBool("is_ON", true);
}

} // namespace brumvex
