/*
 * Leads the player through numbered checkpoints, one at a time. The controller waits for the
 * level, takes the number of passes from its mission, and gives each checkpoint in the scene a
 * callback. A checkpoint reports its number through it, and the controller counts the pass and
 * shows the next one. The numbers must run from 1 without a gap up to the target: at a missing one
 * nothing is shown, and no further pass can be made.
 */
#include "game/level/missions/CheckPoints.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/core/Layers.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/Missions_Level.h"
#include "game/level/objects/LevelLinks.h"

namespace brumvex {

REGISTER_COMPONENT(CheckPoint)
REGISTER_COMPONENT(CheckPointsController)

namespace {

constexpr const char* kPrefix = "CheckPointsController => ";

} // namespace

void CheckPoint::CheckCollision(Collider& collider)
{
    if (collider.HasTag(Tags::kPlayer) && _actionTriggerEnter)
        _actionTriggerEnter(Index);
}

void CheckPointsController::OnStart()
{
    // The controller is a parameter and not a capture: parameters are copied into the coroutine,
    // while captures would be gone with the temporary lambda after the first wait.
    StartSequence([](Ref<CheckPointsController> self) -> Sequence {
        co_await Until([] { return bool(Level_Controller::Instance()); });
        if (!self)
            co_return;
        const MissionDesign* mission =
            Level_Controller::Instance()->CurrentStage().GetMissionByType(MissionType::CheckPoint);
        if (!mission) {
            Log("{}== null", kPrefix);
            co_return;
        }
        Log("{}!= null", kPrefix);
        self->Init(int(mission->TargetCount));
    }(Ref<CheckPointsController>(this)));
}

void CheckPointsController::Init(int countCheckPoint)
{
    Log("{} countCheckPoint = {}", kPrefix, countCheckPoint);
    _target = countCheckPoint;
    // The rest runs once. A repeat would move `_index` on past a checkpoint that nobody has
    // passed.
    if (_isInited)
        return;
    _isInited = true;
    _checkPoints = World::FindAll<CheckPoint>();
    const Ref<CheckPointsController> self(this);
    for (const Ref<CheckPoint>& checkPoint : _checkPoints) {
        checkPoint->Init([self](int index) {
            if (self)
                self->Event_OnTriggerEnter_CheckPoint(index);
        });
    }
    DisableAllCheckPoint();
    // Raises `_index` from 0 to 1, so the checkpoint with number 1 comes first.
    ActiveNextCheckPoint();
}

void CheckPointsController::DisableAllCheckPoint()
{
    Log("{} countCheckPoint = {}", kPrefix, _checkPoints.size());
    for (const Ref<CheckPoint>& checkPoint : _checkPoints) {
        if (checkPoint)
            checkPoint->Owner().SetActive(false);
    }
}

Ref<Object> CheckPointsController::ActiveNextCheckPoint()
{
    DisableAllCheckPoint();
    ++_index;
    const Ref<Object> shown = GetCurrentCheckPointAndActive();
    onActiveNextCheckPoint.Raise(shown);
    return shown;
}

// Leaves `_index` alone, so a pass through the shown checkpoint counts only if its number is also
// the one that is due.
void CheckPointsController::SetActiveCheckPoint(int index)
{
    DisableAllCheckPoint();
    if (const Ref<CheckPoint> checkPoint = GetCheckPointByIndex(index))
        checkPoint->Owner().SetActive(true);
}

Ref<Object> CheckPointsController::GetCurrentCheckPointAndActive()
{
    const Ref<CheckPoint> checkPoint = GetCheckPointByIndex(_index);
    if (!checkPoint)
        return {};
    checkPoint->Owner().SetActive(true);
    return Ref<Object>(&checkPoint->Owner());
}

Ref<CheckPoint> CheckPointsController::GetCheckPointByIndex(int index) const
{
    // Skips destroyed checkpoints; if two share a number, the first in the list is taken.
    const auto found = std::ranges::find_if(
        _checkPoints, [index](const Ref<CheckPoint>& checkPoint) { return checkPoint && checkPoint->Index == index; });
    return found != _checkPoints.end() ? *found : Ref<CheckPoint>();
}

void CheckPointsController::Event_OnTriggerEnter_CheckPoint(int indexCheckPoint)
{
    // Only the one that is due is shown, but the trigger of one that was just hidden can still report in its step.
    if (indexCheckPoint != _index)
        return;
    onTriggerCheckPoint.Raise(indexCheckPoint);
    if (const Ref<Missions_Level> missions = LevelLinks::Missions())
        missions->AddMissionCounter(MissionType::CheckPoint, 1);
    // With a target of 3, passing 1 and 2 shows the next one, and passing 3 hides them all.
    if (indexCheckPoint >= _target)
        DisableAllCheckPoint();
    else
        ActiveNextCheckPoint();
}

} // namespace brumvex
