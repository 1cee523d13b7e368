#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class Image;

/// Cheers the player on.
class HUD_Shauts : public Component {
public:
    Ref<Animator> StateAnimator; ///< Of the multi-kill picture
    Ref<Image> TextImage;
    Sprite Text_X2, Text_X3, Text_Maniac;
    /// Each is switched on with its picture, and carries the sound.
    Ref<Object> Text_X2_Sound, Text_X3_Sound, Text_Maniac_Sound;
    /// Longer series have their pictures too, though every series from four on is a maniac's.
    Sprite Text_Savage, Text_Rampage;
    Ref<Object> Text_Savage_Sound, Text_Rampage_Sound;
    Ref<Animator> TurboBiteAnimator;
    Ref<Animator> HidenKillAnimator;
    Ref<Animator> GotchaAnimator;

    FIELDS(HUD_Shauts, StateAnimator, TextImage, Text_X2, Text_X3, Text_Maniac, Text_X2_Sound, Text_X3_Sound,
           Text_Maniac_Sound, Text_Savage, Text_Rampage, Text_Savage_Sound, Text_Rampage_Sound, TurboBiteAnimator,
           HidenKillAnimator, GotchaAnimator)

    /// That many kills in quick succession.
    void DoubleKill(int count);
    void ShowTurboBite();
    void ShowHidenKill();
    /// The level's gift box was picked up.
    void ShowGotcha();
};

} // namespace brumvex
