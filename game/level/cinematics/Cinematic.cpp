/*
 * Runs an animated shot from its start to one callback. `Init` switches the camera on, keeps the
 * callback and subscribes to the reporter beside the animator. When the animator enters the
 * reporter's state, the event leads to `OnCinematicEnd`, which marks the shot as ended,
 * unsubscribes and calls back. The gator's shot adds a second reporter, whose event destroys the
 * gator when its state is left.
 */
#include "game/level/cinematics/Cinematic.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(CinematicStateBehaviour)
REGISTER_COMPONENT(Cinematic)
REGISTER_COMPONENT(CinematicForCinema)
REGISTER_COMPONENT(CinematicStateBehaviourGatorRelease)
REGISTER_COMPONENT(CinematicGatorRelease)

namespace {

Ref<CinematicStateBehaviour> EndReporter(const Ref<Animator>& animator)
{
    return animator ? animator->Owner().Get<CinematicStateBehaviour>() : Ref<CinematicStateBehaviour>();
}

Ref<CinematicStateBehaviourGatorRelease> GatorReporter(const Ref<Animator>& animator)
{
    return animator ? animator->Owner().Get<CinematicStateBehaviourGatorRelease>()
                    : Ref<CinematicStateBehaviourGatorRelease>();
}

} // namespace

void CinematicStateBehaviour::OnCreate()
{
    if (const Ref<Animator> animator = Get<Animator>()) {
        animator->stateEntered.Add(this, [this](const std::string& entered) {
            if (entered == state)
                onCinematicEnd.Raise();
        });
    }
}

void CinematicStateBehaviourGatorRelease::OnCreate()
{
    if (const Ref<Animator> animator = Get<Animator>()) {
        animator->stateExited.Add(this, [this](const std::string& left) {
            if (left == state)
                onGatorDestroy.Raise();
        });
    }
}

void Cinematic::Init(Action onCinematicEnd)
{
    if (cameraCinematic)
        cameraCinematic->SetEnabled(true);
    _onCinematicEnd = std::move(onCinematicEnd);
    if (const Ref<CinematicStateBehaviour> reporter = EndReporter(animator)) {
        // Removed first, so that a repeated `Init` leaves one subscription and not two.
        reporter->onCinematicEnd.RemoveAll(this);
        reporter->onCinematicEnd.Add(this, [this] { OnCinematicEnd(); });
    }
}

void Cinematic::OnCinematicEnd()
{
    _isEndCinematic = true;
    // A shot ends once for each `Init`.
    if (const Ref<CinematicStateBehaviour> reporter = EndReporter(animator))
        reporter->onCinematicEnd.RemoveAll(this);
    // Moved out before the call: the callback may start a new shot with `Init` without losing the
    // new callback, and a second end finds nothing left to call.
    if (Action onEnd = std::exchange(_onCinematicEnd, {}))
        onEnd();
}

Sequence Cinematic::WaitForEndCinematic(Ref<Cinematic> cinematic)
{
    while (cinematic && !cinematic->IsEndCinematic())
        co_await NextFrame();
}

void CinematicGatorRelease::Init(Action onCinematicEnd)
{
    Cinematic::Init(std::move(onCinematicEnd));
    if (const Ref<CinematicStateBehaviourGatorRelease> reporter = GatorReporter(animator)) {
        reporter->onGatorDestroy.RemoveAll(this);
        reporter->onGatorDestroy.Add(this, [this] { DestroyGO(); });
    }
}

void CinematicGatorRelease::OnCinematicEnd()
{
    // Comes before the base class calls back. If the shot ends while the gator's state still
    // plays, leaving that state later no longer destroys the gator.
    if (const Ref<CinematicStateBehaviourGatorRelease> reporter = GatorReporter(animator))
        reporter->onGatorDestroy.RemoveAll(this);
    Cinematic::OnCinematicEnd();
}

} // namespace brumvex
