#pragma once

#include "engine/scene/Component.h"
#include "game/level/MissionType.h"

namespace brumvex {

class Animator;
class Image;
class Text;

/// The card that introduces a mission.
class HUD_MissionReminder : public Component {
public:
    Ref<Animator> ShowAnimator;
    Ref<Image> Ico;
    Ref<Text> Description_Text;
    Ref<Text> DescriptionBox_Text; ///< In place of description and counter, in a hunt for the gift box
    Ref<Text> Current_Text;
    Ref<Text> Target_Text;

    FIELDS(HUD_MissionReminder, ShowAnimator, Ico, Description_Text, DescriptionBox_Text, Current_Text, Target_Text)

    /// Makes that mission active, and describes it.
    void Init(MissionType type);
    /// Shows the card for a moment, and then hands its mission over to the list.
    void ShowNextMission(MissionType type);
    /// For good.
    void TutorialOff();

private:
    Sequence Introduce(MissionType type);

    bool _tutorialOff = false;
};

} // namespace brumvex
