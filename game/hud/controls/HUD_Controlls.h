#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class Button;
class Car_Player;
class Image;
class Text;

/// Lets a tutorial lock one control.
class HUD_ButtonControl : public Component {
public:
    Ref<Button> btn;
    Ref<Image> img;

    FIELDS(HUD_ButtonControl, btn, img)

    /// A locked control lets the pointer through.
    void SetInteractable(bool interactable);
};

/// One set of on-screen controls: it passes presses on to the car, and shows the car's turbo and bombs.
class HUD_Controlls : public Component {
public:
    Ref<Object> containerLeft;
    Ref<Object> containerRight;
    Ref<Button> btnTurnLeft; ///< A set with a joystick has neither of these two
    Ref<Button> btnTurnRight;
    Ref<Button> btnTurbo;
    Ref<Button> btnBomb;
    Ref<HUD_ButtonControl> btnControlLeft;
    Ref<HUD_ButtonControl> btnControlRight;
    Ref<HUD_ButtonControl> btnControlTurbo;
    Ref<HUD_ButtonControl> btnControlBomb;
    Ref<Animator> btnTurboScalerAnimator; ///< Optional, like the next: pulses for attention
    Ref<Animator> btnBombScalerAnimator;

    Ref<Text> TurboBut_Current;
    Ref<Text> TurboBut_Max;
    Ref<Image> FillIco;
    Ref<Image> FillProgress; ///< An arc of three tenths of a circle around the button
    Ref<Text> BombBut_Counter;
    Ref<Image> BombIco;

    // True for a press and false for its release.
    Event<bool> onBtnPressTurnLeft;
    Event<bool> onBtnPressTurnRight;
    Event<bool> onBtnPressTurbo;
    Event<bool> onBtnPressBomb;

    FIELDS(HUD_Controlls, containerLeft, containerRight, btnTurnLeft, btnTurnRight, btnTurbo, btnBomb, btnControlLeft,
           btnControlRight, btnControlTurbo, btnControlBomb, btnTurboScalerAnimator, btnBombScalerAnimator,
           TurboBut_Current, TurboBut_Max, FillIco, FillProgress, BombBut_Counter, BombIco)
    METHODS(HUD_Controlls, LeftButton, RightButton, TurboButton, BombButton)

    void Init(Ref<Car_Player> controller);
    /// Shows or hides its buttons.
    void OnControll(bool isOn);

    void LeftButton(bool press);
    void RightButton(bool press);
    void TurboButton(bool press);
    void BombButton(bool press);
    void PlayerCarTurboStop();

    /// In percent.
    void ChengTurbo(float current);
    void ChengBomb(int count);

    // For the tutorial.
    void DisableFillTurbo();
    void DisableTextCountBomb();
    void SetStateAnimScalerBtnTurbo(bool isActive);
    void SetStateAnimScalerBtnBomb(bool isActive);

private:
    /// Shows the keys that are held as pressed buttons.
    void OnFrame() override;

    Ref<Car_Player> _player;
    bool _useAutoTurbo = false;
};

} // namespace brumvex
