/*
 * Sets the current listener's weight to 1 at the start and to 0 on request. Without a current
 * listener there is no weight to change.
 */
#include "game/audio/Sound_ListenerFader.h"

#include "engine/scene/Register.h"
#include "engine/sound/SoundListener.h"

namespace brumvex {

REGISTER_COMPONENT(Sound_ListenerFader)

void Sound_ListenerFader::OnStart()
{
    if (const auto listener = SoundListener::Current())
        listener->weight = 1;
}

void Sound_ListenerFader::SwitchOFFListener()
{
    if (const auto listener = SoundListener::Current())
        listener->weight = 0;
    Log("Now NOT Listening To Audio Through Camera");
}

} // namespace brumvex
