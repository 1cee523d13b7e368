#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Body;

/// Makes a prop breakable by cars, drones, canisters and blasts. Broken, it hands over to the `DestructObject` beside
/// it; without one it comes loose, and is removed a little later.
class ObjectOnCollision : public Component {
public:
    float HP = 0;
    float Collision_GetDmgInOneSpeed = 0.5f; ///< HP lost for each unit of the hitter's squared speed
    float TimeToOff_Sec = 3;                 ///< From breaking to removal; 0 keeps it
    float ForcePush = 500;
    Ref<Body> RB;
    Ref<Object> Art; ///< With one, it sinks for two more seconds

    Event<float> onChangeHP;

    FIELDS(ObjectOnCollision, HP, Collision_GetDmgInOneSpeed, TimeToOff_Sec, ForcePush, RB, Art)

    bool IsAlive() const { return _isAlive; }
    void GetDamage_FromBomb();
    /// Throws it, as a part of something that was broken from `point`.
    void DestructObjectCall(Vec3 point);
    /// Lets it come loose.
    void Death();
    void DestroyNow();

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override { _isAlive = true; }
    /// Props take hits only in a level, once it is there.
    void OnStart() override;
    Sequence WaitForLevel();
    void CollisonOrTriggerFunc(Object& hitter);
    Sequence Remove();

    SequenceHandle _removal;
    bool _death = false;
    bool _isAlive = true;
    bool _isExistLevelController = false;
};

} // namespace brumvex
