#pragma once

#include "engine/base/Ref.h"

namespace brumvex {

class IActor;

/// A chosen target, and how far away it is.
struct TargetData {
    Ref<IActor> target;
    float distanceToTarget = 0;
};

} // namespace brumvex
