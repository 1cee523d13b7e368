#pragma once

#include "engine/scene/Component.h"
#include "game/rewards/GiftBox_Type.h"

// What a level may hide: a secret place, the map's gift box and a part of the rocket.
namespace brumvex {

class Animator;

/// The entrance of a secret place. It calls back once.
class SecretPlace_Trigger : public Component {
public:
    void Init(Action onEnter) { _onEnter = std::move(onEnter); }
    void OnTriggerEnter(Collider& other) override;

private:
    Action _onEnter;
};

/// A place that is open until the player has found it, and sealed in every later run.
class SecretPlace_Controller : public Component {
public:
    Ref<SecretPlace_Trigger> EnterTrigger;
    Ref<Object> ArtToLock_Obj; ///< What seals it; may be empty
    Ref<Object> Content_Obj;
    Ref<Object> particles_secretPlace;       ///< Shown on the find
    std::vector<Ref<Object>> EnterLocks_Obj; ///< Colliders that let cars through only while it is open

    FIELDS(SecretPlace_Controller, EnterTrigger, ArtToLock_Obj, Content_Obj, particles_secretPlace, EnterLocks_Obj)

    void OnEnter();

private:
    void OnEnable() override;
};

/// One of the spots where the map's gift box may stand.
class BoxOnLevel_Giftboxes : public Component {
public:
    Ref<Object> BoxGold;
    Ref<Object> BoxSilver;
    Ref<Animator> PremiumGFX_Animator;   ///< The golden box's effect, on "is_PICKUP"
    Ref<Animator> MechanistGFX_Animator; ///< The silver one's

    FIELDS(BoxOnLevel_Giftboxes, BoxGold, BoxSilver, PremiumGFX_Animator, MechanistGFX_Animator)

    void Init(GiftBox_Type typeInit);
    void Collect();
    void OnTriggerEnter(Collider& other) override;

private:
    GiftBox_Type _type = GiftBox_Type::Golden;
};

/// The level's part of the rocket. None lies about before the rocket has been blown up.
class RocketPartOnLevel_Part : public Component {
public:
    struct Part {
        int ID = 0;
        Ref<Object> Part_Obj;

        FIELDS(Part, ID, Part_Obj)
    };

    std::vector<Part> Parts;
    Ref<Animator> GFX_Animator; ///< Plays on "is_PICKUP"
    Ref<Object> craterGO;       ///< Stays behind

    FIELDS(RocketPartOnLevel_Part, Parts, GFX_Animator, craterGO)

    void Init(int id);
    void OffAll();
    void Collect();
    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;

    int _partID = -1;
};

} // namespace brumvex
