/*
 * Keeps a component alive across scenes and saves the progress from its hooks; the pause flag is
 * ignored, so both pausing and resuming save.
 */
#include "game/progress/AutoSave.h"

#include "engine/scene/World.h"
#include "game/progress/Progress.h"

namespace brumvex {

void AutoSave::Start()
{
    Object& object = Object::Create("_progress");
    object.KeepAcrossScenes();
    object.Add<AutoSave>();
}

void AutoSave::OnCreate()
{
    World::SceneLoaded().Add(this, [](const std::string&) { Progress::Save(); });
}

void AutoSave::OnPause(bool)
{
    Progress::Save();
}

void AutoSave::OnQuit()
{
    Progress::Save();
}

} // namespace brumvex
