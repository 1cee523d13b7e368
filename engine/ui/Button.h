#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Calls.h"
#include "engine/sound/SoundPath.h"
#include "engine/ui/Control.h"

namespace brumvex {

/// Something to click or hold. It swells under the mouse, sinks when pressed, and greys out when it is disabled.
class Button : public Control {
public:
    Calls onClick; ///< These three are wired in content, and run before the events below
    Calls onPress;
    Calls onRelease;
    std::optional<SoundPath> sound; ///< Of a click: the theme's unless given, and "" for none
    Sprite disabledSprite;          ///< Stands in for its image's sprite while it is disabled
    bool still = false;             ///< Shows no hover, press or disabled look: for a backdrop

    Event<> clicked;
    Event<> pressed;
    Event<> released; ///< Follows every `pressed`, also if the button is hidden meanwhile

    FIELDS(Button, onClick, onPress, onRelease, sound, disabledSprite, still)
    METHODS(Button, Click)

    /// Does what a click does, unless it is inactive or disabled.
    void Click();
    bool IsHeld() const { return _holders > 0; }
    /// Looks pressed without being so: while the key that does the same is down.
    void ShowPressed(bool on);

    void Affect(Appearance& appearance) const override;

private:
    void OnDisable() override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnPointerClick(const Pointer&) override { Click(); }
    void OnPointerEnter(const Pointer&) override;
    void OnPointerExit(const Pointer&) override;

    void Release();
    float Swell() const;
    void Restyle();

    int _holders = 0;
    bool _hovered = false;
    bool _shownPressed = false;
    float _swellFrom = 1;
    float _swellTo = 1;
    double _swellStart = 0;
};

} // namespace brumvex
