/*
 * Plain records that tie an object of a scene to a box type, a number or its earlier active state,
 * with their members listed in `FIELDS` for the content system.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Object.h"
#include "game/rewards/GiftBox_Type.h"

namespace brumvex {

struct SceneObjectAndGiftBoxType {
    Ref<Object> SceneObject;
    GiftBox_Type Type = GiftBox_Type::Golden;

    FIELDS(SceneObjectAndGiftBoxType, SceneObject, Type)
};

struct SceneObjectAndID {
    Ref<Object> SceneObject;
    int ID = 0;

    FIELDS(SceneObjectAndID, SceneObject, ID)
};

struct SceneObjectAndState {
    Ref<Object> SceneObject;
    bool PrevActiveSelf = false; ///< Whether it was on before it was switched

    FIELDS(SceneObjectAndState, SceneObject, PrevActiveSelf)
};

} // namespace brumvex
