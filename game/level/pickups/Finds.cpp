/*
 * Runs the finds of a level: the secret place, the gift box and the rocket part, each taken when
 * the player's car enters its trigger. The secret place decides in OnEnable whether it is sealed
 * or open, and only an open one arms its trigger, whose callback leads to OnEnter. The box and the
 * rocket part share one path: TakeOnEntry calls Collect, which books the find in the level's Loot
 * and moves the object to the intangible layer, and the spot is switched off a little later. Their
 * Init picks which art is shown and what Collect will book.
 */
#include "game/level/pickups/Finds.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/core/Layers.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Shauts.h"
#include "game/level/Level_Controller.h"
#include "game/level/objects/LevelLinks.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/Progress.h"

namespace brumvex {

REGISTER_COMPONENT(SecretPlace_Trigger)
REGISTER_COMPONENT(SecretPlace_Controller)
REGISTER_COMPONENT(BoxOnLevel_Giftboxes)
REGISTER_COMPONENT(RocketPartOnLevel_Part)

namespace {

constexpr const char* kPickupFlag = "is_PICKUP";
constexpr float kParticlesLife = 10;   ///< Game seconds
constexpr float kTakenSpotLife = 3.5f; ///< Game seconds

/// The effect plays where it stands, while the rest of the pickup goes.
void PlayPickupEffect(const Ref<Animator>& animator)
{
    if (!animator)
        return;
    // Cut loose from its parent first, so that hiding the box or switching off the spot does not
    // take the effect with it.
    animator->Owner().SetParent({});
    animator->SetBool(kPickupFlag, true);
}

void DeactivateLater(Component& component, float seconds)
{
    GameFuncs::DoActionAfterTime(seconds, [object = Ref<Object>(&component.Owner())] { SetActive(object, false); });
}

/// The player's car takes the find once, and the spot goes a while later.
template <class Find>
void TakeOnEntry(Find& find, const Collider& other)
{
    // The taken find lies on a layer that the car no longer meets, but a second entry in the same step still comes.
    if (!other.HasTag(Tags::kPlayer) || find.Owner().Layer() == Layers::kIntangible)
        return;
    // Collect has to move the owner to kIntangible, since the test above knows a taken find by
    // that layer alone.
    find.Collect();
    DeactivateLater(find, kTakenSpotLife);
}

} // namespace

void SecretPlace_Trigger::OnTriggerEnter(Collider& other)
{
    if (!other.HasTag(Tags::kPlayer))
        return;
    // The action is emptied before it runs, so another entry finds nothing to call until Init sets
    // a new one.
    if (Action onEnter = std::exchange(_onEnter, {}))
        onEnter();
    Owner().SetActive(false);
}

void SecretPlace_Controller::OnEnable()
{
    // All is hidden first, so that each enabling starts from the same state and the branches below
    // only show what they need.
    SetActive(ArtToLock_Obj, false);
    SetActive(Content_Obj, false);
    if (EnterTrigger)
        EnterTrigger->Owner().SetActive(false);

    const auto* current = Progress::levels().GetCurrentLevel();
    // Without a current level the place counts as not found and stays open.
    const bool found = current && current->IsSecretComplete;
    for (const Ref<Object>& lock : EnterLocks_Obj) {
        if (lock)
            lock->SetLayer(found ? Layers::kWall : Layers::kPassable);
    }
    if (found) {
        SetActive(ArtToLock_Obj, true);
        return;
    }
    SetActive(Content_Obj, true);
    if (!EnterTrigger)
        return;
    EnterTrigger->Owner().SetActive(true);
    EnterTrigger->Init([self = Ref<SecretPlace_Controller>(this)] {
        if (self)
            self->OnEnter();
    });
}

void SecretPlace_Controller::OnEnter()
{
    SetActive(particles_secretPlace, true);
    if (const Ref<HUD_Controller> hud = LevelLinks::Hud())
        hud->SecretPlace_PlayAnimation();
    // Only the running level hears of the find here. IsSecretComplete, which seals the place in
    // OnEnable, is not written by this class.
    if (const Ref<Level_Controller> level = LevelLinks::Level())
        level->SecretPlaceOpen = true;
    if (particles_secretPlace)
        Destroy(particles_secretPlace, kParticlesLife);
}

void BoxOnLevel_Giftboxes::Init(GiftBox_Type typeInit)
{
    _type = typeInit;
    SetActive(BoxGold, false);
    SetActive(BoxSilver, false);
    // Both boxes were hidden above, so a second Init with the other type still leaves one on show.
    SetActive(_type == GiftBox_Type::Golden ? BoxGold : BoxSilver, true);
}

void BoxOnLevel_Giftboxes::Collect()
{
    if (_type == GiftBox_Type::Silver) {
        PlayPickupEffect(MechanistGFX_Animator);
        SetActive(BoxSilver, false);
    } else if (_type == GiftBox_Type::Golden) {
        PlayPickupEffect(PremiumGFX_Animator);
        SetActive(BoxGold, false);
    }
    LevelLinks::CountIfActive(MissionType::FindBox_onLevel);
    if (const Ref<Level_Controller> level = LevelLinks::Level()) {
        level->Loot.BoxOnLevel_Collect = true;
        level->Loot.giftBoxesRewards.push_back(_type);
    }
    if (const Ref<HUD_Controller> hud = LevelLinks::Hud()) {
        hud->ShowPickingGiftBox(_type);
        if (hud->Shauts)
            hud->Shauts->ShowGotcha();
    }
    // Marks the box as taken for TakeOnEntry, so it is booked once even if the car touches it
    // again before the spot goes.
    Owner().SetLayer(Layers::kIntangible);
}

void BoxOnLevel_Giftboxes::OnTriggerEnter(Collider& other)
{
    TakeOnEntry(*this, other);
}

void RocketPartOnLevel_Part::OnCreate()
{
    if (!Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate)
        Destroy(&Owner());
}

void RocketPartOnLevel_Part::Init(int id)
{
    _partID = id;
    OffAll();
    // With parts 1 and 2, Init(2) shows the second alone, while an id that is not in the list
    // leaves all of them hidden.
    const auto part = std::ranges::find(Parts, id, &Part::ID);
    if (part != Parts.end())
        SetActive(part->Part_Obj, true);
}

void RocketPartOnLevel_Part::OffAll()
{
    for (const Part& part : Parts)
        SetActive(part.Part_Obj, false);
}

void RocketPartOnLevel_Part::Collect()
{
    if (craterGO)
        craterGO->SetParent({});
    PlayPickupEffect(GFX_Animator);
    OffAll();
    // The loot holds a single id, so a later part would replace an earlier one.
    if (const Ref<Level_Controller> level = LevelLinks::Level())
        level->Loot.RocketPartOnLevel_Collect_ID = _partID;
    Owner().SetLayer(Layers::kIntangible);
}

void RocketPartOnLevel_Part::OnTriggerEnter(Collider& other)
{
    TakeOnEntry(*this, other);
}

} // namespace brumvex
