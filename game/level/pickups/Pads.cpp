/*
 * Brings taken pickups back after a wait and draws that wait. A pickup reports to its pad through
 * BonusCollected, which starts the Recharge sequence; this spreads TimeToNext over equal steps and
 * then switches the Bonus object on again. One pad draws a ring on a sprite, the other lights
 * segments through ProgressBonus, whose versions swap either the material of one object per
 * segment or one material slot of a single mesh. Disabling a pad stops its wait.
 */
#include "game/level/pickups/Pads.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/level/Level_Controller.h"
#include "game/level/Missions_Level.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(ProgressBonus)
REGISTER_COMPONENT(ProgressBonusVer1)
REGISTER_COMPONENT(ProgressBonusVer2)
REGISTER_COMPONENT(CollectibleObject_Place)
REGISTER_COMPONENT(CollectibleObject_PlaceVer2)
REGISTER_COMPONENT(CollectibleObjectVer2)

namespace {

constexpr int kRingSteps = 360;

void SetCharged(const Ref<Animator>& animator, bool charged)
{
    if (animator)
        animator->SetBool(GameConstants::AnimatorParam_IsOn, charged);
}

} // namespace

void ProgressBonusVer1::OnStart()
{
    _renderersProgress.clear();
    for (const Ref<Object>& segment : ProgressObjs) {
        Ref<MeshRenderer> renderer;
        // A segment that is a model's node has no child, and shows itself.
        if (segment)
            renderer = segment->ChildCount() > 0 ? segment->Child(0).Get<MeshRenderer>() : segment->Get<MeshRenderer>();
        // An empty renderer is kept too, so that an index here is the same index in ProgressObjs.
        // Such a segment still counts and takes its share of the wait.
        _renderersProgress.push_back(renderer);
    }
}

void ProgressBonusVer1::SetActiveIndicatorByIndex(int index)
{
    if (index < 0 || index >= std::ssize(_renderersProgress) || !_renderersProgress[index])
        return;
    _renderersProgress[index]->SetMaterial(0, MaterialActiveProgress);
}

void ProgressBonusVer1::SetAll(const Material& material)
{
    for (const Ref<MeshRenderer>& renderer : _renderersProgress) {
        if (renderer)
            renderer->SetMaterial(0, material);
    }
}

void ProgressBonusVer2::OnCreate()
{
    // The mesh's own material count sets the number of segments; without a renderer or a mesh
    // there are none.
    const std::size_t slots = RendererMesh && RendererMesh->mesh ? RendererMesh->mesh.Materials().size() : 0;
    _materials.assign(slots, Material());
}

void ProgressBonusVer2::SetActiveIndicatorByIndex(int index)
{
    if (index < 0 || index >= std::ssize(_materials))
        return;
    _materials[index] = MaterialActiveProgress;
    Apply();
}

void ProgressBonusVer2::SetAll(const Material& material)
{
    std::ranges::fill(_materials, material);
    Apply();
}

void ProgressBonusVer2::Apply()
{
    // The whole list replaces the renderer's materials, so a material set on the renderer
    // elsewhere is lost at the next change.
    if (RendererMesh)
        RendererMesh->materials = _materials;
}

void CollectibleObject_Place::OnEnable()
{
    // Disabling may have cut a wait short, so the charged look and the empty ring are set anew.
    SetCharged(animator, true);
    SetRing(0);
}

void CollectibleObject_Place::SetRing(float degrees)
{
    if (SpriteProgress)
        SpriteProgress->arc2 = degrees;
}

void CollectibleObject_Place::BonusCollected()
{
    if (IsRecharging())
        return;
    _delayerCoroutine = StartSequence(Recharge());
}

Sequence CollectibleObject_Place::Recharge()
{
    SetActive(sparks_pickUp, true);
    SetCharged(animator, false);
    // The ring goes from 359 down to 0, which makes 360 waits. With the default 5 seconds each
    // lasts about 0.014 seconds.
    const float step = TimeToNext / kRingSteps;
    for (int degrees = kRingSteps - 1; degrees >= 0; --degrees) {
        SetRing(float(degrees));
        co_await Seconds(step);
    }
    SetRing(0);
    if (Bonus) {
        // The pickup may have moved since it last stood here, so it is set back to its parent's
        // origin before it is shown.
        Bonus->SetLocalRotation(kNoRotation);
        Bonus->SetLocalPosition(kZero);
        Bonus->SetActive(true);
    }
    SetCharged(animator, true);
    SetActive(sparks_pickUp, false);
}

void CollectibleObject_PlaceVer2::OnStart()
{
    if (!ProgressBonusSystem)
        return;
    ProgressBonusSystem->Owner().SetActive(true);
    SetCharged(animator, true);
    ProgressBonusSystem->SetAllActive();
}

void CollectibleObject_PlaceVer2::BonusCollected()
{
    // Unlike the ring pad, a call during the wait drops the running sequence and begins the full
    // wait again.
    _delayerCoroutine.Stop();
    _delayerCoroutine = StartSequence(Recharge());
}

Sequence CollectibleObject_PlaceVer2::Recharge()
{
    SetActive(sparks_pickUp, true);
    SetCharged(animator, false);
    const int segments = ProgressBonusSystem ? ProgressBonusSystem->GetMaxCountProgress() : 0;
    // Without segments the wait is skipped and the pickup returns at once.
    if (segments > 0) {
        ProgressBonusSystem->SetAllDeactive();
        // Each segment lights at the start of its step. With 5 seconds and 4 segments they light
        // at 0, 1.25, 2.5 and 3.75 seconds, and the pickup returns at 5.
        const float step = TimeToNext / float(segments);
        for (int i = 0; i < segments; ++i) {
            ProgressBonusSystem->SetActiveIndicatorByIndex(i);
            co_await Seconds(step);
        }
    }
    SetActive(Bonus, true);
    SetCharged(animator, true);
    SetActive(sparks_pickUp, false);
}

void CollectibleObjectVer2::OnTriggerEnter(Collider& other)
{
    if (!_active || !other.HasTag(Tags::kPlayer))
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (level && level->Player)
        level->Player->CollectObject(Type, Count);
    Collect();
    if (Place)
        Place->BonusCollected();
    // The wait runs on the pad, so it goes on while this object is off. When the pad switches the
    // object on again, OnEnable makes it collectable.
    _active = false;
    Owner().SetActive(false);
}

void CollectibleObjectVer2::Collect()
{
    // Other types are done once the player's CollectObject has had them; only rubies are booked
    // here.
    if (Type != CollectibleType::Ruby)
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;
    // Straight into the loot, past the handlers and the pop-up: these pads were made before them.
    level->Loot.dictResourceTypeValue[ResourcesType::Ruby] += int(Count);
    if (level->Missions && level->Missions->IsActive(MissionType::Ruby))
        level->Missions->AddMissionCounter(MissionType::Ruby, Count);
}

void CollectibleObjectVer2::MagnetMove(Vec3 target, float distance, float speed)
{
    Object& object = Owner();
    // The step grows with the distance passed in: at 0.02 seconds, distance 5 and speed 2 it is
    // 0.2 units.
    object.SetPosition(MoveTowards(object.Position(), target, Time::Delta() * distance * speed));
}

} // namespace brumvex
