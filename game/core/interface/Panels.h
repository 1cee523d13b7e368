#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/GameStates.h"

namespace brumvex {

class Animator;
class Button;

class IReadOnlyPanel {
public:
    virtual ~IReadOnlyPanel() = default;

    // Raised by every `Show` and `Hide`, also when nothing changes, and before `IsShowed` does.
    Event<> onShow;
    Event<> onHide;

    virtual bool IsShowed() const = 0;
};

/// Whatever can be shown and hidden.
class IPanel : public IReadOnlyPanel {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    void SwitchTo(bool state) { state ? Show() : Hide(); }

protected:
    /// Has another panel's two events raise this one's, for as long as `owner` lives.
    void RelayEventsOf(IReadOnlyPanel& source, const Tracked* owner);
};

/// Shows the panel behind a reference that may be empty or dead: then nothing happens.
template <std::derived_from<IPanel> T>
void Show(const Ref<T>& panel)
{
    if (panel)
        panel->Show();
}

/// Hides the panel behind a reference that may be empty or dead: then nothing happens.
template <std::derived_from<IPanel> T>
void Hide(const Ref<T>& panel)
{
    if (panel)
        panel->Hide();
}

/// A panel that leaves it to its subclass what showing looks like. It starts hidden.
class AbstractPanel : public Component, public IPanel {
public:
    METHODS(AbstractPanel, Show, Hide, SwitchTo)

    bool IsShowed() const override { return _isShowed; }
    void Show() override;
    void Hide() override;

protected:
    bool _isShowed = false;
};

/// Switches its object on and off.
class Panel : public AbstractPanel {
public:
    void Show() override;
    void Hide() override;
};

/// Stays active, and has its animator do the hiding.
class AnimPanel : public AbstractPanel {
public:
    Ref<Animator> animator; ///< The one on its own object, unless given

    FIELDS(AnimPanel, animator)

    void Show() override;
    void Hide() override;

protected:
    /// The animator's bool, and the value of it that means shown.
    virtual const char* ShowParameter() const { return "is_ON"; }
    virtual bool ValueToShow() const { return true; }

private:
    void Animate(bool shown);
};

/// Wraps a panel, and keeps a game state on the stack for as long as it is open. Opening or closing it twice does
/// nothing. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class AbstractModal : public Component, public IPanel {
public:
    Ref<Button> btnClose;
    Ref<AbstractPanel> panel;

    FIELDS(AbstractModal, btnClose, panel)
    METHODS(AbstractModal, Show, Hide)

    virtual GameState GetGameState() const = 0;

    bool IsShowed() const override { return panel->IsShowed(); }
    void Show() override;
    void Hide() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Connect();

    bool _connected = false;
};

/// Applies a setting when it is created, and again when the player changes it.
class AbstractSetting : public Component {
public:
    virtual void ReInit() {}

protected:
    void OnCreate() override { ReInit(); }
};

/// The veil behind a window.
class BluredBGSystem : public Component {
public:
    Ref<Animator> controller;

    FIELDS(BluredBGSystem, controller)
    METHODS(BluredBGSystem, Show, Hide)

    void Show();
    void Hide();
};

} // namespace brumvex
