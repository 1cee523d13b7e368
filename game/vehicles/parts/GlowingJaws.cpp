#include "game/vehicles/parts/GlowingJaws.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "game/core/config/GameConstants.h"
#include "game/level/Level_Controller.h"

namespace brumvex {

namespace {

constexpr char kIsBite[] = "is_BITE";
/// They fade out twice as fast as they glow up,
constexpr float kFadeOutSpeed = 2;
/// down to this much glow.
constexpr float kFadedAlpha = 0.1f;
/// The light comes back three times as fast as it dimmed.
constexpr float kLightRestoreSpeed = 3;

} // namespace

void GlowingJaws::OnCreate()
{
    if (const Object* first = JawParts().jaws.front())
        _startJawsScale = first->LocalScale().x;
}

void GlowingJaws::OnStart()
{
    TakeLevelLight();
    _lightIntensity = _light_StartIntensity;
}

void GlowingJaws::TakeLevelLight()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;
    _light_StartIntensity = level->GetLightStart();
    OnLightCheng = [level](float intensity) {
        if (level)
            level->LightCheng(intensity);
    };
}

void GlowingJaws::OnDisable()
{
    // The sequences die with the object; the level's light must not stay dimmed.
    if (_isBites || _glow.IsRunning())
        SetStartLightIntensity();
    _isBites = false;
}

void GlowingJaws::Show()
{
    // Opening anew takes over from a fade that is still under way, so it cannot close the new jaws.
    _glow.Stop();
    _lightRestore.Stop();
    _glow = StartSequence(Glow());
}

void GlowingJaws::Snap()
{
    if (!_isBites)
        return;
    const Parts parts = JawParts();
    if (parts.effect)
        parts.effect->SetActive(true);
    if (parts.animator)
        parts.animator->SetBool(kIsBite, true);
    _isBites = false;
}

void GlowingJaws::SetStartLightIntensity()
{
    SetLight(_light_StartIntensity);
}

void GlowingJaws::SetLight(float intensity)
{
    _lightIntensity = intensity;
    if (OnLightCheng)
        OnLightCheng(intensity);
}

namespace {

void SetGlow(Tint* material, float alpha)
{
    if (material)
        material->color = material->color.WithAlpha(alpha);
}

void SetJawsScale(const std::array<Object*, 2>& jaws, float scale)
{
    for (Object* jaw : jaws) {
        if (jaw)
            jaw->SetLocalScale(kOne * scale);
    }
}

} // namespace

Sequence GlowingJaws::Glow()
{
    // Jaws that came before their level take its light now.
    if (!OnLightCheng)
        TakeLevelLight();
    Parts parts = JawParts();
    if (parts.animator) {
        parts.animator->SetBool(GameConstants::AnimatorParam_IsOn, true);
        parts.animator->SetBool(kIsBite, false);
    }
    if (parts.effect)
        parts.effect->SetActive(false);
    _isBites = true;
    float glow = 0;
    float scale = _startJawsScale;
    float light = _light_StartIntensity;
    SetGlow(parts.material, 0);

    while (_isBites) {
        // Its parts may have gone in the frame before.
        parts = JawParts();
        const float dt = Time::Delta();
        if (glow < 1) {
            glow = std::min(glow + dt * parts.alphaSpeed, 1.0f);
            SetGlow(parts.material, glow);
        }
        light = std::max(light - dt * parts.lightSpeed, parts.minLightIntensity);
        SetLight(light);
        scale += dt * parts.scaleSpeed;
        SetJawsScale(parts.jaws, scale);
        OnOpenFrame();
        co_await NextFrame();
    }

    _lightRestore = StartSequence(RestoreLight());
    for (glow = 1; glow > kFadedAlpha; glow -= Time::Delta() * parts.alphaSpeed * kFadeOutSpeed) {
        parts = JawParts();
        SetGlow(parts.material, glow);
        co_await NextFrame();
    }
    parts = JawParts();
    SetGlow(parts.material, 0);
    SetJawsScale(parts.jaws, _startJawsScale);
    OnFaded();
    if (parts.animator)
        parts.animator->SetBool(GameConstants::AnimatorParam_IsOn, false);
    if (ReloadSeconds() > 0)
        co_await Seconds(ReloadSeconds());
}

Sequence GlowingJaws::RestoreLight()
{
    const float from = _lightIntensity;
    for (float u = 0; u < 1;) {
        u = std::min(u + Time::Delta() * JawParts().lightSpeed * kLightRestoreSpeed, 1.0f);
        SetLight(Lerp(from, _light_StartIntensity, u));
        if (u >= 1)
            break;
        co_await NextFrame();
    }
    SetLight(_light_StartIntensity);
}

} // namespace brumvex
