/*
 * Gives four kinds of drone their own way of attacking, on top of the shared search and flight.
 * The bomber and the saw each run a looping sequence that looks for a target, goes for it and
 * returns home. The tesla picks its target in OnFrame, paused and resumed by its shocker's events,
 * and the polymorph builds another drone and then destroys itself. The sequences set what the
 * drone follows, and the physics step flies it there. Kills made by a bomb, the saw or the shocker
 * come out through the drone's own onKill.
 */
#include "game/weapons/drones/Drones.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "game/audio/StudioEventEmitterController.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/PoolV2.h"
#include "game/level/Level_Controller.h"
#include "game/level/objects/MoveRightleftObj.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/Progress.h"
#include "game/vehicles/Car.h"
#include "game/vehicles/Car_Player.h"
#include "game/vehicles/EntitiesEnurableHandler.h"
#include "game/weapons/AreaWeapons.h"
#include "game/weapons/bombs/Bomb.h"
#include "game/weapons/testroom/TestRoomController.h"

namespace brumvex {

REGISTER_COMPONENT(Dron_Bombastik)
REGISTER_COMPONENT(Dron_Saw)
REGISTER_COMPONENT(Dron_Tesla)
REGISTER_COMPONENT(Dron_Polymorph)

namespace {

bool InTestRoom()
{
    return Game::CurrentState() == GameState::TestRoom;
}

bool IsTestRunning()
{
    const Ref<TestRoomController> room = TestRoomController::Instance();
    return room && room->IsStartedTest();
}

// The polymorph's show before the copy appears, and after.
constexpr float kTimeToScatter = 0.35f;
constexpr float kTimeToTransform = 0.4f;
constexpr float kTimeToVanish = 0.4f;

} // namespace

// The bomber.

void Dron_Bombastik::Init(const Upgrade& upgrade)
{
    _dmgBomb = upgrade.bombasticBombDamage;
    _timeToGenerateBomb = upgrade.TimeReload;
    Dron::Init(upgrade);
}

// Once Init has run in the test room the drone knows its park point but does not follow it yet, so
// it is sent there before the bombing starts.
void Dron_Bombastik::OnStart()
{
    BackToDronePoint();
    StartSequence(Bombing());
}

// Hangs a pooled bomb under the drone as a harmless load: visible, but with its script off, its
// body kinematic and its collision check disabled. ActiveAndDropBomb undoes these steps. Call it
// while no bomb is held, since it overwrites _bombScript; with nothing from the pool, _isHaveBomb
// stays down and Bombing keeps waiting.
void Dron_Bombastik::CreateAndDeactiveBomb()
{
    const Ref<Bomb> bomb = PoolV2::Instance().Bombs.Get(BombType);
    if (!bomb)
        return;
    Object& object = bomb->Owner();
    object.SetActive(true);
    object.SetParent(SpawnBombPoint ? SpawnBombPoint : Ref<Object>(Owner()), Keep::LocalPose);
    object.SetLocalPosition(kZero);
    object.SetLocalRotation(kNoRotation);
    object.SetLocalScale(kOne);
    // Remembered before the change, because the drop has to put the bomb back on its own layer.
    _prevLayer = object.Layer();
    object.SetLayer(Layers::kIntangible);
    bomb->SetEnabled(false);
    // Switching it off must not hand it back to the pool while it hangs here.
    bomb->SetUse();
    if (bomb->Rigidbody_RB)
        bomb->Rigidbody_RB->SetKinematic(true);
    bomb->DisableCheckCollision();
    _bombScript = bomb;
    _isHaveBomb = true;
}

// Lowers _isHaveBomb even if the bomb itself is gone, so that Bombing goes back to waiting for a
// new one.
void Dron_Bombastik::ActiveAndDropBomb()
{
    const Ref<Bomb> bomb = _bombScript;
    const bool held = _isHaveBomb && bomb;
    _isHaveBomb = false;
    if (!held)
        return;
    if (animatorWeapon)
        animatorWeapon->SetTrigger("is_Attack");
    Object& object = bomb->Owner();
    object.SetLayer(_prevLayer);
    // The world pose is kept so that the bomb falls from where it hung.
    object.SetParent({}, Keep::WorldPose);
    bomb->SetEnabled(true);
    if (bomb->Rigidbody_RB)
        bomb->Rigidbody_RB->SetKinematic(false);
    bomb->EnableCheckCollision();
    bomb->StartDelayToBoom();
    bomb->Dmg = _dmgBomb;
    // Passes the bomb's victims on as the drone's own kills.
    bomb->onKill.Add(this, [this](IActor& victim) { onKill.Raise(victim); });
    bomb->onDeactive.Add(this, &Dron_Bombastik::OnDeactiveBomb);
    // The lambda captures nothing and takes its values as parameters. Parameters are copied into
    // the coroutine's frame, whereas captures would die with the temporary lambda while the
    // sequence still waits.
    StartSequence([](Ref<Animator> weapon, float seconds) -> Sequence {
        co_await Seconds(seconds);
        if (weapon)
            weapon->SetTrigger("is_Reload");
    }(animatorWeapon, _timeToGenerateBomb));
}

void Dron_Bombastik::OnDeactiveBomb()
{
    if (!_bombScript)
        return;
    _bombScript->onKill.RemoveAll(this);
    _bombScript->onDeactive.RemoveAll(this);
}

// On the way home the goal is the park point itself. Otherwise it is a point above the target and,
// in a level, ahead of it, so that the bomb meets a moving car. With offsetY 3 and
// predictionDistance 2, a target at (0, 0, 10) facing along z gives (0, 3, 12), or (0, 3, 10) in
// the test room.
void Dron_Bombastik::UpdateTargetPosition()
{
    if (_isGoToDefPos) {
        if (_playerDronPoint)
            _targetPos = _playerDronPoint->Position();
        return;
    }
    if (!_targetToMove)
        return;
    _targetPos = _targetToMove->Position() + Vec3(0, offsetY, 0);
    if (!InTestRoom())
        _targetPos += _targetToMove->Forward() * predictionDistance;
}

// Nothing here makes a bomb: the loop idles until CreateAndDeactiveBomb has raised _isHaveBomb.
// Each way round the loop waits at least a frame, without which it would spin and hang the game.
Sequence Dron_Bombastik::Bombing()
{
    using EntitiesEnurableHandler::IsValid;
    for (;;) {
        if (InTestRoom() && !IsTestRunning()) {
            co_await NextFrame();
            continue;
        }
        // Unlike the waits around it, this ends the bombing for good.
        if (!InTestRoom() && Game::CurrentState() != GameState::Level)
            co_return;
        if (!_isHaveBomb) {
            co_await NextFrame();
            continue;
        }
        const std::optional<TargetData> found = FindTarget();
        if (!found || !found->target) {
            BackToDronePoint();
            co_await NextFrame();
            continue;
        }
        // It goes for the target itself, and lets go just above it.
        SetTarget(found);
        _target = found->target;
        FlyAt(_target);
        // _targetPos still holds the previous goal until OnStep refreshes it. Measured at once, a
        // drone waiting at its park point would find itself within kDropDistance and let go of the
        // bomb there.
        co_await Frames(2);
        while (_isHaveBomb && IsValid(_target) && Level_Controller::IsGamePlay()) {
            const Vec3 toGoal = _targetPos - Position();
            const float distance = Length(toGoal);
            if (distance < kDropDistance) {
                ActiveAndDropBomb();
                break;
            }
            // Pushed only along its nose, and turning slowly near its goal, it would circle a target that stands
            // still for good: on the last stretch it makes straight for the drop point.
            if (const Ref<Body> body = Rigidbody(); body && distance < kFinalApproach) {
                // Keeps the speed it has, but no less than kFinalApproachSpeed, so a slow drone
                // still arrives. The division below has no zero to fear, as distance is at least
                // kDropDistance here.
                const float speed = std::max(Length(body->Velocity()), kFinalApproachSpeed);
                body->SetVelocity(toGoal / distance * speed);
            }
            co_await NextFrame();
        }
        BackToDronePoint();
        co_await NextFrame();
    }
}

// The saw.

void Dron_Saw::Init(const Upgrade& upgrade)
{
    Dron::Init(upgrade);
    TimeAttack = upgrade.TimeAttack;
    TimeReload = upgrade.TimeReload;
    DamagePerFrame = upgrade.Damage;
    // Init starts the hunt, so a second Init would set a second one running beside it. Hunt waits
    // a frame before its first look, which lets Init finish.
    StartSequence(Hunt());
    SetAnimState(false);
}

// An empty target leaves it nothing to follow, and OnStep then neither pushes nor turns it.
void Dron_Saw::SetTarget(Ref<IActor> target, float dist)
{
    Dron::SetTarget(target, dist);
    FlyAt(target);
}

void Dron_Saw::SetAnimState(bool attacking) const
{
    if (JawAnimator)
        JawAnimator->SetBool(GameConstants::AnimatorParam_IsAttack, attacking);
}

// Only keeps time; the flight is OnStep's work and the damage OnTriggerStay's. The time runs from
// the choice of the target, so the way there counts too. It ends early if the target dies or its
// reference goes empty.
Sequence Dron_Saw::Attack(Ref<IActor> target)
{
    for (float time = 0; time < TimeAttack && target && !target->IsDeath(); time += Time::Delta())
        co_await NextFrame();
}

// Looks for a target, attacks for up to TimeAttack, goes home and rests. With no target in the
// test room it is not sent home, but just looks again after TimeToNextCheck.
Sequence Dron_Saw::Hunt()
{
    co_await NextFrame();
    for (;;) {
        const bool inTestRoom = InTestRoom();
        if (inTestRoom && !IsTestRunning()) {
            co_await NextFrame();
            continue;
        }
        if (!inTestRoom && Game::CurrentState() != GameState::Level)
            co_return;
        const std::optional<TargetData> found = FindTarget();
        if (!found || !found->target) {
            if (!inTestRoom)
                BackToDronePoint();
            co_await Seconds(TimeToNextCheck);
            continue;
        }
        SetTarget(found);
        Ref<IActor> prey = found->target;
        if (!inTestRoom) {
            const Ref<Level_Controller> level = Level_Controller::Instance();
            // Swaps the actor found for the level's car of the same id. A target that is no car
            // comes back empty, which is how a turret is told apart below.
            prey =
                level ? level->TryGetCarByInstanceID(prey->GetSceneObjectInstanceID(), true, false, false) : Ref<Car>();
        }
        if (!prey) {
            // A turret: it keeps flying at it until the next look.
            co_await Seconds(TimeToNextCheck);
            continue;
        }
        co_await Attack(prey);
        BackToDronePoint();
        // The two waits add up: with a reload of 2 s and a check of 0.5 s, the next look comes 2.5
        // s after it turns for home.
        co_await Seconds(TimeReload);
        co_await Seconds(TimeToNextCheck);
    }
}

// Cuts whatever touches it, the chosen prey or not, and on the way home as well. Damage falls once
// per call: at DamagePerFrame 2 and 50 calls a second, that is 100 a second. A destructible box
// loses count from its own HP and ends the call; anything else needs the enemy tag.
void Dron_Saw::OnTriggerStay(Collider& other)
{
    if (!_active)
        return;
    if (other.Owner().Layer() == Layers::kDestructible) {
        if (const Ref<MoveRightleftObj> box = other.Owner().Get<MoveRightleftObj>()) {
            box->SetCountHP(box->CountHP() - DamagePerFrame);
            CutDone();
            return;
        }
    }
    if (!other.HasTag(Tags::kEnemy))
        return;
    const Ref<IActor> victim = other.Owner().Get<IActor>();
    if (!victim || victim->IsDeath())
        return;
    // The callback holds a reference to test instead of a bare this, because the saw may be gone
    // by the time a kill is reported.
    victim->TakeDamage(Ref<IActor>(this), DamageType::Collision, DamagePerFrame,
                       [self = Ref<Dron_Saw>(this)](IActor& killed) {
                           if (self)
                               self->onKill.Raise(killed);
                       });
    CutDone();
}

void Dron_Saw::CutDone()
{
    _currentFrameToStopAnimAttacking = 0;
    SetAnimState(true);
    if (studioEventEmitterController)
        studioEventEmitterController->StartChangingParamToVal(1);
}

// CutDone sets the counter to 0, and each step adds one. Comparing for equality makes the
// switch-off happen once per pause in cutting: were the limit 10, the 11th step without a cut
// would stop the animation and sound, and the 12th would pass by.
void Dron_Saw::OnStep()
{
    Dron::OnStep();
    if (++_currentFrameToStopAnimAttacking != kMaxFrameToStopAnimAttacking + 1)
        return;
    SetAnimState(false);
    if (studioEventEmitterController)
        studioEventEmitterController->StartChangingParamToVal(0);
}

// The tesla.

void Dron_Tesla::Init(const Upgrade& upgrade)
{
    Dron::Init(upgrade);
    // The test room has no level to ask; there its own targets stand in.
    if (InTestRoom()) {
        // The source is chosen once, but the room is asked for anew at each call, so a room that
        // has gone gives an empty list.
        _funcGetActors = [] {
            const Ref<TestRoomController> room = TestRoomController::Instance();
            return room ? room->TurretAndDroneTargets() : ActorList();
        };
    } else {
        _funcGetActors = &Dron::LevelActors;
    }
    if (_shocker) {
        _shocker->SetModel({upgrade.TimeAttack, upgrade.TimeReload, upgrade.Damage});
        _shocker->Init(_funcGetActors);
        // The listeners are in place before ReloadNow, so that no event it raises is missed.
        _shocker->onUse.Add(this, &Dron_Tesla::OnUseShocker);
        _shocker->onActive.Add(this, &Dron_Tesla::OnActiveShocker);
        _shocker->onKill.Add(this, [this](Car& car) { onKill.Raise(car); });
        _shocker->ReloadNow();
    }
    _isFindTarget = true;
    BackToDronePoint();
}

// Unlike the saw, it keeps following what it had when the target is empty.
void Dron_Tesla::SetTarget(Ref<IActor> target, float dist)
{
    Dron::SetTarget(target, dist);
    if (target)
        FlyAt(target);
}

// Chooses again in every frame while the search is on, so it may change targets in mid-flight as
// another comes nearer. It takes the types from the shocker, so as to chase what the shocker aims
// at.
void Dron_Tesla::OnFrame()
{
    using namespace EntitiesEnurableHandler;
    if (!_isFindTarget || !_funcGetActors)
        return;
    // A lasting empty list lets the reference below bind to either one; a temporary in its place
    // would make the choice copy the shocker's list.
    static const std::vector<ActorType> kNoTypes;
    const std::vector<ActorType>& types = _shocker ? _shocker->targetsTypes : kNoTypes;
    const Vec3 position = Position();
    IActor* nearest = Nearest(_funcGetActors() | FilterIsNull(false) | FilterByActorTypes(types) | FilterByValid() |
                                  FilterByDist(position, _radiusFindTarget),
                              position);
    if (nearest)
        SetTarget(TargetData{nearest, Distance(nearest->Position(), position)});
    else
        BackToDronePoint();
}

// Lowering the flag is what keeps it on its way home: otherwise the next OnFrame would send it
// after a target again. OnActiveShocker lifts it.
void Dron_Tesla::OnUseShocker(Car& /*car*/)
{
    BackToDronePoint();
    _isFindTarget = false;
}

void Dron_Tesla::OnActiveShocker()
{
    _isFindTarget = true;
}

// The polymorph.

void Dron_Polymorph::Init(const Upgrade& upgrade)
{
    _polimorphUPG = upgrade;
    if (Game::CurrentState() == GameState::Level) {
        if (const auto copy = FindDroneToCopy()) {
            // Leaves without Dron::Init, so this drone claims no drone point. The copy claims one
            // in its own Init.
            TransformDrone(copy->first, copy->second);
            return;
        }
    }
    Dron::Init(upgrade);
}

// Takes the first slot, in order, that holds another kind of drone: of an empty slot, a polymorph
// and a saw, it gives the saw's id and tier. Polymorphs are passed over because a copied one would
// look for a drone to copy in its turn, without end.
std::optional<std::pair<int, int>> Dron_Polymorph::FindDroneToCopy()
{
    for (const Progress::Cars::Car::SlotData& slot : Progress::cars().GetCurrentCar().dronesSlots) {
        if (!slot.IsBusy())
            continue;
        const OwnedEquipment* item = Progress::equipments().GetElemBy(slot.progressElemID);
        if (item && item->configElemID > 0 && item->configElemID != DronsConfig::kPolymorphId)
            return std::pair{item->configElemID, item->tier};
    }
    return std::nullopt;
}

// True means that the sequence has begun, not that a copy exists. The callback can receive an
// empty reference if Create fails.
bool Dron_Polymorph::TransformDrone(int droneID, int droneTier, std::function<void(Ref<Dron>)> onFinishedTranforming)
{
    if (droneID <= 0)
        return false;
    StartSequence(Transform(droneID, droneTier, std::move(onFinishedTranforming)));
    return true;
}

// Works on a copy, so the shared design keeps its figures. The multiplier must not be zero. At
// 0.5, a reload of 2 s becomes 4, a damage of 10 becomes 5 and a radius of 8 becomes 4; the other
// figures stay as they are.
Dron::Upgrade Dron_Polymorph::ScaledCopy(const Upgrade& original, float statsMultiplier)
{
    Upgrade copy = original;
    copy.TimeReload /= statsMultiplier;
    copy.Damage *= statsMultiplier;
    copy.RadiusCheckTarget *= statsMultiplier;
    return copy;
}

// The copy appears 0.35 + 0.4 = 0.75 s after the parent is known, and this drone goes 0.4 s later.
Sequence Dron_Polymorph::Transform(int droneID, int droneTier, std::function<void(Ref<Dron>)> onFinishedTranforming)
{
    Ref<Object> parent;
    if (InTestRoom()) {
        if (const Ref<TestRoomController> room = TestRoomController::Instance())
            parent = room->pointPlaceDroneForClonedDrone;
    } else {
        // Init may run before the level or the player's car is there, so it asks again each frame.
        while (!Level_Controller::Instance() || !Level_Controller::IsGamePlay() ||
               !Level_Controller::Instance()->Player)
            co_await NextFrame();
        // The copy becomes a sibling of the car, not its child, so the car's motion does not drag
        // it along.
        parent = Level_Controller::Instance()->Player->Owner().Parent();
    }
    co_await Seconds(kTimeToScatter);
    if (animator)
        animator->SetBool("is_SCATTER", true);
    co_await Seconds(kTimeToTransform);
    if (animator)
        animator->SetBool("is_TRANSFORM", true);
    // Off before the copy appears in the same place, so that the two do not collide.
    if (_collider)
        _collider->SetEnabled(false);

    const DronsConfig::Dron* design = DronsConfig::Instance().GetDron_ID(droneID);
    if (!design) {
        LogError("A polymorph cannot copy the drone of id {}", droneID);
        co_return;
    }
    const Upgrade upgrade = ScaledCopy(design->GetUpgradeByTier(droneTier), _polimorphUPG.StatsMultiplier);
    const Vec3 place = CoreTransform ? CoreTransform->Position() : Position();
    const Ref<Dron> copy = Dron::Create(place, parent, droneID, upgrade);
    if (copy) {
        // Inactive parts are coloured too, so that they match when they are shown later.
        for (const Ref<MeshRenderer>& renderer : copy->Owner().GetAllInChildren<MeshRenderer>(Inactive::Include))
            renderer->color = ColorDublicateDrone;
        if (GFX_ClonedDrone) {
            GFX_ClonedDrone->SetActive(true);
            // Moved over to the copy because, as part of this drone, the effect would be destroyed
            // with it.
            GFX_ClonedDrone->SetParent(copy->Owner(), Keep::LocalPose);
            GFX_ClonedDrone->SetLocalPosition(kZero);
        }
    }
    if (onFinishedTranforming)
        onFinishedTranforming(copy);
    co_await Seconds(kTimeToVanish);
    // Comes last, since the sequence runs on this component and nothing of it may be used
    // afterwards.
    Destroy(Owner());
}

// Replaces the pushed flight, so it needs no body. The flag goes up in Dron::Init, so a polymorph
// that starts to transform straight from Init stays where it is.
void Dron_Polymorph::OnStep()
{
    if (_isGoToDefPos)
        Glide();
}

} // namespace brumvex
