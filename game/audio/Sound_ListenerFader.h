#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// Opens the listener's ears when its scene starts, and closes them when a button or a clip says so.
class Sound_ListenerFader : public Component {
public:
    void SwitchOFFListener();
    METHODS(Sound_ListenerFader, SwitchOFFListener)

private:
    void OnStart() override;
};

} // namespace brumvex
