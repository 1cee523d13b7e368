#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class SoundEmitter;

/// Starts and stops a sound when cars of the chosen kinds enter, leave or hit its object.
class EventHandler : public Component {
public:
    NESTED_ENUM(EventType, None = -1, OnTriggerEnter, OnTriggerExit, OnCollisionEnter, OnCollisionExit)

    EventType _playEvent = EventType::OnTriggerEnter;
    EventType _stopEvent = EventType::None; ///< If it is also the `_playEvent`, it only plays
    bool _isCheckPlayer = false;
    bool _isCheckEnemy = false;
    bool _isCheckCivil = false;

    FIELDS(EventHandler, _playEvent, _stopEvent, _isCheckPlayer, _isCheckEnemy, _isCheckCivil)

    virtual void Play() = 0;
    virtual void Stop() = 0;

    /// Acts if `tGO` is itself a car that counts; a child of one is not.
    void CheckTriggerOrCollisionByGameObject(const Object& tGO, EventType eventType);
    void DoActionByEvent(EventType eventType);
    METHODS(EventHandler, DoActionByEvent)

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void OnDestroy() override { Stop(); }
};

/// The handler for an emitter.
class CustomStudioEventHandler : public EventHandler {
public:
    Ref<SoundEmitter> _studioEventEmitter;

    FIELDS(CustomStudioEventHandler, _studioEventEmitter)

    void Play() override;
    void Stop() override;
};

} // namespace brumvex
