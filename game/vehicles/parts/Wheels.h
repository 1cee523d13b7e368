#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <optional>

namespace brumvex {

class OffsetTexture;

/// Rolls a car's wheels, steers the first two on request, and runs its tracks if it has any.
class Car_WheelsArt_Controller : public Component {
public:
    // Any may be absent. The first two are the steered ones.
    Ref<Object> Wheel1, Wheel2, Wheel3, Wheel4, Wheel5, Wheel6, Wheel7, Wheel8;
    float SpeedMultiplier = 7; ///< Degrees of roll for each unit given to `SetRotate`
    float speedRotateTurn = 1; ///< Degrees/s of steering
    bool invertTurn = false;

    // A tracked car has a chassis that stands still, for the garage, and one that runs.
    Ref<Object> Chassy_Garage_Obj;
    Ref<Object> Chassy_Game_Obj;
    Ref<OffsetTexture> Chassy_Game_OffsetTexture;

    FIELDS(Car_WheelsArt_Controller, Wheel1, Wheel2, Wheel3, Wheel4, Wheel5, Wheel6, Wheel7, Wheel8, SpeedMultiplier,
           speedRotateTurn, invertTurn, Chassy_Garage_Obj, Chassy_Game_Obj, Chassy_Game_OffsetTexture)

    /// Rolls on by one step.
    void SetRotate(float speed, bool goBack);
    void SetTargetRotateTurn(float turnAngle);
    void StopTracks();

private:
    void OnStart() override;
    void OnFrame() override;
    std::array<const Ref<Object>*, 8> AllWheels() const;

    std::optional<float> _targetTurnAngle;
    float _curTurnY = 0;
    bool _isChassyGo = false;
};

/// Works the wheels of a car that is not driven but moved, from how its object moves.
class RotateWheelsByDirection : public Component {
public:
    Ref<Car_WheelsArt_Controller> wheelsArtController;
    float turnKoef = 100; ///< Degrees of steering for each degree that it turns in a frame

    FIELDS(RotateWheelsByDirection, wheelsArtController, turnKoef)

private:
    void OnFrame() override;

    Vec3 _prevPos = kZero;
    std::optional<Vec3> _prevForward;
};

} // namespace brumvex
