/*
 * Puts the player's car on the film's launch pad and plays its two scenes, each as a sequence that
 * sets the animator and then waits, frame by frame, until the matching AnimEvent method raises its
 * flag.
 */
#include "game/map/launchpad/LaunchPad_Controller_forVideo.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "game/progress/GameSection.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {

REGISTER_COMPONENT(LaunchPad_Controller_forVideo)

void LaunchPad_Controller_forVideo::OnCreate()
{
    // Id 1 is looked up as 0, so both ids put the same car art on the pad.
    int carId = Progress::game().CurrentCarId;
    if (carId == 1)
        carId = 0;
    const CarsData::Car* car = CarsData::Instance().GetCarData(carId);
    if (car && car->pathOnlyArt && placeForPlayerCar)
        Instantiate(car->pathOnlyArt, placeForPlayerCar);
}

Sequence LaunchPad_Controller_forVideo::PlayCinema_RocketDestroy()
{
    // Cleared before the animator is touched, so that a flag left from an earlier playing cannot
    // end this one at once.
    _endRocketDestroy = false;
    if (animator) {
        animator->SetBool("is_ROCKET", true);
        animator->SetBool("is_SCRAP", false);
    }
    while (!_endRocketDestroy)
        co_await NextFrame();
}

Sequence LaunchPad_Controller_forVideo::PlayCinema_RocketDestroy_Scrap()
{
    _endScrap = false;
    if (animator) {
        animator->SetBool("is_ROCKET", true);
        animator->SetBool("is_SCRAP", true);
    }
    while (!_endScrap)
        co_await NextFrame();
}

} // namespace brumvex
