#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class Button;

/// Tells the player that there is no video to watch.
class NoVideoPanel : public Component {
public:
    Ref<Button> btnClose;
    Ref<Animator> anim;

    FIELDS(NoVideoPanel, btnClose, anim)

    static void LoadPane();

private:
    void OnEnable() override;
    Sequence Appear();
};

} // namespace brumvex
