#pragma once

#include "engine/base/Enum.h"

namespace brumvex {

/// The four values of a car that the garage shows.
ENUM(CarStats, Health, Turbo, Handling, EatDamage)

} // namespace brumvex
