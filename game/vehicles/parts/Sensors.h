#pragma once

#include "engine/scene/Component.h"
#include "game/vehicles/IActor.h"

// The trigger volumes through which a car feels its surroundings.

namespace brumvex {

class Animator;
class Car_Player_TurboBite;

/// Under a car: tells it whether it stands on the ground or on an enemy, and when it has touched neither for too long.
class Car_OnGroundTrigger : public Component {
public:
    using Report = std::function<void(bool)>;

    /// `returnAct` may be empty. It is called after every `framesToReturn` physics steps without contact.
    void Init(Report onGround, Report onCar, Action returnAct, int framesToReturn);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnStep() override;
    void OnLateFrame() override;

    Report _onGroundAct;
    Report _onGroundAct_OnCar;
    Action _mustReturnAct;
    int _framesToReturn = 0;
    int _returnCounter = 0;
    bool _isOnGround = true;
    bool _isOnGround_OnCar = true;
};

/// Ahead of a car: knows whether anything solid is inside it.
class Car_AheadWallTrigger : public Component {
public:
    bool IsAheadWall();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    std::vector<Ref<Collider>> _listColiders;
};

/// A car's jaws: they bite every actor inside them in every physics step, except that enemies spare each other.
class Car_EatTrigger : public Component {
public:
    using EatCallback = std::function<void(IActor&)>;

    EatCallback onEat;         ///< The owner's bite
    Ref<Animator> eatAnimator; ///< Chews on "is_ATTACK"

    /// Switches it on, too. `actors` are where it looks for what it touches.
    void Init(EatCallback eat, Ref<Animator> animator, Ref<Car_Player_TurboBite> turboBite, ActorType owner,
              ActorSource actors);
    void Activate(bool active) { _active = active; }
    bool IsActivated() const { return _active; }

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// Whether a collider that the jaws touch has an actor on its object, remembered while they touch it: they touch
    /// the same ground, walls and cars at every step, and the components of a car's object do not change.
    struct Touched {
        Lifeline collider;
        bool carriesActor;
    };

    void OnDisable() override;
    /// The chewing plays for at least a second each time that it starts.
    Sequence Chew();
    void SetAnim(bool eating);
    bool CarriesActor(const Collider& touched);
    IActor* FindTouchedActor(const Collider& touched);

    std::vector<Touched> _touched;
    Ref<Car_Player_TurboBite> _turboBite;
    ActorType _currentActorType = ActorType::Player;
    ActorSource _actors;
    bool _active = false;
    bool _eatingAnim = false;
};

} // namespace brumvex
