/*
 * Turns trigger contacts into what a car knows of the ground, of obstacles and of things to bite.
 * The ground sensor clears its flags in each physics step, lets contacts set them again and
 * reports them in the late frame. The wall sensor keeps a list of solid colliders and weeds it
 * when asked. The jaws look up the actor on whatever they touch, remembering per collider whether
 * there can be one, and pass it to the owner's callback, which does the biting.
 */
#include "game/vehicles/parts/Sensors.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/EntitiesEnurableHandler.h"
#include "game/vehicles/player/Car_Player_TurboBite.h"

namespace brumvex {

REGISTER_COMPONENT(Car_OnGroundTrigger)
REGISTER_COMPONENT(Car_AheadWallTrigger)
REGISTER_COMPONENT(Car_EatTrigger)

// Ground.

void Car_OnGroundTrigger::Init(Report onGround, Report onCar, Action returnAct, int framesToReturn)
{
    _onGroundAct = std::move(onGround);
    _onGroundAct_OnCar = std::move(onCar);
    _mustReturnAct = std::move(returnAct);
    _framesToReturn = framesToReturn;
}

void Car_OnGroundTrigger::OnStep()
{
    // The flags hold for one step only and must be earned again by a contact, even while no game
    // is being played.
    _isOnGround = false;
    _isOnGround_OnCar = false;
    if (!Level_Controller::IsGamePlay() || !_mustReturnAct)
        return;
    // With `_framesToReturn` at 3 and no contact, the action runs on the third step, the sixth and
    // so on. A contact sets the count back to zero but the next step raises it to 1, so the limit
    // must be at least 2 for contact to hold the action off.
    if (++_returnCounter >= _framesToReturn) {
        _returnCounter = 0;
        _mustReturnAct();
    }
}

void Car_OnGroundTrigger::OnTriggerStay(Collider& other)
{
    if (!Level_Controller::IsGamePlay())
        return;
    if (other.HasTag(Tags::kGround)) {
        _isOnGround = true;
        _returnCounter = 0;
    } else if (other.HasTag(Tags::kEnemy)) {
        // Standing on an enemy counts as standing on the ground as well, so both reports come out
        // true.
        _isOnGround = true;
        _isOnGround_OnCar = true;
        _returnCounter = 0;
    }
}

// Reports the loss at once instead of waiting for `OnLateFrame`. That one sends the gathered flags
// afterwards, which may be true again if another collider is still touched.
void Car_OnGroundTrigger::OnTriggerExit(Collider& other)
{
    if (!Level_Controller::IsGamePlay())
        return;
    if (other.HasTag(Tags::kGround)) {
        if (_onGroundAct)
            _onGroundAct(false);
    } else if (other.HasTag(Tags::kEnemy)) {
        if (_onGroundAct_OnCar)
            _onGroundAct_OnCar(false);
        if (_onGroundAct)
            _onGroundAct(false);
    }
}

// Sends the state in every late frame, changed or not, so the receivers must cope with repeats.
void Car_OnGroundTrigger::OnLateFrame()
{
    if (!Level_Controller::IsGamePlay())
        return;
    if (_onGroundAct)
        _onGroundAct(_isOnGround);
    if (_onGroundAct_OnCar)
        _onGroundAct_OnCar(_isOnGround_OnCar);
}

// Obstacles ahead.

namespace {

// Tells colliders that no longer block, so that the list doesn't depend on an exit being reported
// for them.
bool IsStale(const Ref<Collider>& collider)
{
    return !collider || !collider->IsEnabled() || !collider->Owner().IsActive();
}

} // namespace

bool Car_AheadWallTrigger::IsAheadWall()
{
    // Weeding comes before the answer; otherwise an obstacle that was destroyed or switched off
    // inside the volume would still count as a wall.
    std::erase_if(_listColiders, IsStale);
    return !_listColiders.empty();
}

void Car_AheadWallTrigger::OnTriggerEnter(Collider& other)
{
    if (other.IsTrigger() || !other.IsEnabled() || !other.Owner().IsActive())
        return;
    _listColiders.emplace_back(&other);
}

void Car_AheadWallTrigger::OnTriggerExit(Collider& other)
{
    const int id = other.Owner().Id();
    // Goes by the object and not by the collider, so all entries of that object leave together.
    // `IsStale` has to be tested first, since it keeps an empty reference from being followed.
    std::erase_if(_listColiders,
                  [&](const Ref<Collider>& collider) { return IsStale(collider) || collider->Owner().Id() == id; });
}

// Jaws.

namespace {

bool IsEnemySide(ActorType type)
{
    return type == ActorType::Enemy || type == ActorType::Boss || type == ActorType::Minion;
}

constexpr std::size_t kTouchedKept = 32; ///< Beyond this many, colliders that have gone are forgotten

} // namespace

void Car_EatTrigger::Init(EatCallback eat, Ref<Animator> animator, Ref<Car_Player_TurboBite> turboBite, ActorType owner,
                          ActorSource actors)
{
    onEat = std::move(eat);
    eatAnimator = std::move(animator);
    _turboBite = std::move(turboBite);
    _currentActorType = owner;
    _actors = std::move(actors);
    _active = true;
}

// The first touch searches the object's components and stores the answer; later touches find it by
// the collider's identity.
bool Car_EatTrigger::CarriesActor(const Collider& touched)
{
    const void* identity = touched.Life().Identity();
    const auto known = std::ranges::find(_touched, identity, [](const Touched& t) { return t.collider.Identity(); });
    if (known != _touched.end())
        return known->carriesActor;
    if (_touched.size() >= kTouchedKept)
        std::erase_if(_touched, [](const Touched& t) { return !t.collider.Target(); });
    // If all the remembered colliders still exist, the whole list is dropped. That costs only a
    // new look at each, and keeps the list at 32 entries or fewer.
    if (_touched.size() >= kTouchedKept)
        _touched.clear();
    const bool carries = std::ranges::any_of(
        touched.Owner().Components(), [](Component* component) { return dynamic_cast<IActor*>(component) != nullptr; });
    _touched.push_back({touched.Life(), carries});
    return carries;
}

/// The actor on the touched object, among `_actors` or else the level's. The jaws touch the ground and walls far more
/// often than cars, and an object that carries no actor cannot be one, so those skip the search.
IActor* Car_EatTrigger::FindTouchedActor(const Collider& touched)
{
    if (!CarriesActor(touched))
        return nullptr;
    const int instanceId = touched.Owner().Id();
    // A missing source and an empty list both lead on to the level's actors. A list with entries
    // settles the matter, even if the touched object is not among them.
    if (const ActorList list = _actors ? _actors() : ActorList(); !list.empty())
        return EntitiesEnurableHandler::TryFindByInstanceId(list, instanceId);
    if (const Ref<Level_Controller> level = Level_Controller::Instance())
        return EntitiesEnurableHandler::TryFindByInstanceId(level->GetActors(), instanceId).Get();
    return nullptr;
}

void Car_EatTrigger::OnTriggerStay(Collider& other)
{
    if (!_active || !onEat)
        return;
    IActor* const actor = FindTouchedActor(other);
    if (!actor) {
        // Touching a wall, which carries no actor, still sets off the turbo bite if the car has
        // one.
        if (_turboBite && other.Layer() == Layers::kWall)
            _turboBite->BiteEnemy();
        return;
    }
    // A boss touching a minion does not bite, while a player touching either does, as does an
    // enemy touching a player.
    const bool eats = !(IsEnemySide(_currentActorType) && IsEnemySide(actor->CurrentActorType()));
    if (eats)
        onEat(*actor);
    SetAnim(eats);
}

void Car_EatTrigger::SetAnim(bool eating)
{
    // While a chew is running, further calls change nothing, so a contact that isn't eaten can't
    // cut it short.
    if (_eatingAnim || !eatAnimator)
        return;
    if (eating)
        StartSequence(Chew());
    eatAnimator->SetBool(GameConstants::AnimatorParam_IsAttack, eating);
}

Sequence Car_EatTrigger::Chew()
{
    _eatingAnim = true;
    co_await Seconds(1);
    // The flag must fall before `SetAnim`, which would otherwise return early and leave the
    // animation on.
    _eatingAnim = false;
    SetAnim(false);
}

void Car_EatTrigger::OnTriggerExit(Collider& other)
{
    const void* identity = other.Life().Identity();
    std::erase_if(_touched, [&](const Touched& t) { return t.collider.Identity() == identity; });
}

void Car_EatTrigger::OnDisable()
{
    // A chew that doesn't reach its end would leave this set, and `SetAnim` would then ignore
    // every later bite.
    _eatingAnim = false;
    _touched.clear();
}

} // namespace brumvex
