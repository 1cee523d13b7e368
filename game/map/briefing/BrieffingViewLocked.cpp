/*
 * Drives the briefing of a level that is still closed, showing which conditions hold it shut and
 * handling the buttons that meet them or lead to where they can be met. A model arrives through
 * SetModel, and SetStates then looks up the level's design and progress record and redraws four
 * independent blocks: levels to win, stars, keys and the stack on the road. The button handlers
 * work on the pointers that SetStates stored, so it has to run before they can do anything. Paying
 * with keys or resources changes the saved progress first and redraws the planet's button, the
 * markers and the top pane afterwards. The panel class at the end reuses all of this, building its
 * own model from a pack and a level number.
 */
#include "game/map/briefing/BrieffingViewLocked.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/core/config/EnemiesConfig.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/Localize.h"
#include "game/level/MissionsConfig.h"
#include "game/map/BlockLevels.h"
#include "game/map/Map_Controller.h"
#include "game/map/Map_UI_MarkersController.h"
#include "game/map/UI_TopPane.h"
#include "game/map/interface/Map_UI.h"
#include "game/map/planet/MapCameraRotator.h"
#include "game/map/planet/Map_Planet.h"
#include "game/progress/GameSection.h"
#include "game/shop/MapShop.h"

namespace brumvex {

REGISTER_COMPONENT(BrieffingViewLocked)
REGISTER_COMPONENT(Map_UI_Brieffing_LockedPanel)

namespace {

// The lines share the room between the block's caption and its go button: a boss's name, or two levels with "or"
// between them.
constexpr float kBossLineWidth = 160;
constexpr float kLevelLineWidth = 60;
// Seconds the stack panel stays open after a repair, counted from the moment its animator is told
// of the completion.
constexpr float kRepairShown = 1;
// Colours of a price on the stack panel: white when the balance covers it, red when it falls
// short.
const Color kEnough{1, 1, 1, 1};
const Color kShort{1, 0, 0, 1};

// Gives a null reference when there is no map controller, so callers test the planet before using
// it.
Ref<Map_Planet> CurrentPlanet()
{
    const Ref<Map_Controller> map = Map_Controller::Instance();
    return map ? map->GetCurrentPlanet() : Ref<Map_Planet>();
}

Ref<Map_UI> MapUI()
{
    const Ref<Map_Controller> map = Map_Controller::Instance();
    return map ? map->UI : Ref<Map_UI>();
}

// Does nothing when there is no current planet or the planet has no item for the level. Progress
// must be changed before this call, since the item is rebuilt at once.
void RedrawButton(int pack, int level)
{
    if (const Ref<Map_Planet> planet = CurrentPlanet()) {
        if (const Ref<Map_Level_Item> item = planet->GetLevel_ItemByPackAndLevel(pack, level))
            item->ReInit();
    }
}

} // namespace

void BrieffingViewLocked::OnEnable()
{
    if (LevelsToWin_GoTo)
        LevelsToWin_GoTo->onClick.Add(this, &BrieffingViewLocked::LevelsToWin_GoTo_Press);
    if (Stars_GoTo)
        Stars_GoTo->clicked.Add(this, &BrieffingViewLocked::Stars_GoTo_Press);
    if (Keys_Use)
        Keys_Use->clicked.Add(this, &BrieffingViewLocked::Keys_Use_Press);
    if (ButtonRepair)
        ButtonRepair->clicked.Add(this, &BrieffingViewLocked::RepairStackOnRoad);
}

// Undoes the subscriptions made in OnEnable, so that a disabled view no longer answers its buttons
// and turning it off and on does not pile up handlers.
void BrieffingViewLocked::OnDisable()
{
    if (LevelsToWin_GoTo)
        LevelsToWin_GoTo->onClick.RemoveAll(this);
    for (const Ref<Button>& button : {Stars_GoTo, Keys_Use, Keys_GoTo, ButtonRepair}) {
        if (button)
            button->clicked.RemoveAll(this);
    }
}

std::string BrieffingViewLocked::GetCaption()
{
    if (!_model)
        return {};
    if (_model->isBossLevel)
        return BossCaption(_model->bossType, _model->pack, _model->level);
    return LevelCaption(_model->pack, _model->level);
}

void BrieffingViewLocked::SetModel(std::shared_ptr<AbstractBrieffingModel> model)
{
    // A model of another kind casts to null. The view then keeps what it last drew, and GetCaption
    // returns an empty string.
    _model = std::dynamic_pointer_cast<BrieffingLockedModel>(model);
    if (_model)
        SetStates();
}

void BrieffingViewLocked::SetStates()
{
    // Closed before the lookups below, so that a level missing from the config or the progress
    // does not leave the previous level's stack panel open.
    SetActive(Stack_Panel, false);
    const int pack = _model->pack;
    const int level = _model->level;
    _currentShowedLevelInfo = LevelsConfig::Instance().FindLevel(pack, level);
    _currentShowedProgressLevelInfo = Progress::levels().GetLevel(pack, level);
    // The block methods dereference both pointers without testing them, so none of them may run
    // past a failed lookup.
    if (!_currentShowedLevelInfo || !_currentShowedProgressLevelInfo)
        return;
    // Each call returns whether its condition is met, but the results are not combined here: every
    // block is drawn, whatever the others say.
    ReInitState_CompleteLevel(pack, level);
    ReInitState_Stars(pack, level);
    ReInitState_Keys(pack, level);
    ReInitState_StackOnRoad(pack, level);
    ReInit_SpecOffer_UnlockBlockedLevel();
}

// Draws the levels that can open this one and returns whether that condition is met. Winning a
// stage in any one of them is enough: with openers A3 and B2, a win in B2 alone gives true. The
// first opener found without a win is kept as the target of the go button.
bool BrieffingViewLocked::ReInitState_CompleteLevel(int pack, int level)
{
    const std::vector<LevelsConfig::PackAndLevel> openers =
        LevelsConfig::Instance().GetPackLevelsWhichOpenedPackLevel(pack, level);
    _packAndLevelWhichOpenedCurrentLevel.reset();
    bool met = false;
    for (const LevelsConfig::PackAndLevel& opener : openers) {
        const Progress::Levels::LevelClass* record = Progress::levels().GetLevel(opener.Pack, opener.Level);
        if (record && record->HasWonAStage()) {
            met = true;
            break;
        }
        if (!_packAndLevelWhichOpenedCurrentLevel)
            _packAndLevelWhichOpenedCurrentLevel = opener;
    }

    if (TransformGrid_NeedLevelToUnlock) {
        // The children are collected into a separate list first, so destroying them does not
        // disturb the walk. Lines of the previously shown level would otherwise stay above the new
        // ones.
        const std::vector<Ref<Object>> lines = TransformGrid_NeedLevelToUnlock->ChildRefs();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            Destroy(**line);
    }
    if (openers.empty()) {
        // Nothing opens it, so the block would only show the last level's lines.
        SetActive(LevelsToWin_Panel, false);
        // With no openers the loop above never runs and leaves this false, though a level that
        // asks for no win has the condition met.
        met = true;
    } else {
        SetActive(LevelsToWin_Panel, true);
        for (std::size_t i = 0; i < openers.size(); ++i) {
            const LevelsConfig::PackAndLevel& opener = openers[i];
            const LevelDesign* design = LevelsConfig::Instance().FindLevel(opener.Pack, opener.Level);
            // An opener without a design or stages gets no line, but it has still counted in the
            // check for a win above.
            if (!design || design->Stages.empty() || !Prefab_txtNeedLevelToUnlockCurrentLevel ||
                !TransformGrid_NeedLevelToUnlock)
                continue;
            // The first mission of the first stage decides whether the line names a boss or a
            // level.
            const MissionDesign& first = design->Stages.front().GetMission(0);
            Object& line = Instantiate(Prefab_txtNeedLevelToUnlockCurrentLevel, TransformGrid_NeedLevelToUnlock);
            const Ref<Widget> widget = line.Get<Widget>();
            const Ref<Text> text = line.GetInChildren<Text>();
            if (first.MissionType == MissionType::BossKilled) {
                if (widget)
                    widget->size.x = kBossLineWidth;
                if (txtCaption_LvlComplete)
                    txtCaption_LvlComplete->SetText(Localize("KILL THE BOSS"));
                const EnemiesConfig::EnemyData* boss = EnemiesConfig::Instance().GetEnemyByType(first.BossType);
                // A boss missing from the enemies table is shown by its level's caption, so the
                // line is never left with the prefab's text.
                if (text)
                    text->SetText(boss ? Localize(boss->name) : LevelCaption(opener.Pack, opener.Level));
            } else {
                if (widget)
                    widget->size.x = kLevelLineWidth;
                if (txtCaption_LvlComplete)
                    txtCaption_LvlComplete->SetText(Localize("COMPLETE LEVEL"));
                // The short form, pack symbol and number, fits the narrow line: symbol A and level
                // 3 give "A3".
                if (text)
                    text->SetText(MissionsConfig::Instance().GetPackSimbol(opener.Pack) + std::to_string(opener.Level));
                // Goes between lines, not after the last: for two ordinary levels it is added at i
                // = 0, where 1 < 2, and not at i = 1.
                if (openers.size() > 1 && i + 1 < openers.size() && Prefab_txtOR)
                    Instantiate(Prefab_txtOR, TransformGrid_NeedLevelToUnlock);
            }
        }
    }
    // Deferred by a frame because the block may have been activated only a few lines earlier in
    // this same call.
    StartSequence(AnimatorSetBoolAfterOneFrame(LevelsToWin_Animator, met));
    // The go button is offered only while a win is still needed.
    if (LevelsToWin_GoTo)
        LevelsToWin_GoTo->SwitchTo(!met);
    return met;
}

// Stars are compared and not spent. A level asking for 12 is met with 12 or more in total, while
// one asking for 0 hides the whole block and counts as met. Relies on SetStates having found the
// level's design.
bool BrieffingViewLocked::ReInitState_Stars(int /*pack*/, int /*level*/)
{
    const int asked = _currentShowedLevelInfo->StarsToOpen;
    if (asked <= 0) {
        SetActive(Stars_Panel, false);
        SetActive(Stars_GoTo, false);
        return true;
    }
    SetActive(Stars_Panel, true);
    if (Stars_Count_Text)
        Stars_Count_Text->SetText(std::to_string(asked));
    const bool met = Progress::game().AllStars() >= asked;
    StartSequence(AnimatorSetBoolAfterOneFrame(Stars_Animator, met));
    SetActive(Stars_GoTo, true);
    return met;
}

// Returns false for as long as the keys are unspent, even if the player holds enough of them:
// having keys does not open the level, spending them in Keys_Use_Press does.
bool BrieffingViewLocked::ReInitState_Keys(int /*pack*/, int /*level*/)
{
    const int golden = _currentShowedLevelInfo->GoldKeyToUnlockLevel;
    const int silver = _currentShowedLevelInfo->SilverKeyToUnlockLevel;
    // A level that asks no keys, or whose keys were spent, has nothing to show here.
    if ((golden <= 0 && silver <= 0) || _currentShowedProgressLevelInfo->IsUnlockedByKey) {
        SetActive(Keys_Panel, false);
        SetActive(Keys_GoTo, false);
        return true;
    }
    SetActive(Keys_Panel, true);
    // Each kind is shown only if asked for, so a price of 2 golden and 0 silver keys leaves the
    // silver icon and number hidden.
    SetActive(GoldKeyGO, golden > 0);
    SetActive(GoldKeyTextGO, golden > 0);
    SetActive(SilverKeyGO, silver > 0);
    SetActive(SilverKeyTextGO, silver > 0);
    if (GoldKeyTextGO) {
        if (const Ref<Text> text = GoldKeyTextGO->Get<Text>())
            text->SetText(std::to_string(golden));
    }
    if (SilverKeyTextGO) {
        if (const Ref<Text> text = SilverKeyTextGO->Get<Text>())
            text->SetText(std::to_string(silver));
    }
    SetActive(Keys_GoTo, true);
    return false;
}

// Draws the block standing on the road with its description and prices. The resource row of the
// top pane is hidden at the start and brought back only at the end, so it is visible just when
// there is something to pay for.
bool BrieffingViewLocked::ReInitState_StackOnRoad(int pack, int level)
{
    const Ref<UI_TopPane> pane = UI_TopPane::Instance();
    if (pane)
        SetActive(pane->Resources_Obj, false);
    const int blockId = _currentShowedLevelInfo->BlockLevelID;
    const Ref<Map_Planet> planet = CurrentPlanet();
    const Ref<Map_Level_Block> block = planet ? planet->GetBlockLevelByID(blockId) : Ref<Map_Level_Block>();
    const bool met = Progress::levels().GetLevelState_StackOnRoad(pack, level);
    // Without a block on the current planet there is nothing to draw, yet the result still comes
    // from the progress.
    if (!block || met) {
        SetActive(Stack_Panel, false);
        return met;
    }
    SetActive(Stack_Panel, true);
    struct Indicator {
        Ref<Animator> animator;
        Ref<Text> count;
    };
    // The position in this array is the numeric value of a price's ResourceType, so the order must
    // follow that enum. RepairStackOnRoad has an array in the same order, and the two must change
    // together.
    const std::array<Indicator, 5> indicators{{{CurencyAlloy_Animarot, TxtCountAlloy},
                                               {CurencyChems_Animarot, TxtCountChems},
                                               {CurencyElectronics_Animarot, TxtCountElectronics},
                                               {CurencyEnergycell_Animarot, TxtCountEnergycell},
                                               {CurencyRuby_Animarot, TxtCountRuby}}};
    // All go dark first, so that currencies priced for an earlier block do not linger beside the
    // ones this block asks for.
    for (const Indicator& indicator : indicators)
        SetActive(indicator.animator, false);
    if (const BlockLevels::BlockLevel* prices = BlockLevels::Instance().GetBlockLevelByID(blockId)) {
        if (Stack_Description)
            Stack_Description->SetText(Localize(prices->Description));
        for (const BlockLevels::BlockLevel::ResourceToUnlock& price : prices->ResourceToUnlocks) {
            // The index is the type the price names, while the balance below is read through
            // PaidFrom, the type it is actually charged to. A type beyond the five makes at()
            // throw.
            const Indicator& indicator = indicators.at(std::size_t(price.ResourceType));
            SetActive(indicator.animator, true);
            if (indicator.count) {
                indicator.count->SetText(std::to_string(price.Count));
                // A balance equal to the price is enough: with a price of 50, 49 turns the number
                // red and 50 leaves it white.
                indicator.count->color =
                    Progress::game().GetResourceByType(price.PaidFrom()) < price.Count ? kShort : kEnough;
            }
        }
    }
    Log("Exist block! - LOCKED");
    if (pane)
        SetActive(pane->Resources_Obj, true);
    return false;
}

// Shows the unlock offer only while the block has a progress entry that is still locked and the
// offer itself does not report it unlocked. Everything else, a missing level included, ends in
// Hide, so an offer for an earlier level cannot stay on screen.
void BrieffingViewLocked::ReInit_SpecOffer_UnlockBlockedLevel()
{
    const Ref<Map_UI> ui = MapUI();
    const Ref<Map_UI_UnclockLevelOffer> offer = ui ? ui->specOfferUnlockLevel : Ref<Map_UI_UnclockLevelOffer>();
    if (!offer)
        return;
    const int blockId = _currentShowedLevelInfo ? _currentShowedLevelInfo->BlockLevelID : -1;
    const Progress::Levels::LockedBlock* entry = Progress::levels().GetLockedBlockByID(blockId);
    if (entry && !entry->IsUnlocked) {
        // The offer must be pointed at this block before IsUnlocked is asked, or the answer could
        // concern the block it held before.
        offer->ReInit(blockId);
        if (!offer->IsUnlocked()) {
            offer->Show();
            return;
        }
    }
    offer->Hide();
}

void BrieffingViewLocked::LevelsToWin_GoTo_Press()
{
    if (!_packAndLevelWhichOpenedCurrentLevel)
        return;
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->OnLevelPress(_packAndLevelWhichOpenedCurrentLevel->Pack, _packAndLevelWhichOpenedCurrentLevel->Level);
}

// Finds the first level, in config order, where stars can still be earned. Pack 0 and levels
// without a progress record are passed over, and an empty result means none is left.
std::optional<LevelsConfig::PackAndLevel> BrieffingViewLocked::GetPackAndLevel_LessThan_3_Stars()
{
    constexpr int kStarsWanted = 3;
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        if (pack.Pack == 0)
            continue;
        for (const LevelDesign& design : pack.Levels) {
            const Progress::Levels::LevelClass* record = Progress::levels().GetLevel(pack.Pack, design.Level);
            // A level of fewer stages than three is done once it has a star for each.
            const int wanted = std::min(kStarsWanted, int(design.Stages.size()));
            // With two stages wanted is min(3, 2) = 2, so one star makes the level a target and
            // two do not. With five stages three stars are enough.
            if (record && record->StarsCurrent < wanted)
                return LevelsConfig::PackAndLevel{pack.Pack, design.Level, design.IsLocked_ComingSoon};
        }
    }
    return std::nullopt;
}

// Only turns the planet towards the level; unlike LevelsToWin_GoTo_Press it does not press it.
void BrieffingViewLocked::Stars_GoTo_Press()
{
    const std::optional<LevelsConfig::PackAndLevel> target = GetPackAndLevel_LessThan_3_Stars();
    if (const Ref<Map_Planet> planet = CurrentPlanet(); planet && target)
        planet->RotateTo(target->Pack, target->Level);
}

void BrieffingViewLocked::Keys_Use_Press()
{
    if (!_model || !_currentShowedLevelInfo || !_currentShowedProgressLevelInfo)
        return;
    Progress::Game& game = Progress::game();
    const int golden = _currentShowedLevelInfo->GoldKeyToUnlockLevel;
    const int silver = _currentShowedLevelInfo->SilverKeyToUnlockLevel;
    // Both kinds are checked before either is taken, so a player with enough golden but too few
    // silver keys loses nothing. The flag test keeps a second press from charging again.
    if (game.GoldenKeys < golden || game.SilverKeys < silver || _currentShowedProgressLevelInfo->IsUnlockedByKey)
        return;
    game.GoldenKeys -= golden;
    game.SilverKeys -= silver;
    // Set before the redraws below, because they read the progress to decide how the level looks.
    _currentShowedProgressLevelInfo->IsUnlockedByKey = true;
    // The button on the planet shows the level open at once.
    RedrawButton(_model->pack, _model->level);
    if (const Ref<Map_Controller> map = Map_Controller::Instance(); map && map->markersController)
        map->markersController->ReInit();
    Refresh();
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->ReInitResources(false);
}

void BrieffingViewLocked::Stack_GoTo_Press()
{
    if (!_currentShowedLevelInfo)
        return;
    const Ref<Map_Planet> planet = CurrentPlanet();
    if (const Ref<Map_Level_Block> block =
            planet ? planet->GetBlockLevelByID(_currentShowedLevelInfo->BlockLevelID) : Ref<Map_Level_Block>())
        planet->RotateTo(*block);
}

// Pays for the block on the road and opens it. All prices are checked first; if one cannot be met,
// nothing is taken and the entry stays locked. The block's object on the planet may be absent: the
// repair still goes through, only without its animation.
void BrieffingViewLocked::RepairStackOnRoad()
{
    if (!_model || !_currentShowedLevelInfo)
        return;
    const int blockId = _currentShowedLevelInfo->BlockLevelID;
    const BlockLevels::BlockLevel* prices = BlockLevels::Instance().GetBlockLevelByID(blockId);
    Progress::Levels::LockedBlock* entry = Progress::levels().GetLockedBlockByID(blockId);
    const Ref<Map_Planet> planet = CurrentPlanet();
    const Ref<Map_Level_Block> block = planet ? planet->GetBlockLevelByID(blockId) : Ref<Map_Level_Block>();
    if (!entry || entry->IsUnlocked || !prices)
        return;
    Log("Repair mapLevelBlockID {}", blockId);

    // Ordered by ResourceType, like the indicators in ReInitState_StackOnRoad.
    const std::array reminders{CurencyAlloy_Animarot, CurencyChems_Animarot, CurencyElectronics_Animarot,
                               CurencyEnergycell_Animarot, CurencyRuby_Animarot};
    Progress::Game& game = Progress::game();
    bool lacking = false;
    for (const BlockLevels::BlockLevel::ResourceToUnlock& price : prices->ResourceToUnlocks) {
        if (game.GetResourceByType(price.PaidFrom()) >= price.Count)
            continue;
        // The loop goes on after the first shortage, so every currency that falls short gets its
        // trigger on the same press.
        lacking = true;
        if (const Ref<Animator>& reminder = reminders.at(std::size_t(price.ResourceType)))
            reminder->SetTrigger(GameConstants::AnimatorParam_IsOn);
    }
    if (lacking) {
        // A player who cannot pay is left with the unlock offer, if it applies to this block.
        ReInit_SpecOffer_UnlockBlockedLevel();
        return;
    }
    for (const BlockLevels::BlockLevel::ResourceToUnlock& price : prices->ResourceToUnlocks)
        game.SetResourceByType(price.PaidFrom(), game.GetResourceByType(price.PaidFrom()) - price.Count);

    // Must come before the redraw, the markers and the IsUnlockedLevel question below, which all
    // depend on the saved state.
    entry->IsUnlocked = true;
    if (block)
        block->PlayAnimationUnlockBlockLevel();
    RedrawButton(_model->pack, _model->level);
    AfterRepair();
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (map && map->markersController)
        map->markersController->ReInit();
    // The block may not have been the last condition, so the car moves only if the progress now
    // counts the level as unlocked.
    if (map && planet && Progress::levels().IsUnlockedLevel(_model->pack, _model->level)) {
        const Ref<Map_Level_Item> item = planet->GetLevel_ItemByPackAndLevel(_model->pack, _model->level);
        if (const Ref<Map_CarOnMap> car = map->GetCarOnMap(); car && item)
            car->SetOnLevel(item->CarConnector, true);
    }
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->ReInitResources(false);
    // Runs on over the next frames while this method finishes, so the offer below is updated
    // before the panel closes.
    StartSequence(StackPanel_OffDelayer());
    ReInit_SpecOffer_UnlockBlockedLevel();
}

// Keeps the stack panel open long enough for the completion to be seen, then closes it and calls
// AfterStackPanel. The panel is activated a frame before its animator gets the flag.
Sequence BrieffingViewLocked::StackPanel_OffDelayer()
{
    SetActive(Stack_Panel, true);
    co_await NextFrame();
    if (Stack_Animator)
        Stack_Animator->SetBool("is_COMPLETE", true);
    co_await Seconds(kRepairShown);
    SetActive(Stack_Panel, false);
    AfterStackPanel();
}

// The animator is taken by value, because the coroutine goes on after its caller has returned. It
// is tested after the wait, when it is about to be used.
Sequence BrieffingViewLocked::AnimatorSetBoolAfterOneFrame(Ref<Animator> animator, bool isComplete)
{
    co_await NextFrame();
    if (animator)
        animator->SetBool("is_COMPLETE", isComplete);
}

// Rebuilds the whole briefing and not just this view, since the level may have become open and
// need another kind of view. Stage -1 asks for the level's current stage.
void BrieffingViewLocked::Refresh()
{
    const Ref<Map_UI> ui = MapUI();
    if (ui && ui->Brieffing && _model)
        ui->Brieffing->ReInitContent(_model->pack, _model->level, -1);
}

// --- The first briefing's panel ------------------------------------------------------------------------------------

void Map_UI_Brieffing_LockedPanel::SetStates(int pack, int level)
{
    // Kept apart from the model because Refresh of this class reads these numbers.
    _packId = pack;
    _levelId = level;
    auto model = std::make_shared<BrieffingLockedModel>();
    model->pack = pack;
    model->level = level;
    // An unknown level still gets a model with its numbers; the base method then stops at its own
    // lookup and draws no blocks.
    if (const LevelDesign* design = LevelsConfig::Instance().FindLevel(pack, level)) {
        model->isBossLevel = design->IsBossLevel();
        if (!design->Stages.empty())
            model->bossType = design->Stages.front().MainMission().BossType;
    }
    _model = std::move(model);
    // Qualified because the two-argument overload hides the base method of the same name.
    BrieffingViewLocked::SetStates();
}

void Map_UI_Brieffing_LockedPanel::Show()
{
    // Panel is a member object here. It is switched together with the state that AbstractPanel
    // keeps, and Hide does the same in reverse, so the two stay in step.
    if (Panel)
        Panel->SetActive(true);
    AbstractPanel::Show();
}

void Map_UI_Brieffing_LockedPanel::Hide()
{
    if (Panel)
        Panel->SetActive(false);
    AbstractPanel::Hide();
}

void Map_UI_Brieffing_LockedPanel::Refresh()
{
    const Ref<Map_UI> ui = MapUI();
    if (ui && ui->Brieffing)
        ui->Brieffing->ReInitContent(_packId, _levelId, -1);
}

} // namespace brumvex
