/*
 * Moves one gift box object onto a level's connector, shows its silver or gold model and repeats a
 * reminder animation until the box is hidden.
 */
#include "game/map/planet/Map_GiftboxOnLevel.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "game/progress/LevelsSection.h"
#include "game/rewards/GiftBox_Type.h"

namespace brumvex {

REGISTER_COMPONENT(Map_GiftboxOnLevel)

void Map_GiftboxOnLevel::Init(Ref<Object> connector)
{
    Owner().SetActive(true);
    Owner().SetParent(std::move(connector), Keep::LocalPose);
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalRotation(kNoRotation);

    const bool silver = Progress::levels().BoxOnLevel_Type == GiftBox_Type::Silver;
    if (SilverBox)
        SilverBox->SetActive(silver);
    if (GoldBox)
        GoldBox->SetActive(!silver);

    // Init may run again for another level. Stopping the earlier loop first keeps two reminders
    // from running side by side and nudging twice per period.
    _reminder_Cor.Stop();
    _reminder_Cor = StartSequence(Reminder_Cor());
}

void Map_GiftboxOnLevel::HideGiftBoxOnLevel()
{
    _reminder_Cor.Stop();
    Owner().SetActive(false);
}

Sequence Map_GiftboxOnLevel::Reminder_Cor()
{
    for (;;) {
        co_await Seconds(kReminderPeriod);
        if (StateAnimator)
            StateAnimator->SetTrigger("Reminder");
    }
}

} // namespace brumvex
