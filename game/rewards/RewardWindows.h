#pragma once

#include "game/core/interface/Panels.h"
#include "game/rewards/GiftBox_Type.h"

namespace brumvex {

/// The calendar of daily bonuses.
class UI_DailyBonus : public AnimPanel {
public:
    bool IsCurrentDayCanGet() const;
    bool IsMissedReward() const;
};

/// The week's missions and their line of rewards.
class Map_UI_WeeklyMission : public AnimPanel {
public:
    /// A reward of the line has been reached and not yet taken.
    bool IsExistReward() const;
};

/// Shows the top pane's daily-bonus and weekly-missions buttons in the states that have them.
class WeeklyAndDailyBonusPanelHandler : public Tracked {
public:
    explicit WeeklyAndDailyBonusPanelHandler(Ref<AbstractPanel> panel);
};

/// Opens a gift box in front of the player.
class RewardUnboxingController : public Component {
public:
    Event<> onShowUnboxing;
    Event<> onHideUnboxing;

    /// Empty in a scene without one.
    static Ref<RewardUnboxingController> Instance();

    bool IsShowed() const;
};

/// Shows on the map the box that was found in a level.
class Map_UI_GiftBox_Presentation : public Component {
public:
    void Show(GiftBox_Type type);
};

} // namespace brumvex
