/*
 * Plays short cheers by driving animators, with no state kept between calls. The multi-kill cheer
 * also swaps a picture and switches on the object that carries its sound; the other three only set
 * a trigger.
 */
#include "game/hud/HUD_Shauts.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "game/core/config/GameConstants.h"

namespace brumvex {

REGISTER_COMPONENT(HUD_Shauts)

namespace {

constexpr const char* kPicking = "picking";
constexpr const char* kComboShow = "comboShaut_SHOW";

// An animator that is not assigned is skipped, so its cheer does not show.
void Fire(const Ref<Animator>& animator, const char* trigger)
{
    if (animator)
        animator->SetTrigger(trigger);
}

} // namespace

void HUD_Shauts::DoubleKill(int count)
{
    // All five go off first: no earlier sound stays on beside the new one, and a repeated count
    // switches its object off and on again.
    for (const Ref<Object>& sound :
         {Text_X2_Sound, Text_X3_Sound, Text_Maniac_Sound, Text_Savage_Sound, Text_Rampage_Sound}) {
        if (sound)
            sound->SetActive(false);
    }

    StateAnimator->CrossFade(kComboShow, 0);

    // Any other count is a maniac.
    const auto& [picture, sound] = count == 2   ? std::pair{&Text_X2, &Text_X2_Sound}
                                   : count == 3 ? std::pair{&Text_X3, &Text_X3_Sound}
                                                : std::pair{&Text_Maniac, &Text_Maniac_Sound};
    TextImage->sprite = *picture;
    if (*sound)
        (*sound)->SetActive(true);
}

void HUD_Shauts::ShowTurboBite()
{
    Fire(TurboBiteAnimator, GameConstants::AnimatorParam_IsOn);
}

void HUD_Shauts::ShowHidenKill()
{
    Fire(HidenKillAnimator, GameConstants::AnimatorParam_IsOn);
}

void HUD_Shauts::ShowGotcha()
{
    Fire(GotchaAnimator, kPicking);
}

} // namespace brumvex
