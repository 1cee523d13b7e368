#pragma once

#include "game/core/toolkit/Singletons.h"

#include <functional>
#include <memory>
#include <string>

namespace brumvex {

class AdsService;

/// The game's one way to adverts. VIP players see none, and get a video's reward at once.
class LabCaveWrapper : public DontDestroyOnLoadInstance<LabCaveWrapper> {
public:
    int GDPRUse = 1; ///< 1 if the player agreed to personalised adverts

    LabCaveWrapper();
    ~LabCaveWrapper() override;

    /// Starts the service that the game ships with, or another, and hands it the player's consent.
    void InitWrapper();
    void InitWrapper(std::unique_ptr<AdsService> service);

    /// An advert covers the game.
    bool IsShowing() const;

    /// Answers true when the reward is earned and false when the video is closed before that. With no video at hand it
    /// shows a notice and does not answer. A later call takes the place of an earlier one.
    void ShowVideo(std::string location, std::function<void(bool)> onVideoSucess);
    /// `afterInter` runs when it closes, at once if there is none, and never for a VIP.
    void ShowInterstitial(Action afterInter = {});

private:
    void OnRewarded();
    void OnVideoClosed();
    void OnInterstitialClosed();

    std::unique_ptr<AdsService> _service;
    Action _attributionEvent;
    Action _rewardAccepted;
    Action _rewardSkip;
    Action _interstitialClosed;
    bool _rewardTaken = false;
};

} // namespace brumvex
