/*
 * Points the player's arrow at the goal of the current mission and fades it in and out. Begin
 * waits for the level and its arrow, and the start of the level and each completed mission restart
 * Search, which fills the list of targets by mission type. OnFrame then picks one target from that
 * list every few frames and turns the arrow towards it. ArrowSmoothShowHide does the fading as a
 * small state machine, so the rest only asks for shown or hidden. Refs are tested before use
 * because what they refer to may be missing.
 */
#include "game/hud/ArrowToTarget.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/level/LevelsConfig.h"
#include "game/level/Missions_Level.h"
#include "game/level/missions/CardKey.h"
#include "game/level/missions/CheckPoints.h"
#include "game/level/missions/FriendCopter.h"
#include "game/level/missions/Heliport.h"
#include "game/level/objects/DestructObject.h"
#include "game/level/pickups/CollectibleObjects_Level.h"
#include "game/level/pickups/Collectibles.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"

namespace brumvex {

REGISTER_COMPONENT(ArrowSmoothShowHide)
REGISTER_COMPONENT(ArrowToTarget)

namespace {

// Stands for "nothing found" in Nearest; a candidate this far away or farther is never chosen.
constexpr float kNoDistance = 100000000;
// In seconds; a mission with a delay up to this is not made to wait at all.
constexpr float kMinTimeToArrow = 0.01f;

// Baskets may hold empty refs, so the size of the list does not tell whether there is cargo.
template <class T>
bool CarriesAny(const std::vector<Ref<T>>& baskets)
{
    return std::ranges::any_of(baskets, [](const Ref<T>& cargo) { return bool(cargo); });
}

template <class T>
void AddOwners(std::vector<Ref<Object>>& targets, const std::vector<Ref<T>>& components)
{
    for (const Ref<T>& component : components) {
        if (component)
            targets.emplace_back(component->Owner());
    }
}

} // namespace

// The fader.

void ArrowSmoothShowHide::OnCreate()
{
    // The alpha set in the scene is what Show fades to. It must be read before the next step
    // zeroes it, or the arrow would never become visible again.
    if (srArrow)
        _shownAlpha = srArrow->color.a;
    if (CurState == State::Hided && srArrow)
        srArrow->color.a = 0;
}

void ArrowSmoothShowHide::Show()
{
    TryStartTransitionTo(_shownAlpha, {State::Showing, State::Showed});
}

void ArrowSmoothShowHide::Hide()
{
    TryStartTransitionTo(0, {State::Hiding, State::Hided});
}

void ArrowSmoothShowHide::TryStartTransitionTo(float targetAlpha, Transition transition)
{
    // CalcDist and OnFrame ask for the same state over and over. Without this return each call
    // would reset _t, and the fade would never get to its end.
    if (CurState == transition.transitionState || CurState == transition.endState)
        return;
    CurState = transition.transitionState;
    _endState = transition.endState;
    // Starts from the alpha of this moment, so a fade turned round halfway goes on without a jump.
    // It still takes the full time: hiding from 0.4 lasts as long as hiding from 1.
    _beforeAlpha = srArrow ? srArrow->color.a : _shownAlpha;
    _targetAlpha = targetAlpha;
    _t = 0;
}

void ArrowSmoothShowHide::OnFrame()
{
    if (CurState != State::Showing && CurState != State::Hiding)
        return;
    // The state changes one frame after the fade is full. With timeTransition 0.5 and frames of
    // 0.2 s, the shares are 0.4, 0.8 and 1, and the fourth frame ends the transition.
    if (_t >= timeTransition) {
        CurState = _endState;
        return;
    }
    _t += Time::Delta();
    const float share = timeTransition > 0 ? Clamp01(_t / timeTransition) : 1;
    if (srArrow)
        srArrow->color.a = Lerp(_beforeAlpha, _targetAlpha, share);
}

// The arrow.

Ref<ArrowToTarget> ArrowToTarget::Instance()
{
    static Ref<ArrowToTarget> instance;
    // Searches again whenever the kept ref is empty, so a caller may ask before the arrow exists.
    // Inactive objects count too.
    if (!instance)
        instance = World::Find<ArrowToTarget>(Inactive::Include);
    return instance;
}

void ArrowToTarget::OnStart()
{
    StartSequence(Begin());
}

Sequence ArrowToTarget::Begin()
{
    co_await Until([] { return bool(Level_Controller::Instance()); });
    const Ref<Level_Controller> level = Level_Controller::Instance();
    // Leaving here means that no handler is added, so the start of a tutorial level does not set
    // the arrow going.
    if (level->isTutorialLevel)
        co_return;

    // Added before the wait for the arrow, so that a level that starts in the meantime is not
    // missed.
    level->onStartLevel.Add(this, &ArrowToTarget::OnStartLevel);

    // The player or its arrow may appear later than the level controller, so this asks once a
    // frame.
    while (!FindArrow())
        co_await NextFrame();
    DisableArrow();
}

bool ArrowToTarget::FindArrow()
{
    if (_arrow)
        return true;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->Player || !level->Player->Arrow)
        return false;
    _arrow = level->Player->Arrow;
    _fader = _arrow->Get<ArrowSmoothShowHide>();
    return true;
}

void ArrowToTarget::OnStartLevel()
{
    // Comes before ReInit, so that a mission which hides the arrow in its search is not overruled
    // by this fade in.
    EnableArrow();
    ReInit();
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Missions)
        level->Missions->OnCompleteCurrentMission.Add(this, &ArrowToTarget::FinishCurrentMission);
}

void ArrowToTarget::FadeIn()
{
    _lastStateArrow = true;
    if (_fader)
        _fader->Show();
}

void ArrowToTarget::FadeOut()
{
    _lastStateArrow = false;
    if (_fader)
        _fader->Hide();
}

void ArrowToTarget::EnableArrow()
{
    if (!_arrow)
        return;
    _arrow->SetActive(true);
    _isActive = true;
    FadeIn();
}

void ArrowToTarget::DisableArrow()
{
    // Only fades; the object stays active and OnFrame goes on.
    if (!_arrow)
        return;
    FadeOut();
}

void ArrowToTarget::ReInit()
{
    // A search may still be waiting out its delay. Left running, it would later set the target of
    // the old mission over that of the new one.
    _search.Stop();
    _search = StartSequence(Search());
}

Sequence ArrowToTarget::Search()
{
    // Everything of the previous mission goes first, so that each early exit below leaves no
    // target behind.
    _targets.clear();
    _target = {};
    _arrowTargetType = TargetType::None;

    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->Missions)
        co_return;
    if (!level->LevelInfo) {
        LogError("Current stage not loaded");
        co_return;
    }
    const StageDesign& stage = level->CurrentStage();
    const int missionIndex = level->Missions->GetIndexUnCompleatedMission();
    // -1 means that no mission is left to complete.
    if (missionIndex == -1) {
        Log("Current mission index == -1");
        co_return;
    }
    if (missionIndex >= std::ssize(stage.Missions)) {
        LogError("Current mission not loaded");
        co_return;
    }
    // A copy, because the wait below suspends this sequence, and a reference would depend on the
    // stage staying loaded and unchanged meanwhile.
    const MissionDesign mission = stage.Missions[missionIndex];

    if (mission.MissionType == MissionType::ButtonToFinish) {
        _arrowTargetType = TargetType::ButtonToFinish;
        // Hidden during the delay. With no target yet, CalcDist keeps it so, and fades it in once
        // the button is set and far enough away.
        FadeOut();
        if (mission.TimeToArrow > kMinTimeToArrow)
            co_await Seconds(mission.TimeToArrow);
        // Looked up after the wait, so a button that appears during the delay is found.
        const Ref<ButtonForMissionGoToFinishAfterButton> button = World::Find<ButtonForMissionGoToFinishAfterButton>();
        if (mission.NeedArrowForMissionButtonToButton && button)
            SetFixedTarget(button->Owner());
    } else {
        GatherTargets(mission);
    }

    _isActive = true;
    _search = {};
}

// Expects a level controller, which Search has checked. Most missions fill _targets and leave the
// choice to CalcDist; a checkpoint goes straight into _target, as there is one current checkpoint
// at a time.
void ArrowToTarget::GatherTargets(const MissionDesign& mission)
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    switch (mission.MissionType) {
    case MissionType::Ruby: {
        _arrowTargetType = TargetType::Ruby;
        if (!CollectibleObjects)
            return;
        for (const Ref<CollectibleObject>& pickup : CollectibleObjects->Collectibles) {
            if (pickup && pickup->TypeObj == CollectibleType::Ruby && pickup->IsTargetingArrow)
                _targets.emplace_back(pickup->Owner());
        }
        Log("Collectibles {} count find {} / {}", EnumName(CollectibleType::Ruby), _targets.size(),
            CollectibleObjects->Collectibles.size());
        return;
    }
    case MissionType::EnemyKilled:
        // This list is only a first fill; FindArrowTarget gathers the enemies anew at each pick.
        _arrowTargetType = TargetType::Enemy;
        if (level->Enemy_Generator)
            AddOwners(_targets, level->Enemy_Generator->GetAllEnemies());
        return;
    case MissionType::CheckPoint:
        _arrowTargetType = TargetType::CheckPoint;
        if (CheckPointsController)
            _target = CheckPointsController->GetCurrentCheckPointAndActive();
        return;
    case MissionType::ObjMoveDestroy:
        _arrowTargetType = TargetType::ObjMoveDestroy;
        if (MoveToDestroyObjects)
            AddOwners(_targets, MoveToDestroyObjects->GetMoveToDestroyObjects());
        return;
    case MissionType::DestructObject:
        _arrowTargetType = TargetType::DestructObject;
        if (DestructObjects)
            AddOwners(_targets, DestructObjects->GetDestructObjects());
        return;
    case MissionType::FindKey:
        FadeOut();
        SetTargetCardKey_OR_EnemiesWithCardKey();
        return;
    case MissionType::HelpFriend:
        _arrowTargetType = TargetType::MissionFriend;
        SetTargetFriend();
        return;
    case MissionType::BossKilled:
        // The type is set even when there is no boss yet: OnFrame sees a Boss type without a
        // target and keeps asking for one.
        _arrowTargetType = TargetType::Boss;
        if (level->Enemy_Generator && level->Enemy_Generator->GetBoss())
            SetFixedTarget(level->Enemy_Generator->GetBoss()->Owner());
        return;
    case MissionType::FindBox_onLevel: FadeOut(); return;
    case MissionType::SubMission_GoToHelicopter:
        // Must come before the type is set, because SetTargetFinish writes TargetType::Finish
        // itself.
        SetTargetFinish();
        _arrowTargetType = TargetType::SubMission_goToFinish;
        return;
    default: return;
    }
}

// Leads through the key mission in two steps: first to a key or an enemy that will drop one, then,
// with a key on board, to the control panel. Unless the panel waits for a card, no target is set
// and the arrow stays hidden.
void ArrowToTarget::SetTargetCardKey_OR_EnemiesWithCardKey()
{
    using PanelState = FinishHeliportControlPanel::ControlPanelState;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const Ref<FinishHeliportControlPanel> panel = level->finishHeliportControlPanel;
    if (!panel || panel->GetControlPanelState() != PanelState::WaitForCard)
        return;

    if (level->Player && CarriesAny(level->Player->CardKeysInBaskets)) {
        SetFixedTarget(panel->Owner());
        return;
    }
    _arrowTargetType = TargetType::CardKey_Or_CarEnemyWithCardKey;
    if (level->Enemy_Generator) {
        for (const Ref<Car_Enemy>& enemy : level->Enemy_Generator->GetAllEnemies()) {
            // Dead enemies are left out at once, so they do not draw the arrow.
            if (enemy && enemy->Drop_CardKey_AfterDead && !enemy->IsDeath())
                _targets.emplace_back(enemy->Owner());
        }
    }
    AddOwners(_targets, World::FindAll<CardKeyObject>());
    if (!_targets.empty())
        FadeIn();
}

void ArrowToTarget::SetTargetFriend()
{
    using CopterState = FriendCopter_ForMissionGas_HelpFriend::FriendCopterState;
    const std::vector<Ref<FriendCopter_ForMissionGas_HelpFriend>> copters =
        World::FindAll<FriendCopter_ForMissionGas_HelpFriend>();
    // The state of the first copter decides for all of them. If it is not waiting for fuel, the
    // mission has no target.
    if (copters.empty() || copters.front()->GetFriendCopterState() != CopterState::WaitForFuel)
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    // With a canister on board the way leads to the copter, otherwise to the canisters lying in
    // the level.
    if (level->Player && CarriesAny(level->Player->CanistersInBaskets))
        AddOwners(_targets, copters);
    else
        SetTargetCanisters();
}

void ArrowToTarget::SetTargetCanisters()
{
    AddOwners(_targets, World::FindAll<Canister>());
}

Ref<Object> ArrowToTarget::FinishObject() const
{
    // The finish registered with the level is preferred; the search through the world is the
    // fallback.
    if (FinishSystemObjects && FinishSystemObjects->levelFinishAfterMission)
        return FinishSystemObjects->levelFinishAfterMission->Owner();
    if (const Ref<LevelFinishAfterMission> finish = World::Find<LevelFinishAfterMission>())
        return finish->Owner();
    return {};
}

void ArrowToTarget::SetTargetFinish()
{
    const Ref<Object> finish = FinishObject();
    if (!finish)
        return;
    _targets = {finish};
    _arrowTargetType = TargetType::Finish;
    FadeIn();
}

void ArrowToTarget::SetTargetFinishHeliportControlPanel()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (level && level->finishHeliportControlPanel)
        SetArrowTarget(level->finishHeliportControlPanel->Owner());
}

void ArrowToTarget::SetTargetBoss()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    // Without a boss nothing changes, so OnFrame can call this repeatedly until one appears.
    if (!level || !level->Enemy_Generator || !level->Enemy_Generator->GetBoss())
        return;
    SetArrowTarget(level->Enemy_Generator->GetBoss()->Owner());
}

void ArrowToTarget::SetFixedTarget(Ref<Object> target)
{
    // The target goes into the list as well, because CalcDist picks _target from _targets and
    // would otherwise replace it with an older entry. It is copied here before the next line moves
    // it away.
    _targets = {target};
    _target = std::move(target);
}

void ArrowToTarget::SetArrowTarget(Ref<Object> target)
{
    // An empty target switches the arrow off: OnFrame stops at _isActive until a new target or a
    // finished search sets it again.
    if (!target) {
        FadeOut();
        _isActive = false;
        _targets.clear();
        _target = {};
        return;
    }
    FadeIn();
    _isActive = true;
    SetFixedTarget(std::move(target));
}

void ArrowToTarget::AddCollectibleObjectToTargets(const CollectibleObject& collectibleObject)
{
    // Rubies can appear after the search has listed them; in other missions a new pickup is no
    // goal.
    if (_arrowTargetType == TargetType::Ruby)
        _targets.emplace_back(collectibleObject.Owner());
}

void ArrowToTarget::FinishCurrentMission()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->Missions)
        return;
    Log("FinishCurrentMission index: {}", level->Missions->GetIndexUnCompleatedMission());
    if (level->Missions->GetIndexUnCompleatedMission() == -1) {
        Log("All Mission Complete");
        return;
    }
    ReInit();
}

void ArrowToTarget::OnFrame()
{
    if (!_isActive || !Level_Controller::IsGamePlay() || !_arrow)
        return;
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->Player)
        return;

    // Picking a target walks whole lists, so it is not done every frame. With MaxFrameToFindTarget
    // 10 the counter climbs from 0 to 11 in eleven frames, and the twelfth picks and starts over.
    if (_currentFrame > MaxFrameToFindTarget) {
        _currentFrame = 0;
        if (_arrowTargetType == TargetType::Boss && !_target)
            SetTargetBoss();
        else
            FindArrowTarget();
    } else {
        ++_currentFrame;
    }

    if (_arrow->IsActive() && _target) {
        // A target can go inactive between two picks, such as a ruby just taken. The arrow fades
        // at once and keeps its heading until the next pick.
        if (!_target->IsActive()) {
            FadeOut();
            return;
        }
        const Vec3 direction = Flat(_target->Position() - _arrow->Position());
        // A direction of zero length cannot be normalized, so _rotation keeps its last value.
        if (SqrLength(direction) > 0)
            _rotation = LookRotation(Normalized(direction));
    }
    _arrow->SetRotation(_rotation);
}

void ArrowToTarget::FindArrowTarget()
{
    if (_arrowTargetType == TargetType::Enemy) {
        // Enemies come and go during the mission, so a list made at its start would miss later
        // ones.
        _targets.clear();
        if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Enemy_Generator)
            AddOwners(_targets, level->Enemy_Generator->GetAllEnemies());
    }

    if (ArrowFindType == FindType::ByIndex) {
        // An index outside the list gives no target. This mode ignores distance and does not fade
        // by it.
        _target = Index >= 0 && Index < std::ssize(_targets) ? _targets[Index] : Ref<Object>();
        return;
    }
    CalcDist();
}

Ref<Object> ArrowToTarget::Nearest(Vec3 from, const std::vector<Ref<Object>>& candidates, float& distance)
{
    // Taken rubies and dead cars stay in the lists, inactive, so the first one is tested like the others.
    distance = kNoDistance;
    Ref<Object> nearest;
    for (const Ref<Object>& candidate : candidates) {
        if (!candidate || !candidate->IsActive())
            continue;
        // Strictly nearer wins, so of equal distances the earlier entry stays: for 12, 7 and 7 it
        // is the second. If no candidate is active, the result is empty and distance stays at
        // kNoDistance.
        if (const float between = Distance(from, candidate->Position()); between < distance) {
            distance = between;
            nearest = candidate;
        }
    }
    return nearest;
}

void ArrowToTarget::CalcDist()
{
    const Vec3 from = _arrow->Position();
    // An empty list leaves _target alone, which matters for checkpoints, whose target is not in
    // the list.
    if (!_targets.empty())
        _target = Nearest(from, _targets, _minDistance);

    if (_arrowTargetType == TargetType::CheckPoint) {
        // The arrow may be set up before the checkpoints have shown their first one.
        if (!_target && CheckPointsController)
            _target = CheckPointsController->GetCurrentCheckPointAndActive();
        // Nearest has not measured a checkpoint, so its distance is taken here; otherwise the test
        // below would use an old value.
        if (_target)
            _minDistance = Distance(from, _target->Position());
        else
            LogWarning("In gameObject {} (TargetType.CheckPoint) _targetTransform == null", _arrow->Name());
    }

    // Close to the goal the arrow is not needed: with DistOff 10 it hides at 7 and shows at 12.
    if (!_target || _minDistance < DistOff)
        FadeOut();
    else
        FadeIn();
}

} // namespace brumvex
