#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brumvex {

class Animator;
class SpriteRenderer;
struct MissionDesign;

/// The bubble over the player's car that now and then shows what to go for.
class MissionShauts : public Component {
public:
    Ref<Animator> missionShautsAnimator;
    Ref<SpriteRenderer> spriteRenderer;

    Sprite sprite_Ruby, sprite_Enemy, sprite_CheckPoint, sprite_DestructObject, sprite_ObjMoveDestroy;
    Sprite sprite_ButtonToFinish, sprite_CardKey, sprite_ControlPanel, sprite_Friend, sprite_Canister, sprite_Finish;
    Sprite sprite_Boss, sprite_Boss_02, sprite_Boss_03, sprite_Boss_04, sprite_Boss_05;
    Sprite sprite_GiftBoxSilver, sprite_GiftBoxGolden;

    FIELDS(MissionShauts, missionShautsAnimator, spriteRenderer, sprite_Ruby, sprite_Enemy, sprite_CheckPoint,
           sprite_DestructObject, sprite_ObjMoveDestroy, sprite_ButtonToFinish, sprite_CardKey, sprite_ControlPanel,
           sprite_Friend, sprite_Canister, sprite_Finish, sprite_Boss, sprite_Boss_02, sprite_Boss_03, sprite_Boss_04,
           sprite_Boss_05, sprite_GiftBoxSilver, sprite_GiftBoxGolden)

    /// Chooses the picture anew and restarts the cycle: call it whenever the player's task changes.
    void ReInit();
    void StopShautsDelayer();

private:
    void OnCreate() override;
    void OnEnable() override { ReInit(); }
    Sequence Cycle();
    /// Null if the mission has none at the moment.
    const Sprite* PictureOf(const MissionDesign& mission) const;

    SequenceHandle _cycle;
};

} // namespace brumvex
