#pragma once

#include "engine/base/Ref.h"

namespace brumvex {

class Map_PremiumShop;
class Map_UI_ConcentForm;
class Map_UI_Credits;
class Map_UI_Settings;
class Map_UI_WeeklyMission;
class RewardUnboxingController;
class UI_DailyBonus;
class UI_TopPane;

/// The panels that the map, the garage and the launch pad all have. A scene may leave any of them empty but the top
/// pane.
class IBaseUI {
public:
    virtual ~IBaseUI() = default;

    /// That of the loaded scene; empty in a level and on the splash screen.
    static Ref<IBaseUI> Current();

    virtual Ref<UI_DailyBonus> DailyBonus() const = 0;
    virtual Ref<Map_UI_WeeklyMission> WeeklyMissions() const = 0;
    virtual Ref<Map_UI_Settings> Settings() const = 0;
    virtual Ref<Map_UI_Credits> Credits() const = 0;
    virtual Ref<Map_PremiumShop> PremiumShop() const = 0;
    virtual Ref<UI_TopPane> TopPanelUI() const = 0;
    virtual Ref<RewardUnboxingController> Unboxing() const = 0;
    virtual Ref<Map_UI_ConcentForm> ConsentForm() const = 0;
};

} // namespace brumvex
