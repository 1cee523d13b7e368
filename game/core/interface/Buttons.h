#pragma once

#include "engine/render/Sprite.h"
#include "game/core/interface/Markers.h"
#include "game/core/toolkit/InspectorDictionary.h"

namespace brumvex {

class Image;

class IOnClickHandler {
public:
    virtual ~IOnClickHandler() = default;

    Event<> onClick;
};

/// Passes a button's clicks on while it is enabled. A subclass that overrides `OnEnable` or `OnDisable` calls these.
class ButtonWithAction : public Component, public IOnClickHandler {
public:
    Ref<Button> btn; ///< The one on its own object, unless given

    FIELDS(ButtonWithAction, btn)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked() { onClick.Raise(); }
};

/// Gives a button's image the sprite of its state.
struct ButtonStateManager {
    NESTED_ENUM(States, Normal, Selected, UnActive = 3)

    Ref<Image> image;
    InspectorDictionary<States, Sprite> statesSprites;
    States Current = States::Normal;

    FIELDS(ButtonStateManager, image, statesSprites)

    void SwitchState(States state);
};

/// A button that is also a panel, and has state sprites, two badges and a reminder. Content gives it only the parts
/// that its screen uses.
class CustomButton : public ButtonWithAction, public IPanel, public IMarkerController {
public:
    ButtonStateManager StateManager;
    Ref<AbstractPanel> panel; ///< Does its showing and hiding
    Ref<AbstractPanel> marker;
    Ref<NewMarkerController> NewMarker;
    Ref<Animator> animator;       ///< The one on the button's object, unless given
    Ref<Object> ArrowPlaceHolder; ///< Where a tutorial puts its arrow

    FIELDS(CustomButton, StateManager, panel, marker, NewMarker, animator, ArrowPlaceHolder)
    METHODS(CustomButton, Show, Hide, AnimRemind)

    bool IsShowed() const override { return panel->IsShowed(); }
    void Show() override { panel->Show(); }
    void Hide() override { panel->Hide(); }

    void SetStateMarker(bool state) override { marker->SwitchTo(state); }
    bool IsShowedMarker() const { return marker->IsShowed(); }
    /// Wiggles for attention, if it has an animator.
    void AnimRemind();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Two buttons of which one shows, for the two states of one item.
class ItemButton : public Component {
public:
    Ref<Button> btnStateActive;
    Ref<Button> btnStateInActive;

    FIELDS(ItemButton, btnStateActive, btnStateInActive)

    void Init(Action onPressActive, Action onPressInActive);
    void SetState(bool active);

private:
    void OnEnable() override;
    void OnDisable() override;

    Action _onPressActive;
    Action _onPressInActive;
};

} // namespace brumvex
