#include "game/devtools/LevelTester.h"

#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Register.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Game.h"
#include "game/level/LevelsConfig.h"
#include "game/level/Level_Controller.h"
#include "game/level/actors/SpawnEnemyPoint.h"
#include "game/level/objects/DestructObject.h"
#include "game/level/objects/StageObjects.h"
#include "game/level/pickups/Collectibles.h"
#include "game/progress/SettingsSection.h"
#include "game/vehicles/Car_Civil.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/weapons/traps/FieldTraps.h"
#include "game/weapons/traps/MovingTraps.h"
#include "game/weapons/traps/Trap_BuildingDestroyer.h"
#include "game/weapons/traps/Trap_Press.h"

namespace brumvex {

REGISTER_COMPONENT(CalcCountObj)
REGISTER_COMPONENT(TESTOFFOBJETCS)
REGISTER_COMPONENT(TESTQUALITY)
REGISTER_COMPONENT(TestGamePlayFPS)
REGISTER_COMPONENT(TestLevel)
REGISTER_COMPONENT(Editor_LevelTester)

namespace {

template <class T>
int CountOf()
{
    return int(World::FindAll<T>().size());
}

template <class T>
int CountMissionOn()
{
    return int(std::ranges::count_if(World::FindAll<T>(), [](const Ref<T>& object) { return object->MissionON; }));
}

// Searches only while the cache is empty, so later calls reach the same objects, and ones that
// appear afterwards are left out. Inactive objects are included, because a group may already be
// off when it is first looked up.
template <class T>
void Fill(std::vector<Ref<T>>& cache)
{
    if (cache.empty())
        cache = World::FindAll<T>(Inactive::Include);
}

template <class T>
void SetObjectsActive(const std::vector<Ref<T>>& components, bool active)
{
    for (const Ref<T>& component : components) {
        // The caches outlive what they point to: an object destroyed since the search leaves an
        // empty reference, which is skipped.
        if (component)
            component->Owner().SetActive(active);
    }
}

void SetOutlines(const std::vector<Ref<MeshRenderer>>& renderers, bool on)
{
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer)
            renderer->outline = on;
    }
}

} // namespace

// The check of a level's content.

Ref<CalcCountObj> CalcCountObj::Instance()
{
    static Ref<CalcCountObj> instance;
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!instance)
        instance = World::Find<CalcCountObj>(Inactive::Include);
    return instance;
}

void CalcCountObj::OnStart()
{
    Destroy(Ref<Object>(Owner()));
}

const LevelDesign* CalcCountObj::GetCurrentLevelInfo()
{
    // The name is kept in a member because the parts are views into it, and because Report puts it
    // into its messages.
    _sceneName = World::ActiveScene();
    const std::vector<std::string_view> parts = Split(_sceneName, '_');
    const auto pack = parts.size() >= 2 ? ParseInteger(parts[0]) : std::nullopt;
    const auto level = parts.size() >= 2 ? ParseInteger(parts[1]) : std::nullopt;
    // Both parts must be numbers: "2_7" gives pack 2 and level 7, while a name without "_" ends
    // here. On failure _pack and _level keep their earlier values.
    if (!pack || !level)
        return nullptr;
    _pack = int(*pack);
    _level = int(*level);
    return LevelsConfig::Instance().GetLevelInfo(_pack, _level);
}

// The caller sets currentMission beforehand. The lookup comes first because it also sets the scene
// name for Report, and Count must precede both checks, which read its results. Without a level or
// a mission the goal is not checked, but the counts and the enemy check still run.
void CalcCountObj::CalcCountObjAndCheckValid()
{
    listErrors.clear();
    levelInfo = GetCurrentLevelInfo();
    if (!levelInfo)
        LogError("fail load pack level");
    Count();
    if (levelInfo && currentMission)
        CheckMission();
    CheckEnemies();
}

void CalcCountObj::Count()
{
    // The references are kept, not just their number, because CheckEnemies goes through the same
    // cars.
    car_Enemies = World::FindAll<Car_Enemy>();
    enemiesCount = int(car_Enemies.size());
    trap_SawsCount = CountOf<Trap_Saw>();
    trap_PressesCount = CountOf<Trap_Press>();
    trap_SpikesCount = CountOf<Trap_Spike>();
    trap_GeysersCount = CountOf<Trap_Geyser>();
    trap_TeethsCount = CountOf<Trap_Teeths>();
    trap_DropDownsCount = CountOf<Trap_DropDown>();
    trap_TrampolinesCount = CountOf<Trap_Trampoline>();
    trap_BuildingDestroyersCount = CountOf<Trap_BuildingDestroyer>();
    desctObjsCount = CountOf<DestructObject>();
    desctObjsCountMissionON = CountMissionOn<DestructObject>();
    objectMoveToDestroysCount = CountOf<ObjectMoveToDestroy>();
    objectMoveToDestroysCountMissionON = CountMissionOn<ObjectMoveToDestroy>();
    civilsCount = CountOf<Car_Civil>();
    spawnEnemyPointCount = CountOf<SpawnEnemyPoint>();
    rubyCount = int(std::ranges::count_if(World::FindAll<CollectibleObject>(), [](const Ref<CollectibleObject>& pickup) {
        return pickup->TypeObj == CollectibleType::Ruby;
    }));
}

// Compares the count that belongs to the mission's type with its target; having exactly the target
// is enough. For destructible and moving objects only those with MissionON count, so 10 objects of
// which 4 are marked fail a target of 5. Other mission types are not checked.
void CalcCountObj::CheckMission()
{
    const float target = currentMission->TargetCount;
    const std::string goal = fmt::format(" < mission count {}", target);
    switch (currentMission->MissionType) {
    case MissionType::Ruby:
        if (rubyCount < target)
            Report(fmt::format("Current rubies on scene: {}{}", rubyCount, goal));
        break;
    case MissionType::EnemyKilled:
        // One spawn point is enough to pass, as it can supply enemies that are not in the scene
        // yet. With a target of 5, 3 enemies and no spawn point are reported; 3 enemies and one
        // spawn point are not.
        if (enemiesCount < target && spawnEnemyPointCount == 0)
            Report(fmt::format("Current enemies on scene: {}{} SpawnPoint count: {}", enemiesCount, goal,
                               spawnEnemyPointCount));
        break;
    case MissionType::ObjMoveDestroy:
        if (objectMoveToDestroysCountMissionON < target)
            Report(fmt::format("Current ObjMoveToDestroys with MissionOn = true on scene: {}{}",
                               objectMoveToDestroysCountMissionON, goal));
        break;
    case MissionType::DestructObject:
        if (desctObjsCountMissionON < target)
            Report(fmt::format("Current destructObjects with MissionOn = true on scene: {}{}", desctObjsCountMissionON,
                               goal));
        break;
    case MissionType::CivilKilled:
        if (civilsCount < target)
            Report(fmt::format("Current civils on scene: {}{}", civilsCount, goal));
        break;
    default: break;
    }
}

void CalcCountObj::CheckEnemies()
{
    for (const Ref<Car_Enemy>& enemy : car_Enemies) {
        const Object& object = enemy->Owner();
        if (object.Tag() != enemyTag)
            Report(fmt::format("Object {} - tag is not {}", object.Name(), enemyTag));
        // The collider tests form a chain, so an enemy gets at most one message about its
        // collider, besides one about its tag.
        const Ref<Collider> collider = object.Get<Collider>();
        if (!collider)
            Report(fmt::format("Object {} - dont have collider ", object.Name()));
        else if (!collider->IsEnabled())
            Report(fmt::format("Object {} - collider is disabled!", object.Name()));
        else if (collider->IsTrigger())
            Report(fmt::format("Object {} - collider isTrigger == true !", object.Name()));
    }
}

void CalcCountObj::Report(const std::string& message)
{
    listErrors.push_back(message);
    LogError("Scene [ {} ] {}", _sceneName, message);
}

// Switches for measuring.

void TESTOFFOBJETCS::OnEnable()
{
    Wire(statObj, &TESTOFFOBJETCS::statobj);
    Wire(Bonuses, &TESTOFFOBJETCS::bonuses);
    Wire(Enemy, &TESTOFFOBJETCS::enemy);
    Wire(CIvil, &TESTOFFOBJETCS::civil);
    Wire(outline, &TESTOFFOBJETCS::outliners);
    Wire(outlineStatic, &TESTOFFOBJETCS::outlinesStatic);
    Wire(ground, &TESTOFFOBJETCS::statobjgrn);
}

void TESTOFFOBJETCS::Wire(const Ref<Button>& toggle, void (TESTOFFOBJETCS::*handler)(bool))
{
    if (!toggle)
        return;
    // A group counts as on at first, so the first press passes false. An existing value is kept,
    // so enabling this component again does not lose what was switched off.
    _values.try_emplace(toggle.Get(), true);
    // OnEnable can run repeatedly. A second handler on the same button would flip the value twice
    // per press and undo it. This also means that a button can serve only one switch.
    toggle->clicked.RemoveAll(this);
    toggle->clicked.Add(this, [this, button = toggle.Get(), handler] {
        bool& value = _values[button];
        value = !value;
        (this->*handler)(value);
    });
}

void TESTOFFOBJETCS::statobj(bool isOn)
{
    Fill(_staticObjects);
    SetObjectsActive(_staticObjects, isOn);
}

void TESTOFFOBJETCS::bonuses(bool isOn)
{
    Fill(_collectibles);
    SetObjectsActive(_collectibles, isOn);
}

void TESTOFFOBJETCS::enemy(bool isOn)
{
    // Switching off searches afresh, to catch enemies that came since the last time. Switching on
    // keeps that list and so brings back the same ones.
    if (!isOn)
        _enemies.clear();
    Fill(_enemies);
    SetObjectsActive(_enemies, isOn);
}

void TESTOFFOBJETCS::civil(bool isOn)
{
    Fill(_civils);
    SetObjectsActive(_civils, isOn);
}

void TESTOFFOBJETCS::outliners(bool isOn)
{
    if (!isOn)
        _outlines.clear();
    Fill(_outlines);
    SetOutlines(_outlines, isOn);
}

void TESTOFFOBJETCS::outlinesStatic(bool isOn)
{
    // This list is shared with statobj and statobjgrn; whichever runs first fills it for the
    // others.
    Fill(_staticObjects);
    for (const Ref<StaticObject>& object : _staticObjects) {
        if (object)
            SetOutlines(object->sst, isOn);
    }
}

void TESTOFFOBJETCS::statobjgrn(bool isOn)
{
    Fill(_staticObjects);
    for (const Ref<StaticObject>& object : _staticObjects) {
        if (!object)
            continue;
        for (const Ref<Object>& ground : object->grn) {
            if (ground)
                ground->SetActive(isOn);
        }
    }
}

void TESTQUALITY::outliners(bool isON)
{
    // Unlike the cached switches above, this searches on each call, so renderers added since the
    // last one are included.
    _outlines = World::FindAll<MeshRenderer>(Inactive::Include);
    SetOutlines(_outlines, isON);
}

void TESTQUALITY::shadow(bool isON)
{
    GraphicsSettings& settings = GraphicsSettings::Instance();
    constexpr int kLowest = 0;
    constexpr int kHighest = 2;
    // True gives quality 0 without shadows, false gives quality 2 with them.
    const int quality = isON ? kLowest : kHighest;
    settings.shadows = quality == kHighest;
    Game::SetRenderScale(quality, false);
}

// The frame rate and the resolution.

void TestGamePlayFPS::OnFrame()
{
    _seconds += Time::RealDelta();
    ++_frames;
    // The average runs over the whole time since the start: 300 frames in 6 seconds show 50. Real
    // time keeps a slowed game from distorting it, and the test for 0 avoids a division by zero.
    if (_txtFPS && _seconds > 0)
        _txtFPS->SetText(std::to_string(int(float(_frames) / _seconds)));
}

std::pair<int, int> TestGamePlayFPS::ScaledResolution(int width, int height, int level)
{
    // The fraction is cut off: 1920 x 1080 becomes 768 x 432 at level 0, 1129 x 635 at level 1 and
    // 1745 x 981 at any other.
    const float divisor = level == 0 ? 2.5f : level == 1 ? 1.7f : 1.1f;
    return {int(float(width) / divisor), int(float(height) / divisor)};
}

void TestGamePlayFPS::SetUrpScale(int level)
{
    // The full size comes back first, so that a shrunken resolution and a render scale do not add
    // up.
    const Progress::Settings::Resolution& device = Progress::settings().ResolutionDevice;
    Screen::RequestSize(device.width, device.height);
    Game::SetRenderScale(level, true);
}

void TestGamePlayFPS::SetResolutionScale(int level)
{
    GraphicsSettings::Instance().renderScale = 1;
    // Starts from the stored device size, not the current one, so repeated calls do not shrink the
    // picture further.
    const Progress::Settings::Resolution& device = Progress::settings().ResolutionDevice;
    const auto [width, height] = ScaledResolution(device.width, device.height, level);
    Screen::RequestSize(width, height);
}

// Cars alone.

void TestLevel::OnCreate()
{
    for (const Ref<Component>& component : World::FindAll<Component>()) {
        if (auto* actor = dynamic_cast<IActor*>(component.Get()))
            _actors.emplace_back(actor);
    }
    // Builds the list anew on each call, leaving out actors that are gone. It reads this
    // component's members, so the component must live as long as a car may call it.
    const ActorSource source = [this] {
        ActorList list;
        for (const Ref<IActor>& actor : _actors) {
            if (actor)
                list.push_back(actor.Get());
        }
        return list;
    };
    for (const Ref<IActor>& actor : _actors) {
        if (auto* car = dynamic_cast<Car*>(actor.Get()))
            car->Init({}, source);
    }
    for (const Ref<IActor>& actor : _actors)
        onAddedActor.Raise(*actor);
    Level_Controller::SetIsGamePlay(true);
}

void Editor_LevelTester::OnStart()
{
    StartSequence(RemoveNextFrame());
}

Sequence Editor_LevelTester::RemoveNextFrame()
{
    // Unlike CalcCountObj, which asks for its removal in OnStart, this object lasts until the next
    // frame.
    co_await NextFrame();
    Destroy(Ref<Object>(Owner()));
}

} // namespace brumvex
