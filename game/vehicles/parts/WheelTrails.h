#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Body;
class Car;
class Particles;
class SoundEmitter;
class Trail;

struct SkidSettings {
    float driftAngle = 0;           ///< It skids when its travel is more degrees than this off its length
    int driftEndTime = 30;          ///< Looks for which the marks go on afterwards
    float driftEffectMinSpeed = 10; ///< Squared
};

/// Decides when wheels leave marks. It takes a look in every fifth physics step.
class SkidWatch {
public:
    explicit SkidWatch(SkidSettings settings = {}) : _settings(settings) {}

    /// Call it in every physics step; true if it took a look.
    bool Step(Vec3 forward, Vec3 velocity, bool onGround);
    /// Asks for marks, or for none.
    void Request(bool on, Vec3 velocity, bool onGround) { _isMarking = on && Allows(velocity, onGround); }
    /// Wheels in the air and slow wheels leave no marks, and forget their skid.
    bool Allows(Vec3 velocity, bool onGround);
    bool IsMarking() const { return _isMarking; }

private:
    SkidSettings _settings;
    int _driftCounter = 0;
    int _checkCounter = 0;
    bool _isMarking = false;
};

/// A car's skid marks, with their dust and their screech.
class Car_WheelTrails_v2 : public Component {
public:
    std::vector<Ref<Trail>> Trails;
    std::vector<Ref<Particles>> Dust;
    Ref<SoundEmitter> Screech; ///< May be absent

    FIELDS(Car_WheelTrails_v2, Trails, Dust, Screech)

    void Init(Ref<Car> car, SkidSettings settings);
    void SetDriftTrail(bool on);
    /// For a car that is only shown.
    void DestroyTrails();

private:
    void OnStep() override;
    void OnFrame() override;
    void Apply(bool on);

    Ref<Car> _car;
    SkidWatch _watch;
    int _trailsCount = 0; ///< Those that it had when it was set up; only they are switched
    bool _isTrailOn = false;
};

/// The mark of a single wheel, which feels the ground with a trigger of its own.
class Car_WheelTrail : public Component {
public:
    Ref<brumvex::Trail> Trail;

    FIELDS(Car_WheelTrail, Trail)

    void Init(Ref<Body> rb, SkidSettings settings);
    void SetDriftTrail(bool on);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnStep() override;

    Ref<Body> _rb;
    SkidWatch _watch;
    bool _ground = true;
};

} // namespace brumvex
