#include "game/vehicles/player/PlayerHpBar.h"

#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(PlayerHpBar)

namespace {

/// The holder's own turn, under a parent that always faces the same way in the world.
constexpr Vec3 kBarRotate{-60, 50, 0};
const Quat kBarRotateQ = AngleAxis(180, kUp);
/// Real seconds before the trailing bar follows: a first pause, and then a second.
constexpr float kFirstPause = 0.2f;
constexpr float kSecondPause = 1;
/// Frames that the trailing bar takes to catch up.
constexpr int kTrailFrames = 30;
/// A loss of more than this share makes the bar swell,
constexpr float kMinLossToSwell = 0.05f;
/// by this much for each share lost,
constexpr float kSwellPerLoss = 5;
/// up to this scale.
constexpr float kMaxSwell = 2.5f;
/// The swell grows at this speed, holds, and shrinks back in a second.
constexpr float kSwellGrowSpeed = 20;
constexpr float kSwellHold = 0.2f;
constexpr float kTick = 0.001f;

} // namespace

void SetBarLength(Object& bar, float share)
{
    const Vec3 scale = bar.LocalScale();
    bar.SetLocalScale({share, scale.y, scale.z});
}

void PlayerHpBar::OnLateFrame()
{
    if (!HPbarParant)
        return;
    HPbarParant->SetLocalEulerAngles(kBarRotate);
    if (const Ref<Object> parent = HPbarParant->Parent())
        parent->SetRotation(kBarRotateQ);
}

void PlayerHpBar::GetDmgForBar(float maxHP, float curHP)
{
    const float share = maxHP > 0 ? curHP / maxHP : 0;
    if (HPbar)
        SetBarLength(*HPbar, share);
    if (!Owner().IsActive())
        return;
    _trailing.Stop();
    _trailing = StartSequence(HPbar_White_Delayer(share));
    if (_isIncreasingScaleHPBar)
        return;
    const float lost = _lastHP_percent - share;
    if (lost > kMinLossToSwell) {
        _swelling.Stop();
        _swelling = StartSequence(HPbar_Scaler_Delayer(lost));
    }
}

Sequence PlayerHpBar::HPbar_White_Delayer(float share)
{
    co_await RealSeconds(kFirstPause);
    co_await RealSeconds(kSecondPause);
    const float step = (_lastHP_percent - share) / kTrailFrames;
    for (int frame = 0; frame < kTrailFrames; ++frame) {
        _lastHP_percent -= step;
        if (HPbar_White)
            SetBarLength(*HPbar_White, _lastHP_percent);
        co_await NextFrame();
    }
}

Sequence PlayerHpBar::HPbar_Scaler_Delayer(float lostShare)
{
    if (!HPbarContainer)
        co_return;
    _isIncreasingScaleHPBar = true;
    const float start = HPbarContainer->LocalScale().x;
    const float span = std::min(1 + lostShare * kSwellPerLoss, kMaxSwell) - start;
    float scale = start;
    for (float progress = 0; progress < 1;) {
        progress = std::min(progress + Time::RealDelta() * kSwellGrowSpeed, 1.0f);
        scale = start + progress * span;
        HPbarContainer->SetLocalScale({scale, scale, 1});
        co_await RealSeconds(kTick);
    }
    co_await RealSeconds(kSwellHold);

    _isIncreasingScaleHPBar = false;
    const float back = scale - 1;
    for (float progress = 1; progress > 0;) {
        progress = std::max(progress - Time::RealDelta(), 0.0f);
        scale = 1 + progress * back;
        HPbarContainer->SetLocalScale({scale, scale, 1});
        co_await RealSeconds(kTick);
    }
}

} // namespace brumvex
