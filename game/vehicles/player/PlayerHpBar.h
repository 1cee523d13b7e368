#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// The player's health, on an object that floats over the car and never turns with it. What was lost stays visible
/// for a moment, and a hard hit makes the bar swell.
class PlayerHpBar : public Component {
public:
    Ref<Object> HPbarParant;    ///< Shown and hidden as a whole
    Ref<Object> HPbarContainer; ///< Swells
    Ref<Object> HPbar;          ///< Its width shows the health
    Ref<Object> HPbar_White;    ///< Trails behind it

    FIELDS(PlayerHpBar, HPbarParant, HPbarContainer, HPbar, HPbar_White)

    void GetDmgForBar(float maxHP, float curHP);

private:
    void OnLateFrame() override;

    Sequence HPbar_White_Delayer(float share);
    Sequence HPbar_Scaler_Delayer(float lostShare);

    float _lastHP_percent = 1; ///< What the trailing bar shows, 0..1
    bool _isIncreasingScaleHPBar = false;
    SequenceHandle _trailing;
    SequenceHandle _swelling;
};

/// Scales a bar along its x axis alone.
void SetBarLength(Object& bar, float share);

} // namespace brumvex
