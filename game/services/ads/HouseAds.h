#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/AdsService.h"

namespace brumvex {

class Image;
class Text;

/// A notice of our own in the place of an advert. It stops game time and counts down; Escape closes it early.
class AdNotice : public Component {
public:
    float seconds = 5; ///< Real ones
    Ref<Text> countdown;
    Ref<Image> ring; ///< Empties with the time
    Ref<Text> tip;

    Event<bool> closed; ///< With whether it was watched to its end; game time already runs again

    FIELDS(AdNotice, seconds, countdown, ring, tip)
    METHODS(AdNotice, Skip)

    void Skip() { Close(false); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void Close(bool watched);

    float _elapsed = 0;
    float _resumeScale = 1;
};

/// The adverts that need no account and no network.
class HouseAds : public AdsService, public Tracked {
public:
    void Init(const std::string&, bool) override {}
    bool IsShowing() const override { return _notice && _notice->IsActiveAndEnabled(); }

    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowRewardedVideo(const std::string& placement) override;

    void LoadInterstitial() override { _interstitialReady = true; }
    bool IsInterstitialReady() const override { return _interstitialReady && !IsShowing(); }
    void ShowInterstitial() override;

private:
    AdNotice& Open(const char* templateName);

    Ref<AdNotice> _notice;
    bool _interstitialReady = false;
};

} // namespace brumvex
