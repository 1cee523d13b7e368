// Neutral answers for the daily bonus, the weekly missions' window and the unboxing, which are not built yet.

#include "game/rewards/RewardWindows.h"

namespace brumvex {

// clang-format off
bool UI_DailyBonus::IsCurrentDayCanGet() const { return false; }
bool UI_DailyBonus::IsMissedReward() const { return false; }
bool Map_UI_WeeklyMission::IsExistReward() const { return false; }
WeeklyAndDailyBonusPanelHandler::WeeklyAndDailyBonusPanelHandler(Ref<AbstractPanel> panel) { panel->Hide(); }

Ref<RewardUnboxingController> RewardUnboxingController::Instance() { return {}; }
bool RewardUnboxingController::IsShowed() const { return false; }
void Map_UI_GiftBox_Presentation::Show(GiftBox_Type) {}
// clang-format on

} // namespace brumvex
