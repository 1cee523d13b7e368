/*
 * Handles pickups from the moment the player touches them until they are switched off. The base
 * class stores a callback and fires it at most once per Init; the derived classes add rewards,
 * effects and a delayed end. Objects can be used again, so what the end sequences change is put
 * back either there or in the next OnEnable or Init. Layers decide when a thrown piece can be
 * picked up.
 */
#include "game/level/pickups/Collectibles.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/scene/Register.h"
#include "game/core/Layers.h"
#include "game/level/Level_Controller.h"
#include "game/level/pickups/Pads.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(CollectibleObject)
REGISTER_COMPONENT(ResourceCollectible)
REGISTER_COMPONENT(ResourcesAndCollectible)

namespace {

constexpr const char* kPickupFlag = "is_PICKUP";

void SetKinematic(const Ref<Body>& body, bool kinematic)
{
    if (body)
        body->SetKinematic(kinematic);
}

} // namespace

void BaseCollectible::Init(OnCollect onCollect, bool /*addForce*/)
{
    _onCollect = std::move(onCollect);
    _isInited = true;
}

void BaseCollectible::Collect()
{
    _isCollected = true;
    // Forgotten before the call, so that a callback that collects again cannot run twice.
    if (OnCollect onCollect = std::exchange(_onCollect, {}))
        onCollect(*this);
}

void CollectibleObject::OnEnable()
{
    _active = true;
    if (TypeObj != Types::Ruby)
        return;
    // Undoes what EndRuby left behind: a kinematic body, hidden art and a visible effect.
    SetKinematic(RB, false);
    ShowEffect(false);
}

void CollectibleObject::ShowEffect(bool show)
{
    SetActive(Art_Obj, !show);
    SetActive(Effect_Obj, show);
}

void CollectibleObject::Collect()
{
    BaseCollectible::Collect();
    if (TypeObj != Types::Ruby)
        return;
    if (const Ref<Level_Controller> level = Level_Controller::Instance())
        level->AddResource(ResourcesType::Ruby, int(Count));
}

void CollectibleObject::OnTriggerEnter(Collider& other)
{
    // A collected ruby or placeless bonus stays in the scene while its effect plays, so the flag
    // keeps a second touch from paying again. OnEnable sets it anew.
    if (!_active || !other.HasTag(Tags::kPlayer))
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (level && level->Player)
        level->Player->CollectObject(TypeObj, Count);
    Collect();
    if (Place)
        Place->BonusCollected();
    _active = false;

    if (TypeObj == Types::Ruby)
        StartSequence(EndRuby());
    else if (WithoutPlace)
        StartSequence(EndBonus());
    else
        Owner().SetActive(false);
}

Sequence CollectibleObject::EndRuby()
{
    // Moved off the pickup layer for the length of the effect and put back before the switch-off,
    // so that the next use starts on the right layer.
    Owner().SetLayer(Layers::kIntangible);
    ShowEffect(true);
    SetKinematic(RB, true);
    co_await Seconds(TimeToEndAfterCollect);
    Owner().SetLayer(Layers::kPickup);
    SetUnUse();
    Owner().SetActive(false);
}

Sequence CollectibleObject::EndBonus()
{
    // Emission ends before the collect effect is shown, while the object itself stays active for
    // the wait.
    for (const Ref<brumvex::Particles>& particles : Particles) {
        if (particles)
            particles->SetEmitting(false);
    }
    ShowEffect(true);
    co_await Seconds(TimeToEndAfterCollect);
    Owner().SetActive(false);
}

void ResourceCollectible::Init(OnCollect onCollect, bool addForce)
{
    BaseCollectible::Init(std::move(onCollect), addForce);
    SetActive(Body_Obj, true);
    // The body must be dynamic before the impulse below, since a kinematic one does not react to
    // forces. Collect left it kinematic after the last use.
    SetKinematic(RB, false);
    Owner().SetLayer(Layers::kDebris);
    // Always up, and towards +x and +z: the throw was designed that way.
    if (addForce && RB)
        RB->AddForce(Vec3(Random::Value() * Force, Force, Random::Value() * Force), ForceMode::Impulse);
    StartCollectDelay();
    _isCollected = false;
}

void ResourceCollectible::OnEnable()
{
    // A piece still on the debris layer has not finished its delay, so the wait starts again in
    // full. One already on the pickup layer stays collectable.
    if (_isInited && Owner().Layer() == Layers::kDebris)
        StartCollectDelay();
}

void ResourceCollectible::StartCollectDelay()
{
    // OnEnable and Init can both come here for one throw; stopping the first wait keeps a single
    // one, counted from the latest call.
    _collectDelay.Stop();
    _collectDelay = StartSequence(BecomeCollectable());
}

Sequence ResourceCollectible::BecomeCollectable()
{
    co_await Seconds(TimeToCanCollect);
    Owner().SetLayer(Layers::kPickup);
}

void ResourceCollectible::OnTriggerEnter(Collider& other)
{
    // The object outlives its collection by TimeToEndAfterCollect, and further touches in that
    // time are ignored.
    if (_isCollected || !other.HasTag(Tags::kPlayer))
        return;
    Collect();
}

void ResourceCollectible::Collect()
{
    BaseCollectible::Collect();
    SetKinematic(RB, true);
    SetActive(Body_Obj, false);
    if (StateAnimator)
        StateAnimator->SetBool(kPickupFlag, true);
    StartSequence(Vanish());
}

Sequence ResourceCollectible::Vanish()
{
    co_await Seconds(TimeToEndAfterCollect);
    // Taken back while the object is still active, so that its next use does not begin in the
    // pickup state.
    if (StateAnimator)
        StateAnimator->SetBool(kPickupFlag, false);
    SetUnUse();
    Owner().SetActive(false);
}

} // namespace brumvex
