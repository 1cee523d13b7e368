#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <vector>

namespace brumvex {

class IActor;
enum class ActorType;

/// Asked each time that a weapon looks for a target.
using ActorSource = std::function<std::vector<Ref<IActor>>()>;

} // namespace brumvex
