/*
 * Runs a bomb whose blast leaves an open hole behind. OnEnable() resets the state and starts
 * Live(), which times the bomb to its end; Boom() sets _isMagneting, and from then on each step
 * captures what is in reach and pulls it to the core. The list of held things links the phases:
 * Hold() fills it, Pull() moves and hurts its entries, and Release() gives back their layers and
 * bodies. Live() calls Bomb::Deactivate() by name at the end, because this class's own override
 * does not switch the bomb off.
 */
#include "game/weapons/bombs/BlackWhole_Bomb.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/level/Level_Controller.h"
#include "game/level/objects/MoveRightleftObj.h"
#include "game/vehicles/Car.h"

namespace brumvex {

REGISTER_COMPONENT(BlackWhole_Bomb)

namespace {

constexpr float kMinDist = 0.8f;       ///< Nearer than this to the core, a thing is in it
constexpr Vec3 kOffset{0, 0.2f, 0};    ///< The core lies this far above the bomb
constexpr float kClosing = 0.15f;      ///< Seconds from the closing animation to the release
constexpr float kAfterRelease = 0.65f; ///< Seconds from the release to the end
constexpr float kTestRoomDelay = 0.5f; ///< In the test room it goes off by itself after this
constexpr int kCaptureBuffer = 25;
constexpr int kHeldLayer = Layers::kIntangible;
constexpr std::string_view kStateOn = "tarsk_blackHole_ON";
const LayerMask kLayerMaskToMagnet{
    Layers::kEnemy, Layers::kWall, Layers::kPickup, Layers::kDebris, Layers::kLooseProp, Layers::kDestructible, 24};

} // namespace

void BlackWhole_Bomb::Init(const Bombs_Config::Upgrade& upgrade)
{
    Bomb::Init(upgrade);
    RadiusMagnetToBlackWhole = upgrade.radiusMagnet;
    dmgPerFrameInBlackWhole = upgrade.dmgPerFrame;
}

void BlackWhole_Bomb::OnEnable()
{
    if (BlackWholeAnimator) {
        BlackWholeAnimator->SetBool(GameConstants::AnimatorParam_IsOn, true);
        BlackWholeAnimator->Play(kStateOn);
    }
    _gameObjectsInBlackWhole.clear();
    // Boom() froze the body and switched the colliders off, so a bomb that is used again needs
    // both undone here.
    if (Rigidbody_RB)
        Rigidbody_RB->SetKinematic(false);
    for (const Ref<Collider>& collider : Colliders) {
        if (collider)
            collider->SetEnabled(true);
    }

    Bomb::OnEnable();

    if (BlackWholeSphereGO)
        BlackWholeSphereGO->SetActive(false);
    _isMagneting = false;
    StartSequence(Live());
    if (Game::CurrentState() == GameState::TestRoom)
        StartSequence(BoomSoon());
}

Sequence BlackWhole_Bomb::BoomSoon()
{
    co_await Seconds(kTestRoomDelay);
    Boom(true);
}

void BlackWhole_Bomb::Boom(bool deactivate)
{
    // Freezes the bomb, and the hole with it, where it went off. With its colliders off before
    // Bomb::Boom(), the blast's search does not find them.
    if (Rigidbody_RB)
        Rigidbody_RB->SetKinematic(true);
    for (const Ref<Collider>& collider : Colliders) {
        if (collider)
            collider->SetEnabled(false);
    }

    Bomb::Boom(deactivate);

    _isMagneting = true;
    if (BlackWholeSphereGO)
        BlackWholeSphereGO->SetActive(true);
}

void BlackWhole_Bomb::OnStep()
{
    if (!_isMagneting)
        return;
    // Runs in every step, so things that come into reach later are drawn in too, and a new catch
    // already moves in the same step.
    Capture();
    Pull();
}

void BlackWhole_Bomb::Capture()
{
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Position(), RadiusMagnetToBlackWhole, kLayerMaskToMagnet, kCaptureBuffer)) {
        if (collider)
            Hold(*collider);
    }
}

void BlackWhole_Bomb::Hold(Collider& collider)
{
    using Type = PrevLayerAndGameObject::Type;
    Object& object = collider.Owner();
    const int id = object.Id();
    // One object can be found again in later steps or through several colliders. A second entry
    // for a loose thing would record the held layer as its own, and the release would then leave
    // it there.
    if (std::ranges::any_of(_gameObjectsInBlackWhole, [id](const auto& held) { return held.instanceID == id; }))
        return;

    Ref<Car> car;
    Ref<MoveRightleftObj> box;
    bool loose = false;
    // The search finds more than may be held. In a level, these are the level's cars and the
    // trigger colliders of pickups; in the test room, loose props, debris, target boxes and cars
    // tagged as enemies. In any other state nothing is taken.
    switch (Game::CurrentState()) {
    case GameState::Level:
        if (const Ref<Level_Controller> level = Level_Controller::Instance())
            car = level->TryGetCarByInstanceID(id, true, true, true);
        loose = !car && collider.IsTrigger() && object.Layer() == Layers::kPickup;
        break;
    case GameState::TestRoom:
        loose = object.Layer() == Layers::kLooseProp || object.Layer() == Layers::kDebris;
        if (!loose && object.Layer() == Layers::kDestructible) {
            box = object.Get<MoveRightleftObj>();
            if (!box)
                return;
        } else if (!loose && object.HasTag(GameConstants::Instance().TagEnemy)) {
            car = object.Get<Car>();
        }
        break;
    default: return;
    }

    if (car) {
        // Bodies that are already kinematic are left out, because Release() makes every held body
        // dynamic and would set them loose.
        if (!car->Body_RB || car->Body_RB->IsKinematic())
            return;
        _gameObjectsInBlackWhole.push_back({.layer = object.Layer(),
                                            .rb = car->Body_RB,
                                            .instanceID = id,
                                            .go = object,
                                            .car = car,
                                            .type = Type::Car});
        return;
    }
    if (!loose && !box)
        return;
    const Ref<Body> body = object.Get<Body>();
    if (!body || body->IsKinematic())
        return;
    // The layer is recorded before it is changed below; this entry is the only place that
    // Release() can get it back from.
    _gameObjectsInBlackWhole.push_back({.layer = object.Layer(),
                                        .rb = body,
                                        .instanceID = id,
                                        .go = object,
                                        .car = {},
                                        .moveRightleftObj = box,
                                        .type = box ? Type::TestRoom_MoveLeftRightObj : Type::None});
    object.SetLayer(kHeldLayer);
    // Kinematic, so that gravity and collisions do not work against the positions that Pull()
    // sets.
    body->SetKinematic(true);
}

void BlackWhole_Bomb::Pull()
{
    // A car that dies in the hole goes back to its pool, and must not be dragged about when it is used again.
    std::erase_if(_gameObjectsInBlackWhole, [](const PrevLayerAndGameObject& held) {
        return held.type == PrevLayerAndGameObject::Type::Car && (!held.car || !held.car->Owner().IsActive());
    });

    const Vec3 core = Position() + kOffset;
    const float step = Time::Step();
    for (const PrevLayerAndGameObject& held : _gameObjectsInBlackWhole) {
        if (!held.go)
            continue;
        const Vec3 position = held.go->Position();
        // Measured before the move, so the damage begins in the step after a thing has entered the
        // core.
        const float distance = Distance(position, core);
        // A car closes in at a steady 2 * 11 = 22 units per second with the defaults. Anything
        // else covers a share of what is left: with a step of 0.02 that is 0.04, so 0.4 units from
        // 10 away, and ever less as it nears.
        if (held.car)
            held.go->SetPosition(MoveTowards(position, core, step * MagnetSpeed * forceCarMagnet));
        else
            held.go->SetPosition(Lerp(position, core, step * MagnetSpeed));

        if (distance >= kMinDist)
            continue;
        // Counted per step, not per second: the default 0.2 at 50 steps a second makes 10 damage a
        // second. Loose things other than target boxes are only held.
        if (held.car)
            held.car->GetDmgByType(Ref<Object>(&Owner()), DamageType::Bomb, dmgPerFrameInBlackWhole, {});
        else if (held.moveRightleftObj)
            held.moveRightleftObj->GetDmg(dmgPerFrameInBlackWhole);
    }
}

void BlackWhole_Bomb::Release(bool fling)
{
    for (const PrevLayerAndGameObject& held : _gameObjectsInBlackWhole) {
        if (!held.rb)
            continue;
        // Cars keep their own layer: a civil that died in the hole is no longer on the one it had.
        if (held.type != PrevLayerAndGameObject::Type::Car)
            held.rb->Owner().SetLayer(held.layer);
        // Has to come before the impulse, which a kinematic body would ignore.
        held.rb->SetKinematic(false);
        if (!fling)
            continue;
        // The sideways parts are at most as large as the upward one, so with a positive radius
        // nothing flies flatter than about 35 degrees. After normalizing, each body gets the same
        // impulse.
        const Vec3 direction{Random::Range(-RadiusDropObjects, RadiusDropObjects), RadiusDropObjects,
                             Random::Range(-RadiusDropObjects, RadiusDropObjects)};
        held.rb->AddForce(Normalized(direction) * ExplosionForce, ForceMode::Impulse);
    }
}

Sequence BlackWhole_Bomb::Live()
{
    // With the default 10 seconds the release comes at 10.15 and the end at 10.8, counted from
    // switching on. A blast at second 3 thus leaves the hole pulling for 7.15 seconds.
    co_await Seconds(LifeTimeBlackWhole);
    if (BlackWholeAnimator)
        BlackWholeAnimator->SetBool(GameConstants::AnimatorParam_IsOn, false);
    co_await Seconds(kClosing);

    // Cleared before the release, or the next step would capture again what has just been thrown
    // out.
    _isMagneting = false;
    // The last pull may have killed a car after its own check, and a car that is back in its pool
    // must not be thrown.
    std::erase_if(_gameObjectsInBlackWhole, [](const PrevLayerAndGameObject& held) {
        return held.type == PrevLayerAndGameObject::Type::Car && (!held.car || !held.car->Owner().IsActive());
    });
    Release(true);
    co_await Seconds(kAfterRelease);

    _gameObjectsInBlackWhole.clear();
    Bomb::Deactivate();
}

void BlackWhole_Bomb::OnDisable()
{
    if (BlackWholeSphereGO)
        BlackWholeSphereGO->SetActive(false);
    // Switched off early, it must not leave what it holds frozen in the air.
    if (_isMagneting)
        Release(false);
    _gameObjectsInBlackWhole.clear();
    _isMagneting = false;
    Bomb::OnDisable();
}

} // namespace brumvex
