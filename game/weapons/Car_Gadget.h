#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class IActor;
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

/// A weapon on the side of a car, which hurts what its trigger touches.
class AbstractRam : public Car_Gadget {
public:
    Event<IActor&> onKill; ///< Its direct damage has killed someone
};

} // namespace brumvex
