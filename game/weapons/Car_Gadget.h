#pragma once

#include "engine/scene/Component.h"
#include "game/vehicles/IActor.h"

namespace brumvex {

class Animator;
class Car;
struct AbstractEquipmentUpgrade;

/// A piece of equipment that sits on one of a car's connectors. While it is not active it shows, but does nothing.
class Car_Gadget : public Component {
public:
    Ref<Animator> ShowAnimator; ///< With the bool "is_ON" and the state "online"

    FIELDS(Car_Gadget, ShowAnimator)

    /// Takes the numbers of its tier, which must be a record of its own design's table.
    virtual void Init(const AbstractEquipmentUpgrade& /*objectAbstractUpgrade*/) {}
    virtual void Activate(bool activate) { _active = activate; }
    /// Folds it out or away.
    void Show(bool shown) const;

protected:
    void OnEnable() override;
    void Animate(std::string_view parameter, bool value) const;

    bool _active = false;
};

/// A weapon on the side of a car, which hurts what its trigger touches. In a level it strikes the level's cars while
/// play is open; in the test room, the cars tagged as enemies or civils.
class AbstractRam : public Car_Gadget {
public:
    Event<IActor&> onKill; ///< Its direct damage has killed someone

protected:
    void OnEnable() override;

    /// The car lets it strike, and it is not reloading.
    bool IsReady() const { return _active && !_reloading; }
    /// The car that the collider belongs to, if the ram may strike it now.
    Ref<Car> FindCar(const Collider& other) const;
    /// The same for any actor of the level.
    Ref<IActor> FindActor(const Collider& other) const;
    /// Raises `onKill`, for as long as the ram exists.
    KillCallback KillReporter();
    /// Rams the collider's actor if the ram may strike it and it is alive; tells whether it did.
    bool StrikeActor(const Collider& other, float damage);
    static bool InTestRoom();

    bool _reloading = false; ///< Its own pause after a strike, apart from what the car allows
};

} // namespace brumvex
