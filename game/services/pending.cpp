// Neutral answers for the services that are not built yet: there is no platform account, every level is built in, and
// no reminder is ever shown.

#include "engine/base/Services.h"
#include "engine/scene/World.h"
#include "game/progress/GameSection.h"
#include "game/services/ads/PluginAndoidCrossPromo.h"
#include "game/services/cloud/GameCloudSaveWrapper.h"
#include "game/services/notifications/NotificationWrapper.h"
#include "game/services/platform/DownloadableContentWrapper.h"
#include "game/services/platform/GameCenter.h"
#include "game/services/platform/InAppUpdate.h"
#include "game/services/platform/RateUs.h"
#include "game/services/remote/ServerConfigManager.h"

namespace brumvex {

// clang-format off
void GameCloudSaveWrapper::Init() {}
void GameCloudSaveWrapper::SaveGameSave() {}
// False is the answer for a load that cannot begin, so a caller has nothing to wait for.
bool CloudSaveManager::TryLoad() { return false; }

// Answers before it returns, so a caller must have its own state ready when it asks. `onAnswer`
// must hold a function, since calling an empty `std::function` throws.
void GameCenter::Authenticate(std::function<void(bool)> onAnswer) { onAnswer(false); }
void GameCenter::Init() {}
// The counts and scores below are dropped, not stored up, so nothing reported here can be handed
// in later.
void GameCenter::OnCivilKilled(int) {}
void GameCenter::OnEnemyKilled(int) {}
void GameCenter::OnEnemyKilled_ByMegaBite(int) {}
void GameCenter::OnEnemyKilled_ByBombs(int) {}
void GameCenter::OnEnemyKilled_ByGuns(int) {}
void GameCenter::OnDestruct(int) {}
void GameCenter::OnSecretPlace_Open(int) {}
void GameCenter::OnResourcesCollect(int) {}
void GameCenter::OnCompleteWeeklyMission(int) {}
void GameCenter::OnOpenGiftBox(int) {}
void GameCenter::OnKillBoss_1() {}
void GameCenter::OnKillBoss_2() {}
void GameCenter::OnKillBoss_3() {}
void GameCenter::OnKillBoss_4() {}
void GameCenter::OnKillBoss_5() {}
void GameCenter::SpaceMan() {}
void GameCenter::SubmitScore_EnemiesKilled(int) {}
void GameCenter::SubmitScore_CivilsKilled(int) {}
void GameCenter::SubmitScore_ResourcesCollected(int) {}
void GameCenter::SubmitScore_RubiesCollected(int) {}
void GameCenter::ShowAchievements() {}
void GameCenter::ShowLeaderBoards() {}

void WrapperForNewAndroidRateUs::Show() {}
// Every level is built in, so nothing is ever fetched.
void PaneDownloadAddressables::Show(std::vector<int>, Action afterDownload) { CallIfSet(afterDownload); }

void InAppUpdate::StartUpdate() {}
void InAppUpdate::CompleteUpdate() {}

void ServerConfigManager::TryLoadJSON_PremiumShopSpecOffers() {}
void ServerConfigManager::UseLocalSpecOffersEventsConfig() {}

PluginAndoidCrossPromo& PluginAndoidCrossPromo::Instance() { return Service<PluginAndoidCrossPromo>(); }

void DownloadableContentWrapper::Init() {}
bool DownloadableContentWrapper::ThisLevelIsDownloadable(std::string_view) { return false; }

void NotificationWrapper::InitAndroid() {}
// With no reminder shown there is nothing to cancel, and the records have to stay, so this and
// `ClearAll` do nothing. `Clear` has work to do because it also removes the record.
void NotificationWrapper::ClearNotProgress(int) {}
void NotificationWrapper::ClearAll() {}
// clang-format on

Sequence DownloadableContentWrapper::LoadScene(std::string nextScene, Action onComplete)
{
    // The scene is requested before the callback runs. Nothing is awaited between the two, so they
    // happen in the same step, and the `co_return` is what makes this a coroutine at all.
    World::LoadScene(nextScene);
    onComplete();
    co_return;
}

// The records of the reminders are kept all the same, so each needs an id of its own.
int NotificationWrapper::ScheduleLocalNotification(std::string_view, std::string_view, std::string_view, DateTime)
{
    // Takes the lowest positive id that no record has: with records 1, 2 and 4 it gives 3. Nothing
    // is reserved here, so until a record with that id is added, the next call gives the same one.
    int id = 1;
    while (Progress::game().LocalNotifications.Find(&Progress::Game::Notifi::id, id))
        ++id;
    return id;
}

int NotificationWrapper::ScheduleLocalNotification(int, std::string_view title, std::string_view text, float)
{
    // The text as first argument selects the overload above, so this does not call itself. That
    // one looks only at the records, so dropping the channel and the delay changes nothing, and
    // both overloads draw on one set of ids.
    return ScheduleLocalNotification("", title, text, DateTime());
}

void NotificationWrapper::Clear(int id)
{
    // An id without a record is no error. Once its record is gone, the id is free and
    // `ScheduleLocalNotification` can give it out again.
    Progress::game().LocalNotifications.RemoveIf([id](const auto& record) { return record.id == id; });
}

} // namespace brumvex
