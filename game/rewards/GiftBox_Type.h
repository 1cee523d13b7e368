#pragma once

#include "engine/base/Enum.h"

namespace brumvex {

/// `Video` and `Cards` only present single rewards; they are never opened.
ENUM(GiftBox_Type, Golden, Silver, Resources, none, Basic, Platinum, Big, Video, Cards, Bronze, Rocket)

} // namespace brumvex
