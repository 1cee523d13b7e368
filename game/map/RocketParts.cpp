/*
 * Presents a rocket part found in a level: the icon comes from the config, an animation is
 * triggered, and the map's badges are refreshed a little later. ShowOnMap is the way in for code
 * that has no presentation at hand, and does nothing when the map or its interface is absent.
 */
#include "game/map/RocketParts.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConstants.h"
#include "game/core/config/TiersConfig.h"
#include "game/core/toolkit/GameFuncs.h"
#include "game/map/Map_Controller.h"
#include "game/map/Map_UI_MarkersController.h"
#include "game/map/RocketPartsConfig.h"
#include "game/map/interface/Map_UI.h"

namespace brumvex {

REGISTER_COMPONENT(Map_UI_RocketPart_Presentation)

namespace {
constexpr float kMarkersAfterPresentation = 2;
} // namespace

void Map_UI_RocketPart_Presentation::Show(int id)
{
    // An unknown id leaves the icon as it was, but the animation and the refresh still follow.
    if (const RocketPartsConfig::Part* part = RocketPartsConfig::Instance().GetPart(id); part && Ico)
        Ico->sprite = part->Ico;
    if (Part_Presentation)
        Part_Presentation->SetTrigger(GameConstants::AnimatorParam_IsOn);
    // The action captures nothing and looks the map up when it runs, so leaving the map during the
    // delay is harmless.
    GameFuncs::DoActionAfterTime(kMarkersAfterPresentation, [] {
        if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->markersController)
            map->markersController->ReInit();
    });
}

void Map_UI_RocketPart_Presentation::ShowOnMap(int id)
{
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (map && map->UI && map->UI->RocketPart_Presentation)
        map->UI->RocketPart_Presentation->Show(id);
}

} // namespace brumvex
