#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Level_Controller;

/// Where a car falls out of the level: water, a chasm. Enemies and civils die in it; the player's car dies, or is
/// offered its revive and then put back at the zone's own revive point.
class DeadTrigger : public Component {
public:
    Ref<Object> PointPosPlayerAfterRevive;

    FIELDS(DeadTrigger, PointPosPlayerAfterRevive)

    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;
    Sequence FindLevel();
    void PutBack();

    Ref<Level_Controller> _levelController;
    bool _isUsable = false;
};

} // namespace brumvex
