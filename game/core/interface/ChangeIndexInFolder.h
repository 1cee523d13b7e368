#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// Brings a child one place to the front every quarter second, and from the front to the back.
class ChangeIndexInFolder : public Component {
public:
    Ref<Object> TransformParent;
    Ref<Object> TransformToMove;

    FIELDS(ChangeIndexInFolder, TransformParent, TransformToMove)

private:
    void OnStart() override { StartSequence(Cycle()); }
    Sequence Cycle();
};

} // namespace brumvex
