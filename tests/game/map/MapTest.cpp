/*
 * Runs the whole game against its planet map and checks what a player would find there: level
 * buttons, briefing views, films, panes, settings, markers and what is drawn. The fixture loads
 * "map_v3" and waits for the map's interface, after which its tests reach the live objects through
 * Map_Controller::Instance() and push pointer or key events into Input. Tests arrange a situation
 * by writing to the shared Progress sections or LevelsConfig tables, and the map must then read
 * them again, through a new load, ReinitAllItmLevels, ReInitContent or ReInitResources. Tests
 * without the fixture start a game of their own, because they change data before the map loads,
 * look at it before it is ready, or need no map. Frames have to run between an event and the check
 * of its effect.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/content/Content.h"
#include "engine/render/GltfFile.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Localisation.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldCanvas.h"
#include "game/core/Game.h"
#include "game/core/ScreenRouting.h"
#include "game/core/config/GameConstants.h"
#include "game/core/toolkit/Localize.h"
#include "game/garage/Garage_Controller.h"
#include "game/map/Map_Controller.h"
#include "game/map/MarkerSystem.h"
#include "game/map/UI_TopPane.h"
#include "game/map/briefing/BrieffingUI_v3.h"
#include "game/map/briefing/BrieffingViewLocked.h"
#include "game/map/briefing/Map_UI_Brieffing_ButsNextLevel.h"
#include "game/map/briefing/OlderBriefingPanels.h"
#include "game/map/interface/MapStrips.h"
#include "game/map/interface/Map_UI.h"
#include "game/map/interface/PlanetMarkers.h"
#include "game/map/planet/MapCameraRotator.h"
#include "game/map/planet/Map_ClickManager.h"
#include "game/map/planet/Map_GiftboxOnLevel.h"
#include "game/map/planet/Map_Planet.h"
#include "game/map/settings/Map_UI_Settings.h"
#include "game/map/settings/SettingsSections.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/SettingsSection.h"
#include "game/services/ads/Map_UI_ConcentForm.h"
#include "game/shop/MapShop.h"
#include "tests/game/GameFixture.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

/// The map of a new player, loaded and set up, with the pointer at hand.
class OnTheMap : public testing::Test {
protected:
    // An assertion that fails in Load ends only Load, but gtest leaves out the test's body after a
    // fatal failure in SetUp, so no test goes on with a map that never became ready.
    void SetUp() override { Load(); }

    // Tests call this again after changing Progress, so that the map is built from the new data. A
    // failure there is reported, but the calling test goes on.
    void Load()
    {
        game.LoadScene("map_v3");
        // The condition is polled from the first frame, so the controller is checked before it is
        // asked; && keeps the second call from going through a null pointer.
        ASSERT_TRUE(
            game.RunUntil([] { return Map_Controller::Instance() && Map_Controller::Instance()->IsInterfaceReady(); }));
        game.Run(0.6f);
    }

    // These helpers look the map up at each call and keep no reference, because a test may load
    // the scene again and would then hold objects of the former map.
    static Map_Controller& Map() { return *Map_Controller::Instance(); }
    static Map_Planet& Planet() { return *Map().GetCurrentPlanet(); }
    static MapCameraRotator& Rotator() { return *Planet().mapCameraRotator; }
    static BrieffingUI_v3& Briefing() { return *Map().UI->Brieffing; }
    // Dereferences what the planet finds, so the level must have a button. A test that only wants
    // to know whether there is one asks GetLevel_ItemByPackAndLevel itself.
    static Map_Level_Item& Button(int pack, int level) { return *Planet().GetLevel_ItemByPackAndLevel(pack, level); }

    // The pixel is right only for the camera as it stands now, so turn the camera first and ask
    // afterwards.
    static Vec2 PixelOf(const Object& object)
    {
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(object.Position());
        return {screen.x, screen.y};
    }

    /// Turns the camera over the level at once and lets the turn settle.
    void LookAt(int pack, int level)
    {
        Planet().FastRotateTo(pack, level);
        game.RunFrames(2);
    }

    // Down and Up go out with frames between them, so the map meets them in separate frames, as
    // with a real finger. The frames after Up let the tap take effect before the caller checks it.
    void Tap(Vec2 pixel)
    {
        Input::Push(PointerEvent{PointerEvent::Kind::Down, pixel});
        game.RunFrames(2);
        Input::Push(PointerEvent{PointerEvent::Kind::Up, pixel});
        game.RunFrames(2);
    }

    // Moves in equal steps, one frame each, the last of them at the end point: from x = 400 to 200
    // in 8 steps the pointer passes 375, 350 and so on down to 200. With steps = 0 there would be
    // no Move at all, only Down and Up.
    void Drag(Vec2 from, Vec2 to, int steps = 8)
    {
        Input::Push(PointerEvent{PointerEvent::Kind::Down, from});
        game.RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // Both numbers are made float before the division; in whole numbers i / steps would
            // stay 0 until the last step, and the drag would be one jump.
            Input::Push(PointerEvent{PointerEvent::Kind::Move, from + (to - from) * (float(i) / float(steps))});
            game.RunFrames(1);
        }
        Input::Push(PointerEvent{PointerEvent::Kind::Up, to});
        game.RunFrames(1);
    }

    // The camera has to turn before PixelOf is asked, since the turn changes where the button lies
    // on the screen.
    void TapLevel(int pack, int level)
    {
        LookAt(pack, level);
        Tap(PixelOf(Button(pack, level).Owner()));
    }

    // gtest makes a new fixture object for each test, so each one has a game of its own, built
    // before SetUp and destroyed after the test.
    StartedGame game;
};

TEST_F(OnTheMap, ANewPlayerStandsOnTheFirstLevelAndEveryLevelHasItsButton)
{
    const Progress::Levels& levels = Progress::levels();
    EXPECT_EQ(levels.LastLoad_Pack, 1);
    EXPECT_EQ(levels.LastLoad_Level, 1);
    EXPECT_EQ(Game::CurrentState(), GameState::Map);

    // Pack 0 is left out of the count. Comparing the total with the planet's list also catches a
    // button too many, which the look-up of each level could not.
    int designed = 0;
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        if (pack.Pack == 0)
            continue;
        for (const LevelDesign& level : pack.Levels) {
            ++designed;
            EXPECT_TRUE(Planet().GetLevel_ItemByPackAndLevel(pack.Pack, level.Level))
                << pack.Pack << "_" << level.Level;
        }
    }
    EXPECT_EQ(int(Planet().Levels.size()), designed);
    EXPECT_FALSE(Button(1, 1).IsLocked);
    EXPECT_TRUE(Button(1, 2).IsLocked);
    // Compares addresses, so the car must stand on the connector of this very button and not
    // merely near it.
    EXPECT_EQ(Map().GetCarOnMap()->StandingOn().Get(), Button(1, 1).CarConnector.Get());
    // Pack 1 is written as the letter A, so its level 3 reads A3.
    EXPECT_EQ(Button(1, 3).LevelText->text, "A3");
}

TEST_F(OnTheMap, LevelButtonsStandApartAndTheLevelThatKeysOpenIsOffTheRoad)
{
    // Two buttons and the stars over them, with room between.
    constexpr float kApart = 3.4f;
    const std::vector<Ref<Map_Level_Item>>& levels = Planet().Levels;
    // j starts after i, so each pair is measured once and no button is measured against itself.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (std::size_t j = i + 1; j < levels.size(); ++j) {
            EXPECT_GT(Length(levels[i]->Position() - levels[j]->Position()), kApart)
                << levels[i]->Owner().Name() << " " << levels[j]->Owner().Name();
        }
    }
    // It stands nearer the level that leads to it than the last level of the road, behind whose block it is not.
    const Vec3 keyed = Button(2, 101).Position();
    EXPECT_LT(Length(keyed - Button(2, 2).Position()), Length(keyed - Button(2, 11).Position()));
    // Makes sure that 2_101 does ask for silver keys; if it did not, the distances above would say
    // nothing about a keyed level.
    EXPECT_GT(Button(2, 101).LevelInfo()->SilverKeyToUnlockLevel, 0);
}

// Starts its own game instead of using the fixture, because the table has to be filled up before
// the scene loads and the planet makes its buttons from it.
TEST(MapLayout, PacksOfTwentySixteenAndFifteenStandApartAndClearOfEveryProp)
{
    StartedGame game;
    // The packs as large as they will grow, the levels still to come shown as coming soon.
    for (const auto& [number, size] : {std::pair{1, 20}, std::pair{2, 16}, std::pair{3, 15}}) {
        LevelsConfig::LevelsPack& pack = *FindBy(LevelsConfig::Instance().Packs, &LevelsConfig::LevelsPack::Pack, number);
        // This must be a copy and not a reference: emplace_back below may move the pack's levels
        // to new memory, and a reference to the first one would then point at nothing.
        const LevelDesign model = pack.Levels.front();
        // Side levels are numbered from 100 up, such as 101, and do not count towards the size.
        // With 11 levels on the road of a pack that is to have 16, the loop adds 12 to 16; a pack
        // that already has its size gets none. The count serves as the last number, so the road
        // must be numbered without gaps.
        for (int level = int(std::ranges::count_if(pack.Levels, [](const LevelDesign& l) { return l.Level < 100; })) + 1;
             level <= size; ++level) {
            LevelDesign& coming = pack.Levels.emplace_back(model);
            coming.Level = level;
            // Gives each added level an id of its own: pack 2, level 12 becomes 2012.
            coming.LevelId = number * 1000 + level;
            // These two would otherwise be copied from the first level along with everything else,
            // and an added level must not bring a road block or a rocket part with it.
            coming.BlockLevelID = -1;
            coming.RocketPartID = -1;
            coming.IsLocked_ComingSoon = true;
        }
    }
    game.LoadScene("map_v3");
    ASSERT_TRUE(game.RunUntil([] { return Map_Controller::Instance() && Map_Controller::Instance()->IsInterfaceReady(); }));
    const Map_Planet& planet = *Map_Controller::Instance()->GetCurrentPlanet();
    std::vector<Vec3> buttons;
    for (const Ref<Map_Level_Item>& level : planet.Levels)
        buttons.push_back(level->Position());
    // The second pack has its 16 levels on the road and the side level 101 besides, hence 17, and
    // 52 buttons in all.
    ASSERT_EQ(buttons.size(), 20u + 17 + 15);

    // As far apart as the levels of the packs as they are now.
    constexpr float kApart = 3.9f;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_GT(Length(buttons[i] - buttons[j]), kApart)
                << planet.Levels[i]->Owner().Name() << " " << planet.Levels[j]->Owner().Name();

    // Nothing of the planet that stands above its ground lies on a button or round its stars, and the landmarks
    // stand further off.
    const Vec3 centre = planet.Position();
    // kAboveGround is a distance from the planet's middle, held against the model's points as they
    // are stored. The other two are distances between a button and what stands near it.
    constexpr float kAboveGround = 20.48f, kButtonRoom = 1.6f, kLandmarkRoom = 2.6f;
    for (const Vec3& point : Model::Load("map/planet").ReadPoints()) {
        if (Length(point) < kAboveGround)
            continue;
        // Carries the point along its radius to the ground and measures there, so an overhanging
        // prop counts by the ground beneath it. The direction is taken from the model unturned,
        // which holds as long as the planet stands in the scene without a rotation of its own.
        const Vec3 foot = centre + Normalized(point) * planet.radius;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_GT(Length(foot - buttons[i]), kButtonRoom) << planet.Levels[i]->Owner().Name() << " under a prop";
    }
    // Whatever has a sphere collider directly under the surface counts as a landmark, so a new one
    // is measured without a change here.
    for (const Object* landmark : planet.surface->Children()) {
        // The van, the cinema, the library and the rocket on its pad are tapped; the planet's own buttons and blocks
        // are not landmarks.
        if (!landmark->Get<SphereCollider>() || landmark->Get<Map_Level_Item>() || landmark->Get<Map_Level_Block>())
            continue;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_GT(Length(landmark->Position() - buttons[i]), kLandmarkRoom)
                << planet.Levels[i]->Owner().Name() << " at " << landmark->Name();
    }
}

TEST_F(OnTheMap, TheViewOverASouthernLevelOrBlockLooksFromOverItsLandAndWhatStandsThereIsUpright)
{
    // Degrees north or south of the planet's equator, from the height of the unit vector out of
    // its middle: y = 0.5 gives 30 and y = -0.5 gives -30.
    const auto latitude = [&](Vec3 point) {
        return std::asin(Normalized(point - Planet().Position()).y) * 180 / std::numbers::pi_v<float>;
    };
    // The southernmost level is looked up rather than named, so the test still holds when levels
    // move. The assertion after it makes sure that it lies far enough south for the limit of the
    // view to matter.
    const Ref<Map_Level_Item> south = *std::ranges::min_element(
        Planet().Levels, {}, [&](const Ref<Map_Level_Item>& level) { return latitude(level->Position()); });
    ASSERT_LT(latitude(south->Position()), -20);
    LookAt(south->Pack, south->Level);
    // The camera does not go as far south as the level: it stops at the lower limit of
    // viewLatitudes, give or take half a degree.
    EXPECT_NEAR(latitude(Camera::Main()->Position()), Planet().viewLatitudes.x, 0.5f);
    const Vec3 up = Normalized(south->Position() - Planet().Position());
    // Both are unit vectors, so the product is the cosine of the angle between them; 0.999 lets
    // the button lean by about 2.6 degrees.
    EXPECT_GT(Dot(south->MeshRendererBtn->Owner().Up(), up), 0.999f);
    TapLevel(south->Pack, south->Level);
    EXPECT_TRUE(Briefing().IsShowed()) << south->Owner().Name();

    // So is a road block, whose barrier stands upright too.
    for (const Ref<Map_Level_Block>& block : Planet().Blocks) {
        // Up is only a direction. Added to the planet's middle it becomes a point, whose latitude
        // can be held against the limits of the view like that of the camera.
        const Vec3 pose = block->BaseTransform->Up();
        EXPECT_GE(latitude(Planet().Position() + pose), Planet().viewLatitudes.x - 0.5f) << block->ID;
        EXPECT_LE(latitude(Planet().Position() + pose), Planet().viewLatitudes.y + 0.5f) << block->ID;
        EXPECT_GT(Dot(block->Animator->Owner().Up(), Normalized(block->Position() - Planet().Position())), 0.999f);
    }
}

TEST_F(OnTheMap, EachRoadBlockStandsBeforeTheLevelItBarsAndTheKeyedLevelOpensForItsKeys)
{
    struct Case { int block, pack, level; };
    for (const auto [id, pack, level] : {Case{1, 1, 9}, Case{2, 2, 6}, Case{3, 2, 11}}) {
        // Asks the table which level the block bars; the rest of the loop then checks that the
        // block on the planet stands where the table's answer wants it.
        const LevelsConfig::PackAndLevel barred = LevelsConfig::Instance().GetPackAndLevelByBlockedId(id);
        EXPECT_EQ(barred.Pack, pack);
        EXPECT_EQ(barred.Level, level);
        const Ref<Map_Level_Block> block = Planet().GetBlockLevelByID(id);
        ASSERT_TRUE(block) << id;
        // Half-way between the level before and the one barred.
        const float before = Length(block->Position() - Button(pack, level - 1).Position());
        const float after = Length(block->Position() - Button(pack, level).Position());
        EXPECT_NEAR(before, after, 0.5f) << id;
        // Equal distances alone would also suit a block far off to the side of the road, so it
        // must be near the barred level as well.
        EXPECT_LT(after, 3) << id;
    }

    // The side level opens for two silver keys once a stage of the level before it is won.
    Progress::levels().GetLevel(2, 1)->Complate = true;
    Progress::levels().GetLevel(2, 2)->StageCurrent = 1;
    Progress::game().SilverKeys = 2;
    // Progress was changed without the planet's knowledge, so the buttons have to read it again
    // before the tap.
    Planet().ReinitAllItmLevels();
    // Holding enough keys does not open the level; they have to be spent in the briefing.
    ASSERT_TRUE(Button(2, 101).IsLocked);
    TapLevel(2, 101);
    ASSERT_EQ(Briefing().ViewKey(), BrieffingViewType::Locked);
    auto* locked = dynamic_cast<BrieffingViewLocked*>(Briefing().View(BrieffingViewType::Locked).Get());
    EXPECT_TRUE(locked->SilverKeyGO->IsActiveSelf());
    locked->Keys_Use_Press();
    // Two keys held and two asked leave none, which also shows that the level's whole price is
    // taken and not a single key.
    EXPECT_EQ(Progress::game().SilverKeys, 0);
    EXPECT_FALSE(Button(2, 101).IsLocked);
    // The briefing that is already open changes from the locked view to the common one without
    // another tap.
    EXPECT_EQ(Briefing().ViewKey(), BrieffingViewType::CommonView);
}

TEST_F(OnTheMap, ATapOpensTheBriefingAndPlayStartsTheLevelOnce)
{
    TapLevel(1, 1);
    ASSERT_EQ(Game::CurrentState(), GameState::Briffing);
    EXPECT_EQ(Briefing().ViewKey(), BrieffingViewType::CommonView);
    EXPECT_EQ(Briefing()._caption->text, Localize("LEVEL") + " A1");

    int loads = 0;
    // The comparison adds 1 for a load of "Preloader" and 0 for other scenes. The handler is in
    // place before the first press, so no load goes uncounted.
    World::SceneLoaded().Add(nullptr, [&](const std::string& name) { loads += name == "Preloader"; });
    // Three requests follow each other with no frame between them, two through the briefing and
    // one straight to the controller. Together they may cause a single load.
    Briefing().OnPressStart();
    Briefing().OnPressStart();
    Map().OnPressLevelPlayFromBreiffing();
    ASSERT_TRUE(game.RunUntilScene("1_1"));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Game::CurrentState(), GameState::Level);
}

TEST_F(OnTheMap, ALockedLevelOpensItsBriefingButKeepsTheCarWhereItIs)
{
    TapLevel(1, 3);
    EXPECT_EQ(Briefing().ViewKey(), BrieffingViewType::Locked);
    EXPECT_EQ(Progress::levels().LastLoad_Level, 1);
    EXPECT_EQ(Map().GetCarOnMap()->StandingOn().Get(), Button(1, 1).CarConnector.Get());
    const auto* locked = dynamic_cast<BrieffingViewLocked*>(Briefing().View(BrieffingViewType::Locked).Get());
    ASSERT_TRUE(locked->OpeningLevel());
    // For the closed level 3 the view points to the level that has to be played first, which is 2.
    EXPECT_EQ(locked->OpeningLevel()->Level, 2);

    // Start on a closed level only reminds the player of the way there.
    Briefing().OnPressStart();
    // A load begun by mistake would have changed the scene within this second; checked at once, it
    // might go unseen.
    game.Run(1);
    EXPECT_EQ(World::ActiveScene(), "map_v3");
}

TEST_F(OnTheMap, TapsCountOnlyOnceTheInterfaceIsThereAndNoFilmPlays)
{
    // The same tap is made with a film playing and without. That the second one opens the briefing
    // shows that the first one was refused and did not simply miss the button.
    Map().SetCurPlaingCinema(Map_Controller::CinemaType::showUFOBlockOff);
    TapLevel(1, 1);
    EXPECT_FALSE(Briefing().IsShowed());
    Map().SetCurPlaingCinema(Map_Controller::CinemaType::none);
    TapLevel(1, 1);
    EXPECT_TRUE(Briefing().IsShowed());
}

TEST(MapSetUp, ALastLevelThatTheTableDoesNotKnowLeavesTheCarOnTheFirst)
{
    StartedGame game;
    // Written before the scene loads, because the map reads the last level while it sets itself
    // up.
    Progress::levels().LastLoad_Pack = 1;
    Progress::levels().LastLoad_Level = 999;
    game.LoadScene("map_v3");
    ASSERT_TRUE(
        game.RunUntil([] { return Map_Controller::Instance() && Map_Controller::Instance()->IsInterfaceReady(); }));
    // The stored number is put right as well, not only the car's place on the map.
    EXPECT_EQ(Progress::levels().LastLoad_Level, 1);
    const Map_Controller& map = *Map_Controller::Instance();
    EXPECT_EQ(map.GetCarOnMap()->StandingOn().Get(),
              map.GetCurrentPlanet()->GetLevel_ItemByPackAndLevel(1, 1)->CarConnector.Get());
}

TEST(MapSetUp, TapsWaitForTheInterface)
{
    StartedGame game;
    game.LoadScene("map_v3");
    // The controller exists straight after LoadScene, before its interface is ready, and the test
    // looks at just this gap. The reference stays good because the scene is not loaded again.
    const Map_Controller& map = *Map_Controller::Instance();
    EXPECT_FALSE(map.IsInterfaceReady());
    EXPECT_FALSE(map.ClickManager->IsReadingTaps());
    ASSERT_TRUE(game.RunUntil([&] { return map.IsInterfaceReady(); }));
    EXPECT_TRUE(map.ClickManager->IsReadingTaps());
}

TEST_F(OnTheMap, ADragTurnsThePlanetWithInertiaAndClosesTheBriefing)
{
    TapLevel(1, 1);
    ASSERT_TRUE(Briefing().IsShowed());
    const Quat before = Rotator().Owner().Rotation();
    Drag({400, 300}, {200, 300});
    EXPECT_FALSE(Briefing().IsShowed());
    const Quat dragged = Rotator().Owner().Rotation();
    EXPECT_GT(Angle(before, dragged), 1);

    // The turn has to go on while no finger is down, and then die out: after three seconds, one
    // more second may make no difference worth the name.
    game.Run(1);
    const Quat coasting = Rotator().Owner().Rotation();
    EXPECT_GT(Angle(dragged, coasting), 0.1f);
    game.Run(2);
    const Quat stopped = Rotator().Owner().Rotation();
    game.Run(1);
    EXPECT_LT(Angle(stopped, Rotator().Owner().Rotation()), 1e-3f);
}

TEST_F(OnTheMap, ADragFromAButtonLeavesThePlanetStill)
{
    const ClickTarget settings = FindClickTarget("Settings");
    // The pixel is dereferenced below, so it is asserted here; if there is none, problem says why.
    ASSERT_TRUE(settings.pixel) << settings.problem;
    const Quat before = Rotator().Owner().Rotation();
    // The pointer ends up far away from the button, over the planet, so the drag must be judged by
    // where it began.
    Drag(*settings.pixel, *settings.pixel - Vec2(500, 300));
    // The wait would also bring to light a turn that starts only after the release.
    game.Run(0.5f);
    EXPECT_LT(Angle(before, Rotator().Owner().Rotation()), 1e-3f);
}

TEST_F(OnTheMap, APitchStepNeverPassesTheLimitNorTheRoleOverThePole)
{
    struct Case {
        float startPitch;
        float step;
    };
    // If a step were added whole, 349 and 25 would make 374, which reads as 14 once it wraps at
    // 360. Such a value is below the upper limit, so the lower bound of 265 is needed to catch it.
    for (const auto [start, step] : {Case{345, 10}, Case{349, 25}, Case{349, 60}, Case{300, 20}}) {
        Rotator().Owner().SetRotation(Euler(start, 30, 0));
        Rotator().RotateByDir({0, step});
        const float pitch = Rotator().Owner().EulerAngles().x;
        EXPECT_GE(pitch, 265) << start << " + " << step;
        // The hundredth allows for rounding when the rotation is turned back into angles.
        EXPECT_LE(pitch, 350.01f) << start << " + " << step;
    }
}

TEST_F(OnTheMap, ABossLevelsNumberStaysReadableUnderItsMarkFromEveryViewOfTheMapLockedOrOpen)
{
    // The mark hovers above the plane in which the number lies, so the views that see a level from its mark's side
    // put the mark in front of the number: there the number must be drawn over it.
    std::vector<Ref<Map_Level_Item>> bosses;
    for (const Ref<Map_Level_Item>& level : Planet().Levels) {
        if ((level->Pack == 1 || level->Pack == 2) && level->LevelInfo()->IsBossLevel())
            bosses.push_back(level);
    }
    // With an empty list the loops below would check nothing and still pass.
    ASSERT_GE(bosses.size(), 3u);

    // A box round points on the screen. It begins inside out, so the first point sets both
    // corners; the points (10, 40) and (30, 20) give a box from (10, 20) to (30, 40).
    struct ScreenBox {
        Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
        void Add(Vec3 point)
        {
            const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
            min = {std::min(min.x, pixel.x), std::min(min.y, pixel.y)};
            max = {std::max(max.x, pixel.x), std::max(max.y, pixel.y)};
        }
        bool Meets(const ScreenBox& other) const
        {
            // The comparisons are strict, so two boxes that only share an edge do not meet.
            return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
        }
    };
    // Counts the views in which the mark comes before the number of level 5 in pack 2. It is
    // checked at the end, so the test cannot pass without having met the case it is about.
    int coveredB5 = 0;
    // An assertion that fails in here leaves only this lambda, and the test goes on with its next
    // step.
    const auto checkEveryView = [&](const char* state) {
        for (const Ref<Map_Level_Item>& view : Planet().Levels) {
            LookAt(view->Pack, view->Level);
            const Vec3 eye = Camera::Main()->Position();
            // Drawn over what stands before it, no number shows through the planet, nor back to front from under the
            // plane it lies in.
            const auto turn = [](const Object& number) {
                // Gives the cross product of the number's right and up as they appear on the
                // screen. With right (5, 0) and up (0, 5) it is 25; seen from behind, right
                // becomes (-5, 0) and it is -25. Only the sign matters.
                const Vec3 at = Camera::Main()->WorldToScreenPoint(number.Position());
                const Vec3 right = Camera::Main()->WorldToScreenPoint(number.Position() + number.Right()) - at;
                const Vec3 up = Camera::Main()->WorldToScreenPoint(number.Position() + number.Up()) - at;
                return right.x * up.y - right.y * up.x;
            };
            // The camera looks straight at this level, so its number serves as the measure:
            // another number is the right way round if its turn has the same sign, whichever way
            // the screen's y axis runs.
            const Object& inTheMiddle = view->LevelText->Owner();
            ASSERT_TRUE(inTheMiddle.Get<WorldCanvas>()->IsEnabled()) << view->Owner().Name();
            for (const Ref<Map_Level_Item>& level : Planet().Levels) {
                const Object& number = level->LevelText->Owner();
                if (!number.Get<WorldCanvas>()->IsEnabled())
                    continue;
                const Vec3 sight = Normalized(number.Position() - eye);
                // The distance along the line of sight at which it passes closest to the planet's
                // middle. The number is hidden if that closest point lies inside the planet and
                // comes before the number. With a radius of 20 and a closest point 50 ahead and 10
                // from the middle, a number 60 away is behind the planet, while one 33 away is on
                // the near side.
                const float nearest = Dot(Planet().Position() - eye, sight);
                EXPECT_FALSE(Length(eye + sight * nearest - Planet().Position()) < Planet().radius &&
                             nearest < Length(number.Position() - eye))
                    << level->Owner().Name() << " through the planet, seen over " << view->Owner().Name();
                EXPECT_GT(turn(number) * turn(inTheMiddle), 0)
                    << level->Owner().Name() << " back to front, seen over " << view->Owner().Name();
            }
            for (const Ref<Map_Level_Item>& boss : bosses) {
                const Vec3 up = Normalized(boss->Position() - Planet().Position());
                // Passes over bosses beyond the horizon. A place on the ground is in view when the
                // cosine between its up and the direction to the eye is at least the radius over
                // the eye's distance from the middle; at two radii that is 0.5, or 60 degrees from
                // the point below the camera.
                if (Dot(up, Normalized(eye - Planet().Position())) <
                    Planet().radius / Length(eye - Planet().Position()))
                    continue;
                const Object& mark = *boss->BossIcoAnimator->Owner().FindChild("Boss");
                ASSERT_TRUE(mark.IsActive()) << state << " " << boss->Owner().Name();
                const auto pieces = mark.GetAllInChildren<MeshRenderer>();
                ASSERT_FALSE(pieces.empty());
                // Anywhere on its bob.
                ScreenBox markBox;
                for (const Ref<MeshRenderer>& piece : pieces) {
                    const Bounds box = piece->mesh.LocalBounds();
                    // The three bits of corner choose the ends of the box: bit 0 for x, bit 1 for
                    // y, bit 2 for z. So 5 is the corner with the largest x, the smallest y and
                    // the largest z.
                    for (int corner = 0; corner < 8; ++corner) {
                        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                         corner & 4 ? box.max.z : box.min.z};
                        // The 1 in the fourth place makes the matrix move the point as well as
                        // turn and scale it.
                        const Vec3 world(piece->Owner().WorldMatrix() * Vec4(point, 1));
                        markBox.Add(world);
                        // Each corner is added a second time 0.2 further out, so that the box
                        // covers the mark's way up and down and not just this one moment.
                        markBox.Add(world + up * 0.2f);
                    }
                }

                // The letters themselves, not the room laid out for them.
                const Object& number = boss->LevelText->Owner();
                // The text is measured in the canvas's own units; unit and the world scale turn
                // them into lengths in the world. Half is taken because the position is the middle
                // of the text: a width of 40 with unit 0.01 and scale 2 reaches 0.4 to each side.
                const float unit = number.Get<WorldCanvas>()->unit;
                const Vec3 across =
                    number.Right() * boss->LevelText->PreferredWidth() * 0.5f * unit * number.WorldScale().x;
                const Vec3 along =
                    number.Up() * boss->LevelText->PreferredHeight() * 0.5f * unit * number.WorldScale().y;
                const Vec3 at = number.Position();
                ScreenBox numberBox;
                for (const Vec3 corner :
                     {at - across - along, at - across + along, at + across - along, at + across + along})
                    numberBox.Add(corner);
                // An overlap on the screen is not enough, since a mark behind the number hides
                // nothing; it must be nearer to the eye too.
                const bool covers = markBox.Meets(numberBox) && Length(mark.Position() - eye) < Length(at - eye);
                if (!covers)
                    continue;
                coveredB5 += boss->Pack == 2 && boss->Level == 5;
                EXPECT_TRUE(number.Get<WorldCanvas>()->onTop)
                    << state << ": " << boss->Owner().Name() << " seen over " << view->Owner().Name();
            }
        }
    };

    checkEveryView("locked");
    // The cheat flag opens the bosses without the levels before them being won. The buttons take
    // notice only in ReinitAllItmLevels, so the views are checked again after that.
    Progress::Levels& levels = Progress::levels();
    for (const Ref<Map_Level_Item>& boss : bosses)
        levels.GetLevel(boss->Pack, boss->Level)->InUnLockedByCheat = true;
    Planet().ReinitAllItmLevels();
    game.RunFrames(2);
    for (const Ref<Map_Level_Item>& boss : bosses)
        ASSERT_FALSE(boss->IsLocked) << boss->Owner().Name();
    checkEveryView("open");
    // The player's own views do bring the mark before the number, as the first turn over the second pack showed.
    EXPECT_GT(coveredB5, 0);
}

TEST_F(OnTheMap, TheBossThatBarsALevelIsNamedInsideItsBlock)
{
    Briefing().Show();
    Briefing().ReInitContent(1, 6, -1);
    ASSERT_EQ(Briefing().ViewKey(), BrieffingViewType::Locked);
    game.Run(0.5f);
    // Goes by the end of the path, so the names of the panels above it do not matter. An element
    // that is not visible gives nothing, so the assertion below also checks that all three are
    // shown. The rectangle is copied out because the list ends with the call.
    const auto find = [](std::string_view path) {
        const std::vector<VisibleElement> elements = VisibleElements();
        const auto found = std::ranges::find_if(elements, [&](const VisibleElement& e) { return e.path.ends_with(path); });
        return found == elements.end() ? std::optional<Rect>() : std::optional<Rect>(found->rect);
    };
    const std::optional<Rect> line = find("Locked/Levels/Grid/level-line");
    const std::optional<Rect> caption = find("Locked/Levels/Caption");
    const std::optional<Rect> go = find("Locked/Levels/GoTo");
    ASSERT_TRUE(line && caption && go);
    // The line has to fit between the caption and the button; edges that just touch are accepted.
    EXPECT_GE(line->min.x, caption->max.x);
    EXPECT_LE(line->max.x, go->min.x);
}

TEST_F(OnTheMap, TheNoBombQuestionLeavesTheStatesAboveItAlone)
{
    Map().UI->pnlNoBombsEquiped->Show();
    ASSERT_EQ(Game::CurrentState(), GameState::NoBombsEquiped);
    Map().UI->_settings->Show();
    ASSERT_EQ(Game::CurrentState(), GameState::Settings);
    // The question lies under the settings. Closing it must take away its own state and not the
    // one on top, so that the map's state is what remains when the settings close too.
    Map().UI->pnlNoBombsEquiped->Hide();
    EXPECT_EQ(Game::CurrentState(), GameState::Settings);
    Map().UI->_settings->Hide();
    EXPECT_EQ(Game::CurrentState(), GameState::Map);
}

TEST_F(OnTheMap, TheBriefingShowsNoStageThatTheLevelDoesNotHave)
{
    TapLevel(1, 1);
    const auto* common = dynamic_cast<BrieffingViewCommon*>(Briefing().View(BrieffingViewType::CommonView).Get());
    const std::vector<Ref<BrieffingStage>>& stages = common->Stages();
    // More than three are needed so that stages[3] can be looked at. The level has three stages,
    // which makes index 2 the last one shown and 3 the first one hidden.
    ASSERT_GT(stages.size(), 3U);
    EXPECT_TRUE(stages[2]->Owner().IsActiveSelf());
    EXPECT_FALSE(stages[3]->Owner().IsActiveSelf());
}

TEST_F(OnTheMap, ABoxViewIsOnlyForTheLevelThatHoldsTheBox)
{
    Progress::Levels& levels = Progress::levels();
    // Level 1 is won and level 2 opened, so that neither of them falls to the locked view and only
    // the box decides between the other two.
    levels.GetLevel(1, 1)->Complate = true;
    levels.GetLevel(1, 2)->Locked = false;
    levels.BoxOnLevel_Active = true;
    levels.BoxOnLevel_Pack = 1;
    levels.BoxOnLevel_Level = 1;
    Briefing().Show();
    Briefing().ReInitContent(1, 1, -1);
    EXPECT_EQ(Briefing().ViewKey(), BrieffingViewType::BoxView);
    // The last selected level is where the box lies, but the one described is another.
    Briefing().ReInitContent(1, 2, -1);
    EXPECT_EQ(Briefing().ViewKey(), BrieffingViewType::CommonView);
}

TEST_F(OnTheMap, TheStarsButtonPassesLevelsThatHaveAStarForEachStage)
{
    Progress::Levels& levels = Progress::levels();
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelDesign& level : pack.Levels) {
            // A level with no record is passed over. The stars are set to the level's own number
            // of stages, so a level with fewer than three stages counts as full despite having
            // fewer than three stars.
            if (Progress::Levels::LevelClass* record = levels.GetLevel(pack.Pack, level.Level))
                record->StarsCurrent = int(level.Stages.size());
        }
    }
    EXPECT_FALSE(BrieffingViewLocked::GetPackAndLevel_LessThan_3_Stars());
    // Now 2_4 alone is short of its stars, so there is only one right answer.
    levels.GetLevel(2, 4)->StarsCurrent = 1;
    const auto found = BrieffingViewLocked::GetPackAndLevel_LessThan_3_Stars();
    ASSERT_TRUE(found);
    EXPECT_EQ(std::pair(found->Pack, found->Level), std::pair(2, 4));
}

TEST_F(OnTheMap, RepairingTheRoadTakesThePriceOnlyWhenAllOfItIsThere)
{
    // The level that the first road block bars.
    const LevelsConfig::PackAndLevel barred = LevelsConfig::Instance().GetPackAndLevelByBlockedId(1);
    Progress::Levels& levels = Progress::levels();
    Progress::Game& progress = Progress::game();
    progress.Currency = 10000;
    // There is money enough but no alloy, so the price can be met only in part.
    progress.Alloy = 0;
    Briefing().Show();
    Briefing().ReInitContent(barred.Pack, barred.Level, -1);
    auto* locked = dynamic_cast<BrieffingViewLocked*>(Briefing().View(BrieffingViewType::Locked).Get());
    ASSERT_EQ(Briefing().ViewKey(), BrieffingViewType::Locked);

    locked->RepairStackOnRoad();
    EXPECT_FALSE(levels.GetLockedBlockByID(1)->IsUnlocked);
    // Nothing may be gone after the refusal: all of the price has to be checked before a part of
    // it is taken.
    EXPECT_EQ(progress.Currency, 10000);

    progress.Alloy = progress.Chems = progress.Electronics = progress.Energycell = 1000;
    locked->RepairStackOnRoad();
    EXPECT_TRUE(levels.GetLockedBlockByID(1)->IsUnlocked);
    // The table sets the price, so the test asks only that both stocks went down.
    EXPECT_LT(progress.Currency, 10000);
    EXPECT_LT(progress.Alloy, 1000);
}

TEST_F(OnTheMap, SpendingKeysOpensTheLevelOnThePlanetAndItsBlockGoes)
{
    // The second level asks two silver keys as well as a won stage of the first.
    auto& design = const_cast<LevelDesign&>(*LevelsConfig::Instance().FindLevel(1, 2));
    // design is the entry in the shared table itself, so the planet and the briefing both see this
    // price until it is set back to 0 below.
    design.SilverKeyToUnlockLevel = 2;
    Progress::levels().GetLevel(1, 1)->StageCurrent = 1;
    Progress::game().SilverKeys = 3;
    Planet().ReinitAllItmLevels();
    ASSERT_TRUE(Button(1, 2).IsLocked);

    TapLevel(1, 2);
    auto* locked = dynamic_cast<BrieffingViewLocked*>(Briefing().View(BrieffingViewType::Locked).Get());
    ASSERT_EQ(Briefing().ViewKey(), BrieffingViewType::Locked);
    EXPECT_TRUE(locked->Keys_Panel->IsActiveSelf());
    EXPECT_FALSE(locked->GoldKeyGO->IsActiveSelf());
    EXPECT_TRUE(locked->SilverKeyGO->IsActiveSelf());

    locked->Keys_Use_Press();
    // Three keys held and two asked leave one.
    EXPECT_EQ(Progress::game().SilverKeys, 1);
    EXPECT_FALSE(Button(1, 2).IsLocked);
    EXPECT_EQ(Briefing().ViewKey(), BrieffingViewType::CommonView);

    // A closed level that asks no keys shows no keys' block, whatever the last one showed.
    design.SilverKeyToUnlockLevel = 0;
    Briefing().ReInitContent(1, 4, -1);
    EXPECT_FALSE(locked->Keys_Panel->IsActiveSelf());
}

TEST_F(OnTheMap, TheBackKeyClosesTheSceneOwnFormAndNothingWithoutAPane)
{
    Map().UI->_settings->Show();
    Map_UI_ConcentForm& form = *Map().UI->ConcentForm;
    form.Owner().SetActive(true);
    Map().UI->_settings->ConcentForm_Press();
    ASSERT_EQ(Game::CurrentState(), GameState::ConcentForm);
    // Going back from the form closes the form alone and leaves the settings open beneath it.
    ScreenRouting::GoBack(GameState::ConcentForm);
    EXPECT_FALSE(form.IsShowed());
    EXPECT_TRUE(Map().UI->_settings->IsShowed());

    // Splash has no top pane, so going back finds nothing to close and must do so without an
    // error. From here on form belongs to the scene that was left and may not be used.
    game.LoadScene("Splash");
    game.RunFrames(3);
    ASSERT_FALSE(UI_TopPane::Instance());
    ScreenRouting::GoBack(GameState::ConcentForm);
    EXPECT_TRUE(game.TakeErrors().empty());
}

TEST_F(OnTheMap, ACounterEndsOnTheLastAmountAndNeverShowsBelowZero)
{
    UI_TopPane& pane = *UI_TopPane::Instance();
    Progress::Game& progress = Progress::game();
    // The place of the counter that shows Currency, as the checks below rely on.
    constexpr int kRubies = 4;

    progress.Currency = 500;
    pane.ReInitResources(true);
    game.Run(0.2f);
    progress.Currency = 40;
    pane.ReInitResources(false);
    // The lowest value is followed frame by frame, since a counter could dip below zero on the way
    // and still end on the right amount.
    int lowest = pane.ShownValue(kRubies);
    for (int frame = 0; frame < 240; ++frame) {
        game.RunFrames(1);
        lowest = std::min(lowest, pane.ShownValue(kRubies));
    }
    EXPECT_EQ(pane.ShownValue(kRubies), 40);

    progress.Currency = 0;
    pane.ReInitResources(false);
    for (int frame = 0; frame < 120; ++frame) {
        game.RunFrames(1);
        lowest = std::min(lowest, pane.ShownValue(kRubies));
    }
    EXPECT_EQ(pane.ShownValue(kRubies), 0);
    EXPECT_GE(lowest, 0);
}

TEST_F(OnTheMap, TheLetterBoxOfTheNextFilmStaysAndASkipOnlyCountsOnce)
{
    Map_UI& ui = *Map().UI;
    int skips = 0;
    ui.SetCinematicLines(true, [&] { ++skips; });
    // The bars are closed and, a tenth of a second later, wanted again. The closing that was begun
    // must not switch them off under the second film.
    ui.SetCinematicLines(false, {});
    game.Run(0.1f);
    ui.SetCinematicLines(true, [&] { ++skips; });
    game.Run(0.5f);
    EXPECT_TRUE(ui.CinematicLines->IsActiveSelf());
    // Both films count into the same number. One skip in all means that the second press is
    // ignored and that the first film's handler is not called along with the second's.
    ui.CinematicSkip_Press();
    ui.CinematicSkip_Press();
    EXPECT_EQ(skips, 1);
}

TEST_F(OnTheMap, ASkippedLaunchPadRevealDoesNotComeBack)
{
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = true;
    // Load would run on until the interface is ready, and the film would be over by then, so the
    // scene is loaded directly and caught in its Cinematics state.
    game.LoadScene("map_v3");
    ASSERT_TRUE(game.RunUntil([] { return Game::CurrentState() == GameState::Cinematics; }));
    game.Run(0.5f);
    Map().PressSkipBtn();
    // This flag is what asks for the film. Had the skip left it set, the load at the end of the
    // test would play the film again.
    EXPECT_FALSE(Game::Instance().isShowRocketAfterLevelCinematicWithGator);
    ASSERT_TRUE(game.RunUntil([] { return Map().IsInterfaceReady(); }));
    EXPECT_EQ(Game::CurrentState(), GameState::Map);

    Load();
    EXPECT_EQ(Game::CurrentState(), GameState::Map);
}

TEST_F(OnTheMap, AfterTheLaunchPadRevealEndsTheLevelsTakeTapsAgain)
{
    Game::Instance().isShowRocketAfterLevelCinematicWithGator = true;
    game.LoadScene("map_v3");
    ASSERT_TRUE(game.RunUntil([] { return Game::CurrentState() == GameState::Cinematics; }));
    // The film is left to run to its end without a skip, hence the longer limit. Both conditions
    // are needed: the interface must be ready and the state back to Map before a tap can count.
    ASSERT_TRUE(game.RunUntil([] { return Map().IsInterfaceReady() && Game::CurrentState() == GameState::Map; }, 20));
    game.Run(0.5f);
    TapLevel(1, 1);
    EXPECT_TRUE(Briefing().IsShowed());
}

TEST(BriefingCaption, ABossTheTableDoesNotKnowGivesThePlainCaption)
{
    StartedGame game;
    EXPECT_EQ(BossCaption(Pool::Enemy::none, 1, 5), LevelCaption(1, 5));
    // Pack 5 has no letter, and the caption puts NULL in its place.
    EXPECT_EQ(LevelCaption(5, 2), Localize("LEVEL") + " NULL2");
}

TEST(BriefingModels, AMissionNotYetWonShowsTheStarFirstAndItsTargetTruncated)
{
    StartedGame game;
    MissionDesign mission;
    mission.MissionType = MissionType::EnemyKilled;
    // The fraction is cut off and not rounded, so 2.9 is shown as 2 and not as 3.
    mission.TargetCount = 2.9f;
    mission.uniqueWinRewards.push_back({});
    mission.uniqueWinRewards.back().SetCurrent(ResourcesType::Ruby);
    mission.uniqueWinRewards.back().value.quantity = 50;
    mission.unUniqueWinRewards.push_back({});
    mission.unUniqueWinRewards.back().SetCurrent(ResourcesType::Alloy);

    // The third argument says whether the mission has been won. While it has not, the list is the
    // star and then the 50 rubies; the alloy from the other list is left out.
    const auto fresh = GenerateMissionModel(mission, true, false);
    EXPECT_EQ(fresh.target, 2);
    ASSERT_EQ(fresh.rewards->size(), 2U);
    EXPECT_TRUE(fresh.rewards->front().enumType.Is<GameConstants::StarEnum>());
    EXPECT_EQ((*fresh.rewards)[1].quantity, 50);

    // Once won, neither the star nor a second entry is left, just one resource.
    const auto won = GenerateMissionModel(mission, true, true);
    ASSERT_EQ(won.rewards->size(), 1U);
    EXPECT_TRUE(won.rewards->front().enumType.Is<ResourcesType>());
    EXPECT_THAT(fresh.GetLocalizedDescriptionWithTarget(),
                testing::HasSubstr("<color=#FFE400><size=50>2</size></color>"));
}

TEST(BriefingModels, AMissionsWordsTakeTheFormThatGoesWithItsTarget)
{
    StartedGame game;
    Localisation::Instance().SetLanguage("ru");
    MissionDesign mission;
    mission.MissionType = MissionType::EnemyKilled;
    // Russian picks the form of the noun by the number before it: 1 and 21 take one form, 3
    // another, and 11 a third although it too ends in 1. A rule that looked at the last digit
    // alone would fail at 11.
    for (const auto& [target, words] : {std::pair{1, "вражескую машину"},
                                        {3, "вражеские машины"},
                                        {11, "вражеских машин"},
                                        {21, "вражескую машину"}}) {
        mission.TargetCount = float(target);
        EXPECT_THAT(GenerateMissionModel(mission, true, false).GetLocalizedDescriptionWithTarget(),
                    testing::EndsWith(fmt::format("{}</size></color> {}", target, words)));
    }
}

TEST(BriefingModels, AStageOpensOnceTheOneBeforeItIsWon)
{
    StartedGame game;
    Progress::Levels::LevelClass& record = *Progress::levels().GetLevel(1, 1);
    const LevelModel fresh(1, 1);
    EXPECT_TRUE(fresh.GetIsAccessible(0));
    EXPECT_FALSE(fresh.GetIsAccessible(1));
    // A negative stage is an error of the caller and throws, instead of being answered with false.
    EXPECT_THROW((void)fresh.GetIsAccessible(-1), Error);

    // The win is written after the model was made, so the model has to look at the record with
    // each question and may not keep a copy. Stages count from 0: winning stage 0 opens 1 and
    // leaves 2 closed.
    record.stages[0].missions[0].countWin = 1;
    EXPECT_TRUE(fresh.GetIsAccessible(1));
    EXPECT_FALSE(fresh.GetIsAccessible(2));
}

TEST(MapLevelStars, ARowShowsNoMoreStarsThanTheLevelHasStages)
{
    StartedGame game;
    // The row lists its stars by name, and the names are those of the children below; the order in
    // _stars is the one that the table of cases goes by.
    Object& row = game.Spawn(R"(
MapLevelStarsController: {_stars: [A, B, C]}
children:
  A: {MapLevelStar: {}}
  B: {MapLevelStar: {}}
  C: {MapLevelStar: {}}
)");
    MapLevelStarsController& stars = *row.Get<MapLevelStarsController>();
    struct Case {
        bool unlocked;
        int maxStars;
        std::vector<bool> shown;
    };
    // A single star takes the middle place, two take the first two, and three take all. A locked
    // level shows none, even with three stages.
    for (const auto& [unlocked, maxStars, shown] :
         {Case{true, 2, {true, true, false}}, Case{true, 1, {false, true, false}},
          Case{false, 3, {false, false, false}}, Case{true, 3, {true, true, true}}}) {
        stars.SetModel({unlocked, 0, maxStars, {}});
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stars._stars[i]->Owner().IsActiveSelf(), shown[i]) << maxStars << " star " << i;
    }
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST(MapCategories, TheGarageTabReportsItselfAndStaysUnchosen)
{
    StartedGame game;
    Object& strip = game.Spawn(R"(
Map_UI_Categories: {Buts: [Missions, Garage]}
children:
  Missions: {Map_UI_Categories_Button: {Type: missions}}
  Garage: {Map_UI_Categories_Button: {Type: garage}}
)");
    Map_UI_Categories& categories = *strip.Get<Map_UI_Categories>();
    std::vector<Map_CateroriesEnum::Types> reported;
    categories.Init([&](Map_CateroriesEnum::Types type) { reported.push_back(type); });

    categories.Buts[0]->UnselectedPress();
    EXPECT_TRUE(categories.Buts[0]->IsSelected());
    // Pressing the garage tab reports it and takes the choice from the missions tab, yet the
    // garage tab does not become chosen itself.
    categories.Buts[1]->UnselectedPress();
    EXPECT_FALSE(categories.Buts[0]->IsSelected());
    EXPECT_FALSE(categories.Buts[1]->IsSelected());
    categories.Buts[0]->UnselectedPress();
    // Pressing the tab that is already chosen lets it go, which is reported as none. Hence four
    // reports for four presses.
    categories.Buts[0]->SelectedPress();
    EXPECT_FALSE(categories.Buts[0]->IsSelected());
    using enum Map_CateroriesEnum::Types;
    EXPECT_EQ(reported, (std::vector{missions, garage, missions, none}));
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST(NextLevelFinder, GoesPastFinishedLevelsToTheFirstOpenOne)
{
    StartedGame game;
    Progress::Levels& levels = Progress::levels();
    std::vector<LevelsConfig::PackAndLevel> skip;
    // A new player's next level is still closed.
    EXPECT_FALSE(Map_UI_Brieffing_ButsNextLevel::GetActiveNextLevel(1, 1, skip));

    for (const int level : {1, 2, 3}) {
        levels.GetLevel(1, level)->Complate = true;
        levels.GetLevel(1, level)->Locked = false;
    }
    // Levels 1 to 3 are won and 4 is open but not won, so the search from level 1 has to pass over
    // 2 and 3 and stop at 4.
    levels.GetLevel(1, 4)->Locked = false;
    // Begins the second search with an empty list, so that nothing noted in the first can keep a
    // level out.
    skip.clear();
    const auto found = Map_UI_Brieffing_ButsNextLevel::GetActiveNextLevel(1, 1, skip);
    ASSERT_TRUE(found);
    EXPECT_EQ(std::pair(found->Pack, found->Level), std::pair(1, 4));
}

TEST_F(OnTheMap, TheGiftBoxStandsOnItsLevelInItsKindAndNudgesEveryTenSeconds)
{
    EXPECT_FALSE(Planet().BoxOnMap->Owner().IsActiveSelf());

    Progress::Levels& levels = Progress::levels();
    for (int level = 1; level <= 2; ++level) {
        levels.GetLevel(1, level)->Complate = true;
        levels.GetLevel(1, level)->Locked = false;
        levels.GetLevel(1, level)->StageCurrent = 3;
    }
    levels.BoxOnLevel_Active = true;
    levels.BoxOnLevel_Pack = 1;
    levels.BoxOnLevel_Level = 2;
    levels.BoxOnLevel_StartTime = Game::timeNow();
    for (const GiftBox_Type kind : {GiftBox_Type::Silver, GiftBox_Type::Golden}) {
        levels.BoxOnLevel_Type = kind;
        // The box is stood on its level while the map is set up, so each kind needs a load of its
        // own.
        Load();
        // Asked for after the load, because the box of the round before belonged to the former
        // map.
        const Map_GiftboxOnLevel& box = *Planet().BoxOnMap;
        ASSERT_TRUE(box.Owner().IsActiveSelf()) << int(kind);
        EXPECT_EQ(box.Owner().Parent().Get(), Button(1, 2).BoxConnector.Get());
        EXPECT_EQ(box.SilverBox->IsActiveSelf(), kind == GiftBox_Type::Silver);
        EXPECT_EQ(box.GoldBox->IsActiveSelf(), kind == GiftBox_Type::Golden);
    }

    // It nudges 10, 20 and 30 s after it is stood there, and no more once hidden.
    Map_GiftboxOnLevel& box = *Planet().BoxOnMap;
    // Starts the ten seconds anew, so the time that went by since the load does not shift the
    // nudges.
    box.Init(Button(1, 2).BoxConnector);
    int nudges = 0;
    box.StateAnimator->stateEntered.Add(nullptr, [&nudges](const std::string& state) { nudges += state == "remind"; });
    // 9.5 s end just before the first nudge, and 21 more make 30.5 s, just after the third.
    game.Run(9.5f);
    EXPECT_EQ(nudges, 0);
    game.Run(21);
    EXPECT_EQ(nudges, 3);
    box.HideGiftBoxOnLevel();
    // A timer still running would nudge twice in these 20 s.
    game.Run(20);
    EXPECT_EQ(nudges, 3);
    EXPECT_FALSE(box.Owner().IsActiveSelf());

    // The box leads to its level's hunt, and the briefing shows it.
    TapLevel(1, 2);
    // Hiding the box on the planet does not end it in Progress, so the briefing still chooses the
    // box view.
    EXPECT_EQ(Briefing().ViewKey(), BrieffingViewType::BoxView);
    const LevelDesign& design = *LevelsConfig::Instance().GetLevelInfo(1, 2);
    EXPECT_EQ(design.GetStage(0, 1).MainMission().MissionType, MissionType::FindBox_onLevel);
}

TEST_F(OnTheMap, AUfoLeavesOnceAtTheFirstVisitAfterItsLevelOpens)
{
    Progress::Levels& levels = Progress::levels();
    ASSERT_FALSE(levels.GetUFOInMapByID(1).isAnimaited);
    // The first level of the second land, on which the first UFO sits, opens.
    for (const LevelDesign& level : LevelsConfig::Instance().GetPack(1)->Levels) {
        levels.GetLevel(1, level.Level)->Complate = true;
        levels.GetLevel(1, level.Level)->Locked = false;
    }
    levels.GetLevel(2, 1)->Locked = false;
    // Load would wait past the film, so the scene is loaded directly and the Cinematics state is
    // waited for first.
    game.LoadScene("map_v3");
    ASSERT_TRUE(game.RunUntil([] { return Game::CurrentState() == GameState::Cinematics; }));
    ASSERT_TRUE(game.RunUntil([] { return Map_Controller::Instance()->IsInterfaceReady(); }));
    EXPECT_TRUE(levels.GetUFOInMapByID(1).isAnimaited);
    EXPECT_EQ(Game::CurrentState(), GameState::Map);

    Load();
    // After the UFO has gone, the planet has no further one to show leaving, which it reports as
    // -1.
    EXPECT_EQ(Planet().UFOLevelBlockShowAnimID(), -1);
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST(BoxCountdown, ShowsTheTwoLargestUnitsAndEndsTheBoxWhenTimeIsUp)
{
    StartedGame game;
    Object& countdown = game.Spawn(R"(
Map_UI_Brieffing_BoxOnMap: {Timer_Text: Timer}
children:
  Timer: {Text: {}}
)");
    Progress::Levels& levels = Progress::levels();
    levels.BoxOnLevel_Active = true;
    levels.BoxOnLevel_Pack = 1;
    const int lifeHours = LevelsConfig::Instance().BoxOnMap_LifeTime_Hour;
    // Sets the start back by the whole life of the box less 65.5 minutes, so 65.5 minutes are
    // left: 1 hour and 5 full minutes. The half minute keeps the 5 from turning into 4 while the
    // test runs.
    levels.BoxOnLevel_StartTime = Game::timeNow() - TimeSpan::FromHours(lifeHours) + TimeSpan::FromMinutes(65.5);
    countdown.Get<Map_UI_Brieffing_BoxOnMap>()->Init(false);
    EXPECT_EQ(countdown.FindChild("Timer")->Get<Text>()->text, fmt::format("1{} 5{} ", Localize("H"), Localize("M")));

    levels.BoxOnLevel_StartTime = Game::timeNow() - TimeSpan::FromHours(lifeHours) + TimeSpan::FromSeconds(1.5);
    countdown.Get<Map_UI_Brieffing_BoxOnMap>()->Init(false);
    // The box still has 1.5 s at Init, so the end comes while the countdown is running. It must
    // then clear the box in Progress and hide itself.
    game.Run(3);
    EXPECT_FALSE(levels.BoxOnLevel_Active);
    EXPECT_EQ(levels.BoxOnLevel_Pack, 0);
    EXPECT_FALSE(countdown.IsActiveSelf());
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST_F(OnTheMap, TheRocketFallsApartOnceAStageOfItsLevelIsWonAndItsFirstPartIsFound)
{
    Progress::Game& progress = Progress::game();
    Progress::levels().GetLevel(2, 6)->StageCurrent = 1;
    game.LoadScene("map_v3");
    ASSERT_TRUE(game.RunUntil([] { return Game::CurrentState() == GameState::Cinematics; }));
    // The player may not turn the planet while the film moves the view.
    EXPECT_TRUE(Rotator().IsLockedRotate());
    ASSERT_TRUE(game.RunUntil([&] { return progress.Tutorial_RocketDestroy_Cinematic_Compleate; }, 60));
    // Found and installed are separate: the film hands over the part but does not build it in.
    EXPECT_TRUE(progress.GetRocketPart(1)->IsFound);
    EXPECT_FALSE(progress.GetRocketPart(1)->IsInstalled);

    // Without a launch pad yet, its scene leads back to the map, where the film does not come again.
    ASSERT_TRUE(
        game.RunUntil([] { return Map_Controller::Instance() && Map_Controller::Instance()->IsInterfaceReady(); }));
    EXPECT_EQ(Game::CurrentState(), GameState::Map);
    EXPECT_EQ(Map().CurPlaingCinema(), Map_Controller::CinemaType::none);
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST(MapMarkers, ThreeLegendaryItemsAreNoMergeSinceTheyWearTheTopTier)
{
    StartedGame game;
    Progress::Game& progress = Progress::game();
    // Plenty of every resource, so that a lack of means cannot be what keeps an item from being
    // offered for a merge.
    progress.Currency = progress.Alloy = progress.Chems = progress.Electronics = progress.Energycell = 100000;
    // The black hole is legendary; the cluster bomb beside it is not.
    for (int i = 0; i < 3; ++i) {
        // Both designs are added in the same number and in the same way, so only the design can
        // make the difference between them.
        Progress::equipments().Add(EquipmentType::Bomb, 7, 1);
        Progress::equipments().Add(EquipmentType::Bomb, 6, 1);
    }
    const MarkerSystem::Items mergeable = MarkerSystem::GetUniqueEquipmentsCanMerge();
    const auto ofDesign = [](int id) { return [id](const OwnedEquipment& item) { return item.configElemID == id; }; };
    EXPECT_TRUE(mergeable.Where(ofDesign(7)).empty());
    EXPECT_FALSE(mergeable.Where(ofDesign(6)).empty());
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST_F(OnTheMap, WhatLiesPastThePlanetsHorizonIsLeftOutOfTheFrameUntilTheCameraTurnsToIt)
{
    const Object& globe = *Planet().Owner().FindChild("Globe");
    // Inactive objects are asked for as well, so that a patch cannot escape the checks by being
    // switched off.
    const auto patches = globe.GetAllInChildren<MeshRenderer>(Inactive::Include);
    ASSERT_GT(patches.size(), 40u);
    const auto checkFacing = [&](const char* where) {
        const Vec3 toCamera = Normalized(Camera::Main()->Position() - globe.Position());
        int near = 0, far = 0;
        for (const Ref<MeshRenderer>& patch : patches) {
            // Near 1 for a patch below the camera, 0 for one at the side and -1 for one on the far
            // side. Between -0.75 and 0.5 nothing is asked, since patches about the horizon may
            // rightly go either way.
            const float facing = Dot(Normalized(patch->WorldBounds().Center() - globe.Position()), toCamera);
            if (facing > 0.5f) {
                ++near;
                EXPECT_TRUE(patch->IsEnabled()) << where << " " << patch->Owner().Name();
            } else if (facing < -0.75f) {
                ++far;
                EXPECT_FALSE(patch->IsEnabled()) << where << " " << patch->Owner().Name();
            }
        }
        // These counts make sure that both kinds of patch were met in this view.
        EXPECT_GT(near, 5) << where;
        EXPECT_GT(far, 6) << where;
    };
    checkFacing("over DownTown");
    LookAt(3, 1);
    game.RunFrames(2);
    checkFacing("over the forest");
}

TEST_F(OnTheMap, APatchIsDrawnWhileAnyOfItsCornersShowsThoughItsBoxStillPeeksOverTheHorizon)
{
    const Object& globe = *Planet().Owner().FindChild("Globe");
    // The corners come from the model file, because the box of a patch reaches beyond its real
    // shape and that difference is what the test is about.
    const GltfFile file(*Content::FindFile("models/map/planet.glb.gz"));
    std::map<std::string, std::vector<Vec3>> cornersOf;
    for (const GltfFile::Entry& entry : file.Tree()) {
        // An entry with a negative mesh has no triangles and adds nothing. The corners are
        // gathered by name, so the patches in the scene must bear the names they have in the file;
        // at() below throws for one that does not.
        for (const Triangles& triangles : entry.mesh < 0 ? std::vector<Triangles>() : file.TrianglesOf(entry.mesh))
            for (const Triangles::Vertex& vertex : triangles.vertices)
                cornersOf[entry.name].push_back(vertex.position);
    }
    // Whether the line of sight to a point passes through a ball round the planet's middle.
    const auto behind = [&](float ball, Vec3 point) {
        const Vec3 eye = Camera::Main()->Position();
        const Vec3 sight = point - eye;
        // Where the line passes closest to the middle, as a share of its length, held between 0 at
        // the eye and 1 at the point. With the middle 50 ahead and the point only 25 ahead the
        // share would be 2; clamped to 1, it measures from the point itself, so a ball beyond the
        // point does not count as hiding it.
        const float nearest = std::clamp(Dot(globe.Position() - eye, sight) / SqrLength(sight), 0.f, 1.f);
        return Length(eye + sight * nearest - globe.Position()) < ball;
    };
    const auto check = [&](const char* where) {
        int leftOutThoughTheirBoxesPeek = 0;
        for (const Ref<MeshRenderer>& patch : globe.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            const std::vector<Vec3>& corners = cornersOf.at(patch->Owner().Name());
            const Mat4& toWorld = patch->Owner().WorldMatrix();
            const auto allBehind = [&](float ball) {
                return std::ranges::all_of(corners, [&](Vec3 at) { return behind(ball, Vec3(toWorld * Vec4(at, 1))); });
            };
            // A corner that the sea's ball does not hide may show; one behind a ball well inside the sea cannot.
            if (!allBehind(20)) {
                EXPECT_TRUE(patch->IsEnabled()) << where << " " << patch->Owner().Name();
            }
            // Between the balls of 20 and 19.7 either answer is accepted. Only a patch with every
            // corner behind the smaller ball has to be off.
            if (!allBehind(19.7f))
                continue;
            EXPECT_FALSE(patch->IsEnabled()) << where << " " << patch->Owner().Name();
            const Bounds box = patch->mesh.LocalBounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z};
                // One box corner in view is enough: a check by the box would have drawn this patch
                // though none of its real corners shows.
                if (!behind(19.85f, Vec3(toWorld * Vec4(at, 1)))) {
                    ++leftOutThoughTheirBoxesPeek;
                    break;
                }
            }
        }
        // Without such patches in the view, a check by the box would pass this test just as well.
        EXPECT_GT(leftOutThoughTheirBoxesPeek, 3) << where;
    };
    check("over DownTown");
    LookAt(3, 1);
    game.RunFrames(2);
    check("over the forest");
}

TEST_F(OnTheMap, ADriftingCloudFadesWhileItWouldHideAButtonAndComesBackOnceItHasPassed)
{
    Object& clouds = *Planet().Owner().FindChild("Clouds");
    // The animator would move the clouds on, so it is switched off to keep the cloud where the
    // test puts it.
    clouds.Get<Animator>()->SetEnabled(false);
    Object& cloud = clouds.Child(0);
    const Ref<MeshRenderer> puff = cloud.Get<MeshRenderer>();
    const Vec3 eye = Camera::Main()->Position();
    const Vec3 button = Button(1, 1).Position();

    // Six tenths of the way from the eye to the button, right on the line of sight.
    const Vec3 onTheWay = eye + (button - eye) * 0.6f;
    cloud.SetPosition(onTheWay);
    // Long enough for the fade to end, since the check asks for exactly 0.
    game.Run(0.6f);
    EXPECT_EQ(puff->color.a, 0);
    // Beside the line of sight, clear of every button, it shows again.
    cloud.SetPosition(onTheWay + Camera::Main()->Owner().Up() * 30.f);
    game.Run(0.6f);
    EXPECT_EQ(puff->color.a, 1);
}

TEST_F(OnTheMap, ANewPlayerSeesOnlyTheCarButtonOnTheBar)
{
    const MapBottomFunctionalUI& bar = *Map().UI->BottomFunctionalUI();
    EXPECT_TRUE(bar.ButtonCenteringToCar()->Owner().IsActive());
    for (const Ref<CustomButton>& hidden :
         {bar.ButtonCinema(), bar.ButtonLaunchPad(), bar.ButtonLibrary(), bar.ButtonGarage()})
        EXPECT_FALSE(hidden->Owner().IsActive()) << hidden->Owner().Name();
    // The cinema's building stands on the planet once a star of its level is won.
    EXPECT_FALSE(Planet().mapCinemaMarker->CinemaOnGO->IsActive());
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST_F(OnTheMap, TheRocketStandsWholeUntilItsFilmAndInPiecesAfterUntilRebuilt)
{
    const auto rocketShows = [] {
        // Looked up at each call, as the map is loaded anew between the two checks.
        const Map_LaunchPad& pad = *World::Find<Map_LaunchPad>();
        return std::pair(pad.restoredRocketGO->IsActiveSelf(), pad.destroyedRocketGO->IsActiveSelf());
    };
    EXPECT_EQ(rocketShows(), std::pair(true, false));
    EXPECT_FALSE(Planet().mapRocketButton->Owner().IsActiveSelf());

    // Sets the flag that the film leaves behind, so the film itself need not be played.
    Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = true;
    Load();
    EXPECT_EQ(rocketShows(), std::pair(false, true));
    EXPECT_TRUE(Planet().mapRocketButton->Owner().IsActiveSelf());
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST_F(OnTheMap, TheBriefingDescribesTheCurrentStageAndStartsOncePerTwoSeconds)
{
    Progress::Levels::LevelClass& record = *Progress::levels().GetLevel(1, 1);
    record.StageCurrent = 2;
    // Stage 0 is won but stage 1 is not, while the record says that stage 2 is the current one.
    // The briefing therefore describes stage 2 but does not offer to start it until stage 1 is won
    // too.
    record.stages[0].missions[0].countWin = 1;
    Briefing().Show();
    // With -1 as the last argument the briefing goes by the record: StageCurrent 2 gives
    // StageIndex 2.
    Briefing().ReInitContent(1, 1, -1);
    EXPECT_EQ(Briefing().StageIndex(), 2);
    EXPECT_FALSE(Briefing()._goStartFunctional->IsActiveSelf());
    record.stages[1].missions[0].countWin = 1;
    Briefing().ReInitContent(1, 1, -1);
    EXPECT_TRUE(Briefing()._goStartFunctional->IsActiveSelf());

    // A click on a won stage changes nothing; one on the next stage describes it.
    auto* common = dynamic_cast<BrieffingViewCommon*>(Briefing().View(BrieffingViewType::CommonView).Get());
    common->OnClickStage(0, BrieffingStage::SelectedStates::UnSelect);
    EXPECT_EQ(Briefing().StageIndex(), 2);

    int starts = 0;
    Briefing().onPressStart.Add(nullptr, [&] { ++starts; });
    Briefing()._btnStart->btn->Click();
    // The second click falls into the two seconds in which the button does not respond. After 2.2
    // s it can be pressed again.
    Briefing()._btnStart->btn->Click();
    EXPECT_EQ(starts, 1);
    game.Run(2.2f);
    EXPECT_TRUE(Briefing()._btnStart->btn->interactable);
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST_F(OnTheMap, SettingsTakeEffectAtOnceAndAreStored)
{
    Map_UI_Settings& settings = *Map().UI->_settings;
    settings.Show();
    game.RunFrames(2);
    Progress::Settings& stored = Progress::settings();

    // The control schemes go round: right from the last is the first, left from the first the last.
    Map_UI_Settings_Controlls& controls = *settings.Controlls;
    stored.TypeControll = 2;
    // The number was written straight into the settings, so Init has to read it before the arrows
    // are pressed. From the last scheme, 2, right leads round to 0, and left from there back to 2.
    controls.Init();
    controls.RightPress();
    EXPECT_EQ(stored.TypeControll, 0);
    controls.LeftPress();
    EXPECT_EQ(stored.TypeControll, 2);

    settings.Quality->Quality(0);
    EXPECT_EQ(stored.LevelQuality, 0);
    EXPECT_FLOAT_EQ(GraphicsSettings::Instance().renderScale, 0.55f);
    // The press turns the setting over, so it is compared with what it was and not with a fixed
    // value.
    const bool shadows = stored.ShadowOn;
    settings.Quality->Shadow();
    EXPECT_NE(stored.ShadowOn, shadows);

    settings.SoundMusic->sliderMusicChange(0.3f);
    EXPECT_FLOAT_EQ(stored.musicVolume, 0.3f);

    const std::string before = Localisation::Instance().Language();
    settings.Languages->RightPress();
    EXPECT_NE(Localisation::Instance().Language(), before);

    settings.Hide();
    EXPECT_EQ(Game::CurrentState(), GameState::Map);
}

TEST_F(OnTheMap, AResetKeepsTheDeviceAndThePlayerAndStartsAgain)
{
    Progress::Settings& stored = Progress::settings();
    stored.idUser = "driver-7";
    // An amount that differs from the 0 of a new game, so that the reset shows.
    Progress::game().Currency = 999;
    Map().UI->_settings->Show();
    game.RunFrames(2);
    Map().UI->_settings->ResetGame->Yes_Press();
    ASSERT_TRUE(game.RunUntilScene("Splash"));
    // Asked for again instead of read through stored, so the check sees the settings as they are
    // after the reset.
    EXPECT_EQ(Progress::settings().idUser, "driver-7");
    EXPECT_EQ(Progress::game().Currency, 0);
}

} // namespace
} // namespace brumvex

namespace brumvex {
namespace {

TEST_F(OnTheMap, EachFollowUsPagePaysOnceAndTheExitQuestionsNoOnlyCloses)
{
    UI_FollowUs& follow = *Map().UI->_settings->followUs;
    Progress::Game& progress = Progress::game();
    // Read before the first press, so the check holds whatever the player starts with.
    const int before = progress.Currency;
    const int reward = GameConstants::Instance().reward_ForSubscribeYouTube;
    follow.Show();
    follow.OnSubsribe_YouTube();
    // The second press finds the page already marked as subscribed and must not pay again, so the
    // sum rises by one reward.
    follow.OnSubsribe_YouTube();
    EXPECT_EQ(progress.Currency, before + reward);
    EXPECT_TRUE(progress.isSubscribed_YouTube);
    follow.Hide();

    Map_UI_PanelExit& exit = *Map().UI->PanelExit;
    exit.Show();
    ASSERT_EQ(Game::CurrentState(), GameState::Exit);
    // The button's own click is used, which also checks that it is joined to the panel.
    exit.ExitNo_But->Click();
    EXPECT_FALSE(exit.IsShowed());
    EXPECT_EQ(Game::CurrentState(), GameState::Map);
}

TEST_F(OnTheMap, WithoutTheGarageTheBackKeyAsksWhetherToLeaveAndAgainCloses)
{
    // Sends the key down and up together and then lets three frames go by, so that the window it
    // opens or closes has changed its state before the check.
    const auto back = [this] {
        Input::Push(KeyEvent{Key::Escape, true});
        Input::Push(KeyEvent{Key::Escape, false});
        game.RunFrames(3);
    };
    // The question whether to leave belongs to a map without the garage, so the test stops here if
    // the garage can be reached.
    ASSERT_FALSE(Garage_Controller::IsAvailable());
    Map_UI_PanelExit& exit = *Map().UI->PanelExit;
    back();
    EXPECT_TRUE(exit.IsShowed());
    EXPECT_EQ(Game::CurrentState(), GameState::Exit);
    back();
    EXPECT_FALSE(exit.IsShowed());
    EXPECT_EQ(Game::CurrentState(), GameState::Map);

    // Over another window it closes that window alone.
    Map().UI->_settings->Show();
    ASSERT_EQ(Game::CurrentState(), GameState::Settings);
    back();
    EXPECT_FALSE(exit.IsShowed());
    EXPECT_EQ(Game::CurrentState(), GameState::Map);
}

} // namespace
} // namespace brumvex
