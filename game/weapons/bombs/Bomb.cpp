/*
 * Takes bombs from the pool, sets them off by fuse or contact, and deals the blast out to whatever
 * is in range. Each trigger ends in Boom(), which runs Blast(), raises onBoom and, if asked, calls
 * the virtual Deactivate(). Blast() searches a sphere once and passes each hit to the level's or
 * the test room's rules, depending on the game state. The bombs are used again, so OnEnable() and
 * OnDisable() clear what one use would carry into the next.
 */
#include "game/weapons/bombs/Bomb.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/level/CameraController.h"
#include "game/level/Level_Controller.h"
#include "game/level/missions/CardKey.h"
#include "game/level/objects/MoveRightleftObj.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/weapons/Effects.h"
#include "game/weapons/ObjectOnCollision.h"
#include "game/weapons/testroom/RagDollActorOld.h"
#include "game/weapons/traps/Trap_ExplosionDamage.h"

namespace brumvex {

REGISTER_COMPONENT(Bomb)
REGISTER_COMPONENT(Bomb_FromCar)

namespace {

constexpr float kRadiusBombBody = 0.1f;           ///< Taken off every distance
constexpr float kMinDistanceForCollision = 0.01f; ///< The nearest that the fall-off reckons with
constexpr float kDuringShake = 0.17f;             ///< Seconds
constexpr float kForcePerShake = 1500;            ///< Of push for each unit of shake
constexpr int kColliderBuffer = 50;

bool IsLevelScene()
{
    const Game::Scenes scene = Game::Instance().currentGameScene;
    return scene == Game::Scenes::Level || scene == Game::Scenes::LevelTutorial;
}

} // namespace

Ref<Bomb> Bomb::Place(Pool::Bomb kind, Vec3 position)
{
    if (kind == Pool::Bomb::none)
        return {};
    Ref<Bomb> bomb = PoolV2::Instance().Bombs.Get(kind);
    if (!bomb)
        return {};
    // Posed before it is switched on, so that OnEnable() already finds it in place.
    bomb->Owner().SetPose(position, kNoRotation);
    bomb->Owner().SetActive(true);
    return bomb;
}

void Bomb::Init(const Bombs_Config::Upgrade& upgrade)
{
    Dmg = upgrade.damage;
    RadiusCheck = upgrade.radiusCheck;
    LifeTime = upgrade.lifeTime;
    Explosion_Radius = upgrade.explosionRadius;
    Explosion_Force = upgrade.explosionForce;
}

void Bomb::StartDelayToBoom()
{
    // Without a positive time there is no fuse, and the bomb waits for a contact or a direct call
    // of Boom().
    if (LifeTime <= 0)
        return;
    // A second start replaces the running fuse, so the bomb does not burn two at once.
    _fuse.Stop();
    _fuse = StartSequence(BurnFuse());
}

Sequence Bomb::BurnFuse()
{
    co_await Seconds(LifeTime);
    // Dropped before Boom(), which stops _fuse and would otherwise stop the very sequence that is
    // calling it.
    _fuse = {};
    Boom(true);
}

void Bomb::SetBombPlace_Effect()
{
    // Gives up an earlier marker first; once _marker is overwritten, nothing here could switch
    // that one off.
    HideBombPlace_Effect();
    _marker = PoolV2::Instance().GFXs.Get(BombPlace_Effect);
    if (!_marker)
        return;
    if (BombPlace_Connector)
        _marker->Owner().SetPose(BombPlace_Connector->Position(), BombPlace_Connector->Rotation());
    _marker->Owner().SetActive(true);
}

void Bomb::HideBombPlace_Effect()
{
    // The exchange empties _marker at once, so a second call finds nothing to hide.
    if (const Ref<GFX> marker = std::exchange(_marker, {}))
        marker->Owner().SetActive(false);
}

void Bomb::OnTriggerEnter(Collider& other)
{
    if (!_active || !IsLevelScene())
        return;

    const GameConstants& constants = GameConstants::Instance();
    const int layer = other.Layer();
    // Either enemy flag is enough to go off on the enemy layer. Destructible objects set it off
    // whatever the flags say, and the player only with SetDmgPlayer.
    if ((SetEnemyDmg || setDmgBoss) && layer == constants.LayerEnemy)
        Boom(true);
    else if (layer == constants.LayerDestructable_Obj || (SetDmgPlayer && layer == constants.LayerPlayer))
        Boom(true);
}

void Bomb::Boom(bool deactivate)
{
    // Cleared before the blast, so that contacts which follow from it do not set the bomb off
    // again.
    _active = false;
    // A bomb that went off on contact must not go off again when its fuse ends.
    _fuse.Stop();
    _fuse = {};

    if (Explosion_On)
        Blast();
    onBoom.Raise();
    if (deactivate)
        Deactivate();
}

void Bomb::Blast()
{
    const GameState state = Game::CurrentState();
    if (state == GameState::Level) {
        if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->CameraControllerSystem)
            level->CameraControllerSystem->ShakeCamera(_powerShake, kDuringShake);
    }

    // The raised centre serves the search and the push. The effect and the damage fall-off use the
    // bomb's own position.
    const Vec3 center = Position() + kUp * Explosion_CenterYOffset;
    Explotion::Show(Explosion_effect, Position());

    // Without SetDmgPlayer the player's layer is not even searched, so what is on it is not pushed
    // either.
    const LayerMask layers =
        SetDmgPlayer
            ? LayerMask{Layers::kPlayer, Layers::kEnemy, Layers::kDebris, Layers::kBreakable, Layers::kDestructible}
            : LayerMask{Layers::kEnemy, Layers::kDebris, Layers::kBreakable, Layers::kDestructible};
    const std::vector<Ref<Collider>> hits = Physics::OverlapSphere(center, RadiusCheck, layers, kColliderBuffer);
    for (const Ref<Collider>& hit : hits) {
        // An earlier hit may have broken or removed it.
        if (!hit || !hit->Owner().IsActive())
            continue;
        if (state == GameState::Level)
            HitInLevel(hit->Owner(), center);
        else if (state == GameState::TestRoom)
            HitInTestRoom(hit->Owner());
    }
}

void Bomb::HitInLevel(Object& object, Vec3 center)
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const Ref<Car> accepted =
        level ? level->TryGetCarByInstanceID(object.Id(), SetEnemyDmg, SetCivilDmg, SetDmgPlayer) : Ref<Car>();
    if (accepted) {
        if (accepted->IsDeath())
            return;
        accepted->Body_RB->AddExplosionForce(Explosion_Force, center, Explosion_Radius);
        // Checked after the push: a boss is shoved by any accepted blast, but loses health only
        // with setDmgBoss.
        if (accepted->CurrentActorType() == ActorType::Boss && !setDmgBoss)
            return;
        const float damage = CalculateDamageByTargetRadius(object.Position(), accepted->RadiusCarBody());
        accepted->GetDmgByType(Ref<Object>(&Owner()), DamageType::Bomb, damage, BombDropFromCar);
        return;
    }

    // A car that the side flags refuse is only pushed: enemies' bombs must not hurt enemies.
    if (const Ref<Car> refused = object.Get<Car>()) {
        if (!refused->IsDeath() && refused->Body_RB)
            refused->Body_RB->AddExplosionForce(Explosion_Force, center, Explosion_Radius);
        return;
    }

    // Enemies that are not cars take damage without a push, and their death is reported through
    // onKill. For cars, BombDropFromCar is handed on instead. A tagged object without an IActor
    // goes on to HitObject().
    if (object.HasTag(GameConstants::Instance().TagEnemy)) {
        if (const Ref<IActor> actor = object.Get<IActor>()) {
            if (actor->IsDeath())
                return;
            const float damage = CalculateDamageByTargetRadius(object.Position(), 0);
            actor->TakeDamage({}, DamageType::Bomb, damage,
                              WhileAlive(this, [this](IActor& killed) { onKill.Raise(killed); }));
            return;
        }
    }

    HitObject(object, center);
}

void Bomb::HitObject(Object& object, Vec3 center)
{
    if (object.Get<CardKeyObject>())
        return;

    // Breaking comes before the push: it can turn a kinematic body dynamic, and only then does the
    // explosion force move it.
    if (const Ref<ObjectOnCollision> breakable = object.Get<ObjectOnCollision>())
        breakable->GetDamage_FromBomb();
    if (const Ref<Body> body = object.Get<Body>())
        body->AddExplosionForce(Explosion_Force, center, Explosion_Radius);
    if (const Ref<Trap_ExplosionDamage> station = object.Get<Trap_ExplosionDamage>()) {
        // Destruct() is called without a position, so the position has to be stored first.
        station->explosionPosition = Position();
        station->Destruct();
    }
}

void Bomb::HitInTestRoom(Object& object)
{
    // In the test room the side flags are not asked, and nothing is pushed; a tagged enemy without
    // a Car_Enemy takes nothing.
    if (object.HasTag(GameConstants::Instance().TagEnemy)) {
        if (const Ref<Car_Enemy> car = object.Get<Car_Enemy>()) {
            const float damage = CalculateDamageByTargetRadius(object.Position(), car->RadiusCarBody());
            car->GetDmgByType(Ref<Object>(&Owner()), DamageType::Bomb, damage, BombDropFromCar);
        }
        return;
    }

    const float damage = CalculateDamageByTargetRadius(object.Position(), 0);
    if (const Ref<MoveRightleftObj> box = object.Get<MoveRightleftObj>())
        box->GetDmg(damage);
    else if (const Ref<RagDollActorOld> dummy = object.Get<RagDollActorOld>())
        dummy->GetDmg(damage);
}

float Bomb::CalculateDamageByTargetRadius(Vec3 target, float radius) const
{
    // Keeps the clamp's lower bound from passing its upper one, and the division below from
    // meeting zero.
    if (RadiusCheck <= kMinDistanceForCollision)
        return 0;
    const float distance = Distance(Position(), target) - (kRadiusBombBody + radius);
    const float clamped = std::clamp(distance, kMinDistanceForCollision, RadiusCheck);
    // Falls off in a straight line to 0 at RadiusCheck. With Dmg 100 and RadiusCheck 5, a car of
    // radius 1 whose centre is 3.6 away counts as 3.6 - 1.1 = 2.5 away and takes 100 - 2.5 * 100 /
    // 5 = 50. At the nearest, 0.01, it would take 99.8.
    return Dmg - clamped * Dmg / RadiusCheck;
}

void Bomb::Deactivate()
{
    HideBombPlace_Effect();
    StopSequences();
    _fuse = {};
    // Raised before the object is switched off, so listeners still find BombDropFromCar set;
    // OnDisable() clears it.
    onDeactive.Raise();
    SetUnUse();
    Owner().SetActive(false);
}

void Bomb::OnEnable()
{
    // Uses the force as it stands on switching on: 3000 gives a shake of 2. A later Init() changes
    // the push, but not this value.
    _powerShake = Explosion_Force / kForcePerShake;
    Owner().SetLocalScale(kOne);
    _active = false;
}

void Bomb::OnDisable()
{
    // Forgets the car, so that the next use does not pass on the kills of this one's owner.
    BombDropFromCar = {};
    if (Rigidbody_RB) {
        // Stops whatever motion it had.
        Rigidbody_RB->SetKinematic(true);
        Rigidbody_RB->SetKinematic(false);
    }
    _fuse.Stop();
    _fuse = {};
}

} // namespace brumvex
