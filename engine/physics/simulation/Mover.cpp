#include "engine/physics/simulation/Mover.h"

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/Proxy.h"
#include "engine/physics/simulation/Simulation.h"

namespace brumvex::physics {
namespace {

constexpr float kLeastMass = 1e-3f;
constexpr float kLeastSize = 0.1f;
constexpr float kClearance = 0.02f; ///< The least that is kept between the middle of a collider and scenery
constexpr float kTopSpeed = 500;
constexpr float kRestSpeed = 0.05f; ///< Units/s, and radians/s
constexpr float kTimeToSleep = 0.5f;
constexpr float kJump = 3;         ///< A longer move in one go is no motion, but a new place
constexpr float kRounding = 1e-4f; ///< A new parent may shift a position by this much

Vec3 Unlocked(Axes locked)
{
    const auto free = [&](Axes axis) { return (int(locked) & int(axis)) == 0 ? 1.0f : 0.0f; };
    return {free(Axes::X), free(Axes::Y), free(Axes::Z)};
}

bool Differ(Quat a, Quat b)
{
    constexpr float kFinestTurn = 1e-6f;
    const Quat difference = glm::dot(a, b) < 0 ? a + b : a - b;
    return glm::dot(difference, difference) > kFinestTurn * kFinestTurn;
}

/// Turned so far apart that neither can be the other written and read back, which rounds by a few millionths.
bool TurnedApart(Quat a, Quat b)
{
    constexpr float kReadBack = 1e-3f;
    const auto apart = [](Quat q) {
        return std::max({std::abs(q.x), std::abs(q.y), std::abs(q.z), std::abs(q.w)}) > kReadBack;
    };
    return apart(a - b) && apart(a + b);
}

bool IsBelowBody(const Object& object)
{
    const Ref<Object> parent = object.Parent();
    return parent && parent->GetInParent<Body>();
}

} // namespace

void Mover::Enable()
{
    _simulation = &Service<Simulation>();
    _simulation->Add(*this);
    TakeObjectPose();
    NoteNewShape();
    for (const Ref<Collider>& collider : body.Owner().GetAllInChildren<Collider>()) {
        if (collider->AttachedBody() == &body)
            Proxy::Of(*collider).Reenter();
    }
}

void Mover::Disable()
{
    if (!_simulation)
        return;
    if (std::exchange(_putBackLater, false))
        Write(_shown);
    while (!proxies.empty())
        proxies.back()->Reenter();
    std::exchange(_simulation, nullptr)->Forget(*this);
    Stop();
}

void Mover::SetKinematic(bool kinematic)
{
    if (std::exchange(body._kinematic, kinematic) == kinematic)
        return;
    Stop();
    if (!_simulation)
        return;
    TakeObjectPose();
    PlaceShapes();
    Wake();
}

void Mover::Stop()
{
    velocity = kZero;
    spin = kZero;
    pushes = {};
}

void Mover::Wake()
{
    _restTime = 0;
    if (_simulation && !awake)
        _simulation->Wake(*this);
}

float Mover::Mass() const
{
    return std::max(body.mass, kLeastMass);
}

Vec3 Mover::FreePosition() const
{
    return Unlocked(body._lockPosition);
}

Vec3 Mover::FreeRotation() const
{
    return Unlocked(body._lockRotation);
}

void Mover::ApplyLocks()
{
    velocity *= FreePosition();
    spin *= FreeRotation();
}

void Mover::PlaceCenter(Vec3 center, Quat rotation)
{
    pose = {center - rotation * _center, rotation};
}

void Mover::NoteNewShape()
{
    _shapeChanged = true;
    Wake();
}

void Mover::UpdateMassShape()
{
    if (!std::exchange(_shapeChanged, false))
        return;

    // The mass is spread evenly through the box around the solid colliders.
    std::optional<Bounds> solid;
    for (const Proxy* proxy : proxies) {
        const Bounds extent = Placed(proxy->shape->LocalExtent(), proxy->local);
        if (!proxy->isTrigger)
            solid = Merged(solid.value_or(extent), extent);
    }
    const Bounds box = solid.value_or(Bounds{kOne * -0.5f, kOne * 0.5f});
    const Vec3 size = glm::max(box.Size(), Vec3(kLeastSize));
    _inertiaPerMass = (SqrLength(size) - size * size) / 12.0f;
    _center = body._centerOfMass.value_or(box.Center());
    _reach = Length(glm::max(box.max - _center, _center - box.min));
}

void Mover::BeginStep(float step)
{
    UpdateMassShape();
    _previous = _settled;
    _departure = pose;
    if (IsDynamic())
        Accelerate(step);
    else
        MeasureMotion(step);
}

void Mover::Accelerate(float step)
{
    velocity += pushes.speed.Over(step) + (body._gravity ? Physics::kGravity * step : kZero);
    const Vec3 localTorque = glm::conjugate(pose.rotation) * pushes.torque.Over(step);
    spin += pushes.spin.Over(step) + pose.rotation * (localTorque / Inertia());
    pushes = {};

    velocity = ClampLength(velocity * std::max(0.0f, 1 - body.drag * step), kTopSpeed);
    spin = ClampLength(spin * std::max(0.0f, 1 - body.angularDrag * step), body.maxSpin);
    ApplyLocks();
}

void Mover::MeasureMotion(float step)
{
    const Quat turn = Normalized(pose.rotation * glm::conjugate(_previous.rotation));
    velocity = (Center() - _previous.ToWorld(_center)) / step;
    spin = Vec3(turn.x, turn.y, turn.z) * (2 / step);
    if (Length(velocity) * step > kJump)
        Stop();
}

void Mover::Advance(float step)
{
    if (IsDynamic()) {
        spin = ClampLength(spin, body.maxSpin);
        ApplyLocks();
        pose.position += velocity * step;
        if (const float rate = Length(spin); rate > 0)
            PlaceCenter(Center(), Normalized(glm::angleAxis(rate * step, spin / rate) * pose.rotation));
        PlaceShapes();
    }
    _settled = pose;
}

void Mover::KeepOutOfScenery()
{
    for (const Proxy* proxy : proxies) {
        const Vec3 from = _departure.ToWorld(proxy->local.position);
        const Vec3 way = pose.ToWorld(proxy->local.position) - from;
        const Ray ray{from, Normalized(way)};
        for (const PairLink& link : proxy->solidPairs) {
            const Proxy& other = *link.other;
            if (other.mover || ray.direction == kZero)
                continue;
            if (const auto hit = other.shape->Raycast(ray, Length(way) + kClearance)) {
                pose = _settled = _departure;
                velocity -= hit->normal * std::min(0.0f, Dot(velocity, hit->normal));
                PlaceShapes();
                return;
            }
        }
    }
}

bool Mover::TryToSleep(float step)
{
    // Being pushed out of an overlap moves a body without giving it any velocity.
    const float speed = std::max({Length(velocity), Length(spin), Distance(pose.position, _previous.position) / step});
    _restTime = speed < kRestSpeed ? _restTime + step : 0;
    if (_restTime < kTimeToSleep)
        return false;
    Stop();
    _previous = _departure = pose;
    return true;
}

void Mover::NoteChange()
{
    if (!_simulation || _simulation->Showing() == this)
        return;
    _displaced |= _simulation->Showing() && IsDynamic();
    _simulation->MarkStale(*this);
}

void Mover::Refresh()
{
    if (std::exchange(_displaced, false)) {
        // One that the pass is still to show, with nothing below it, is written once, there.
        const std::uint64_t pass = _simulation->ShowingPass();
        if (pass != 0 && awake && _shownIn != pass && body.Owner().ChildCount() == 0)
            _putBackLater = true;
        else
            Write(_shown);
        return;
    }

    const Pose written{body.Owner().Position(), body.Owner().Rotation()};
    const bool moved = SqrDistance(written.position, _shown.position) > kRounding * kRounding;
    const bool turned = Differ(written.rotation, _shown.rotation);
    if (!moved && !turned)
        return;

    // What is written in a step is part of that step's motion. What is written in a frame shows at once.
    const bool inStep = _simulation->IsStepping();
    const bool isMotion = inStep || !IsDynamic();
    if (moved) {
        if (!isMotion || Distance(written.position, pose.position) > kJump)
            _previous.position = _settled.position = written.position;
        pose.position = _shown.position = written.position;
    }
    if (turned) {
        if (!isMotion)
            _previous.rotation = _settled.rotation = written.rotation;
        pose.rotation = _shown.rotation = written.rotation;
    }
    if (!IsDynamic())
        _interpolated = inStep ? !IsBelowBody(body.Owner()) : _interpolated && !moved;
    PlaceShapes();
    Wake();
}

Mover& Mover::Current()
{
    if (_simulation)
        _simulation->Synchronize();
    else
        TakeObjectPose();
    UpdateMassShape();
    return *this;
}

void Mover::Show(float fraction)
{
    _shownIn = _simulation->ShowingPass();
    bool putBack = std::exchange(_putBackLater, false);
    if (!_interpolated) {
        if (putBack)
            Write(_shown);
        return;
    }
    const Pose shown = fraction >= 1 ? pose
                                     : Pose{Lerp(_previous.position, pose.position, fraction),
                                            Lerp(_previous.rotation, pose.rotation, fraction)};
    // Put back where it was, it would be written again unless it read back as it is shown; turned far from there, it
    // cannot, and so is written once.
    if (putBack && !TurnedApart(shown.rotation, _shown.rotation)) {
        Write(_shown);
        putBack = false;
    }
    if (putBack || shown != _shown)
        Write(shown);
}

void Mover::Write(const Pose& shown)
{
    Object& object = body.Owner();
    _simulation->SetShowing(this);
    object.SetPose(shown.position, shown.rotation);
    _simulation->SetShowing(nullptr);

    // Reading the world pose asks for the next notice of a change; the colliders' objects, whose poses the simulation
    // works out for itself, only ask.
    _shown = {object.Position(), object.Rotation()};
    for (const Proxy* proxy : proxies)
        proxy->collider.Owner().AskForNotice();
}

void Mover::TakeObjectPose()
{
    pose = _previous = _settled = _shown = {body.Owner().Position(), body.Owner().Rotation()};
    _displaced = false;
    _interpolated = IsDynamic();
}

void Mover::PlaceShapes()
{
    for (Proxy* proxy : proxies)
        proxy->Place();
}

} // namespace brumvex::physics
