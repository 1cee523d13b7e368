#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Particles;

/// A pooled effect that follows a car for as long as a shock or a fire lasts.
class Car_OnCar_Effect : public Component {
public:
    Ref<Object> On_Obj; ///< What shows only while it is on
    std::vector<Ref<brumvex::Particles>> Particles;

    FIELDS(Car_OnCar_Effect, On_Obj, Particles)

    void Init(Ref<Object> target);
    void SetOn(bool on);
    void SetEmition(bool on);
    /// Lets the particles die down, and then goes off.
    void End();
    /// Returns to the pool at once.
    void Off();

private:
    void OnLateFrame() override;
    void OnDisable() override;
    Sequence DieDown();

    Ref<Object> _target;
};

} // namespace brumvex
