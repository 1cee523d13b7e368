#pragma once

#include "game/level/missions/Cargo.h"

namespace brumvex {

class Animator;
class BarSystem;

/// Fuel for the friend's helicopter. The car takes only one at a time.
class Canister : public Cargo {
public:
    void MoveCanisterToBasketPlayer();
    /// Calls back on arrival, and is then gone.
    void MoveCanisterToFriendCopter(Object& friendCopter, Action onCanisterAtFriendCopter);

    void OnTriggerEnter(Collider& other) override;

private:
    Sequence DeliverTo(Ref<Object> friendCopter, Action onArrival);

    SequenceHandle _delivery;
};

/// A friend's helicopter that stands without fuel, and waits for canisters if the stage has that mission.
class FriendCopter_ForMissionGas_HelpFriend : public Component {
public:
    NESTED_ENUM(FriendCopterState, None, WaitForPlayer, WaitForFuel)

    Ref<Animator> copterAnimator; ///< Waits on "is_WAIT"
    Ref<BarSystem> barSystem;     ///< The fuel gauge
    Ref<Collider> mainCollider;   ///< Where the car hands a canister over
    Ref<Object> aeSoundRefuelGO;  ///< Active while it is being refuelled

    FIELDS(FriendCopter_ForMissionGas_HelpFriend, copterAnimator, barSystem, mainCollider, aeSoundRefuelGO)

    FriendCopterState GetFriendCopterState() const { return _friendCopterState; }
    /// In canisters.
    float CurrentFuel() const { return _currentFuel; }
    void SetCurrentFuel(float fuel);

    void OnCanisterAtFrinedCopter();
    static void EnableAllCanistersAtLevel();
    static void DisableAllCanistersAtLevel();

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
    Sequence PlayerNearFriendCopter();
    Sequence Refuel();

    FriendCopterState _friendCopterState = FriendCopterState::None;
    float _currentFuel = 0;
    float _maxFuel = 0;
    SequenceHandle _approach;
};

} // namespace brumvex
