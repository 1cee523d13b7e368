/*
 * Runs two strips of map buttons in which a press travels up and the selection travels back down.
 * A button reports through the callback its strip gave it in Init, and the strip then sets the
 * chosen state on all its buttons; no button marks itself on a press. The lands strip also turns
 * the planet, while the categories strip first hands the choice to OnCategory.
 */
#include "game/map/interface/MapStrips.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/config/GameConstants.h"
#include "game/core/interface/Panels.h"
#include "game/level/LevelsConfig.h"
#include "game/map/Map_Controller.h"
#include "game/map/planet/MapCameraRotator.h"
#include "game/map/planet/Map_Planet.h"
#include "game/progress/LevelsSection.h"

namespace brumvex {

REGISTER_COMPONENT(Map_UI_Locations_Button)
REGISTER_COMPONENT(Map_UI_Locations)
REGISTER_COMPONENT(Map_CateroriesEnum)
REGISTER_COMPONENT(Map_UI_Categories_Button)
REGISTER_COMPONENT(Map_UI_Categories)

namespace {

void SetOn(const Ref<Animator>& animator, bool on)
{
    if (animator)
        animator->SetBool(GameConstants::AnimatorParam_IsOn, on);
}

} // namespace

// --- Lands ---------------------------------------------------------------------------------------------------------

void Map_UI_Locations_Button::ReInit()
{
    if (Lock_Obj)
        Lock_Obj->SetActive(ComingSoon);
    // The lock is set before this return, so a coming land still shows it. IDs of 0 and below get
    // no star counts; the strip uses 0 and -1 for other camera targets.
    if (ComingSoon || LocationID <= 0)
        return;
    const LevelsConfig::LevelsPack* pack = LevelsConfig::Instance().GetPack(LocationID);
    if (!pack || pack->Levels.empty())
        return;
    const Progress::Levels& levels = Progress::levels();
    const Progress::Levels::LevelClass* first = levels.GetLevel(LocationID, pack->Levels.front().Level);
    if (StateAnimator)
        StateAnimator->SetBool("is_UNLOCKED", first && !first->Locked);
    int stars = 0;
    int stages = 0;
    // The maximum counts one star per stage: three levels of 3 stages give 9. A level with no
    // record adds no stars but still adds its stages to the maximum.
    for (const LevelDesign& design : pack->Levels) {
        if (const Progress::Levels::LevelClass* record = levels.GetLevel(LocationID, design.Level))
            stars += record->StarsCurrent;
        stages += int(design.Stages.size());
    }
    if (TxtCurrentLocationStars)
        TxtCurrentLocationStars->SetText(std::to_string(stars));
    if (TxtMaxLocationStars)
        TxtMaxLocationStars->SetText(std::to_string(stages));
}

void Map_UI_Locations_Button::SetSelectedStatus(bool selected)
{
    SetOn(FocusAnimator, selected);
}

void Map_UI_Locations_Button::OnLocatiocPressButton()
{
    if (OnPress)
        OnPress(LocationID, true, ComingSoon);
}

void Map_UI_Locations::OnStart()
{
    for (const Ref<Map_UI_Locations_Button>& button : LocsButs) {
        if (button)
            button->Init([this](int id, bool rotate, bool soon) { SetSelectedStateLocationByID(id, rotate, soon); });
    }
    // Marks the first land without asking for a turn to its first level.
    if (!LocsButs.empty() && LocsButs.front())
        SetSelectedStateLocationByID(LocsButs.front()->LocationID, false, false);
}

void Map_UI_Locations::SetSelectedStateLocationByID(int id, bool isRotateToPackAndLevel, bool comingSoon)
{
    _locationBtn = {};
    for (const Ref<Map_UI_Locations_Button>& button : LocsButs) {
        if (!button)
            continue;
        button->SetSelectedStatus(button->LocationID == id);
        if (button->LocationID == id)
            _locationBtn = button;
    }
    // An ID that matches no button clears every mark and turns nothing.
    if (!_locationBtn)
        return;
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : Ref<Map_Planet>();
    if (!planet)
        return;
    // The order of the checks matters: 0 and -1 are special targets and turn the camera whatever
    // the flags say, a coming land is handled before the rotate flag, and only the last branch
    // reads that flag.
    if (id == 0 && planet->mapCameraRotator) {
        planet->mapCameraRotator->RotateToTarget_CinemaMarker();
    } else if (id == -1 && planet->mapCameraRotator) {
        planet->mapCameraRotator->RotateToTarget_RocketButton();
    } else if (comingSoon) {
        planet->RotateTo_ComingSoon(id);
    } else if (isRotateToPackAndLevel) {
        const LevelsConfig::LevelsPack* pack = LevelsConfig::Instance().GetPack(id);
        if (pack && !pack->Levels.empty())
            planet->RotateTo(id, pack->Levels.front().Level);
    }
}

void Map_UI_Locations::Show()
{
    SetOn(ShowAnimator, true);
}

void Map_UI_Locations::Hide()
{
    SetOn(ShowAnimator, false);
}

// --- Categories ----------------------------------------------------------------------------------------------------

void Map_UI_Categories_Button::OnEnable()
{
    if (Selected_Btn)
        Selected_Btn->clicked.Add(this, &Map_UI_Categories_Button::SelectedPress);
    if (Unselected_Btn)
        Unselected_Btn->clicked.Add(this, &Map_UI_Categories_Button::UnselectedPress);
    // A tab comes back unselected each time it is enabled, and its strip is not told.
    Selected(false);
}

void Map_UI_Categories_Button::OnDisable()
{
    for (const Ref<Button>& button : {Selected_Btn, Unselected_Btn}) {
        if (button)
            button->clicked.RemoveAll(this);
    }
}

void Map_UI_Categories_Button::Selected(bool selected)
{
    _selected = selected;
    SetOn(ShowAnimator, selected);
}

// A press on the chosen tab reports none, which takes the choice off, while the unselected button
// reports the tab's own type.
void Map_UI_Categories_Button::SelectedPress()
{
    if (OnPress)
        OnPress(Map_CateroriesEnum::Types::none);
}

void Map_UI_Categories_Button::UnselectedPress()
{
    if (OnPress)
        OnPress(Type);
}

void Map_UI_Categories::OnEnable()
{
    _countButs = int(Buts.size());
    Show();
}

void Map_UI_Categories::Init(std::function<void(Map_CateroriesEnum::Types)> onCategory)
{
    Owner().SetActive(true);
    OnCategory = std::move(onCategory);
    for (const Ref<Map_UI_Categories_Button>& button : Buts) {
        if (button)
            button->Init([this](Map_CateroriesEnum::Types type) { CategoryPress(type); });
    }
}

void Map_UI_Categories::Show()
{
    if (ShowAnimator)
        ShowAnimator->Show();
}

void Map_UI_Categories::Hide()
{
    if (ShowAnimator)
        ShowAnimator->Hide();
}

// The callback runs before the tabs are marked, so a mark changed inside the callback is
// overwritten by the pressed type.
void Map_UI_Categories::CategoryPress(Map_CateroriesEnum::Types type)
{
    if (OnCategory)
        OnCategory(type);
    SetButState(type);
}

void Map_UI_Categories::SetButState(Map_CateroriesEnum::Types type)
{
    // The garage's tab never stays chosen.
    for (const Ref<Map_UI_Categories_Button>& button : Buts) {
        // Choosing the garage matches no tab, so it also clears the tab chosen before.
        if (button)
            button->Selected(type != Map_CateroriesEnum::Types::garage && type == button->Type);
    }
}

// Clears the marks only: OnCategory is not called, so the caller has to reset whatever depends on
// the category.
void Map_UI_Categories::AllCategoriesUnpress()
{
    for (const Ref<Map_UI_Categories_Button>& button : Buts) {
        if (button)
            button->Selected(false);
    }
}

} // namespace brumvex
