/*
 * Implements showing and hiding for plain panels, animated panels and modals. `AbstractPanel`
 * raises the event and keeps the flag, and its subclasses call it before they change what is seen.
 * A modal keeps no flag: it asks its panel, relays that panel's events as its own and adds the
 * game state around them.
 */
#include "game/core/interface/Panels.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"

namespace brumvex {

REGISTER_COMPONENT(Panel)
REGISTER_COMPONENT(AnimPanel)
REGISTER_COMPONENT(BluredBGSystem)

void IPanel::RelayEventsOf(IReadOnlyPanel& source, const Tracked* owner)
{
    source.onShow.Add(owner, [this] { onShow.Raise(); });
    source.onHide.Add(owner, [this] { onHide.Raise(); });
}

void AbstractPanel::Show()
{
    onShow.Raise();
    _isShowed = true;
}

void AbstractPanel::Hide()
{
    onHide.Raise();
    _isShowed = false;
}

void Panel::Show()
{
    // Listeners to `onShow` therefore run while the object may still be inactive.
    AbstractPanel::Show();
    Owner().SetActive(true);
}

void Panel::Hide()
{
    AbstractPanel::Hide();
    Owner().SetActive(false);
}

void AnimPanel::Show()
{
    AbstractPanel::Show();
    Animate(true);
}

void AnimPanel::Hide()
{
    AbstractPanel::Hide();
    Animate(false);
}

// Comparing the two flips the value where needed: if `ValueToShow` is false, showing sets the bool
// to false and hiding sets it to true.
void AnimPanel::Animate(bool shown)
{
    (animator ? animator : Get<Animator>())->SetBool(ShowParameter(), shown == ValueToShow());
}

void AbstractModal::Show()
{
    if (IsShowed())
        return;
    // Must precede `panel->Show`, or the modal's own listeners would miss the first `onShow`.
    Connect();
    GameStates::Instance().Add(GetGameState());
    panel->Show();
}

void AbstractModal::Hide()
{
    if (!IsShowed())
        return;
    // Asks for the state anew, so a subclass has to return the same one that `Show` added.
    GameStates::Instance().Remove(GetGameState());
    panel->Hide();
}

void AbstractModal::OnEnable()
{
    Connect();
    btnClose->clicked.Add(this, &AbstractModal::Hide);
}

void AbstractModal::OnDisable()
{
    if (btnClose)
        btnClose->clicked.Remove(this, &AbstractModal::Hide);
}

// A modal may be shown before its object has ever been active.
void AbstractModal::Connect()
{
    // Both `Show` and `OnEnable` come here; a second relay would raise each event twice.
    if (!std::exchange(_connected, true))
        RelayEventsOf(*panel, this);
}

void BluredBGSystem::Show()
{
    controller->SetBool("is_ON", true);
}

void BluredBGSystem::Hide()
{
    controller->SetBool("is_ON", false);
}

} // namespace brumvex
