#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace brumvex {

class MeshRenderer;

/// Holds one inactive group of objects for each stage of a level.
class Level_ActivateForStage : public Component {
public:
    std::vector<Ref<Object>> Stages;

    FIELDS(Level_ActivateForStage, Stages)

    /// Activates that stage's group and destroys the others. A box hunt keeps none.
    void SetStage(int stage);
};

/// Marks where the player's car starts.
class PlayerStartPoint : public Component {};

/// Leaves a copy of a template in its place whenever its object is switched off or destroyed in play.
class GenerateOnDisable : public Component {
public:
    Template InstanceToGnt;

    FIELDS(GenerateOnDisable, InstanceToGnt)

private:
    void OnDisable() override;
};

/// Marks fixed scenery for the developers' switches.
class StaticObject : public Component {
public:
    std::vector<Ref<MeshRenderer>> sst; ///< What has an outline
    std::vector<Ref<Object>> grn;       ///< The ground

    FIELDS(StaticObject, sst, grn)
};

/// A designer's palette of road pieces. It does nothing in play.
class ModularRoadManager : public Component {
public:
    std::vector<Template> roadsPrefabs;
    float btnSphereSize = 0.5f;
    int countColumns = 3;

    FIELDS(ModularRoadManager, roadsPrefabs, btnSphereSize, countColumns)
};

} // namespace brumvex
