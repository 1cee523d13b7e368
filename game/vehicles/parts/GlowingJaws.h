#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <functional>

namespace brumvex {

class Animator;
class Tint;

/// The jaws of light that a charging car grows. While they are open they swell and the level's light dims; once they
/// have closed they fade. Each kind of jaws keeps its own settings, under its own names, and hands them over in
/// `Parts`.
class GlowingJaws : public Component {
public:
    /// Sets the level's light; the level's own setter, from the first frame.
    std::function<void(float)> OnLightCheng;

    /// Opens them anew, also while they are fading.
    virtual void Show();
    /// Closes them without a bite.
    virtual void Hide() { _isBites = false; }
    bool IsBiting() const { return _isBites; }
    /// Brings the level's light back at once.
    void SetStartLightIntensity();

protected:
    struct Parts {
        Animator* animator = nullptr;    ///< Out on "is_ON", and snaps on "is_BITE"
        std::array<Object*, 2> jaws{};   ///< They swell
        Tint* material = nullptr;        ///< Its alpha fades in and out
        Object* effect = nullptr;        ///< Shown at the bite
        float alphaSpeed = 1;            ///< Per second; they fade out twice as fast
        float scaleSpeed = 1;            ///< Per second
        float lightSpeed = 1;            ///< Per second; it comes back three times as fast
        float minLightIntensity = 0.25f; ///< The light is not dimmed below this
    };
    virtual Parts JawParts() const = 0;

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
    /// Takes the level's light, once there is a level.
    void TakeLevelLight();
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
