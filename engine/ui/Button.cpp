#include "engine/ui/Button.h"

#include "engine/content/Content.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Register.h"
#include "engine/sound/Sound.h"
#include "engine/ui/Painter.h"

namespace brumvex {
namespace {

/// How all buttons answer the pointer: `button` in the theme.
struct ButtonStyle {
    SoundPath sound;
    float hoverScale = 1;
    float pressScale = 1;
    float seconds = 0;
    float highlight = 0;
    Color pressTint;
    Color disabledTint;

    FIELDS(ButtonStyle, sound, hoverScale, pressScale, seconds, highlight, pressTint, disabledTint)

    ButtonStyle() { Read(Content::Expand(Node::MakeScalar("$button")), *this); }
};

} // namespace

REGISTER_COMPONENT(Button)

void Button::Click()
{
    if (!IsUsable())
        return;
    Sound::PlayOneShot(sound.value_or(Service<ButtonStyle>().sound));
    onClick.Invoke();
    clicked.Raise();
}

void Button::ShowPressed(bool on)
{
    _shownPressed = on;
    Restyle();
}

void Button::OnPointerDown(const Pointer&)
{
    if (!IsUsable() || ++_holders > 1)
        return;
    Restyle();
    onPress.Invoke();
    pressed.Raise();
}

void Button::OnPointerUp(const Pointer&)
{
    if (_holders > 0 && --_holders == 0)
        Release();
}

void Button::Release()
{
    Restyle();
    onRelease.Invoke();
    released.Raise();
}

void Button::OnDisable()
{
    _hovered = _shownPressed = false;
    if (std::exchange(_holders, 0) > 0 && !Engine::Current().IsTearingDown())
        Release();
    _swellFrom = _swellTo = 1;
}

void Button::OnPointerEnter(const Pointer&)
{
    _hovered = true;
    Restyle();
}

void Button::OnPointerExit(const Pointer&)
{
    _hovered = false;
    Restyle();
}

float Button::Swell() const
{
    const auto elapsed = static_cast<float>(Time::RealNow() - _swellStart) + Time::RealDelta();
    return SmoothStep(_swellFrom, _swellTo, elapsed / Service<ButtonStyle>().seconds);
}

void Button::Restyle()
{
    const auto& style = Service<ButtonStyle>();
    const float target = IsHeld() || _shownPressed ? style.pressScale : _hovered ? style.hoverScale : 1;
    if (target == _swellTo)
        return;
    _swellFrom = Swell();
    _swellTo = target;
    _swellStart = Time::RealNow();
}

void Button::Affect(Appearance& appearance) const
{
    if (still)
        return;
    const auto& style = Service<ButtonStyle>();
    if (!interactable || !appearance.interactable) {
        appearance.tint = appearance.tint * style.disabledTint;
        appearance.standIn = disabledSprite ? &disabledSprite : nullptr;
        return;
    }

    appearance.swell = Swell();
    if (IsHeld() || _shownPressed)
        appearance.tint = appearance.tint * style.pressTint;
    else if (_hovered)
        appearance.highlight = style.highlight;
}

} // namespace brumvex
