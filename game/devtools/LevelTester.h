#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Button;
class Car_Civil;
class Car_Enemy;
class FrameRateCounter;
class IActor;
class MeshRenderer;
class ResourcesAndCollectible;
class StaticObject;
class Text;
struct LevelDesign;
struct MissionDesign;

/// Counts what a level scene holds and says where it cannot give the mission that is being checked. It removes itself
/// in a running game; the content check uses it.
class CalcCountObj : public Component {
public:
    const LevelDesign* levelInfo = nullptr;
    const MissionDesign* currentMission = nullptr; ///< No mission is checked without one
    std::vector<Ref<Car_Enemy>> car_Enemies;
    int enemiesCount = 0;
    int civilsCount = 0;
    int spawnEnemyPointCount = 0;
    int rubyCount = 0;
    int desctObjsCount = 0;
    int desctObjsCountMissionON = 0;
    int objectMoveToDestroysCount = 0;
    int objectMoveToDestroysCountMissionON = 0;
    int trap_SawsCount = 0;
    int trap_PressesCount = 0;
    int trap_SpikesCount = 0;
    int trap_GeysersCount = 0;
    int trap_TeethsCount = 0;
    int trap_DropDownsCount = 0;
    int trap_TrampolinesCount = 0;
    int trap_BuildingDestroyersCount = 0;
    std::string enemyTag = "Enemy"; ///< What every enemy car is tagged
    std::vector<std::string> listErrors; ///< Of the last check

    FIELDS(CalcCountObj, enemyTag)

    /// The scene's, found once.
    static Ref<CalcCountObj> Instance();

    /// The design of the level that the active scene is named after, "2_7"; null if it is named otherwise.
    const LevelDesign* GetCurrentLevelInfo();
    void CalcCountObjAndCheckValid();

private:
    void OnStart() override;
    void Count();
    void CheckMission();
    void CheckEnemies();
    void Report(const std::string& message);

    std::string _sceneName;
    int _pack = 0;
    int _level = 0;
};

/// Switches groups of a level's objects on and off, to see what the frame rate costs. Each button flips its value.
class TESTOFFOBJETCS : public Component {
public:
    Ref<Button> statObj;
    Ref<Button> Bonuses;
    Ref<Button> Enemy;
    Ref<Button> CIvil;
    Ref<Button> outline;
    Ref<Button> outlineStatic;
    Ref<Button> ground;

    FIELDS(TESTOFFOBJETCS, statObj, Bonuses, Enemy, CIvil, outline, outlineStatic, ground)

    void statobj(bool isOn);
    void bonuses(bool isOn);
    /// Switching off takes the enemies that are there now, and only those come back.
    void enemy(bool isOn);
    void civil(bool isOn);
    void outliners(bool isOn);
    void outlinesStatic(bool isOn);
    void statobjgrn(bool isOn);

private:
    void OnEnable() override;
    void Wire(const Ref<Button>& toggle, void (TESTOFFOBJETCS::*handler)(bool));

    std::map<const Button*, bool> _values;
    std::vector<Ref<Car_Civil>> _civils;
    std::vector<Ref<Car_Enemy>> _enemies;
    std::vector<Ref<StaticObject>> _staticObjects;
    std::vector<Ref<ResourcesAndCollectible>> _collectibles;
    std::vector<Ref<MeshRenderer>> _outlines;
};

/// Outlines and shadows on and off, from a test scene's buttons.
class TESTQUALITY : public Component {
public:
    FIELDS(TESTQUALITY)
    METHODS(TESTQUALITY, outliners, shadow)

    void outliners(bool isON);
    /// On is the lowest quality, off the highest.
    void shadow(bool isON);

private:
    std::vector<Ref<MeshRenderer>> _outlines;
};

/// Shows the average frame rate, and changes the resolution and the render scale.
class TestGamePlayFPS : public Component {
public:
    Ref<Text> _txtFPS;

    FIELDS(TestGamePlayFPS, _txtFPS)
    METHODS(TestGamePlayFPS, SetUrpScale, SetResolutionScale)

    /// Back to the device's resolution, at the render scale of that quality, which is kept.
    void SetUrpScale(int level);
    /// The device's resolution shrunk: by 2.5 for 0, by 1.7 for 1, else by 1.1; the render scale at 1.
    void SetResolutionScale(int level);

    /// The size that `SetResolutionScale` chooses.
    static std::pair<int, int> ScaledResolution(int width, int height, int level);

private:
    void OnFrame() override;

    float _seconds = 0;
    int _frames = 0;
};

/// Stands in for the level's controller where cars are tried alone: every actor of the scene finds the others.
class TestLevel : public Component {
public:
    Event<IActor&> onAddedActor;

    FIELDS(TestLevel)

    std::vector<Ref<IActor>> GetActors() const { return _actors; }

private:
    void OnCreate() override;

    std::vector<Ref<IActor>> _actors;
};

/// A marker of the designers' tools that takes itself away in play.
class Editor_LevelTester : public Component {
    void OnStart() override;
    Sequence RemoveNextFrame();
};

} // namespace brumvex
