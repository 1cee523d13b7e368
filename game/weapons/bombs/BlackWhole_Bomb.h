#pragma once

#include "game/weapons/bombs/Bomb.h"

namespace brumvex {

class Animator;
class MoveRightleftObj;

/// After its blast it opens a hole that draws cars and loose things into its core, hurts the cars held there, and at
/// the end throws everything back out. Its time runs from when it is switched on, not from the blast.
class BlackWhole_Bomb : public Bomb {
public:
    /// One thing that the hole holds.
    struct PrevLayerAndGameObject {
        NESTED_ENUM(Type, None, Car, TestRoom_MoveLeftRightObj)

        int layer = 0; ///< Given back at the release; a car's is never touched
        Ref<Body> rb;
        int instanceID = 0;
        Ref<Object> go;
        Ref<Car> car;
        Ref<brumvex::MoveRightleftObj> moveRightleftObj; ///< A test room's target box
        Type type = Type::None;
    };

    float LifeTimeBlackWhole = 10;       ///< Seconds from switching on until the hole starts to close
    Ref<Object> BlackWholeSphereGO;      ///< The open hole
    Ref<Animator> BlackWholeAnimator;    ///< "is_ON", and the state "tarsk_blackHole_ON"
    float RadiusMagnetToBlackWhole = 25; ///< Its reach
    float MagnetSpeed = 2;
    std::vector<Ref<Collider>> Colliders; ///< Its own, off while the hole is open
    float RadiusDropObjects = 5;          ///< Spread of the release
    float ExplosionForce = 150;           ///< Impulse of the release
    float dmgPerFrameInBlackWhole = 0.2f; ///< To each car in the core, per step
    float forceCarMagnet = 11;            ///< Cars are drawn this much faster

    FIELDS(BlackWhole_Bomb, LifeTimeBlackWhole, BlackWholeSphereGO, BlackWholeAnimator, RadiusMagnetToBlackWhole,
           MagnetSpeed, Colliders, RadiusDropObjects, ExplosionForce, dmgPerFrameInBlackWhole, forceCarMagnet)

    void Init(const Bombs_Config::Upgrade& upgrade) override;
    void Boom(bool deactivate) override;
    /// Only puts the fuse out: the hole ends the bomb.
    void Deactivate() override { StopCoroutines(); }

    bool IsHoleOpen() const { return _isMagneting; }
    const std::vector<PrevLayerAndGameObject>& Held() const { return _gameObjectsInBlackWhole; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStep() override;
    Sequence Live();
    Sequence BoomSoon();
    void Capture();
    void Hold(Collider& collider);
    void Pull();
    /// Gives everything back; with a throw, up and outwards.
    void Release(bool fling);

    std::vector<PrevLayerAndGameObject> _gameObjectsInBlackWhole;
    bool _isMagneting = false;
};

} // namespace brumvex
