/*
 * Runs the shots around a boss: intro, defeat and the freeing of an imprisoned car. CinematicBoss
 * puts the player's car in place, moves the level's sound listener to the shot's camera on
 * Activate and gives it back when the shot ends or is disabled. Cinematic_ImprisonedCar works
 * through its animator instead: Init sets up the models, PlayCinema stores the closing action and
 * starts the animation, and the AnimEvent methods or SkipCinema carry it on. Init also finds out
 * whether the freed car is the gator, which decides how the shot goes on.
 */
#include "game/level/cinematics/BossCinematics.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/sound/SoundListener.h"
#include "game/core/Game.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/level/Level_Controller.h"
#include "game/progress/CarsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/Progress.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {

REGISTER_COMPONENT(CinematicBoss)
REGISTER_COMPONENT(Cinematic_Boss_Intro)
REGISTER_COMPONENT(Cinematic_Boss_Intro_01)
REGISTER_COMPONENT(Cinematic_Boss_Intro_02)
REGISTER_COMPONENT(Cinematic_Boss_Defeat)
REGISTER_COMPONENT(Cinematic_ImprisonedCar)

namespace {

// These names must match the parameters and states of the animator.
constexpr const char* kStart = "is_CINEMATIC";
constexpr const char* kGator = "is_GATOR";
constexpr const char* kGatorState = "gator_rocket";
constexpr const char* kIdleState = "camera_idle";
constexpr float kSkipToShare = 0.9f; ///< Of the gator's part, where a skip lands
constexpr int kGatorCarId = 1;

/// A model of that car, unturned at the place; nothing for a car that the catalogue lacks.
Ref<Object> PlaceCarModel(const CarsData::Car* car, const Ref<Object>& place)
{
    if (!car || !car->pathOnlyArt || !place)
        return {};
    Object& model = Instantiate(car->pathOnlyArt, place);
    model.SetLocalPosition(kZero);
    model.SetLocalRotation(kNoRotation);
    return Ref<Object>(&model);
}

} // namespace

void CinematicBoss::OnStart()
{
    if (!placeForPlayerCar)
        return;
    // Whatever already stands at the place goes first, or two models would overlap.
    GameFuncs::DestroyAllChilds(*placeForPlayerCar);
    PlaceCarModel(CarsData::Instance().GetCarData(Progress::game().CurrentCarId), placeForPlayerCar);
}

void CinematicBoss::Activate()
{
    if (studioListener)
        studioListener->SetEnabled(false);
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->studioListener || !cameraCinematic)
        return;
    // The old parent has to be read before the move, since afterwards it would be the camera.
    _parantStudioListenerOld = level->studioListener->Owner().Parent();
    _hasListener = true;
    level->SetListenerToTransorm(Ref<Object>(&cameraCinematic->Owner()));
}

void CinematicBoss::StopCinema()
{
    _isEndCinematic = true;
}

void CinematicBoss::OnCinematicEnd()
{
    Cinematic::OnCinematicEnd();
    ReturnListener();
}

void CinematicBoss::OnDisable()
{
    // A skipped shot is destroyed while it plays; the level must not lose its ears with it.
    ReturnListener();
}

void CinematicBoss::ReturnListener()
{
    // Both OnCinematicEnd and OnDisable come here. The exchange lets only the first call after an
    // Activate go on, and a shot that never took the listener does nothing.
    if (!std::exchange(_hasListener, false))
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->studioListener)
        return;
    // Only if it still hangs from this shot: the level may have taken it elsewhere meanwhile.
    if (cameraCinematic && level->studioListener->Owner().IsInside(Owner()))
        level->SetListenerToTransorm(_parantStudioListenerOld);
}

void Cinematic_Boss_Intro::OnCreate()
{
    if (cameraCinematic)
        cameraCinematic->SetEnabled(false);
}

void Cinematic_Boss_Intro_01::OnCinematicEnd()
{
    Cinematic_Boss_Intro::OnCinematicEnd();
    // The wall turns solid only once the intro is over.
    SetWall(true);
}

void Cinematic_Boss_Intro_01::SetWall(bool solid)
{
    if (colliderWall_FromDropScraps)
        colliderWall_FromDropScraps->SetEnabled(solid);
}

void Cinematic_Boss_Defeat::OnCreate()
{
    SetActive(animator, false);
}

void Cinematic_Boss_Defeat::Activate()
{
    CinematicBoss::Activate();
    // The animator was switched off in OnCreate, so its animation cannot run before this.
    SetActive(animator, true);
    if (actionAfteActivate)
        actionAfteActivate();
}

void Cinematic_ImprisonedCar::OnCreate()
{
    SetActive(animator, false);
}

void Cinematic_ImprisonedCar::Init()
{
    const auto* record = Progress::levels().GetCurrentLevel();
    // With the boss already killed there is no car left to free, so the whole shot goes. The
    // return keeps models from being placed in an object that is being destroyed.
    if (record && record->IsKilledBoss) {
        Destroy(&Owner());
        return;
    }
    SetActive(animator, true);
    const CarsData& cars = CarsData::Instance();
    PlaceCarModel(cars.GetCarData(Progress::cars().GetCurrentCar().ID), placeForPlayerCar);
    const Progress::Levels& levels = Progress::levels();
    // May be null if killing this level's boss unlocks no car. PlaceCarModel then places nothing,
    // and the gator test below is false.
    const CarsData::Car* freed = cars.GetCarUnlockedByKillBoss(levels.LastLoad_Pack, levels.LastLoad_Level);
    _carImprisonedCar = PlaceCarModel(freed, placeForImprisonedCar);
    _isUnlockedGator = freed && freed->ID == kGatorCarId;
}

void Cinematic_ImprisonedCar::PlayCinema(Action onEndCinema)
{
    _onEndCinema = std::move(onEndCinema);
    if (!animator)
        return;
    // Reset before the start, so that the gator's part does not follow until AnimEvent_EndCinema
    // asks for it.
    animator->SetBool(kGator, false);
    animator->SetTrigger(kStart);
}

void Cinematic_ImprisonedCar::PlayCinemaGatorRocket()
{
    if (animator)
        animator->SetBool(kGator, true);
}

// Without the gator the stored action runs here. With it, the shot goes on into the gator's part,
// and Game is told to show the rocket afterwards.
void Cinematic_ImprisonedCar::AnimEvent_EndCinema()
{
    if (!_isUnlockedGator) {
        End();
        return;
    }
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = true;
    PlayCinemaGatorRocket();
}

void Cinematic_ImprisonedCar::AnimEvent_StartCinema2()
{
    if (_carImprisonedCar)
        _carImprisonedCar->SetActive(false);
}

// Takes the same fork as AnimEvent_EndCinema, but jumps ahead in the animation instead of letting
// it play.
void Cinematic_ImprisonedCar::SkipCinema()
{
    if (!_isUnlockedGator) {
        End();
        if (animator)
            animator->Play(kIdleState);
        return;
    }
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = true;
    if (animator) {
        animator->Play(kGatorState);
        // The state is entered now and moved forward a frame later: in a part of 10 s it lands at
        // 9 s. The animator may be gone by then, so it is tested again.
        GameFuncs::DoActionAfterOneFrame([shot = animator] {
            if (shot)
                shot->Play(kGatorState, kSkipToShare);
        });
    }
    // The jump can pass over the animation event that hides the imprisoned car, so this is done by
    // hand.
    AnimEvent_StartCinema2();
}

void Cinematic_ImprisonedCar::End()
{
    // Emptied before it runs, so the action runs once at most, and one that starts a new shot does
    // not have its own closing action wiped.
    if (Action onEnd = std::exchange(_onEndCinema, {}))
        onEnd();
}

} // namespace brumvex
