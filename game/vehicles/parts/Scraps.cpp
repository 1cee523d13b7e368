/*
 * Throws the loose pieces of a vehicle and later returns them to their recorded places, so that
 * the same objects serve again. A car's piece is pushed on its own and restored when it is
 * disabled. Grouped pieces belong to a manager, which records their local poses at creation, hands
 * each one the centre of the burst and activates it, and on reset takes it back under its own
 * object and switches it off. The shrinking runs in sequences that outlive the calls that start
 * them.
 */
#include "game/vehicles/parts/Scraps.h"

#include "engine/base/Log.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(Car_Scrap)
REGISTER_COMPONENT(Scrap)
REGISTER_COMPONENT(ScrapsManager)

namespace {

// The scale falls in a straight line, so speed 2 takes half a second; speed must be above zero for
// the loop to end.
Sequence ShrinkAway(Ref<Object> art, float delay, float speed)
{
    co_await Seconds(delay);
    // The art can be destroyed during a wait, so the reference is tested again after each one.
    if (!art)
        co_return;
    const Vec3 fullScale = art->LocalScale();
    for (float share = 1; share > 0; share -= Time::Delta() * speed) {
        art->SetLocalScale(fullScale * share);
        co_await NextFrame();
        if (!art)
            co_return;
    }
    // The loop ends without drawing a share of zero, so the last sliver is removed here.
    art->SetLocalScale(kZero);
}

ForceMode ToForceMode(Scrap::Push push)
{
    switch (push) {
    case Scrap::Push::Force: return ForceMode::Force;
    case Scrap::Push::Acceleration: return ForceMode::Acceleration;
    case Scrap::Push::VelocityChange: return ForceMode::VelocityChange;
    default: return ForceMode::Impulse;
    }
}

} // namespace

// A car's pieces.

void Car_Scrap::OnCreate()
{
    _startPosition = Owner().LocalPosition();
    _startRotation = Owner().LocalRotation();
    if (Art)
        _startScale = Art->LocalScale();
}

void Car_Scrap::Init(float force, Vec3 position, float radius, bool isPlayer)
{
    if (RB)
        RB->AddExplosionForce(force, position, radius);
    if (!isPlayer)
        Init();
}

void Car_Scrap::Init()
{
    StartSequence(ShrinkAway(Art, TimeToOff_Sec, Art_SpeedMultiplier));
}

void Car_Scrap::OnDisable()
{
    Owner().SetLocalPosition(_startPosition);
    Owner().SetLocalRotation(_startRotation);
    if (Art)
        Art->SetLocalScale(_startScale);
}

// A wagon's pieces.

namespace {

Sequence HideScrap(Ref<Object> part, float delay, float seconds)
{
    co_await Seconds(delay);
    if (!part)
        co_return;
    const Vec3 startScale = part->LocalScale();
    // With `seconds` 1, a quarter of a second in leaves 0.75 of the size. A `seconds` of zero
    // skips the loop, and with it the division, and the piece vanishes at once.
    for (float t = 0; t < seconds; t += Time::Delta()) {
        part->SetLocalScale(startScale * (1 - Clamp01(t / seconds)));
        co_await NextFrame();
        if (!part)
            co_return;
    }
    part->SetLocalScale(kZero);
}

} // namespace

void Scrap::OnCreate()
{
    if (_transformToScale)
        _fullScale = _transformToScale->LocalScale();
}

void Scrap::Active()
{
    Owner().SetActive(true);
    // Keeping the world pose lets the piece fly from where it sat, no longer carried along by its
    // old parent.
    if (unConnectFromParent)
        Owner().SetParent({}, Keep::WorldPose);
    switch (_action) {
    case Actions::Drop: {
        const Vec3 away = Position() - centerScrapsPosition;
        // A piece exactly at the centre has no direction to fly in and gets no push. Elsewhere the
        // push is equally strong at any distance, since the direction is normalized.
        if (_rigidBody && glm::dot(away, away) > 0)
            _rigidBody->AddForce(Normalized(away) * _forcePower, ToForceMode(_forceMode));
        break;
    }
    case Actions::Static: break;
    default: throw Error(fmt::format("Scrap action {} is not implemented", EnumName(_action)));
    }
    if (_isNeedHide) {
        // A second activation replaces the running countdown, so two sequences don't scale the
        // same object.
        _delayerAfterActiveCor.Stop();
        _delayerAfterActiveCor = StartSequence(HideScrap(_transformToScale, _delayToHide, _timeHiding));
    }
}

void Scrap::DeActive()
{
    Owner().SetActive(false);
    if (_rigidBody)
        _rigidBody->SetVelocity(kZero);
    _delayerAfterActiveCor.Stop();
}

void ScrapsManager::OnCreate()
{
    // Entry i belongs to `_scraps[i]`, so the list must keep its order and length from here on.
    _defaults.clear();
    for (const Ref<Scrap>& scrap : _scraps)
        _defaults.push_back({scrap->Owner().LocalPosition(), scrap->Owner().LocalRotation()});
}

void ScrapsManager::Drop()
{
    if (_isDropped)
        throw Error("ScrapsManager can not Drop when IsDropped == true");
    _isDropped = true;
    for (const Ref<Scrap>& scrap : _scraps) {
        if (!scrap)
            continue;
        // Must be set before `Active`, which works out the direction of the push from it.
        scrap->centerScrapsPosition = Position();
        scrap->Active();
    }
    onDrop.Raise();
}

void ScrapsManager::ResetToDefault()
{
    _isDropped = false;
    for (std::size_t i = 0; i < _scraps.size(); ++i) {
        const Ref<Scrap>& scrap = _scraps[i];
        if (!scrap)
            continue;
        // The parent comes first, because the recorded pose is local to it.
        scrap->Owner().SetParent(Owner(), Keep::LocalPose);
        scrap->Owner().SetLocalPosition(_defaults[i].position);
        scrap->Owner().SetLocalRotation(_defaults[i].rotation);
        scrap->DeActive();
    }
    onResetToDefault.Raise();
}

} // namespace brumvex
