/*
 * Drives two jaws from a timer and stops them when both trigger volumes report a car. An entry
 * starts the timer, which sets `_isMoveToCenter`; the physics step reads that flag and shuts or
 * opens the jaws. Stay reports mark the left and right volumes, a watcher turns the marks into
 * `_canMove` every two frames, and blocked jaws tremble while the reports count towards damage.
 * None of the movement starts before the player is found and the jaws are measured.
 */
#include "game/weapons/traps/Trap_Press.h"

#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(Trap_Press)

namespace {

constexpr float kOffset = 0.2f;   ///< The gap that each jaw leaves at the middle
constexpr float kMinDist = 0.01f; ///< Nearer than this a jaw has arrived
constexpr char kLeftParam[] = "Left";
constexpr char kRightParam[] = "Right";

} // namespace

void Trap_Press::OnStart()
{
    StartSequence(FindPlayer());
}

Sequence Trap_Press::FindPlayer()
{
    // The player may not exist yet when the trap starts, so this looks again on each frame.
    while (!_car_Player) {
        if (const Ref<Level_Controller> level = Level_Controller::Instance())
            _car_Player = level->Player;
        if (!_car_Player)
            co_await NextFrame();
    }
    _playerGO = _car_Player->Owner();
    _defPos_Left = LeftObjTranform->LocalPosition();
    _defPos_Right = RightObjTranform->LocalPosition();
    const float centerZ = CenterPos->LocalPosition().z;
    // The jaws stop on either side of the middle: with the centre at z 0 the left one halts at 0.2
    // and the right one at -0.2, leaving 0.4 between them.
    _max_Left = {_defPos_Left.x, _defPos_Left.y, centerZ + kOffset};
    _max_Right = {_defPos_Right.x, _defPos_Right.y, centerZ - kOffset};
    // Set only after the measuring, because `OnStep` would otherwise move the jaws towards unset
    // positions.
    _isReady = true;
    StartSequence(WatchBlocking());
    SetActive(SoundIn_Obj, false);
    SetActive(SoundOut_Obj, false);
}

Sequence Trap_Press::WatchBlocking()
{
    _leftTriggered = false;
    _rightTriggered = false;
    co_await NextFrame();
    for (;;) {
        // Gathers the reports of two frames before judging them. The marks are then cleared, so a
        // car must keep reporting on both sides to hold the jaws.
        co_await Frames(2);
        // Only a car that fills the gap from jaw to jaw stops them.
        _canMove = !(_leftTriggered && _rightTriggered);
        if (!_canMove)
            SetActive(aeSound, true);
        _leftTriggered = false;
        _rightTriggered = false;
    }
}

void Trap_Press::GoPress()
{
    if (_isDefPos && _isReady)
        StartSequence(Delayer());
}

Sequence Trap_Press::Delayer()
{
    // The jaws still count as at rest during the first wait, so another car can get past the test
    // in `GoPress`; this keeps a single timer running.
    if (_isRunCoroutine)
        co_return;
    _isRunCoroutine = true;
    co_await Seconds(TimeToPress);
    _isMoveToCenter = true;
    SetSounds(true);
    // The time runs on whether or not the jaws are blocked: with the defaults they shut from 0.2
    // to 3.2 seconds after the entry.
    co_await Seconds(TimeToRet);
    _isMoveToCenter = false;
    SetSounds(false);
    _isRunCoroutine = false;
}

void Trap_Press::SetSounds(bool closing) const
{
    if (!SoundIn_Obj)
        return;
    SetActive(SoundIn_Obj, closing);
    SetActive(SoundOut_Obj, !closing);
}

void Trap_Press::OnTriggerStay_TrapAction(Collider& /*other*/, Car& car, const std::string& param)
{
    // Marked even while the jaws are open, since `WatchBlocking` needs the reports at all times.
    if (param == kLeftParam)
        _leftTriggered = true;
    else if (param == kRightParam)
        _rightTriggered = true;
    if (!_isMoveToCenter || _canMove)
        return;

    if (const Ref<Body> body = car.Body_RB) {
        body->LockPosition(Axes::Y);
        // A body reports again and again while it is caught, but needs only one place in the list.
        if (std::ranges::find(_cacheRBs, body) == _cacheRBs.end())
            _cacheRBs.push_back(body);
    }
    // With a limit of 10, ten reports pass and the eleventh hurts. Both volumes feed this one
    // counter, so a car inside both brings the next crush sooner.
    if (++_currentFrame <= MaxFrameToDamage)
        return;
    _currentFrame = 0;
    car.GetDmgByType(Ref<Object>(Owner()), DamageType::Collision, Damage, {});
}

void Trap_Press::OnTriggerExit_TrapAction(Collider& other)
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;
    // Leaving either volume frees the car at once; if it is still caught in the other, the next
    // blocked report locks it again.
    if (const Ref<Car> car = level->TryGetCarByInstanceID(other.Owner().Id(), true, true, true); car && car->Body_RB)
        car->Body_RB->Unlock();
}

void Trap_Press::OnStep()
{
    if (!_isReady || _isPlayerDead)
        return;
    if (_isMoveToCenter)
        Close();
    else
        Open(SpeedToRet);
}

void Trap_Press::OnFrame()
{
    // Between its death and a revive the car is switched off, and the press must not wait shut for it.
    _isPlayerDead = _isReady && _playerGO && _car_Player && !_car_Player->IsDeath() && !_playerGO->IsActive();
    // Runs per frame at double speed, while `OnStep` stands aside so that the jaws are not moved
    // twice.
    if (_isPlayerDead)
        Open(2 * SpeedToRet);
}

void Trap_Press::Close()
{
    if (!_canMove) {
        if (UseShake)
            Shake();
        return;
    }
    // The right jaw decides for both, so a left jaw with a longer way to go would stop short when
    // the right one arrives.
    if (_max_Right.z - RightObjTranform->LocalPosition().z <= kMinDist)
        return;
    _isDefPos = false;
    _isShake = false;
    LeftObjTranform->SetLocalPosition(MoveTowards(LeftObjTranform->LocalPosition(), _max_Left, SpeedToCenter));
    RightObjTranform->SetLocalPosition(MoveTowards(RightObjTranform->LocalPosition(), _max_Right, SpeedToCenter));
}

void Trap_Press::Open(float speed)
{
    SetActive(aeSound, false);
    // Done before the test for rest, so that held cars are freed even if the jaws never left their
    // places.
    ReleaseBodies();
    if (RightObjTranform->LocalPosition().z - _defPos_Right.z <= kMinDist) {
        _isDefPos = true;
        return;
    }
    _isShake = false;
    _currentFrame = 0;
    LeftObjTranform->SetLocalPosition(MoveTowards(LeftObjTranform->LocalPosition(), _defPos_Left, speed));
    RightObjTranform->SetLocalPosition(MoveTowards(RightObjTranform->LocalPosition(), _defPos_Right, speed));
    _isDefPos = false;
}

void Trap_Press::ReleaseBodies()
{
    for (const Ref<Body>& body : _cacheRBs) {
        if (body)
            body->Unlock();
    }
    _cacheRBs.clear();
}

void Trap_Press::Shake()
{
    // `Close` calls this on each blocked step; only the first call may save the positions, or the
    // trembling would drift away from them.
    if (_isShake)
        return;
    _prevLeftPos_beforeShake = LeftObjTranform->LocalPosition();
    _prevRightPos_beforeShake = RightObjTranform->LocalPosition();
    _isShake = true;
    // A loop that is still waiting when a new shake begins simply carries on from the new
    // positions, so no second one is needed.
    if (!_isRun_Shake_Coroutine)
        StartSequence(Shaking());
}

Sequence Trap_Press::Shaking()
{
    _isRun_Shake_Coroutine = true;
    while (_isShake) {
        const Vec3 offset{0, 0, Random::Range(-ShakeRange, ShakeRange)};
        // Each tremble starts from the saved position and goes at most `ShakeSpeed` away. The jaws
        // get opposite offsets, so they close in or draw apart together.
        LeftObjTranform->SetLocalPosition(
            MoveTowards(_prevLeftPos_beforeShake, _prevLeftPos_beforeShake + offset, ShakeSpeed));
        RightObjTranform->SetLocalPosition(
            MoveTowards(_prevRightPos_beforeShake, _prevRightPos_beforeShake - offset, ShakeSpeed));
        co_await Seconds(TimeToNextShake);
    }
    _isRun_Shake_Coroutine = false;
}

} // namespace brumvex
