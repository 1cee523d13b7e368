/*
 * Turns one finger's touch into a tap on a thing in the 3D map. OnFrame remembers where a touch
 * began and whether it began off the interface, and on release hands the end point to Check. Check
 * drops drags, casts a ray from the main camera and acts on the tag it finds on the hit object or
 * a parent above it. Touches count only after TurnOnNextFrame has run, and IsReadingTaps can
 * refuse a tap at the moment of release.
 */
#include "game/map/planet/Map_ClickManager.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/Pointer.h"
#include "game/core/Game.h"
#include "game/map/Map_Controller.h"
#include "game/map/briefing/BrieffingUI_v3.h"
#include "game/map/interface/Map_UI.h"
#include "game/map/planet/MapCameraRotator.h"
#include "game/map/planet/Map_Planet.h"
#include "game/progress/LevelsSection.h"

namespace brumvex {

REGISTER_COMPONENT(Map_ClickManager)

namespace {
/// The car that counts taps towards the developer tools.
constexpr const char* kDebugLockObject = "QM_Van_42_spider_8_KEEP_ITNOWX";
} // namespace

void Map_ClickManager::OnStart()
{
    StartSequence(TurnOnNextFrame());
}

Sequence Map_ClickManager::TurnOnNextFrame()
{
    co_await NextFrame();
    _isOn = true;
    if (const Ref<Map_Controller> map = MapController ? MapController : Map_Controller::Instance()) {
        // The rotator gets the same distance that Check uses, so one movement cannot fall between
        // the two as neither tap nor turn.
        if (const Ref<Map_Planet> planet = map->GetCurrentPlanet(); planet && planet->mapCameraRotator)
            planet->mapCameraRotator->Init(_minDistToRotateEvent);
    }
}

void Map_ClickManager::SetListenerByTutorial(std::function<void(int, int)> handler)
{
    OnTutorialPress = std::move(handler);
    _isTutorialCheck = true;
}

bool Map_ClickManager::IsReadingTaps() const
{
    const Ref<Map_Controller> map = MapController ? MapController : Map_Controller::Instance();
    if (!map || !map->IsInterfaceReady())
        return false;
    return map->CurPlaingCinema() == Map_Controller::CinemaType::none && Game::CurrentState() != GameState::Cinematics;
}

void Map_ClickManager::OnFrame()
{
    const std::span<const Touch> touches = Input::Touches();
    if (!_isOn || touches.empty())
        return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        _prevTochPos = touch.position;
        // Where the touch began decides: a finger that goes down on the interface and lifts over
        // the planet is no tap.
        _touchOnGO = !IsPointerOverInterface();
    } else if (touch.IsOver() && _touchOnGO) {
        _touchOnGO = false;
        if (IsReadingTaps())
            Check(touch.position);
    }
}

void Map_ClickManager::Check(Vec2 position)
{
    // With the threshold at 0.2, an end 0.1 pixels from the start is a tap, while a move of one
    // whole pixel is not.
    _dist = glm::length(position - _prevTochPos);
    if (_dist >= _minDistToRotateEvent)
        return;
    const Ref<Map_Controller> map = MapController ? MapController : Map_Controller::Instance();
    if (!map)
        return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;

    EventOnClickOutsideUI.Raise();
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenPointToRay(position), _reach);
    Ref<BrieffingUI_v3> briefing = map->UI ? map->UI->Brieffing : Ref<BrieffingUI_v3>();
    if (!hit || !hit->collider) {
        if (briefing)
            briefing->Hide();
        EventOnClickUI.Raise();
        return;
    }

    _hitTransform = Ref<Object>(&hit->collider->Owner());
    // The collider may sit on a child of the tagged object, so the search climbs from the hit
    // object to the root and gives an empty reference if no tag matches.
    const auto tagged = [&](const std::string& tag) -> Ref<Object> {
        for (Ref<Object> at = _hitTransform; at; at = at->Parent()) {
            if (at->HasTag(tag))
                return at;
        }
        return {};
    };

    if (const Ref<Object> button = tagged(_btnItemLevel)) {
        _mapLevelItem = button->GetInParent<Map_Level_Item>();
        if (_mapLevelItem) {
            Map_Level_Item& item = *_mapLevelItem;
            item.onClick.Raise();
            // In the tutorial a locked level is not reported to the map, though its onClick and
            // the tutorial handler still run. The car and the last loaded level change only for an
            // unlocked one.
            if (!(_isTutorial && item.IsLocked))
                map->OnLevelPress(item.Pack, item.Level);
            if (!item.IsLocked) {
                if (const Ref<Map_CarOnMap> car = map->GetCarOnMap())
                    car->SetOnLevel(item.CarConnector, true);
                Progress::levels().LastLoad_Pack = item.Pack;
                Progress::levels().LastLoad_Level = item.Level;
            }
            if (_isTutorialCheck && OnTutorialPress)
                OnTutorialPress(item.Pack, item.Level);
        }
    } else if (tagged(_mapCinemaBut)) {
        if (!_isTutorial) {
            if (briefing)
                briefing->Hide();
            map->ShowCinemaPanel();
        }
    } else if (tagged(_mapRocketBut)) {
        Map_Controller::LoadLaunchPad();
    } else if (tagged(_mapLibraryBut)) {
        Map_Controller::LoadLibrary();
    } else if (_hitTransform->Name() == kDebugLockObject) {
        ++Game::Instance().countPressedOnScarab;
    } else {
        if (briefing)
            briefing->Hide();
        map->HideCinemaPanel();
    }
    // The branches above do not return, so a tap the tutorial ignores still raises this event, as
    // the early exit for a miss does.
    EventOnClickUI.Raise();
}

} // namespace brumvex
