#pragma once

#include "engine/scene/Component.h"
#include "game/core/toolkit/InspectorDictionary.h"

namespace brumvex {

/// Scales a panel on a screen that has a cut-out at its side.
class SetCanvasScale_SafeArr : public Component {
public:
    float AddToScale = 1;
    Ref<Object> panel;
    bool SafeAreaApplyed = false;

    FIELDS(SetCanvasScale_SafeArr, AddToScale, panel)

    /// Scales it if the safe area is narrower than the screen.
    void Checker();
    void ApplySafeArea();

private:
    void OnCreate() override { Checker(); }
};

/// Centres its widget's pivot vertically under a panel that has been scaled so.
class CheakerSafeArea : public Component {
    void OnEnable() override;
};

ENUM(AspectRations, Undefine = -1, Ration_4_3, Ration_5_3, Ration_16_9)

/// Scales its object by the shape that the screen has when it is created.
class ChangeScaleByAspectRatio : public Component {
public:
    InspectorDictionary<AspectRations, Vec3> mathes; ///< A shape without an entry leaves the scale alone

    FIELDS(ChangeScaleByAspectRatio, mathes)

    static AspectRations GetAspectRation();

private:
    void OnCreate() override;
};

} // namespace brumvex
