#include "game/vehicles/parts/GlowingJaws.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "game/core/config/GameConstants.h"
#include "game/level/Level_Controller.h"

namespace brumvex {

REGISTER_COMPONENT(GlowingJaws)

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
    if (!Jaws.empty() && Jaws.front())
        _startJawsScale = Jaws.front()->LocalScale().x;
}

void GlowingJaws::OnStart()
{
    if (const Ref<Level_Controller> level = Level_Controller::Instance())
        _light_StartIntensity = level->GetLightStart();
    _lightIntensity = _light_StartIntensity;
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
    if (BiteEffect)
        BiteEffect->SetActive(true);
    if (BiteAnimator)
        BiteAnimator->SetBool(kIsBite, true);
    _isBites = false;
}

void GlowingJaws::SetStartLightIntensity()
{
    SetLight(_light_StartIntensity);
}

void GlowingJaws::SetLight(float intensity)
{
    _lightIntensity = intensity;
    if (const Ref<Level_Controller> level = Level_Controller::Instance())
        level->LightCheng(intensity);
}

namespace {

void SetGlow(const Ref<Tint>& material, float alpha)
{
    if (material)
        material->color = material->color.WithAlpha(alpha);
}

void SetJawsScale(const std::vector<Ref<Object>>& jaws, float scale)
{
    for (const Ref<Object>& jaw : jaws) {
        if (jaw)
            jaw->SetLocalScale(kOne * scale);
    }
}

} // namespace

Sequence GlowingJaws::Glow()
{
    if (BiteAnimator) {
        BiteAnimator->SetBool(GameConstants::AnimatorParam_IsOn, true);
        BiteAnimator->SetBool(kIsBite, false);
    }
    if (BiteEffect)
        BiteEffect->SetActive(false);
    _isBites = true;
    float glow = 0;
    float scale = _startJawsScale;
    float light = _light_StartIntensity;
    SetGlow(JawMaterial, 0);

    while (_isBites) {
        const float dt = Time::Delta();
        if (glow < 1) {
            glow = std::min(glow + dt * AlphaSpeed, 1.0f);
            SetGlow(JawMaterial, glow);
        }
        light = std::max(light - dt * Light_Speed, minLightIntensity);
        SetLight(light);
        scale += dt * ScaleSpeed;
        SetJawsScale(Jaws, scale);
        OnOpenFrame();
        co_await NextFrame();
    }

    _lightRestore = StartSequence(RestoreLight());
    for (glow = 1; glow > kFadedAlpha; glow -= Time::Delta() * AlphaSpeed * kFadeOutSpeed) {
        SetGlow(JawMaterial, glow);
        co_await NextFrame();
    }
    SetGlow(JawMaterial, 0);
    SetJawsScale(Jaws, _startJawsScale);
    OnFaded();
    if (BiteAnimator)
        BiteAnimator->SetBool(GameConstants::AnimatorParam_IsOn, false);
    if (ReloadSeconds() > 0)
        co_await Seconds(ReloadSeconds());
}

Sequence GlowingJaws::RestoreLight()
{
    const float from = _lightIntensity;
    for (float u = 0; u < 1;) {
        u = std::min(u + Time::Delta() * Light_Speed * kLightRestoreSpeed, 1.0f);
        SetLight(Lerp(from, _light_StartIntensity, u));
        if (u >= 1)
            break;
        co_await NextFrame();
    }
    SetLight(_light_StartIntensity);
}

} // namespace brumvex
