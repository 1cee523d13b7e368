#pragma once

#include "game/core/interface/Buttons.h"
#include "game/core/toolkit/GameFuncs.h"

namespace brumvex {

/// A strip of tabs, one for each value of an enumeration. A switch takes a while, during which presses only raise
/// `onClick`.
template <NamedEnum Category>
class AbstractButtonsCategories : public Component {
public:
    InspectorDictionary<Category, Ref<CustomButton>> buttons;
    float timeChangingState = 0.4f; ///< Game seconds that a switch lasts

    Category Current{};
    bool IsChanging = false;
    Event<Category> onClick;    ///< Every press
    Event<Category> onChanging; ///< A switch begins; `Current` is already the new one
    Event<Category> onChanged;  ///< It has ended, even if the strip was hidden meanwhile

    FIELDS(AbstractButtonsCategories, buttons, timeChangingState)

    /// Starts to listen to the buttons.
    void Init()
    {
        for (const Category category : buttons.Keys())
            buttons[category]->onClick.Add(this, [this, category] { SimulatePress(category); });
    }

    CustomButton& GetButtonBy(Category category) const { return *buttons[category]; }

    /// Does what a click on that tab does.
    void SimulatePress(Category category)
    {
        onClick.Raise(category);
        if (IsChanging || category == Current)
            return;

        IsChanging = true;
        for (const Ref<CustomButton>& button : buttons.Values())
            button->StateManager.SwitchState(ButtonStateManager::States::Normal);
        buttons[category]->StateManager.SwitchState(ButtonStateManager::States::Selected);
        Current = category;
        onChanging.Raise(category);

        GameFuncs::DoActionAfterTime(timeChangingState, WhileAlive(this, [this, category] {
                                         IsChanging = false;
                                         onChanged.Raise(category);
                                     }));
    }
};

} // namespace brumvex
