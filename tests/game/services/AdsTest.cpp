/*
 * Rewarded videos and interstitials are requested from the wrapper and played out by running the
 * game for some seconds. Each test compares the answers the caller got, the events that were
 * reported and the time scale left behind. Clicks and keys go through the real input queue, so the
 * panels are closed the way a player would close them.
 */
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspect.h"
#include "game/progress/GameSection.h"
#include "game/services/ads/HouseAds.h"
#include "game/services/ads/LabCaveWrapper.h"
#include "game/services/ads/NoVideoPanel.h"
#include "tests/game/GameFixture.h"
#include "tests/game/services/SentEvents.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public testing::Test {
protected:
    // Every answer is appended, so a test sees a missing or a doubled one as well as a wrong one.
    void AskForVideo()
    {
        ads.ShowVideo("result reward", [this](bool earned) { answers.push_back(earned); });
    }

    void Click(const char* name)
    {
        // The panel gets half a second to appear before its button is looked up, and a few frames
        // after the click to react.
        game.Run(0.5f);
        const ClickTarget target = FindClickTarget(name);
        ASSERT_TRUE(target.pixel) << target.problem;
        Input::Push(PointerEvent{PointerEvent::Kind::Down, *target.pixel});
        Input::Push(PointerEvent{PointerEvent::Kind::Up, *target.pixel});
        game.RunFrames(4);
    }

    // The game is declared first because the members below take references to things that exist
    // once it has started.
    StartedGame game;
    LabCaveWrapper& ads = LabCaveWrapper::Instance();
    std::vector<std::string>& reported = SentEvents::Replace(&EventServices::secondAttribution);
    std::vector<bool> answers;
};

TEST_F(Ads, AWatchedVideoStopsTheGameAndPaysOnce)
{
    // A scale other than 1 shows that the earlier value is put back afterwards, not a fixed one.
    Time::SetScale(0.5f);
    AskForVideo();
    const float before = Time::Now();
    // At 4.5 seconds the video is still running and the game's clock stands still; at 6.5 it has
    // ended and paid.
    game.Run(4.5f);
    EXPECT_EQ(Time::Now(), before);
    EXPECT_THAT(answers, IsEmpty());

    game.Run(2);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(reported, ElementsAre("RV_finish Placement=result reward"));
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(Ads, AVideoThatIsClosedEarlyPaysNothing)
{
    AskForVideo();
    Click("SkipAd");
    AskForVideo();
    Input::Push(KeyEvent{Key::Escape, true});
    Input::Push(KeyEvent{Key::Escape, false});
    // Ten seconds is longer than a whole video, so a payment that came late would be noticed.
    game.Run(10);

    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ads, OfTwoRequestsOnlyTheSecondIsAnswered)
{
    // The second request comes while the first has stopped the game. The scale must still end at
    // 1, not at the stopped value the second one found.
    ads.ShowVideo("cinema reward", [](bool) { FAIL(); });
    AskForVideo();
    game.Run(12);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ads, AVipIsPaidAtOnceAndSeesNoInterstitial)
{
    // The VIP is answered without a frame being run, and the finished video is reported all the
    // same. The interstitial's callback isn't called at all.
    Progress::game().VIP_Active = true;
    AskForVideo();
    ads.ShowInterstitial([] { FAIL(); });

    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(reported, ElementsAre("RV_finish Placement=result reward"));
    EXPECT_FALSE(ads.IsShowing());
}

TEST_F(Ads, OnlyOneInterstitialIsLoadedAndLaterCallersGoOnAtOnce)
{
    int wentOn = 0;
    ads.ShowInterstitial([&] { ++wentOn; });
    EXPECT_EQ(wentOn, 0);
    game.Run(4);
    EXPECT_EQ(wentOn, 1);

    // The one loaded interstitial is used up, so this caller goes on before ShowInterstitial
    // returns and no second finish is reported.
    ads.ShowInterstitial([&] { ++wentOn; });
    EXPECT_EQ(wentOn, 2);
    EXPECT_THAT(reported, ElementsAre("IT_finish ="));
}

TEST_F(Ads, WithoutAVideoThePlayerIsToldAndTheCallerIsNot)
{
    struct SoldOut : HouseAds {
        bool IsRewardedVideoAvailable() const override { return false; }
    };
    ads.InitWrapper(std::make_unique<SoldOut>());
    AskForVideo();
    Click("NoVideoOk");

    EXPECT_FALSE(World::Find<NoVideoPanel>());
    // The caller gets no answer at all, not even false.
    EXPECT_THAT(answers, IsEmpty());
}

} // namespace

} // namespace brumvex
