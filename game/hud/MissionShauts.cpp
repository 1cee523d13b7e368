/*
 * Runs a timed loop that pops up a picture of the current task and hides it again. `ReInit` drops
 * the running loop and starts a new one, both when the component is enabled and when the level
 * reports a completed mission. The loop waits for the level, picks a picture once through
 * `PictureOf`, and from then on only toggles the animator. A change within the same mission, such
 * as a card being picked up, therefore shows after the next `ReInit`.
 */
#include "game/hud/MissionShauts.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/core/config/GameConstants.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/Missions_Level.h"
#include "game/level/missions/CardKey.h"
#include "game/level/missions/FriendCopter.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/Progress.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(MissionShauts)

namespace {

constexpr int kFramesAfterLevelFound = 3;
constexpr float kDelayToShow = 5;
constexpr float kShownFor = 5;
// The delay before showing is added to this, so the bubble is hidden for 15 + 5 = 20 s between two
// showings.
constexpr float kPauseAfterHiding = 15;

// An empty basket is a null entry, so the length of the list says nothing about the load: three
// null entries give false, as does an empty list.
template <class T>
bool CarriesAny(const std::vector<Ref<T>>& baskets)
{
    return std::ranges::any_of(baskets, [](const Ref<T>& cargo) { return bool(cargo); });
}

} // namespace

void MissionShauts::OnCreate()
{
    if (Game::CurrentState() != GameState::Level)
        return;
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Missions)
        level->Missions->OnCompleteCurrentMission.Add(this, &MissionShauts::ReInit);
}

void MissionShauts::ReInit()
{
    // The old loop must go before the new one starts, or two would toggle the same animator on
    // different clocks. It is stopped even if the object is inactive, when no new one begins.
    StopShautsDelayer();
    if (!Owner().IsActive()) {
        Log("Mission_Shauts is not active gameObject!");
        return;
    }
    _cycle = StartSequence(Cycle());
}

void MissionShauts::StopShautsDelayer()
{
    _cycle.Stop();
}

// Counted from the choice of the picture, the bubble shows from 5 to 10 s, then from 30 to 35 s,
// and so on every 25 s until the sequence is stopped.
Sequence MissionShauts::Cycle()
{
    co_await Until([] { return bool(Level_Controller::Instance()); });
    co_await Frames(kFramesAfterLevelFound);

    // Looked up again, since the controller may have gone during the frames just waited.
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        co_return;
    if (const MissionDesign* mission = level->GetCurrentMission()) {
        if (const Sprite* picture = PictureOf(*mission))
            spriteRenderer->sprite = *picture;
    } else if (level->Missions && level->Missions->MissionCompletedGoFinish) {
        spriteRenderer->sprite = sprite_Finish;
    } else {
        co_return;
    }
    // A kind without a picture of its own (civils to eat) keeps the last one; with none yet, the bubble would be empty.
    if (!spriteRenderer || !spriteRenderer->sprite)
        co_return;

    co_await Seconds(kDelayToShow);
    while (true) {
        missionShautsAnimator->SetBool(GameConstants::AnimatorParam_IsOn, true);
        co_await Seconds(kShownFor);
        missionShautsAnimator->SetBool(GameConstants::AnimatorParam_IsOn, false);
        co_await Seconds(kPauseAfterHiding);
        co_await Seconds(kDelayToShow);
    }
}

// Judges by the state at the moment of the call. The result points to one of this component's own
// fields, so it must not outlive the component.
const Sprite* MissionShauts::PictureOf(const MissionDesign& mission) const
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const Ref<Car_Player> player = level ? level->Player : Ref<Car_Player>();

    switch (mission.MissionType) {
    case MissionType::Ruby:
        return &sprite_Ruby;
    case MissionType::EnemyKilled:
        return &sprite_Enemy;
    case MissionType::CheckPoint:
        return &sprite_CheckPoint;
    case MissionType::ObjMoveDestroy:
        return &sprite_ObjMoveDestroy;
    case MissionType::DestructObject:
        return &sprite_DestructObject;
    // There is a picture only while the panel waits for a card: the card to find, or the panel
    // itself once a basket holds one.
    case MissionType::FindKey: {
        const Ref<FinishHeliportControlPanel> panel = level ? level->finishHeliportControlPanel : nullptr;
        if (!panel ||
            panel->GetControlPanelState() != FinishHeliportControlPanel::ControlPanelState::WaitForCard)
            return nullptr;
        return player && CarriesAny(player->CardKeysInBaskets) ? &sprite_ControlPanel : &sprite_CardKey;
    }
    case MissionType::ButtonToFinish:
        return &sprite_ButtonToFinish;
    case MissionType::HelpFriend: {
        using CopterState = FriendCopter_ForMissionGas_HelpFriend::FriendCopterState;
        const Ref<FriendCopter_ForMissionGas_HelpFriend> copter = World::Find<FriendCopter_ForMissionGas_HelpFriend>();
        const bool waitsForFuel = copter && copter->GetFriendCopterState() == CopterState::WaitForFuel;
        const bool carries = player && CarriesAny(player->CanistersInBaskets);
        // The canister shows only while the helicopter waits for fuel and no basket holds any.
        // Every other case, even with no helicopter found, gives the friend.
        return waitsForFuel && !carries ? &sprite_Canister : &sprite_Friend;
    }
    case MissionType::BossKilled:
        switch (mission.BossType) {
        case Pool::Enemy::Car_Enemy_Boss_01:
            return &sprite_Boss;
        case Pool::Enemy::Car_Enemy_Boss_02:
            return &sprite_Boss_02;
        case Pool::Enemy::Car_Enemy_Boss_03:
            return &sprite_Boss_03;
        case Pool::Enemy::Car_Enemy_Boss_04:
            return &sprite_Boss_04;
        case Pool::Enemy::Car_Enemy_Boss_05:
            return &sprite_Boss_05;
        default:
            return nullptr;
        }
    case MissionType::FindBox_onLevel:
        // The kind of box comes from the progress, not from the mission.
        switch (Progress::levels().BoxOnLevel_Type) {
        case GiftBox_Type::Silver:
            return &sprite_GiftBoxSilver;
        case GiftBox_Type::Golden:
            return &sprite_GiftBoxGolden;
        default:
            return nullptr;
        }
    case MissionType::SubMission_GoToHelicopter:
        return &sprite_Finish;
    default:
        return nullptr;
    }
}

} // namespace brumvex
