#pragma once

#include "engine/render/Sprite.h"
#include "game/core/toolkit/SerializedEnum.h"

namespace brumvex::ProxyEnumData {

/// The icon of any reward: a gift box, resource, star or key, or with `id` a piece of equipment or a car's card. Empty
/// if its table has no such entry, and an `Error` for any other enumeration.
Sprite GetSpriteBy(AnyEnum enumType, int id = -1);

} // namespace brumvex::ProxyEnumData
