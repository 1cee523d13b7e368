#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace brumvex {

class Map_Controller;
class Map_Level_Item;

/// Turns a short tap on the planet into what was tapped: a level opens its briefing, the cinema building the cinema,
/// the rocket the launch pad, the library building the library, and anything else closes the briefing.
class Map_ClickManager : public Component {
public:
    Ref<Map_Controller> MapController;
    Event<> EventOnClickUI;        ///< At the end of every accepted tap
    Event<> EventOnClickOutsideUI; ///< At the start of every accepted tap
    std::function<void(int, int)> OnTutorialPress;

    FIELDS(Map_ClickManager, MapController)
    METHODS(Map_ClickManager, SetTutorial)

    /// A tap that ended at this screen position.
    void Check(Vec2 position);
    void SetTutorial() { _isTutorial = true; }
    void SetListenerByTutorial(std::function<void(int, int)> handler);
    /// Taps wait until the map's interface is there, and pass while one of its films plays.
    bool IsReadingTaps() const;

private:
    void OnStart() override;
    void OnFrame() override;
    Sequence TurnOnNextFrame();

    float _minDistToRotateEvent = 0.2f; ///< Pixels; a tap must end closer than this to its start
    float _reach = 100;
    Vec2 _prevTochPos{};
    float _dist = 0;
    Ref<Object> _hitTransform;
    Ref<Map_Level_Item> _mapLevelItem;
    bool _isOn = false;
    bool _touchOnGO = false;
    std::string _btnItemLevel = "btnItemLevel";
    std::string _mapCinemaBut = "MapCinemaBut";
    std::string _mapRocketBut = "MapRocketBut";
    std::string _mapLibraryBut = "MapLibraryBut";
    bool _isTutorial = false;
    bool _isTutorialCheck = false;
};

} // namespace brumvex
