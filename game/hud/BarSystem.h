#pragma once

#include "game/core/interface/Panels.h"

namespace brumvex {

class Actor;

/// A small bar in the world, over a car, a cocoon or a helicopter. It faces the player however its carrier turns.
class BarSystem : public AnimPanel {
public:
    Ref<Object> Child;           ///< Its body, turned to the follow camera's fixed angle
    Ref<Object> ProgressBar;     ///< The fill, scaled along x
    bool GlobalPosition = false; ///< Stays at `OffsetGlobalPos` from its parent, along the world's axes
    Vec3 OffsetGlobalPos = kZero;
    bool IsLookAtTarget = false; ///< Looks at the camera instead of keeping the fixed angle

    FIELDS(BarSystem, Child, ProgressBar, GlobalPosition, OffsetGlobalPos, IsLookAtTarget)

    /// From 0 to 1; anything beyond is drawn as empty or full.
    void SetProcBarValue(float value);

private:
    const char* ShowParameter() const override { return "is_ScaleToZero"; }
    bool ValueToShow() const override { return false; }
    void OnEnable() override;
    void OnLateFrame() override;

    Ref<Object> _camTransform;
};

/// Shows the health of its object's actor on a bar.
class ActorHPBarVisualizer : public Component {
public:
    Ref<BarSystem> barSystem;

    FIELDS(ActorHPBarVisualizer, barSystem)

    void UpdateHPBar();

private:
    void OnCreate() override;
    void OnStart() override { UpdateHPBar(); }

    Ref<Actor> _actor;
};

} // namespace brumvex
