#pragma once

#include "engine/base/Enum.h"
#include "game/core/interface/Panels.h"
#include "game/core/toolkit/InspectorDictionary.h"
#include "game/core/toolkit/SerializedEnum.h"

namespace brumvex {

class CustomButton;
class ItemWithTextUI;

/// Offers the rubies of an x5 result: for a video, or at once to a VIP.
class PanelVideoRewardResult : public AnimPanel {
public:
    NESTED_ENUM(Buttons, TakeByVIP, TakeByWatchVideo)

    Ref<Animator> _animShowRuby; ///< is_ON
    Ref<ItemWithTextUI> _itemReward;
    InspectorDictionary<Buttons, Ref<CustomButton>> _buttons; ///< One shows at a time

    Event<> onTakeReward;

    FIELDS(PanelVideoRewardResult, _animShowRuby, _itemReward, _buttons)
    METHODS(PanelVideoRewardResult, OnClickTakeByVIP, OnClickTakeByWatchWideo)

    /// Counts up to a bonus of `count` of that reward, and shows the button that suits the player.
    void Init(AnyEnum rewardEnum, int count);
    void OnClickTakeByVIP() { TakeReward(); }
    void OnClickTakeByWatchWideo();
    void OnWatchedVideo(bool isCompleatVideo);
    /// Once per offer.
    void TakeReward();
    void SetInteractibleVideoButton(bool interactable);

    int RewardCount() const { return _revardCount; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowButton(Buttons button);
    Sequence StartCounting();

    int _revardCount = 0;
    bool _startRubyCalculation = false;
    bool _taken = false;
    float _t = 0;
    SequenceHandle _counting;
};

} // namespace brumvex
