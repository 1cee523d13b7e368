#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class Button;
class Text;

/// The panel of the revive offer, which is taken with a booster, for a video, or for free by a VIP.
class HUD_Revive : public Component {
public:
    Ref<Object> Panel;
    Ref<Animator> ShowAnimator;
    Ref<Button> UseBooster_But; ///< Its parent is hidden with it
    Ref<Button> WatchAD_But;
    Ref<Button> VIP_But;
    Ref<Text> Timer_Text;
    Ref<Text> ReviveCount;

    FIELDS(HUD_Revive, Panel, ShowAnimator, UseBooster_But, WatchAD_But, VIP_But, Timer_Text, ReviveCount)
    METHODS(HUD_Revive, Press_Booster, Press_AD, Revive_VIP)

    /// At most one of the actions is called, and none after `Hide`. Returns the label for the countdown.
    Ref<Text> Show(Action revive, Action notRevive);
    void Hide();

    void Press_Booster();
    void Press_AD();
    void Revive_VIP();

private:
    void OnEnable() override;
    void Revived_Video(bool success);
    void Revived(bool success);
    Sequence RemovePanel();

    Action OnRevive;
    Action OnNotRevive;
    bool _isOpen = false;
    SequenceHandle _removal;
};

} // namespace brumvex
