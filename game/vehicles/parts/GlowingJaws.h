#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class Tint;

/// The jaws of light that a charging car grows. While they are open they swell and the level's light dims; once they
/// have closed they fade.
class GlowingJaws : public Component {
public:
    Ref<Animator> BiteAnimator;    ///< Out on "is_ON", and snaps on "is_BITE"
    std::vector<Ref<Object>> Jaws; ///< They swell
    Ref<Tint> JawMaterial;         ///< Its alpha fades in and out
    Ref<Object> BiteEffect;        ///< Shown at the bite
    float AlphaSpeed = 1;          ///< Per second; they fade out twice as fast
    float ScaleSpeed = 1;          ///< Per second
    float Light_Speed = 1;         ///< Per second; it comes back three times as fast
    float minLightIntensity = 0.25f;

    FIELDS(GlowingJaws, BiteAnimator, Jaws, JawMaterial, BiteEffect, AlphaSpeed, ScaleSpeed, Light_Speed,
           minLightIntensity)

    /// Opens them anew, also while they are fading.
    virtual void Show();
    /// Closes them without a bite.
    void Hide() { _isBites = false; }
    bool IsBiting() const { return _isBites; }
    /// Brings the level's light back at once.
    void SetStartLightIntensity();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    /// Closes them with a bite.
    void Snap();
    /// How long a sequence goes on once the jaws have faded.
    virtual float ReloadSeconds() const { return 0; }
    virtual void OnOpenFrame() {}
    virtual void OnFaded() {}

private:
    Sequence Glow();
    Sequence RestoreLight();
    void SetLight(float intensity);

    float _startJawsScale = 1;
    float _light_StartIntensity = 0.8f;
    float _lightIntensity = 0.8f;
    bool _isBites = false;
    SequenceHandle _glow;
    SequenceHandle _lightRestore;
};

} // namespace brumvex
