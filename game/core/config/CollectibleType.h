#pragma once

#include "engine/base/Enum.h"

namespace brumvex {

/// What can be picked up in a level; the level knows it as `CollectibleObject::Types`.
ENUM(CollectibleType, none, HP, Ruby, Turbo, Bomb = 5, Alloy, Chem, Electronic, Energycell)

} // namespace brumvex
