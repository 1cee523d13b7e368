/*
 * Carries clicks from the engine's buttons to the game's own events and actions. The components
 * subscribe in `OnEnable` and unsubscribe in `OnDisable`, so that enabling one again does not make
 * a click count twice.
 */
#include "game/core/interface/Buttons.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace brumvex {

REGISTER_COMPONENT(ButtonWithAction)
REGISTER_COMPONENT(CustomButton)
REGISTER_COMPONENT(ItemButton)

void ButtonWithAction::OnEnable()
{
    if (!btn)
        btn = Get<Button>();
    btn->clicked.Add(this, &ButtonWithAction::OnClicked);
}

void ButtonWithAction::OnDisable()
{
    // The button may already be gone when this component is disabled.
    if (btn)
        btn->clicked.Remove(this, &ButtonWithAction::OnClicked);
}

void ButtonStateManager::SwitchState(States state)
{
    Current = state;
    image->sprite = statesSprites[state];
}

void CustomButton::AnimRemind()
{
    if (animator)
        animator->SetTrigger("Remind");
}

void CustomButton::OnEnable()
{
    // Has to come first: it fills in `btn`, which the search for the animator below uses.
    ButtonWithAction::OnEnable();
    if (panel)
        RelayEventsOf(*panel, this);
    if (!animator)
        animator = btn->Get<Animator>();
}

void CustomButton::OnDisable()
{
    ButtonWithAction::OnDisable();
    if (panel) {
        // The relays are lambdas added under this owner, so they are removed by owner. Left in
        // place, they would double with the next `OnEnable`, and one showing would raise `onShow`
        // twice.
        panel->onShow.RemoveAll(this);
        panel->onHide.RemoveAll(this);
    }
}

void ItemButton::Init(Action onPressActive, Action onPressInActive)
{
    _onPressActive = std::move(onPressActive);
    _onPressInActive = std::move(onPressInActive);
}

void ItemButton::SetState(bool active)
{
    btnStateActive->Owner().SetActive(active);
    btnStateInActive->Owner().SetActive(!active);
}

void ItemButton::OnEnable()
{
    // The lambda reads the action at the moment of the click, so `Init` may come after `OnEnable`
    // or replace the actions later.
    btnStateActive->clicked.Add(this, [this] { CallIfSet(_onPressActive); });
    btnStateInActive->clicked.Add(this, [this] { CallIfSet(_onPressInActive); });
}

void ItemButton::OnDisable()
{
    for (const Ref<Button>& button : {btnStateActive, btnStateInActive}) {
        if (button)
            button->clicked.RemoveAll(this);
    }
}

} // namespace brumvex
