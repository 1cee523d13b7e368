/*
 * Closes play, runs a six-second offer and ends it in one of three ways: the car is brought back,
 * it dies, or the end of the run withdraws the offer. `Revive` starts the countdown, whose panel
 * calls `GetRevive` or `NotRevive`; running out of time has the same result as a refusal.
 * `ReviveProcess` is the guard that the answers share. `Init` has to come first, as it supplies
 * the level and subscribes to the end of the run.
 */
#include "game/hud/Revive_Level.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "game/core/Layers.h"
#include "game/core/toolkit/Localize.h"
#include "game/hud/HUD_Facade.h"
#include "game/hud/HUD_Revive.h"
#include "game/level/CalcDistJob.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"

#include <set>

namespace brumvex {

REGISTER_COMPONENT(Revive_Level)

namespace {

// The label starts one below this: 5, 4, 3, 2, 1, 0, each for a second, so the offer lasts 6 s.
constexpr int kCountdownFrom = 6;
constexpr float kDelayToRevive = 0.5f;
constexpr float kBlastBelowCar = 0.7f;
constexpr int kMaxBlastHits = 20;
const LayerMask kBlastLayers{Layers::kEnemy, Layers::kPassable, Layers::kWall, Layers::kBlastOnly};

Ref<HUD_Revive> Panel(const Ref<Level_Controller>& level)
{
    return level && level->HUD ? level->HUD->Revive : Ref<HUD_Revive>();
}

} // namespace

void Revive_Level::Init(Ref<Level_Controller> lc)
{
    _levelController = std::move(lc);
    // A run that ends while the offer is open takes it back.
    _levelController->onEndGame.Add(this, &Revive_Level::Withdraw);
}

void Revive_Level::Revive(Action onRevive)
{
    if (Level_Controller::IsRunEnded())
        return;
    Log("Revive_Level => Revive");
    // Opened again on refusal, on timeout and in `BringBack`, but not by `Withdraw`, which answers
    // the end of the run.
    Level_Controller::SetIsGamePlay(false);
    _onRevive = std::move(onRevive);
    _countdown = StartSequence(ReviveDelayer());
}

Sequence Revive_Level::ReviveDelayer()
{
    Log("Revive_Level => ReviveDelayer");
    ReviveProcess = true;
    const std::string secondStr = " " + Localize("S");
    const Ref<HUD_Revive> panel = Panel(_levelController);
    // Without a panel the countdown still runs, unseen, and ends in the car's death.
    const Ref<Text> timer = panel ? panel->Show([this] { GetRevive(); }, [this] { NotRevive(); }) : Ref<Text>();
    for (int left = kCountdownFrom - 1; left >= 0; --left) {
        if (timer)
            timer->SetText(std::to_string(left) + secondStr);
        co_await Seconds(1);
    }
    if (panel)
        panel->Hide();
    ReviveProcess = false;
    Level_Controller::SetIsGamePlay(true);
    if (_levelController && _levelController->Player)
        _levelController->Player->DeathFunctional();
}

void Revive_Level::GetRevive()
{
    if (!ReviveProcess || Level_Controller::IsRunEnded())
        return;
    Log("Revive_Level => GetRevive");
    ReviveProcess = false;
    // Left running, the countdown would reach its end and call `DeathFunctional` on the car that
    // is being brought back.
    _countdown.Stop();
    StartSequence(BringBack());
}

// The blast goes first, while the car is still down. The car is back 0.5 s after the answer and
// may drive 1.2 s later, 1.7 s in all.
Sequence Revive_Level::BringBack()
{
    ShockEnemies();
    PushCarsAway();
    co_await Seconds(kDelayToRevive);

    const Ref<Car_Player> car = _levelController ? _levelController->Player : Ref<Car_Player>();
    // `Withdraw` stops only the countdown, not this sequence, so a run that ended during the delay
    // has to be noticed here.
    if (!car || Level_Controller::IsRunEnded())
        co_return;
    Level_Controller::SetIsGamePlay(true);
    car->Revive();
    car->SetCanGo(false);
    if (GFX_AnimatorReviwe) {
        GFX_AnimatorReviwe->Owner().SetPosition(car->Position());
        GFX_AnimatorReviwe->SetTrigger("is_PICKUP");
    }
    // Emptied before it is called, so it runs once, and an action stored by a new offer from
    // inside the call is kept.
    CallIfSet(std::exchange(_onRevive, {}));

    co_await Seconds(SECONDS_DELAY_TO_DRIVE_CAR_AFTER_REVIVE);
    // Checked again, as the car may have gone during the wait.
    if (car)
        car->SetCanGo(true);
}

void Revive_Level::NotRevive()
{
    if (!ReviveProcess)
        return;
    Log("Revive_Level => NotRevive");
    ReviveProcess = false;
    _countdown.Stop();
    Level_Controller::SetIsGamePlay(true);
    if (const Ref<HUD_Revive> panel = Panel(_levelController))
        panel->Hide();
    if (_levelController && _levelController->Player)
        _levelController->Player->DeathFunctional();
}

void Revive_Level::Withdraw()
{
    ReviveProcess = false;
    _countdown.Stop();
    _onRevive = {};
    if (const Ref<HUD_Revive> panel = Panel(_levelController))
        panel->Hide();
}

void Revive_Level::ShockEnemies() const
{
    if (!_levelController || !_levelController->Player || !_levelController->Enemy_Generator)
        return;
    EnemyGenerator& generator = *_levelController->Enemy_Generator;
    const std::vector<Ref<Car_Enemy>> enemies = generator.GetAllEnemies();
    const Ref<CalcDistJob> job = generator.Get<CalcDistJob>();
    if (!job)
        return;
    job->TransformMain = Ref<Object>(_levelController->Player->Owner());
    job->SetTransforms(enemies);
    job->CalcDistanceToObjs();
    // Distances are matched to enemies by index, so the job must be given this same list. With the
    // default radius, an enemy at 9.9 is shocked and one at 10 is not.
    for (std::size_t index = 0; index < enemies.size() && index < job->Distances.size(); ++index) {
        if (enemies[index] && job->Distances[index] < explosionRadius)
            enemies[index]->Shock(TimeShckedEnemiesReviwe, 0);
    }
}

void Revive_Level::PushCarsAway() const
{
    if (!_levelController || !_levelController->Player)
        return;
    // For a car at height 1 the centre lies at 0.3, so cars level with it are pushed up as well as
    // away.
    const Vec3 center = _levelController->Player->Position() - kUp * kBlastBelowCar;
    std::set<int> pushed;
    for (const Ref<Collider>& hit : Physics::OverlapSphere(center, explosionRadius, kBlastLayers, kMaxBlastHits)) {
        const int id = hit->Owner().Id();
        const Ref<Car> car = _levelController->TryGetCarByInstanceID(id, true, true, false);
        // Hits on the same object count once, or an object with two colliders would get the force
        // twice.
        if (!car || !pushed.insert(id).second)
            continue;
        if (const Ref<Body> body = car->Rigidbody())
            body->AddExplosionForce(explosionForce, center, explosionRadius);
    }
}

} // namespace brumvex
