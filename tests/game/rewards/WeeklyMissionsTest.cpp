/*
 * Weekly missions are driven through their manager while the saved week is read and changed
 * directly beside it. Time is moved by hand, and a call of CheckTime makes the manager act on it,
 * so the two go together throughout. The tests cover how actions count towards a mission, when
 * missions are replaced, and how points and rewards lead into the next week.
 */
#include "game/rewards/WeeklyMissionsConfig.h"
#include "tests/game/services/SentEvents.h"
#include "tests/game/PlayerTest.h"

namespace brumvex {
namespace {

using Type = WeeklyMissions_Manager::Type;
using Complexity = WeeklyMissions_Manager::Complexity;

struct WeeklyMissions : PlayerTest {
    // The first check of the time fills the week, so each test starts with missions already drawn.
    WeeklyMissions() { manager.CheckTime(); }

    WeeklyMissions_Manager& manager = WeeklyMissions_Manager::Instance();
    Progress::WeeklyMission& week = Progress::weeklyMission();
};

TEST_F(WeeklyMissions, ActionsFillAllThreeAndALapsedWeekReplacesThem)
{
    // Each round completes all three missions and lets the week lapse. The week's number stays at
    // 2 throughout, because a lapsed week brings new missions without counting as a finished one.
    for (int round = 0; round < 20; ++round) {
        ASSERT_EQ(week.Missions.size(), 3u);
        EXPECT_EQ(week.WeekCurrent, 2);
        for (int place = 0; place < 3; ++place) {
            EXPECT_EQ(week.Missions[place].Complexity, Complexity(place + 1));
            EXPECT_FALSE(week.Missions[place].Compleate);
        }
        // For a timed win the value is the seconds taken, where less is better, so 1 is passed.
        // The other types add up, and the whole target is given in one go.
        for (const auto& mission : week.Missions)
            manager.AddMissionAction(mission.Type, mission.Type == Type::FinishLevelOnTime ? 1 : mission.Target);

        // After 167 hours the completed missions must still be there. The one hour added below
        // makes the full 168, and the next round then expects fresh, incomplete ones.
        PassHours(7 * 24 - 1);
        manager.CheckTime();
        EXPECT_TRUE(std::ranges::all_of(week.Missions, &Progress::WeeklyMission::Mission::Compleate));
        PassHours(1);
        manager.CheckTime();
    }
}

TEST_F(WeeklyMissions, CountWholeActionsAndStrictlyFasterWins)
{
    struct Case {
        Type type;
        float notEnough, enough, count;
    };
    // The target is 10 in both cases. Flying 9.5 falls short and another 0.5 reaches it exactly,
    // whereas a win in 10 seconds isn't faster than 10 and one in 9.9 is. The timed mission
    // completes with its count still at 0.
    for (const auto [type, notEnough, enough, count] :
         {Case{Type::FlyOnCar, 9.5f, 0.5f, 10}, Case{Type::FinishLevelOnTime, 10, 9.9f, 0}}) {
        week.AddMission(type, Complexity::Easy, 10, 0, 1, 0);
        manager.AddMissionAction(type, notEnough);
        // An action of another type must not count, however large it is.
        manager.AddMissionAction(Type::GoldenBox_Open, 100);
        EXPECT_FALSE(week.Missions[0].Compleate);
        manager.AddMissionAction(type, enough);
        EXPECT_TRUE(week.Missions[0].Compleate);
        EXPECT_EQ(week.Missions[0].Current, count);
    }
}

TEST_F(WeeklyMissions, AFastWinIsReportedOnlyWhenItCompletesTheMission)
{
    const auto& sent = SentEvents::Replace(&EventServices::categoryEvents);
    week.AddMission(Type::FinishLevelOnTime, Complexity::Easy, 10, 0, 1, 0);
    // All three wins beat 10 seconds, but the first one completes the mission, so the two after it
    // must not be reported again.
    for (const float seconds : {5.f, 4.f, 3.f})
        manager.AddMissionAction(Type::FinishLevelOnTime, seconds);
    EXPECT_TRUE(week.Missions[0].Compleate);
    EXPECT_EQ(std::ranges::count(sent, std::string("weekly_missions weekly_missions=win")), 1);
}

TEST_F(WeeklyMissions, AReloadingMissionCountsNothingAndIsNeverDrawnAgain)
{
    week.AddMission(Type::Upgrades, Complexity::Easy, 5, 0, 2, 0);
    auto& mission = week.Missions[0];
    mission.Reload = true;
    Progress::Cars::Car& car = Progress::cars().GetCurrentCar();
    // Initialising twice must not make a single upgrade count twice; the loop below would then see
    // 2 where it expects 1.
    manager.ReInit();
    manager.ReInit();
    // After 1.5 hours the mission is still reloading and the upgrade is lost. After 3 hours the
    // reload is over and the next upgrade counts as the first.
    for (const float count : {0.f, 1.f}) {
        PassHours(1.5);
        manager.CheckTime();
        car.Upgrade();
        EXPECT_EQ(mission.Current, count);
    }

    // Fifty replacements in a row give a repeated mission ample chance to show up. Only the
    // neighbouring draw has to differ; the complexity must stay the same.
    for (int skip = 0; skip < 50; ++skip) {
        const int before = week.Missions[0].ID;
        manager.ReplaceMissions(Complexity::Easy, 0);
        EXPECT_NE(week.Missions[0].ID, before);
        EXPECT_EQ(week.Missions[0].Complexity, Complexity::Easy);
    }
}

TEST_F(WeeklyMissions, TheLastRewardStartsTheNextWeekWithTheSameMissions)
{
    const WeeklyMissionsConfig& config = WeeklyMissionsConfig::Instance();
    // Having exactly the points a reward asks for is enough.
    week.PointsCurrent = config.RewardsLine[0].PointsToReward;
    EXPECT_TRUE(manager.CanGetActiveReward(0));
    EXPECT_FALSE(manager.CanGetActiveReward(1));
    EXPECT_FALSE(manager.CanGetLast());
    // A reward that has been taken can't be taken again, though the points are still there.
    week.GetRewardByIndex(0).IsGated = true;
    EXPECT_FALSE(manager.CanGetActiveReward(0));
    week.PointsCurrent = config.WeeklyMission_Points;
    EXPECT_TRUE(manager.CanGetLast());

    const auto* easy = &week.Missions[0];
    // No time passes here: the flag for the taken last reward is enough for CheckTime to begin the
    // next week, which clears the points and the taken rewards.
    week.WeekEnd_RewardGated = true;
    manager.CheckTime();
    EXPECT_EQ(&week.Missions[0], easy);
    EXPECT_EQ(week.WeekMax, 3);
    EXPECT_EQ(week.PointsCurrent, 0);
    EXPECT_FALSE(week.Rewards[0].IsGated);
}

} // namespace
} // namespace brumvex
