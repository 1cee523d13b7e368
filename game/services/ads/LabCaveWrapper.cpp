/*
 * Passes adverts from an `AdsService` to the game and turns the service's events into the
 * callbacks of whoever asked. `ShowVideo` and `ShowInterstitial` store their callbacks in members
 * first, and the `On...` handlers run them later. Cross promotion is wired to the same stored
 * callbacks, so both sources end in the same place. `InitWrapper` has to run before a service can
 * show anything; until then the requests take their fallback.
 */
#include "game/services/ads/LabCaveWrapper.h"

#include "game/progress/GameSection.h"
#include "game/progress/SettingsSection.h"
#include "game/services/ServiceSettings.h"
#include "game/services/ads/HouseAds.h"
#include "game/services/ads/NoVideoPanel.h"
#include "game/services/ads/PluginAndoidCrossPromo.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/Attribution.h"

namespace brumvex {
namespace {

void Note(const std::string& line)
{
    Log("[Ads] {}", line);
}

} // namespace

LabCaveWrapper::LabCaveWrapper() = default;
// Defined here because the header only declares `AdsService`, and `unique_ptr` needs the complete
// type to delete it.
LabCaveWrapper::~LabCaveWrapper() = default;

void LabCaveWrapper::InitWrapper()
{
    InitWrapper(std::make_unique<HouseAds>());
}

void LabCaveWrapper::InitWrapper(std::unique_ptr<AdsService> service)
{
    // Any text other than "1" counts as a refusal.
    GDPRUse = Progress::settings().GDPRads == "1" ? 1 : 0;
    _service = std::move(service);
    _service->Init(ServiceSettings::Instance().adsKey, GDPRUse == 1);
    _service->videoProgressed.Add(this, Note);
    _service->videoRewarded.Add(this, &LabCaveWrapper::OnRewarded);
    _service->videoClosed.Add(this, &LabCaveWrapper::OnVideoClosed);
    _service->interstitialClosed.Add(this, &LabCaveWrapper::OnInterstitialClosed);

    Note("Need to request reward");
    Note("Need to request interstitial");
    _service->LoadInterstitial();
}

bool LabCaveWrapper::IsShowing() const
{
    return _service && _service->IsShowing();
}

void LabCaveWrapper::ShowVideo(std::string location, std::function<void(bool)> onVideoSucess)
{
    _attributionEvent = [location] { AppsFlyerWrapper::LogEvent("RV_finish", {{"Placement", location}}); };
    // VIP players take this path too, so their rewards are also logged as "RV_finish".
    _rewardAccepted = [this, onVideoSucess] {
        _attributionEvent();
        onVideoSucess(true);
    };
    if (Progress::game().VIP_Active) {
        CallIfSet(_rewardAccepted);
        return;
    }

    _rewardSkip = [onVideoSucess] { onVideoSucess(false); };
    _rewardTaken = false;
    PluginAndoidCrossPromo& promotion = PluginAndoidCrossPromo::Instance();
    // A promotion's reward has no closing event to wait for; it answers the caller directly.
    promotion.RewardSuccess = [this] {
        AnalyticsManager::LogEvent(EventCategoty::cross_promotion, EventAction::rewarded, "finish");
        CallIfSet(_rewardAccepted);
    };
    promotion.CloseCross = [] { Note("close cross promo"); };

    if (_service && _service->IsRewardedVideoAvailable())
        _service->ShowRewardedVideo(location);
    else
        NoVideoPanel::LoadPane();
}

void LabCaveWrapper::ShowInterstitial(Action afterInter)
{
    _attributionEvent = [] { AppsFlyerWrapper::LogEvent("IT_finish", {{"", ""}}); };
    if (Progress::game().VIP_Active)
        return;

    // Stored before the service is asked, since the fallback below runs it from the member.
    _interstitialClosed = std::move(afterInter);
    PluginAndoidCrossPromo::Instance().CloseCross = [this] {
        AnalyticsManager::LogEvent(EventCategoty::cross_promotion, EventAction::interstitial, "finish");
        OnInterstitialClosed();
    };

    if (_service && _service->IsInterstitialReady())
        _service->ShowInterstitial();
    else
        CallIfSet(_interstitialClosed);
}

void LabCaveWrapper::OnRewarded()
{
    Note("Reward Granted");
    _rewardTaken = true;
    CallIfSet(_rewardAccepted);
}

void LabCaveWrapper::OnVideoClosed()
{
    Note("Reward closed");
    // After a full view the flag is true, so it is only reset and no skip is reported. Otherwise
    // the skip callback is moved out before it runs, so one that requests another video does not
    // lose the new callback.
    if (!std::exchange(_rewardTaken, false))
        CallIfSet(std::exchange(_rewardSkip, {}));
}

void LabCaveWrapper::OnInterstitialClosed()
{
    // Logged only here, so an interstitial that was not ready runs `afterInter` without an
    // "IT_finish".
    CallIfSet(_attributionEvent);
    CallIfSet(_interstitialClosed);
}

} // namespace brumvex
