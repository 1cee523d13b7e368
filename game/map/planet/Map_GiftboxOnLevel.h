#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Animator;

/// The gift box that waits on a finished level's button until the player finds it by playing that level again. It
/// nudges the player now and then.
class Map_GiftboxOnLevel : public Component {
public:
    Ref<Animator> StateAnimator; ///< Has the trigger "Reminder"
    Ref<Object> SilverBox;
    Ref<Object> GoldBox;

    FIELDS(Map_GiftboxOnLevel, StateAnimator, SilverBox, GoldBox)

    static constexpr float kReminderPeriod = 10; ///< Game seconds between nudges

    /// Stands the box of the kind that the progress records on the connector and starts the nudges.
    void Init(Ref<Object> connector);
    void HideGiftBoxOnLevel();

private:
    Sequence Reminder_Cor();

    SequenceHandle _reminder_Cor;
};

} // namespace brumvex
