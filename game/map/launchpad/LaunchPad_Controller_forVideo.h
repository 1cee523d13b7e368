#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class Camera;

/// The launch pad as a film, added over the map for the rocket's destruction.
class LaunchPad_Controller_forVideo : public Component {
public:
    Ref<Animator> animator;
    Ref<Camera> camera;
    Ref<Object> placeForPlayerCar;

    FIELDS(LaunchPad_Controller_forVideo, animator, camera, placeForPlayerCar)
    METHODS(LaunchPad_Controller_forVideo, AnimEvent_EndCinema_RocketDestroy, AnimEvent_EndCinema_RocketDestroy_Scrap)

    Sequence PlayCinema_RocketDestroy();
    Sequence PlayCinema_RocketDestroy_Scrap();
    void AnimEvent_EndCinema_RocketDestroy() { _endRocketDestroy = true; }
    void AnimEvent_EndCinema_RocketDestroy_Scrap() { _endScrap = true; }

private:
    void OnCreate() override;

    bool _endRocketDestroy = false;
    bool _endScrap = false;
};

} // namespace brumvex
