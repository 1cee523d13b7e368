/*
 * A local server plays the part of the remote one, and the game's real download code is run
 * against it. Tests set an answer for a path, start a load and then wait for it, because the
 * answers arrive in real time while the engine's frames are stepped. They check what is taken from
 * a good answer and what stays in force when an answer is late, malformed or absent. The documents
 * covered are offers, constants, the move to another game and the sources of time.
 */
#include "game/core/config/GameConstants.h"
#include "game/core/startup/Launch.h"
#include "game/progress/OfferSections.h"
#include "game/services/ServiceSettings.h"
#include "game/services/remote/NetworkManager.h"
#include "game/services/remote/ServersConfigs.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

// The paths below are built from this one when the program starts, so it has to stay above them.
const std::string kRoot = "/admin/project/getconfig/";
const std::string kRepeatOffers = kRoot + "15/279/RepeatOffers.json";
const std::string kCarOffers = kRoot + "15/281/specOfferEventUpgradeCar.json";
const std::string kConstants = kRoot + "15/286/GameConstants.json";
const std::string kTransfer = kRoot + "15/317/setting.json";
const std::string kTimeAddress = kRoot + "8/77/settings.json";

class Remote : public testing::Test {
protected:
    Remote()
    {
        settings.configServer = server.Address();
        // The limits are generous so that a busy machine doesn't fail a test. Tests that want a
        // timeout shorten them to 0.3.
        settings.documentTimeout = settings.timeTimeout = 30;
    }

    /// Frames take no time here, but the server does.
    bool Await(const std::function<bool()>& condition)
    {
        // A real millisecond passes before each look at the condition, which gives the server time
        // to answer between frames.
        const auto rested = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        };
        return engine.RunUntil(rested, 600);
    }

    void Await(SequenceHandle download)
    {
        // The assertion leaves only this helper. The calling test records the failure and carries
        // on.
        ASSERT_TRUE(Await([&] { return !download.IsRunning(); }));
    }

    std::optional<DateTime> AskTime()
    {
        // The outer optional tells whether either callback has come, the inner one whether it
        // brought a time. A reported failure is therefore a filled outer one with nothing inside,
        // which the wait below can tell from no answer yet.
        std::optional<std::optional<DateTime>> answer;
        NetworkManager::Instance().LoadTime([&](DateTime time) { answer = time; }, [&] { answer.emplace(); });
        EXPECT_TRUE(Await([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }

    // Declared before the engine, the server is destroyed after it and stays reachable while the
    // engine shuts down.
    LoopbackServer server;
    TestEngine engine;
    ServiceSettings& settings = ServiceSettings::Instance();
};

TEST_F(Remote, TheStartUpTakesTheServersDocumentsAndOnlyTheOffersOutlastTheRun)
{
    // The built-in value is noted before the launch, as the restart at the end has to bring it
    // back.
    const int builtIn = GameConstants::Instance().NeedWatchVideoForInterstitial;
    // The number arrives as text and must still be read; the key the game doesn't know is passed
    // over.
    server.Answer(kConstants, R"({"CountFinishLevelsFromShowInterstitial": "55", "other": []})");
    server.Answer(kCarOffers, R"({"items": [{"carType": "gator", "showSpecOfferAtUpgradeLevel": "3"}]})");
    // Seven entries, of which one is usable. The others have an unknown product, no delay, no
    // object at all, a number for a product, a delay that is no number, and one far too large for
    // an integer. Each is dropped without spoiling its neighbours.
    server.Answer(kRepeatOffers, R"({"items": [
        {"typeSku": "nothing", "minutesDelayToNext": 5}, {"typeSku": "VIP"}, 4, {"typeSku": 77, "minutesDelayToNext": 5},
        {"typeSku": "VIP", "minutesDelayToNext": "soon"}, {"typeSku": "VIP", "minutesDelayToNext": 1e20},
        {"typeSku": "rubies2", "minutesDelayToNext": 30}]})");

    LaunchGame();
    ASSERT_TRUE(Await([] { return Game::Instance().isInited; }));
    EXPECT_EQ(GameConstants::Instance().NeedWatchVideoForInterstitial, 55);
    // The game may be ready before the offers have arrived, so they are waited for separately.
    ASSERT_TRUE(Await([] {
        const Progress::CachedData& cache = Progress::cachedData();
        return !cache.repeatOffersConfig.items.empty() && !cache.specOfferEventUpgradeCarConfig.cars.empty();
    }));

    // After the restart the constants are the built-in ones again, while the offers come from the
    // saved progress.
    engine.Restart();
    EXPECT_EQ(GameConstants::Instance().NeedWatchVideoForInterstitial, builtIn);
    const auto& offers = ServersConfigs::Instance().repeatOffersProxyInternalServerConfig.GetData().items;
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].type, ProductType::Rubies2);
    EXPECT_EQ(offers[0].minutesDelayToNext, 30);
    const auto& cars = Progress::cachedData().specOfferEventUpgradeCarConfig.cars;
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0].type, Cars::GATOR);
    EXPECT_EQ(cars[0].showSpecOfferAtUpgradeLevel, 3);
}

TEST_F(Remote, TheBuiltInDataAppliesWhenTheServerIsDownSlowOrWrong)
{
    const int constant = GameConstants::Instance().NeedWatchVideoForInterstitial;
    auto& cached = Progress::cachedData().repeatOffersConfig.items;
    // The cache is emptied first, so that finding it full afterwards proves the built-in offers
    // were put in, not merely left over.
    const auto expectBuiltIn = [&] {
        cached.clear();
        Await(ServersConfigs::Instance().UpdateRepeatOffers());
        Await(ServersConfigs::Instance().StartSequence(GameContantServerConig::LoadInfo()));
        EXPECT_EQ(cached.size(), RepeatOffersConfig::Instance().data.items.size());
        EXPECT_FALSE(cached.empty());
        EXPECT_EQ(GameConstants::Instance().NeedWatchVideoForInterstitial, constant);
    };

    settings.documentTimeout = 0.3f;
    // The first body would be acceptable if its status weren't 500. Then come a count that is no
    // number, a list that is a number with a negative count, a root that isn't an object, and a
    // web page. The 50,000 nested brackets would exhaust the stack of a parser that recursed
    // without a limit, and the last answer never comes, so the timeout has to end it.
    const std::pair<std::string, int> answers[] = {
        {R"({"items": [], "CountFinishLevelsFromShowInterstitial": 9})", 500},
        {R"({"CountFinishLevelsFromShowInterstitial": "many"})", 200},
        {R"({"items": 3, "CountFinishLevelsFromShowInterstitial": -1})", 200},
        {"[1, 2]", 200},
        {"<html>", 200},
        {std::string(50'000, '[') + std::string(50'000, ']'), 200},
        {"", LoopbackServer::kHang},
    };
    for (const auto& [body, status] : answers) {
        // The label is cut to 80 characters, which keeps the bracket body from flooding a failure
        // message.
        SCOPED_TRACE(body.substr(0, 80));
        server.Answer(kRepeatOffers, body, status);
        server.Answer(kConstants, body, status);
        expectBuiltIn();
    }
    settings.configServer = LoopbackServer::DeadAddress();
    expectBuiltIn();
}

TEST_F(Remote, AnEmptyListOfOffersIsAnAnswer)
{
    server.Answer(kRepeatOffers, R"({"items": []})");
    // The cache starts full, so it is the server's empty list that clears it. A failed download
    // would have left the built-in offers in place.
    Progress::cachedData().repeatOffersConfig = RepeatOffersConfig::Instance().data;
    Await(ServersConfigs::Instance().UpdateRepeatOffers());
    EXPECT_TRUE(Progress::cachedData().repeatOffersConfig.items.empty());
}

TEST_F(Remote, TheMoveToTheNextGameNeedsADayAndAWebAddress)
{
    const auto serve = [&](const char* link, const char* day) {
        // Doubled braces are how fmt writes a literal brace, so the result is a plain JSON object.
        server.Answer(kTransfer, fmt::format(R"({{"linkToNewGame": "{}", "dateStartMoveProgress": "{}"}})", link, day));
        Await(LoadConfigMoveProgresToNewGame::Instance().Load());
        return Game::Instance().configFromMoveProgressLoaded;
    };
    // The refused answers come first, while nothing has been loaded yet: a date in the wrong form,
    // a day that doesn't exist, and a good date with a link that isn't a web address. The link
    // from the settings must survive all three.
    EXPECT_FALSE(serve("https://example.org", "2024-12-31"));
    EXPECT_FALSE(serve("https://example.org", "31.02.2024"));
    EXPECT_FALSE(serve("file:///bin/sh", "31.12.2024"));
    EXPECT_EQ(Game::Instance().LinkToNewGame, settings.LinkToNewGame);

    EXPECT_TRUE(serve("https://example.org", "31.12.2024"));
    EXPECT_EQ(Game::Instance().LinkToNewGame, "https://example.org");
    EXPECT_EQ(Game::Instance().TimeToStartMoveProgress, DateTime::FromDate(2024, 12, 31));
}

TEST_F(Remote, OnlyAPlainCountOfSecondsIsATime)
{
    settings.TimeServer = server.Address() + "/time";
    // The count is midnight UTC on 31 December 2024; white space around it is allowed.
    server.Answer("/time", " 1735603200\n");
    EXPECT_EQ(AskTime(), DateTime::FromDate(2024, 12, 31));

    settings.timeTimeout = 0.3f;
    // A fraction, a negative count, one beyond any usable date, a good count with status 500 and
    // an answer that never comes must all end in the failure callback.
    const std::pair<const char*, int> answers[] = {
        {"1735603200.5", 200}, {"-5", 200}, {"999999999999999", 200}, {"1735603200", 500}, {"", LoopbackServer::kHang}};
    for (const auto& [body, status] : answers) {
        server.Answer("/time", body, status);
        EXPECT_EQ(AskTime(), std::nullopt) << body;
    }
}

TEST_F(Remote, TheGameClockIsTheDevicesUntilTheServerAnswers)
{
    settings.TimeServer = server.Address() + "/time";
    // This count is the start of the year 2100, far enough from the device's clock that the two
    // can't be confused.
    server.Answer("/time", "4102444800");
    Startup::RunAtOnce();
    EXPECT_EQ(Game::timeNow(), Clock::UtcNow());
    EXPECT_TRUE(Await([] { return Game::timeNow().Year() == 2100; }));
}

TEST_F(Remote, TheTimeServerMovesOnlyToAWebAddressInASuccessfulAnswer)
{
    const std::string moved = server.Address() + "/moved";
    // The first answer moves the address once its line break is trimmed. The second has a good
    // address but status 404, and the third succeeds with a page that is no address.
    const std::tuple<std::string, int, bool> answers[] = {
        {moved + "\n", 200, true}, {moved, 404, false}, {"<html>Welcome</html>", 200, false}};
    settings.TimeServer = server.Address() + "/time";
    for (const auto& [body, status, moves] : answers) {
        server.Answer(kTimeAddress, body, status);
        NetworkManager& manager = NetworkManager::Instance();
        Await(manager.AddressCheck());
        EXPECT_EQ(manager.Address(), moves ? moved : settings.TimeServer) << body;
        // The manager is destroyed after each case, so that the address taken in the first one
        // doesn't carry over into the next.
        DestroyNow(manager.Owner());
    }
}

TEST_F(Remote, TheSecondClockCountsOnFromItsAnswer)
{
    settings.secondClockHost = server.Address();
    server.Answer("/dlc/timer/time.php", "1735603200");
    ServerTime::Instance().InitAsync();
    ASSERT_TRUE(Await([] { return ServerTime::Instance().IsConneted; }));
    engine.Run(30.5f);

    const DateTime start = DateTime::FromDate(2024, 12, 31);
    // Of the 120 seconds 30.5 have passed, about 0.254, so the tolerance leaves roughly a second
    // either way. The extra parentheses keep the macro from splitting its argument at the comma
    // inside the braces.
    EXPECT_NEAR((ProgressRangeTime{start, start.AddMinutes(2)}.ProgressNormalized()), 0.25, 0.01);
    // The clock may be started once; asking again is an error.
    EXPECT_THROW(ServerTime::Instance().InitAsync(), Error);
}

} // namespace

} // namespace brumvex
