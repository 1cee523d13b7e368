#pragma once

#include "game/core/interface/Panels.h"

namespace brumvex {

/// Asks whether adverts may be personalised. The answer reaches the ads service at the next launch.
class Map_UI_ConcentForm : public AnimPanel {
public:
    Ref<Button> Yes_But;
    Ref<Button> No_But;

    FIELDS(Map_UI_ConcentForm, Yes_But, No_But)

    /// The device remembers that the form was answered, also for a new save. Makes the two agree.
    static void ShareAnsweredFlag();

    /// `onPress` runs when it closes. Does nothing while it is showing.
    void Show(Action onPress);
    void Show() override { Show({}); }
    void Hide() override;

    void Yes_Press();
    void No_Press();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Answer(bool agreed);

    Action _onPress;
};

} // namespace brumvex
