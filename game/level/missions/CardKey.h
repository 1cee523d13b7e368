#pragma once

#include "game/level/missions/Cargo.h"

namespace brumvex {

class Animator;
class Particles;

/// The heliport's control panel. A card key put into it calls the helicopter, and so wins the stage.
class FinishHeliportControlPanel : public Component {
public:
    NESTED_ENUM(ControlPanelState, None, WaitForPlayer, WaitForCard, Active)

    Ref<Object> shauts;       ///< Its speech bubble, until a key comes
    Ref<Animator> animator;   ///< Beckons on "is_WAIT"
    Ref<Object> pointCardKey; ///< The key's slot

    FIELDS(FinishHeliportControlPanel, shauts, animator, pointCardKey)

    /// The callback belongs to the state `Active`.
    void Init(Action onActivate) { _onActivate = std::move(onActivate); }
    ControlPanelState GetControlPanelState() const { return _controlPanelState; }
    void SetControlPanelState(ControlPanelState state);
    /// Closes play and has the car carried off; then the mission counts.
    void TakeCardKeyToControlPanel();

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override { SetControlPanelState(ControlPanelState::WaitForCard); }
    Sequence PlayerNearControlPanel();
    Sequence Airlift();

    Action _onActivate;
    ControlPanelState _controlPanelState = ControlPanelState::None;
    SequenceHandle _approach;
};

/// The key that its carrier drops when it dies. The car takes only one at a time.
class CardKeyObject : public Cargo {
public:
    Ref<Particles> particleSystem;  ///< Its glow, until it is taken
    float timeToCanCollect = 1.25f; ///< Seconds after the drop
    float force = 5;                ///< The impulse of its throw

    FIELDS(CardKeyObject, particleSystem, timeToCanCollect, force)

    void Drop();
    void MoveCardKeyToBasket();
    void MoveToControlPanel(FinishHeliportControlPanel& panel);

    void OnTriggerEnter(Collider& other) override;

private:
    Sequence Fall();
    Sequence DeliverTo(Ref<FinishHeliportControlPanel> panel);

    SequenceHandle _drop;
    SequenceHandle _delivery;
};

} // namespace brumvex
