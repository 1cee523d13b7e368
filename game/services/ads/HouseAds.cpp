/*
 * Stands in for adverts with a panel that freezes the game and counts down in real time.
 * `HouseAds` instantiates the panel and turns the notice's single `closed` event into the events
 * that `AdsService` promises.
 */
#include "game/services/ads/HouseAds.h"

#include "engine/platform/Input.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/TipsConfig.h"

namespace brumvex {

REGISTER_COMPONENT(AdNotice)

void AdNotice::OnCreate()
{
    _resumeScale = Time::Scale();
    Time::SetScale(0);
    tip->SetKey(TipsConfig::Instance().GetRandomTipsKey());
    countdown->SetText(fmt::format("{}", std::ceil(seconds)));
}

void AdNotice::OnFrame()
{
    // What runs on real time may set the scale meanwhile; that takes effect afterwards.
    if (Time::Scale() != 0) {
        _resumeScale = Time::Scale();
        Time::SetScale(0);
    }

    _elapsed += Time::RealDelta();
    // With 5 seconds, 1.5 elapsed leave a fill of 0.7 and the text 4.
    ring->fill = Clamp01(1 - _elapsed / seconds);
    countdown->SetText(fmt::format("{}", std::ceil(std::max(seconds - _elapsed, 0.0f))));
    if (_elapsed >= seconds)
        Close(true);
    else if (Input::Released(Key::Escape))
        Skip();
}

void AdNotice::Close(bool watched)
{
    // Deactivated first, so that `IsShowing` is already false when the listeners of `closed` run.
    Owner().SetActive(false);
    Destroy(Owner());
    // Restored before `closed` is raised, so that a scale set by a listener is not overwritten.
    Time::SetScale(_resumeScale);
    closed.Raise(watched);
}

void HouseAds::ShowRewardedVideo(const std::string&)
{
    if (IsShowing())
        return;
    Open("Panels/UI_adVideo").closed.Add(this, [this](bool watched) {
        videoProgressed.Raise("RewardedVideoAdEndedEvent");
        // The reward must precede the closing: `LabCaveWrapper` decides at the closing whether the
        // video was skipped.
        if (watched)
            videoRewarded.Raise();
        videoClosed.Raise();
    });
    videoProgressed.Raise("RewardedVideoAdOpenedEvent");
    videoProgressed.Raise("RewardedVideoAdStartedEvent");
}

void HouseAds::ShowInterstitial()
{
    _interstitialReady = false;
    Open("Panels/UI_adInterstitial").closed.Add(this, [this](bool) { interstitialClosed.Raise(); });
}

AdNotice& HouseAds::Open(const char* templateName)
{
    Object& object = Instantiate(Template(templateName));
    object.KeepAcrossScenes();
    _notice = object.Get<AdNotice>();
    return *_notice;
}

} // namespace brumvex
