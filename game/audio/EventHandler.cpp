/*
 * Plays or stops a sound on physics contacts with cars. The four callbacks hand the other object
 * and their own event type to one check, which asks the level whether the object is a car of a
 * ticked kind. If so, DoActionByEvent compares the type with the two chosen events and calls the
 * derived class's Play or Stop.
 */
#include "game/audio/EventHandler.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "engine/sound/SoundEmitter.h"
#include "game/level/Level_Controller.h"

namespace brumvex {

REGISTER_COMPONENT(CustomStudioEventHandler)

void EventHandler::CheckTriggerOrCollisionByGameObject(const Object& tGO, EventType eventType)
{
    const auto level = Level_Controller::Instance();
    if (!level)
        return;
    // Only the car's own object counts: a contact of one of its children finds no car.
    if (!level->TryGetCarByInstanceID(tGO.Id(), _isCheckEnemy, _isCheckCivil, _isCheckPlayer))
        return;
    DoActionByEvent(eventType);
}

// Makes no check for a car, so a direct call acts whatever touched the object.
void EventHandler::DoActionByEvent(EventType eventType)
{
    if (eventType == _playEvent)
        Play();
    else if (eventType == _stopEvent)
        Stop();
}

void EventHandler::OnTriggerEnter(Collider& other)
{
    CheckTriggerOrCollisionByGameObject(other.Owner(), EventType::OnTriggerEnter);
}

void EventHandler::OnTriggerExit(Collider& other)
{
    CheckTriggerOrCollisionByGameObject(other.Owner(), EventType::OnTriggerExit);
}

void EventHandler::OnCollisionEnter(const Collision& collision)
{
    CheckTriggerOrCollisionByGameObject(collision.other.Owner(), EventType::OnCollisionEnter);
}

void EventHandler::OnCollisionExit(const Collision& collision)
{
    CheckTriggerOrCollisionByGameObject(collision.other.Owner(), EventType::OnCollisionExit);
}

void CustomStudioEventHandler::Play()
{
    if (_studioEventEmitter)
        _studioEventEmitter->Play();
}

void CustomStudioEventHandler::Stop()
{
    // Stop also runs from OnDestroy, so it has to cope with an emitter that is not there.
    if (_studioEventEmitter)
        _studioEventEmitter->Stop();
}

} // namespace brumvex
