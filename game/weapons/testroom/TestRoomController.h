#pragma once

#include "game/core/interface/Panels.h"
#include "game/core/toolkit/TargetData.h"
#include "game/vehicles/IActor.h"

#include <optional>

namespace brumvex {

/// The garage's room in which the player tries a piece of equipment on targets before taking it into a level. While it
/// is open, the game state `TestRoom` is on the stack.
class TestRoomController : public AbstractPanel {
public:
    Ref<Object> pointPlaceDrone;               ///< Where the drone on trial parks
    Ref<Object> pointPlaceDroneForClonedDrone; ///< Where a polymorph's copy is made

    FIELDS(TestRoomController, pointPlaceDrone, pointPlaceDroneForClonedDrone)

    /// Empty while the room is closed.
    static Ref<TestRoomController> Instance();

    /// A trial is running.
    bool IsStartedTest() const { return _isStartedTest; }
    /// The first target of the bomb trial that is switched on and still standing.
    std::optional<TargetData> GetTargetForBomb(Vec3 pointGadget) const;
    /// The same among the targets of the turret and drone trials.
    std::optional<TargetData> GetTargetForTurret(Vec3 pointGadget) const;
    /// The actors among the targets of the turret and drone trials.
    ActorList TurretAndDroneTargets() const;
    /// What the room's target cars look for: nobody.
    static ActorList GetActors() { return {}; }

private:
    bool _isStartedTest = false;
};

} // namespace brumvex
