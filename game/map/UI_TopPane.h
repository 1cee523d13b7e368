#pragma once

#include "engine/base/DateTime.h"
#include "game/core/interface/Buttons.h"
#include "game/core/interface/Panels.h"
#include "game/core/toolkit/Singletons.h"

#include <array>
#include <memory>

namespace brumvex {

class Button;
class Map_UI_Credits;
class Map_UI_Settings;
class Text;
class WeeklyAndDailyBonusPanelHandler;

/// The bar along the top of the meta screens: the resources, keys and stars as counters that count to each change,
/// the VIP countdown, and the buttons. What it shows follows the current game state, and its back button closes
/// whatever that state stands for.
class UI_TopPane : public AnimPanel {
public:
    Ref<Text> Alloy_Text;
    Ref<Animator> Alloy_Anim;
    Ref<Text> Chems_Text;
    Ref<Animator> Chems_Anim;
    Ref<Text> Energycell_Text;
    Ref<Animator> Energycell_Anim;
    Ref<Text> Electronics_Text;
    Ref<Animator> Electronics_Anim;
    Ref<Text> Currensy_Text;
    Ref<Animator> Currensy_Anim;
    Ref<Text> KeysGolden_Text;
    Ref<Animator> KeysGolden_Anim;
    Ref<Text> KeysSilver_Text;
    Ref<Animator> KeysSilver_Anim;
    Ref<Text> Stars_Text;
    Ref<Animator> Stars_Anim;
    Ref<Object> Resources_Obj;
    Ref<Object> Keys_Obj;
    Ref<Object> Stars_Obj;
    Ref<AbstractPanel> _panelTopLeft;
    Ref<AbstractPanel> _panelBoxesReminders;
    Ref<AbstractPanel> _panelMissionsAndDaily;
    Ref<AbstractPanel> _panelPremShopWithResources;
    Ref<CustomButton> _btnSave;
    Ref<CustomButton> _btnSetting;
    Ref<CustomButton> _btnWeeklyMissions;
    Ref<CustomButton> _btnDailyBonus;
    Ref<CustomButton> _btnBack;
    Ref<CustomButton> _btnExit;
    Ref<CustomButton> _btnPremiumShop;
    Ref<Button> btnVIP;
    Ref<Object> VIP_obj;
    Ref<Text> VIP_Text;
    Ref<Animator> animFreeNotifi;
    float TimeDelayOnAnimation = 1; ///< Seconds before a delayed count begins

    FIELDS(UI_TopPane, Alloy_Text, Alloy_Anim, Chems_Text, Chems_Anim, Energycell_Text, Energycell_Anim,
           Electronics_Text, Electronics_Anim, Currensy_Text, Currensy_Anim, KeysGolden_Text, KeysGolden_Anim,
           KeysSilver_Text, KeysSilver_Anim, Stars_Text, Stars_Anim, Resources_Obj, Keys_Obj, Stars_Obj, _panelTopLeft,
           _panelBoxesReminders, _panelMissionsAndDaily, _panelPremShopWithResources, _btnSave, _btnSetting,
           _btnWeeklyMissions, _btnDailyBonus, _btnBack, _btnExit, _btnPremiumShop, btnVIP, VIP_obj, VIP_Text,
           animFreeNotifi, TimeDelayOnAnimation)
    METHODS(UI_TopPane, ExitPress, ShopPress, SettingsPress, SavePress)

    /// Empty where there is no pane: in a level, or on the splash screen.
    static Ref<UI_TopPane> Instance() { return SceneInstance<UI_TopPane>(); }

    Ref<CustomButton> ButtonSave() const { return _btnSave; }
    Ref<CustomButton> ButtonSetting() const { return _btnSetting; }
    Ref<CustomButton> ButtonWeeklyMissions() const { return _btnWeeklyMissions; }
    Ref<CustomButton> ButtonDailyBonus() const { return _btnDailyBonus; }
    Ref<CustomButton> ButtonBack() const { return _btnBack; }
    Ref<CustomButton> ButtonExit() const { return _btnExit; }
    Ref<CustomButton> ButtonPremiumShop() const { return _btnPremiumShop; }
    Ref<AbstractPanel> PanelTopLeft() const { return _panelTopLeft; }
    Ref<AbstractPanel> PanelMissionsAndDaily() const { return _panelMissionsAndDaily; }
    Ref<AbstractPanel> PanelBoxesReminders() const { return _panelBoxesReminders; }
    Ref<AbstractPanel> PanelPremShopWithResources() const { return _panelPremShopWithResources; }

    /// Of the scene; an error outside the map and the garage.
    static Ref<Map_UI_Settings> SettingsUI();
    /// Of the scene; empty, with a logged error, outside the map and the garage.
    static Ref<Map_UI_Credits> Credits();

    void Show(bool delayAnim);
    using AnimPanel::Show;
    void ReInit(bool delayAnim);
    void ReInitResources(bool delayAnim);
    void HideKeys();
    void TryShowKeys();
    void CheckVIP();

    /// Closes whatever the current state stands for.
    void ExitPress();
    void ShopPress();
    /// Opens the premium shop, which comes with a later part of the game.
    void ShowShop();
    void SettingsPress();
    void SavePress();
    bool TryReturnToPrevState() { return false; }

    /// The value a counter shows; for tests.
    int ShownValue(int counter) const { return _counters.at(counter).shown; }

private:
    /// One counter: what it stands for, where it shows, and its running count.
    struct Counter {
        int stored = 0; ///< The last value it was told
        int shown = 0;  ///< What its text reads
        SequenceHandle count;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void RefreshFreeBadge();
    void ReadUnitLetters();
    int ValueOf(int counter) const;
    Ref<Text> TextOf(int counter) const;
    Ref<Animator> AnimOf(int counter) const;
    void Write(int counter, int value);
    Sequence Count(int counter, int from, int to, bool delayed);
    Sequence VipCountdown();

    std::array<Counter, 8> _counters{};
    bool _isInit = false;
    SequenceHandle _vipCountdown;
    DateTime _dateTime_ToEnd;
    std::array<std::string, 4> _unitLetters{"D ", "H ", "M ", "S "};
    std::unique_ptr<WeeklyAndDailyBonusPanelHandler> _weeklyAndDailyBonusPanelController;
};

} // namespace brumvex
