#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/core/config/CollectibleType.h"

// The pads on which a taken pickup comes back after a while, and how they show the wait.
namespace brumvex {

class Animator;
class MeshRenderer;
class SpriteRenderer;

/// A row of segments that light up one by one. The base has none.
class ProgressBonus : public Component {
public:
    virtual int GetMaxCountProgress() const { return 0; }
    virtual void SetActiveIndicatorByIndex(int /*index*/) {}
    virtual void SetAllActive() {}
    virtual void SetAllDeactive() {}
};

/// One object per segment; the renderer of each one's first child shows it.
class ProgressBonusVer1 : public ProgressBonus {
public:
    Material MaterialActiveProgress;
    Material MaterialDeActiveProgress;
    std::vector<Ref<Object>> ProgressObjs;

    FIELDS(ProgressBonusVer1, MaterialActiveProgress, MaterialDeActiveProgress, ProgressObjs)

    int GetMaxCountProgress() const override { return int(_renderersProgress.size()); }
    void SetActiveIndicatorByIndex(int index) override;
    void SetAllActive() override { SetAll(MaterialActiveProgress); }
    void SetAllDeactive() override { SetAll(MaterialDeActiveProgress); }

private:
    void OnStart() override;
    void SetAll(const Material& material);

    std::vector<Ref<MeshRenderer>> _renderersProgress;
};

/// One mesh whose material slots are the segments.
class ProgressBonusVer2 : public ProgressBonus {
public:
    Ref<MeshRenderer> RendererMesh;
    Material MaterialActiveProgress;
    Material MaterialDeActiveProgress;

    FIELDS(ProgressBonusVer2, RendererMesh, MaterialActiveProgress, MaterialDeActiveProgress)

    int GetMaxCountProgress() const override { return int(_materials.size()); }
    void SetActiveIndicatorByIndex(int index) override;
    void SetAllActive() override { SetAll(MaterialActiveProgress); }
    void SetAllDeactive() override { SetAll(MaterialDeActiveProgress); }

private:
    void OnCreate() override;
    void SetAll(const Material& material);
    void Apply();

    std::vector<Material> _materials;
};

/// A pad that shows its pickup again `TimeToNext` after it was taken, and draws the wait as a ring that empties.
class CollectibleObject_Place : public Component {
public:
    Ref<Object> Bonus;
    float TimeToNext = 5;   ///< Game seconds
    Ref<Animator> animator; ///< Charged on "is_ON"
    Ref<Object> sparks_pickUp;
    Ref<SpriteRenderer> SpriteProgress; ///< Its "_Arc2" draws the ring, 0 to 359

    FIELDS(CollectibleObject_Place, Bonus, TimeToNext, animator, sparks_pickUp, SpriteProgress)

    /// A second call during the wait changes nothing.
    void BonusCollected();
    bool IsRecharging() const { return _delayerCoroutine.IsRunning(); }

private:
    void OnEnable() override;
    void OnDisable() override { _delayerCoroutine.Stop(); }
    Sequence Recharge();
    void SetRing(float degrees);

    SequenceHandle _delayerCoroutine;
};

/// A pad that draws the wait as segments that light up one after another.
class CollectibleObject_PlaceVer2 : public Component {
public:
    Ref<Object> Bonus;
    float TimeToNext = 5;   ///< Game seconds
    Ref<Animator> animator; ///< Charged on "is_ON"
    Ref<Object> sparks_pickUp;
    Ref<ProgressBonus> ProgressBonusSystem;

    FIELDS(CollectibleObject_PlaceVer2, Bonus, TimeToNext, animator, sparks_pickUp, ProgressBonusSystem)

    void BonusCollected();

private:
    void OnStart() override;
    void OnDisable() override { _delayerCoroutine.Stop(); }
    Sequence Recharge();

    SequenceHandle _delayerCoroutine;
};

/// A plain pickup for a segment pad. Its rubies go straight into the loot.
class CollectibleObjectVer2 : public Component {
public:
    CollectibleType Type = CollectibleType::none;
    float Count = 1;
    Ref<CollectibleObject_PlaceVer2> Place;

    FIELDS(CollectibleObjectVer2, Type, Count, Place)

    void Collect();
    /// Straight towards the target, never past it.
    void MagnetMove(Vec3 target, float distance, float speed);

    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override { _active = true; }

    bool _active = true;
};

} // namespace brumvex
