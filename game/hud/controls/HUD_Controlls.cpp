/*
 * Sits between the on-screen buttons and the player's car: each press or release is first raised
 * as an event and then passed on to the car, if there is one. `Init` binds the set to a car, fills
 * in the bomb display and listens for the end of the car's turbo. The turbo button either follows
 * the finger or works as a switch, depending on the car, and `_useAutoTurbo` remembers the switch.
 * Keys change only the look of the buttons here; they are not passed on to the car.
 */
#include "game/hud/controls/HUD_Controlls.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/garage/equipment/AbstractEquipment.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/progress/CarsSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(HUD_ButtonControl)
REGISTER_COMPONENT(HUD_Controlls)

namespace {

constexpr float kFullCharge = 100;
constexpr float kArcShare = 3.33f; ///< The arc round the button is this part of a circle, inverted

// The car's `CurrentTurbo` is cast to this, so the order matters: 0 holds, 1 toggles, and any
// other value sends the car nothing.
enum class TurboMode { Hold, Toggle };

void ShowHeld(const Ref<Button>& button, bool held)
{
    // The pointer counts too, or a button under a finger would look released in every frame
    // without its key.
    if (button)
        button->ShowPressed(held || button->IsHeld());
}

} // namespace

void HUD_ButtonControl::SetInteractable(bool interactable)
{
    if (btn)
        btn->interactable = interactable;
    if (img)
        img->catchesPointer = interactable;
    // Switching it off and on again shows the new look at once.
    const bool wasActive = Owner().IsActiveSelf();
    Owner().SetActive(false);
    // The earlier state is put back, so a control that was hidden stays hidden.
    Owner().SetActive(wasActive);
}

void HUD_Controlls::Init(Ref<Car_Player> controller)
{
    // The former car is let go first, or the end of its turbo would still switch off the new
    // car's.
    if (_player)
        _player->OnTurboStop.RemoveAll(this);
    _player = std::move(controller);
    if (!_player)
        return;
    ChengBomb(_player->Bomb_Count);

    const Progress::Cars::Car& car = Progress::cars().GetCurrentCar();
    // Only the first slot is looked at. Without an owned bomb in it the button is hidden; if just
    // the design is missing, the button stays with the icon it had.
    const Progress::Cars::Car::SlotData* slot = car.bombsSlots.Seek(0);
    const OwnedEquipment* bomb = slot ? Progress::equipments().GetElemBy(slot->progressElemID) : nullptr;
    if (bomb && BombIco) {
        if (const AbstractEquipment* design =
                EquipmentsManager::GetAbstractEquipmentBy(EquipmentType::Bomb, bomb->configElemID))
            BombIco->sprite = design->Ico;
    }
    if (btnBomb)
        btnBomb->Owner().SetActive(bomb != nullptr);
    _player->OnTurboStop.Add(this, &HUD_Controlls::PlayerCarTurboStop);
}

void HUD_Controlls::OnControll(bool isOn)
{
    if (containerLeft)
        containerLeft->SetActive(isOn);
    if (containerRight)
        containerRight->SetActive(isOn);
}

void HUD_Controlls::LeftButton(bool press)
{
    onBtnPressTurnLeft.Raise(press);
    if (_player)
        _player->GUI_LeftButton(press);
}

void HUD_Controlls::RightButton(bool press)
{
    onBtnPressTurnRight.Raise(press);
    if (_player)
        _player->GUI_RightButton(press);
}

void HUD_Controlls::TurboButton(bool press)
{
    onBtnPressTurbo.Raise(press);
    if (!_player)
        return;
    switch (TurboMode(_player->CurrentTurbo)) {
    case TurboMode::Hold: _player->GUI_TurboButton(press); break;
    case TurboMode::Toggle:
        // Only presses flip the switch: the first turns the turbo on, its release changes nothing,
        // and the second press turns it off.
        if (!press)
            break;
        _useAutoTurbo = !_useAutoTurbo;
        _player->GUI_TurboButton(_useAutoTurbo);
        break;
    }
}

void HUD_Controlls::BombButton(bool press)
{
    onBtnPressBomb.Raise(press);
    if (_player)
        _player->GUI_BombButton(press);
    // Press and release both end the pulsing, with or without a car.
    SetStateAnimScalerBtnBomb(false);
}

void HUD_Controlls::PlayerCarTurboStop()
{
    // Otherwise the next press in toggle mode would count as switching off, and the player would
    // have to press twice.
    _useAutoTurbo = false;
    if (_player)
        _player->GUI_TurboButton(false);
}

void HUD_Controlls::ChengTurbo(float current)
{
    // The fraction is dropped: 49.9 reads 49.
    if (TurboBut_Current)
        TurboBut_Current->SetText(std::to_string(int(current)));
    // The charge is a percentage, whatever the car spends of it.
    if (TurboBut_Max)
        TurboBut_Max->SetText("/" + std::to_string(int(kFullCharge)));
    if (FillIco)
        FillIco->fill = current / kFullCharge;
    // A full charge fills 100 / 3.33 / 100 = 0.30 of the circle, and half a charge 0.15.
    if (FillProgress)
        FillProgress->fill = current / kArcShare / kFullCharge;
}

void HUD_Controlls::ChengBomb(int count)
{
    if (BombBut_Counter)
        BombBut_Counter->SetText("x" + std::to_string(count));
}

// Hides the arc's parent, and with it whatever else lies under that object.
void HUD_Controlls::DisableFillTurbo()
{
    if (FillProgress)
        if (const Ref<Object> parent = FillProgress->Owner().Parent())
            parent->SetActive(false);
}

void HUD_Controlls::DisableTextCountBomb()
{
    if (BombBut_Counter)
        BombBut_Counter->Owner().SetActive(false);
}

void HUD_Controlls::SetStateAnimScalerBtnTurbo(bool isActive)
{
    if (btnTurboScalerAnimator)
        btnTurboScalerAnimator->SetBool("on", isActive);
}

void HUD_Controlls::SetStateAnimScalerBtnBomb(bool isActive)
{
    if (btnBombScalerAnimator)
        btnBombScalerAnimator->SetBool("on", isActive);
}

void HUD_Controlls::OnFrame()
{
    ShowHeld(btnTurnLeft, Input::Held(Key::Left) || Input::Held(Key::A));
    ShowHeld(btnTurnRight, Input::Held(Key::Right) || Input::Held(Key::D));
    ShowHeld(btnTurbo, Input::Held(Key::X) || Input::Held(Key::M));
    ShowHeld(btnBomb, Input::Held(Key::Space));
}

} // namespace brumvex
