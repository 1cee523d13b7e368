#pragma once

#include "engine/base/Event.h"

#include <string>

namespace brumvex {

/// Whoever supplies the adverts. The game is suspended while one shows.
class AdsService {
public:
    virtual ~AdsService() = default;

    Event<const std::string&> videoProgressed; ///< With what happened, for the log
    Event<> videoRewarded;                     ///< Before `videoClosed`, if it was watched to its end
    Event<> videoClosed;
    Event<> interstitialClosed;

    virtual void Init(const std::string& key, bool personalised) = 0;
    virtual bool IsShowing() const = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
};

} // namespace brumvex
