/*
 * Keeps a collider's shape, body and place in step with its object. Notices of change queue the
 * proxy with the simulation, and `Refresh` later compares what is there now with what it last took
 * over. A non-zero serial marks a collider that has entered; its body, layer and trigger flag are
 * fixed on entry, so a change to one takes it through `Leave` and back in by `Enter`.
 */
#include "engine/physics/simulation/Proxy.h"

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/simulation/Mover.h"
#include "engine/physics/simulation/Simulation.h"

namespace brumvex::physics {

std::vector<PairLink>& Proxy::PairsLike(const Pair& pair)
{
    return pair.isTrigger ? triggerPairs : solidPairs;
}

void Proxy::Enable()
{
    _simulation = &Service<Simulation>();
    _simulation->MarkStale(*this);
}

void Proxy::Disable()
{
    Leave();
    if (_simulation)
        std::exchange(_simulation, nullptr)->Forget(*this);
}

void Proxy::NoteChange(ObjectChange change)
{
    if (!_simulation || change == ObjectChange::Children)
        return;
    // Writing a body's pose moves its own colliders with it, and carries along any dynamic body below it, which is then
    // written back, colliders and all.
    const Mover* showing = _simulation->Showing();
    if (change == ObjectChange::Pose && mover && (mover == showing || (showing && mover->IsDynamic())))
        return;
    if (change == ObjectChange::Layer && layer != collider.Layer())
        Leave();
    if (change == ObjectChange::Parent)
        _reparented = true;
    _simulation->MarkStale(*this);
}

void Proxy::Reshape()
{
    _reshaped = true;
    if (_simulation)
        _simulation->MarkStale(*this);
}

void Proxy::Reenter()
{
    Leave();
    if (_simulation)
        _simulation->MarkStale(*this);
}

void Proxy::Refresh()
{
    collider.Owner().AskForNotice();
    // Leaving zeroes the serial, so the same refresh enters it again below, under its new body.
    if (std::exchange(_reparented, false) && FindMover() != mover)
        Leave();

    const bool reshaped = UpdateShape();
    const bool entering = serial == 0;
    if (entering)
        Enter();

    const Pose pose = MeasureLocalPose();
    // The comparison is exact. A difference by rounding alone would reset the body's rest time and
    // keep it from falling asleep.
    if (!entering && !reshaped && pose == local)
        return;
    local = pose;
    if (mover && !isTrigger)
        mover->NoteNewShape();
    Place();
    if (!isTrigger)
        _simulation->WakeAround(*this);
}

void Proxy::Place()
{
    shape->Place(mover ? mover->pose * local : local);
    _simulation->NoteMove(*this);
}

const Shape& Proxy::CurrentShape()
{
    // A disabled collider has left and so has no mover, which makes the pose measured below a
    // world pose.
    if (_simulation) {
        _simulation->Synchronize();
    } else {
        UpdateShape();
        shape->Place(MeasureLocalPose());
    }
    return *shape;
}

void Proxy::Enter()
{
    serial = _simulation->NewSerial();
    layer = collider.Layer();
    isTrigger = collider.IsTrigger();
    mover = FindMover();
    if (mover)
        mover->proxies.push_back(this);
}

void Proxy::Leave()
{
    if (std::exchange(serial, 0) == 0)
        return;
    _simulation->Remove(*this);
    if (!mover)
        return;
    // `Mover::Disable` loops until this list is empty, so each leaving proxy must take itself out.
    std::erase(mover->proxies, this);
    if (!isTrigger)
        mover->NoteNewShape();
    mover = nullptr;
}

bool Proxy::UpdateShape()
{
    const Vec3 scale = collider.Owner().WorldScale();
    // The flag starts out true, so the first call builds a shape even if the scale equals the
    // initial zero.
    if (!std::exchange(_reshaped, false) && scale == _scale)
        return false;
    _scale = scale;
    // A damaged mesh file leaves a collider that nothing meets.
    if (!Guarded([&] { shape = collider.MakeShape(scale); }))
        shape = std::make_unique<Shape>(CollisionMesh(), scale);
    return true;
}

Mover* Proxy::FindMover() const
{
    const Ref<Body> body = collider.AttachedBody();
    // Under a disabled body the collider counts as scenery; `Mover::Enable` makes it enter again.
    return body && body->IsActiveAndEnabled() ? &Mover::Of(*body) : nullptr;
}

Pose Proxy::MeasureLocalPose() const
{
    const Object* object = &collider.Owner();
    if (!mover)
        return {object->PointToWorld(collider.Center()), object->Rotation()};

    // Built from local poses alone, so that it comes out exactly the same wherever the body is.
    Pose pose{collider.Center()};
    // Centre 1 under scale 3 at local position 2, unturned, gives 1 * 3 + 2 = 5; a body scale of 2
    // then makes it 10.
    for (; object != &mover->body.Owner(); object = object->Parent().Get()) {
        pose.position *= object->LocalScale();
        pose = Pose{object->LocalPosition(), object->LocalRotation()} * pose;
    }
    pose.position *= object->WorldScale();
    return pose;
}

} // namespace brumvex::physics
