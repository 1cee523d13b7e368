#include "game/weapons/Car_Gadget.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/Game.h"
#include "game/core/Layers.h"
#include "game/core/config/GameConstants.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car.h"
#include "game/vehicles/EntitiesEnurableHandler.h"

namespace brumvex {

void Car_Gadget::Show(bool shown) const
{
    Animate(GameConstants::AnimatorParam_IsOn, shown);
}

void Car_Gadget::OnEnable()
{
    // In a level it is already unfolded; elsewhere it folds out before the player's eyes.
    if (ShowAnimator && ShowAnimator->HasState("online") &&
        Game::Instance().currentGameScene == Game::Scenes::Level)
        ShowAnimator->CrossFade("online", 0);
    if (_active)
        Show(true);
}

void Car_Gadget::Animate(std::string_view parameter, bool value) const
{
    if (ShowAnimator)
        ShowAnimator->SetBool(parameter, value);
}

void AbstractRam::OnEnable()
{
    // A reload that was cut short by switching off ends with it.
    _reloading = false;
    Car_Gadget::OnEnable();
}

bool AbstractRam::InTestRoom()
{
    return Game::Instance().currentGameScene == Game::Scenes::Garage;
}

namespace {

bool InLevelPlay()
{
    const Game::Scenes scene = Game::Instance().currentGameScene;
    const bool inLevel = scene == Game::Scenes::Level || scene == Game::Scenes::LevelTutorial;
    return inLevel && Level_Controller::IsGamePlay() && Level_Controller::Instance();
}

} // namespace

Ref<Car> AbstractRam::FindCar(const Collider& other) const
{
    if (InTestRoom()) {
        if (!other.HasTag(Tags::kEnemy) && !other.HasTag(Tags::kCivil))
            return {};
        return other.Owner().Get<Car>();
    }
    // The ground, walls and props stay in the trigger every step: only a car is worth the search. The cars among the
    // level's actors are its enemies, its civils and the player, which the level finds by their object's id without
    // gathering every actor, as a ram that stays against a car would do every step.
    if (!InLevelPlay() || !other.Owner().Get<Car>())
        return {};
    return Level_Controller::Instance()->TryGetCarByInstanceID(other.Owner().Id(), true, true, true);
}

Ref<IActor> AbstractRam::FindActor(const Collider& other) const
{
    if (InTestRoom())
        return FindCar(other);
    if (!InLevelPlay() || !other.Owner().Get<IActor>())
        return {};
    return EntitiesEnurableHandler::TryFindByInstanceId(Level_Controller::Instance()->GetActors(), other.Owner().Id());
}

bool AbstractRam::StrikeActor(const Collider& other, float damage)
{
    const Ref<IActor> actor = FindActor(other);
    if (!actor || actor->IsDeath())
        return false;
    actor->TakeDamage({}, DamageType::Ram, damage, KillReporter());
    return true;
}

KillCallback AbstractRam::KillReporter()
{
    return [ram = Ref<AbstractRam>(this)](IActor& victim) {
        if (ram)
            ram->onKill.Raise(victim);
    };
}

} // namespace brumvex
