/*
 * Prepares a level's objects for the chosen stage and leaves a replacement where an object is
 * switched off; the remaining components are registered here and carry just data or a mark.
 */
#include "game/level/objects/StageObjects.h"

#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Register.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/Progress.h"

namespace brumvex {

REGISTER_COMPONENT(Level_ActivateForStage)
REGISTER_COMPONENT(PlayerStartPoint)
REGISTER_COMPONENT(GenerateOnDisable)
REGISTER_COMPONENT(StaticObject)
REGISTER_COMPONENT(ModularRoadManager)

void Level_ActivateForStage::SetStage(int stage)
{
    const bool isBoxRun = Progress::levels().IsBoxActivate_onCurrentLevel();
    for (int i = 0; i < std::ssize(Stages); ++i) {
        const Ref<Object>& group = Stages[i];
        if (!group) {
            Log("ERROR!!!!   Level_ActivateForStage index {}", i);
            continue;
        }
        // Stages count from 0. During a box run, or with a stage outside the list, no group
        // matches and all are destroyed.
        if (!isBoxRun && i == stage)
            group->SetActive(true);
        else
            Destroy(group);
    }
}

void GenerateOnDisable::OnDisable()
{
    // A scene that unloads switches everything off; nothing is to be left behind then.
    if (!InstanceToGnt || Engine::Current().IsTearingDown())
        return;
    // Placed under the owner's parent, because a child of the owner would be switched off with it.
    Instantiate(InstanceToGnt, Position(), kNoRotation, Owner().Parent());
}

} // namespace brumvex
