/*
 * Moves one child through the order of its siblings in an endless sequence.
 */
#include "game/core/interface/ChangeIndexInFolder.h"

#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(ChangeIndexInFolder)

namespace {

constexpr float kStepSeconds = 0.25f;

} // namespace

Sequence ChangeIndexInFolder::Cycle()
{
    while (true) {
        const int next = TransformToMove->SiblingIndex() + 1;
        // With three children the index runs 0, 1, 2 and then 0 again.
        TransformToMove->SetSiblingIndex(next < TransformParent->ChildCount() ? next : 0);
        co_await Seconds(kStepSeconds);
    }
}

} // namespace brumvex
