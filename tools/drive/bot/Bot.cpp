#include "tools/drive/bot/Bot.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {
namespace {

// Frames.
constexpr int kThinkEvery = 15;
constexpr int kPatience = 25 * Time::kFramesPerSecond; ///< Then it tries another goal
constexpr int kStuckAfter = 80;
constexpr int kBackUpFor = 55;
constexpr int kBombsKept = 3;
constexpr int kFightMemory = 2 * Time::kFramesPerSecond; ///< Over which it judges who is winning

// Units.
constexpr float kCornerReached = 2.5f;
constexpr float kTurningCircle = 9;
constexpr float kBiteReach = 4.5f;
constexpr float kChargeReach = 9;
constexpr float kBombReach = 2.5f; ///< From where a bomb falls to a foe's hull, well inside the smallest blast

// Degrees.
constexpr float kOnCourse = 4;
constexpr float kChargeAim = 14;

constexpr float kCounterSteer = 0.6f; ///< How much it steers against its own drift

bool IsFoe(const IActor& actor)
{
    const ActorType type = actor.CurrentActorType();
    return type != ActorType::Player && type != ActorType::Civil && actor.IsActive() && !actor.IsDeath();
}

bool IsBig(const IActor& actor)
{
    const ActorType type = actor.CurrentActorType();
    return type == ActorType::Boss || type == ActorType::Wagon || type == ActorType::AlienWagon;
}

/// How far a point lies from the actor's hull, which a player sees; its middle for one without a box.
float DistanceToHull(const IActor& actor, Vec3 point)
{
    const Object& owner = dynamic_cast<const Component&>(actor).Owner();
    const Ref<BoxCollider> box = owner.Get<BoxCollider>();
    if (!box)
        return Distance(actor.Position(), point);
    const Vec3 local = glm::inverse(owner.Rotation()) * (point - owner.Position());
    const Vec3 half = box->Size() * 0.5f;
    return Length(local - glm::clamp(local, -half, half));
}

/// Whether a bomb that falls there would catch a foe in its blast. While a boss is about, the last few are kept for the
/// small foes that join it, and would eat the car while it bites the boss.
bool IsWorthABomb(const Level_Controller& level, Vec3 dropPoint, int bombs)
{
    const std::vector<Ref<IActor>> actors = level.GetActors();
    const auto isFoe = [](const Ref<IActor>& actor) { return actor && IsFoe(*actor); };
    const bool isBossAbout =
        std::ranges::any_of(actors, [&](const Ref<IActor>& actor) { return isFoe(actor) && IsBig(*actor); });
    return std::ranges::any_of(actors, [&](const Ref<IActor>& actor) {
        return isFoe(actor) && (!isBossAbout || !IsBig(*actor) || bombs > kBombsKept) &&
               DistanceToHull(*actor, dropPoint) < kBombReach;
    });
}

/// Whether the car's nose is on that object, so that its jaws close on it, rather than its flank or its tail.
bool NoseOn(const Car_Player& car, const Ref<Object>& prey)
{
    constexpr float kJawReach = 2.6f; ///< From the car's middle
    const Ray ahead{car.Position(), Normalized(Flat(car.Forward()))};
    return std::ranges::any_of(Physics::RaycastAll(ahead, kJawReach, {Layers::kEnemy}, Triggers::Skip),
                               [&](const RayHit& hit) { return hit.collider && &hit.collider->Owner() == prey.Get(); });
}

/// Whether the ground ends anywhere along a stretch.
bool FallsOff(Vec3 from, Vec3 stretch)
{
    constexpr float kHeadroom = 3;
    constexpr float kSafeDrop = 6;
    return std::ranges::any_of(std::array{0.35f, 0.7f, 1.0f}, [&](float share) {
        const Ray down{from + stretch * share + kUp * kHeadroom, -kUp};
        return !Physics::Raycast(down, kHeadroom + kSafeDrop, {Layers::kGround, Layers::kWall});
    });
}

} // namespace

void Bot::Act()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->Player || !Level_Controller::IsGamePlay()) {
        LetGo();
        return;
    }
    const Car_Player& car = *level->Player;
    if (_frame++ % kThinkEvery == 0 || !_goal.object)
        Reconsider(*level);
    WatchProgress(car);

    const Vec3 velocity = Flat(car.Rigidbody()->Velocity());
    const Vec3 toWaypoint = Flat(Waypoint(car) - car.Position());
    const Vec3 course = Normalized(toWaypoint);
    const Vec3 drift = ClampLength(ProjectOnPlane(velocity, course) / 10.0f, 1);
    const float turn = SignedAngle(Flat(car.Forward()), course - drift * kCounterSteer, kUp);
    Controls controls = Steer(car, turn, Length(toWaypoint));

    const float toGoal = _goal.object ? Distance(car.Position(), _goal.object->Position()) : kChargeReach;
    const bool isLinedUp = toGoal < kChargeReach && Angle(Flat(car.Forward()), toWaypoint) < kChargeAim;
    controls.turbo = (IsDashing() || (_goal.isPrey && isLinedUp && _backingFrames == 0)) &&
                     !FallsOff(car.Position(), car.Forward() * 14.0f);
    // The key must come up between two bombs.
    const Vec3 dropPoint = car.BombGeneratePoint ? car.BombGeneratePoint->Position() : car.Position();
    controls.bomb = !_last.bomb && car.Bomb_Count > 0 && IsWorthABomb(*level, dropPoint, car.Bomb_Count);
    Hold(controls);
}

void Bot::Reconsider(Level_Controller& level)
{
    Remember(*level.Player);
    if (_frame - _goalSince > kPatience)
        _shunned = std::exchange(_goal, {}).object;
    const Goal goal = ChooseGoal(level, _goal.object, _shunned, IsWinningTheFight(*level.Player));
    if (goal.object != _goal.object) {
        _goalSince = _frame;
        _fight.clear();
    }
    _goal = goal;
}

void Bot::Remember(const Car_Player& car)
{
    const Ref<Car> prey = _goal.isPrey && _goal.object ? _goal.object->Get<Car>() : nullptr;
    if (!prey) {
        _fight.clear();
        return;
    }
    _fight.push_back({_frame, car.HP_CurrentPoints, prey->HP_CurrentPoints});
    while (_frame - _fight.front().frame > kFightMemory)
        _fight.pop_front();
}

bool Bot::IsWinningTheFight(const Car_Player& car) const
{
    constexpr float kMargin = 0.9f; ///< Its prey must last under this share of what it has left itself
    if (_fight.size() < 2 || _fight.back().frame - _fight.front().frame < kFightMemory / 2)
        return false;
    const float seconds = float(_fight.back().frame - _fight.front().frame) / Time::kFramesPerSecond;
    const float preyLoss = (_fight.front().preyHealth - _fight.back().preyHealth) / seconds;
    const float ownLoss = (_fight.front().health - _fight.back().health) / seconds;
    if (preyLoss <= 0)
        return false;
    return ownLoss <= 0 || _fight.back().preyHealth / preyLoss < kMargin * car.HP_CurrentPoints / ownLoss;
}

Vec3 Bot::Waypoint(const Car_Player& car) const
{
    constexpr float kLeadPerUnit = 0.06f;
    constexpr float kMaxLead = 0.8f;

    Vec3 place = _goal.object ? _goal.object->Position() : kZero;
    if (const Ref<Body> body = _goal.object ? _goal.object->Get<Body>() : nullptr)
        place += Flat(body->Velocity()) * std::min(Distance(car.Position(), place) * kLeadPerUnit, kMaxLead);

    const std::vector<Vec3> corners = Navigation::FindPath(car.Position(), place).corners;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        if (Length(Flat(corners[i] - car.Position())) > kCornerReached)
            return corners[i];
    }
    return place;
}

Bot::Controls Bot::Steer(const Car_Player& car, float turn, float distance)
{
    if (_backingFrames > 0) {
        --_backingFrames;
        return IsDashing() ? Controls{_escapes % 4 == 0, _escapes % 4 == 2} : Controls{true, true};
    }

    Controls controls{turn<-kOnCourse, turn> kOnCourse};
    const Vec3 velocity = Flat(car.Rigidbody()->Velocity());
    // Both keys brake, and spin the car towards the side that was held first. Too slow, they would back it up instead.
    const bool turnsThatWay = _frame % 20 > 1 && (turn < 0 ? _last.left : _last.right);
    if (!turnsThatWay || !(SqrLength(velocity) > 2 * car.GoBack_SpeedToOn))
        return controls;

    // The rays down are the dearest look, so they are cast only when nothing cheaper has decided.
    const bool wouldOrbit = distance < kTurningCircle * std::sin(std::min(std::abs(turn), 90.0f) * kDegToRad);
    if (wouldOrbit || std::abs(turn) > 110 || (std::abs(turn) > 15 && FallsOff(car.Position(), velocity * 0.8f)))
        controls.left = controls.right = true;
    return controls;
}

void Bot::WatchProgress(const Car_Player& car)
{
    // Pressed against a big foe's flank it goes nowhere and bites nothing, so that counts as stuck. The ray that tells
    // a bite is cast only when the car has not moved on anyway.
    const auto isBiting = [&] {
        return _goal.object && _goal.object->Get<IActor>() &&
               Distance(car.Position() + car.Forward() * 2.0f, _goal.object->Position()) < kBiteReach - 1.5f &&
               NoseOn(car, _goal.object);
    };
    if (_backingFrames > 0 || Distance(car.Position(), _lastPlace) > 1.5f || isBiting()) {
        _lastPlace = car.Position();
        _lastMoved = _frame;
    } else if (_frame - _lastMoved > kStuckAfter) {
        _backingFrames = kBackUpFor;
        ++_escapes;
    }
}

void Bot::Hold(Controls controls)
{
    _last = controls;
    for (const auto& [key, down] : {std::pair{Key::Left, controls.left},
                                    {Key::Right, controls.right},
                                    {Key::X, controls.turbo},
                                    {Key::Space, controls.bomb}}) {
        if (down ? _held.insert(key).second : _held.erase(key) > 0)
            Input::Push(KeyEvent{key, down});
    }
}

} // namespace brumvex
