/*
 * Turns kills that follow closely into a series and shouts its length. `EnemyDeath` counts a kill
 * and arms a short wait, `OnStep` runs that wait down and queues the length, and `PlayShauts`
 * empties the queue one shout at a time.
 */
#include "game/level/DoubleKill_Controller.h"

#include "engine/scene/Register.h"
#include "game/hud/HUD_Controller.h"
#include "game/hud/HUD_Shauts.h"
#include "game/level/objects/LevelLinks.h"

namespace brumvex {

REGISTER_COMPONENT(DoubleKill_Controller)

namespace {

constexpr int kStepsBeforeShout = 2;         ///< So that one blast's kills make one shout
constexpr float kPauseBetweenShouts = 1.35f; ///< Game seconds

} // namespace

void DoubleKill_Controller::EnemyDeath()
{
    ++_enemyDeathCounter;
    _timeSinceKill = 0;
    if (_enemyDeathCounter < 2)
        return;
    _pendingSteps = 0;
    // Met once in a series, at its second kill, so a series of five adds one weekly action.
    if (_enemyDeathCounter == 2)
        LevelLinks::AddWeeklyAction(WeeklyMissions_Manager::Type::DoubleKills);
}

void DoubleKill_Controller::OnStep()
{
    // A further kill sets this count back to 0, so the shout comes on the third step after the
    // last kill and carries the full length.
    if (_pendingSteps) {
        _timeSinceKill = 0;
        if (++*_pendingSteps > kStepsBeforeShout) {
            _pendingSteps.reset();
            _listShauts.push_back(_enemyDeathCounter);
        }
        return;
    }
    _timeSinceKill += Time::Delta();
    if (_timeSinceKill > TimeToDoubleKill)
        _enemyDeathCounter = 0;
}

void DoubleKill_Controller::OnStart()
{
    StartSequence(PlayShauts());
}

Sequence DoubleKill_Controller::PlayShauts()
{
    while (true) {
        if (_listShauts.empty()) {
            co_await NextFrame();
            continue;
        }
        const int count = _listShauts.front();
        onShaut.Raise(count);
        if (const Ref<HUD_Controller> hud = LevelLinks::Hud(); hud && hud->Shauts)
            hud->Shauts->DoubleKill(count);
        co_await Seconds(kPauseBetweenShouts);
        // Removed only after the pause, so that `IsPlayingShauts` stays true while the shout is
        // up.
        _listShauts.pop_front();
    }
}

} // namespace brumvex
