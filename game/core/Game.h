#pragma once

#include "engine/base/DateTime.h"
#include "game/core/config/GarageKinds.h"
#include "game/core/toolkit/GameStates.h"
#include "game/core/toolkit/Singletons.h"
#include "game/garage/equipment/EquipmentType.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brumvex {

/// The one facade that lives through all scenes: it owns the game clock and the back key, loads scenes, and carries
/// what one screen leaves for the next.
class Game : public DontDestroyOnLoadInstance<Game> {
public:
    static constexpr const char* kObjectName = "_gameManager";

    using GameState = brumvex::GameState;
    NESTED_ENUM(Scenes, none, Lobby, Level_Test, Garage, Map, TestRoom, Level, gator_ufo, LaunchPad, LevelTutorial,
                Splash, Library, ExitScene)
    NESTED_ENUM(OpenAfterLoadGarage, None, Cars = 3, GiftBoxes, Equipments)
    NESTED_ENUM(OpenAfterLoadMap, None, DailyBonus, WeeklyMission, RotateToLevel, RotateToLevelAndShowBrieffing,
                RotateToLevelAfterWinLevel)
    NESTED_ENUM(GarageState, None, Cars, TuningCar, GiftBoxes, Library, Minigames, Slots, Equipments, Merge, Upgrade,
                DailyBonus)

    /// Which of a car's slots the garage still has to show being unlocked.
    struct Car {
        struct Slot {
            bool isNeedAnimatingUnlock = false;
        };

        int id = 0;
        std::map<EquipmentType, std::vector<Slot>> slots;

        std::vector<Slot>& GetSlotsBy(EquipmentType type) { return slots.at(type); }
    };

    /// Which of a level's stars the map still has to show being won.
    struct Level {
        struct Star {
            bool isNeedAnimAtMap = false;
        };

        int pack = 0;
        int level = 0;           ///< Its number, not its id
        std::vector<Star> stars; ///< One for each stage
    };

    // Left for the garage, which resets them.
    OpenAfterLoadGarage openAfterLoadScene_Garage = OpenAfterLoadGarage::None;
    EquipmentFilterType selectFilerAfterLoadSceneGarage{};
    int selectCarAfterLoadGarage = -1;
    bool isPresentsCar = false; ///< A boss stage has just unlocked that car
    EquipmentType TestRoomSelectedGadgetType = EquipmentType::None;
    int TestRoomSelectedDeviceId = 1;
    int testRoomSelectedEqupmentTier = 1;

    // Left for the map, which resets them.
    OpenAfterLoadMap openAfterLoadScene_Map = OpenAfterLoadMap::None;
    int openAfterLoadScene_Map_Pack = -1;
    int openAfterLoadScene_Map_Level = -1;
    bool isShowRocketAfterLevelCinematicWithGator = false;
    bool playCinemaRocketDestroy_fromCheat = false;

    // Chosen in the developers' lobby.
    int CurrentCar = 1;
    int CurrentTurbo = 0;
    int CurrentCamEffect = 0;

    // The move to the follow-up game, as the configuration server announces it.
    std::string LinkToNewGame;
    DateTime TimeToStartMoveProgress;
    bool configFromMoveProgressLoaded = false;

    int CountWatchVideo = 0;      ///< Result screens since the last interstitial, less the videos watched
    int countPressedOnScarab = 0; ///< Taps on the object that unlocks the developer tools
    int SuborderWinsCount = 0;    ///< Levels won in a row
    int SuborderLoosesCount = 0;  ///< Levels lost in a row
    bool isCanShowTutorialLogs = false;
    bool isActiveTutorial_CardsUpgrades = false;

    std::string Version;
    bool isInited = false;                   ///< The once-only part of the start-up has run
    bool isTryConnectedToGameCenter = false; ///< The platform's sign-in has been tried
    std::vector<Car> cars;
    std::vector<Level> mapLevels;

    Scenes currentGameScene = Scenes::none; ///< Set as soon as its load begins
    Scenes loadingScene = Scenes::none;     ///< What the loading screen announces
    Event<> onSceneLoad;                    ///< A load through the loading screen begins

    /// Brings the progress in line with the tables and starts the services. Runs at every pass of the splash screen.
    void Init(std::string version);
    /// For developers: runs every check of the tables and templates, and logs each finding as an error.
    static bool CheckValidData();

    // The stack of states; see `GameStates`. Screens push theirs when they show and remove it when they hide.

    static GameState CurrentState() { return GameStates::Instance().Current(); }
    static GameState PreviousState() { return GameStates::Instance().Previous(); }
    static void AddNextState(GameState state) { GameStates::Instance().Add(state); }
    static void RemoveState(GameState state) { GameStates::Instance().Remove(state); }
    static void RemoveLastState() { GameStates::Instance().RemoveLast(); }
    static void ClearStates() { GameStates::Instance().Clear(); }
    /// Empties the stack; only `Level` is then pushed.
    static void OnStateChange(GameState state);
    /// Tells the map, the garage or the launch pad if it is on top.
    static void CheckState() { GameStates::Instance().Check(); }
    static Event<GameState>& onChangedState() { return GameStates::Instance().onChangedState; }
    /// A level's pause panel is open.
    static bool IsPause() { return GameStates::Instance().isPause; }
    static void SetIsPause(bool paused) { GameStates::Instance().isPause = paused; }

    // The clock. It is UTC, follows game time, and is set anew at the start and on return from the background.

    static DateTime timeNow();
    static void SetTimeNow(DateTime time) { Instance()._timeNow = time; }
    static void UpdateTimeFromServer();

    // Scenes. Every load cancels the delayed actions of `GameFuncs`, and happens at the end of the frame.

    /// Empty for `Level`, whose scenes are named by `GetLevelSceneName`.
    static std::string GetSceneName(Scenes scene);
    static std::string GetLevelSceneName(int pack, int level);
    static GameState GetStateByScene(Scenes scene);
    /// Through the loading screen, whatever `preloader` says.
    static void LoadScene(Scenes nextScene, GameState state, bool preloader);
    static void LoadScene(Scenes nextScene, bool preloader);
    /// Through the loading screen, with the HUD and the level's systems added.
    static void LoadLevel(int pack, int level, Scenes sceneType = Scenes::Level);
    /// Without the loading screen. The forms with a state reset the stack to it.
    static void LoadScene(Scenes nextScene);
    static void LoadScene(Scenes nextScene, GameState state);
    static void LoadScene(const std::string& nextScene, GameState state);
    /// The same; the handle runs until the scene is there.
    static SequenceHandle LoadSceneAsync(const std::string& nextScene, GameState state, Scenes scene);
    /// The story scene that is due before the player goes on, if any.
    static std::optional<Scenes> TryGetSceneNeedLoad();
    static bool IsCanShowInvadersUFOCinematic();

    void InitCars();
    void InitLevels();
    // Null if there is none.
    static Car* GetCar(int id);
    static Level* GetLevel(int pack, int level);

    /// Where the player is, for analytics.
    static std::string GetLocation();
    /// Quality 0, 1 or 2.
    static void SetRenderScale(int levelQuality, bool changeQualityInProgress);
    bool IsAvailableGameCheats() const;
    static void LogWin();
    static void LogLoose();

private:
    void OnCreate() override;
    void OnStep() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    /// It rewrites the notification records on a pause, before the progress saves them.
    int RunOrder() const override { return -100; }

    void BeginLoading(std::string sceneName, GameState state, Scenes scene);
    Sequence LoadThroughPreloader(std::string sceneName, GameState state, Scenes scene);

    DateTime _timeNow = Clock::UtcNow();
    SequenceHandle _loading;
};

} // namespace brumvex
