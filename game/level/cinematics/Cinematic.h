#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class Camera;

/// Beside a shot's animator: reports when it enters its last state.
class CinematicStateBehaviour : public Component {
public:
    std::string state = "end";

    FIELDS(CinematicStateBehaviour, state)

    Event<> onCinematicEnd;

private:
    void OnCreate() override;
};

/// An animated shot with a camera of its own. Without a `CinematicStateBehaviour`, only its owner can end it.
class Cinematic : public Component {
public:
    Ref<Camera> cameraCinematic;
    Ref<Animator> animator;

    FIELDS(Cinematic, cameraCinematic, animator)

    /// Switches its camera on, and calls back at the end.
    virtual void Init(Action onCinematicEnd);
    virtual void OnCinematicEnd();
    bool IsEndCinematic() const { return _isEndCinematic; }
    /// Also ends if the shot is destroyed.
    static Sequence WaitForEndCinematic(Ref<Cinematic> cinematic);

protected:
    bool _isEndCinematic = false;

private:
    Action _onCinematicEnd;
};

/// A shot that the map's cinema can replay.
class CinematicForCinema : public Cinematic {};

/// Beside a shot's animator: reports when it leaves the state in which the gator is seen.
class CinematicStateBehaviourGatorRelease : public Component {
public:
    std::string state;

    FIELDS(CinematicStateBehaviourGatorRelease, state)

    Event<> onGatorDestroy;

private:
    void OnCreate() override;
};

/// The cinema's shot of the gator's escape.
class CinematicGatorRelease : public CinematicForCinema {
public:
    Ref<Object> gatorGO;

    FIELDS(CinematicGatorRelease, gatorGO)

    void Init(Action onCinematicEnd) override;
    void OnCinematicEnd() override;
    void DestroyGO() { Destroy(gatorGO); }
};

} // namespace brumvex
