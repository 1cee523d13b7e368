/*
 * Starts a level at a chosen stage, lets the bot play it, and reads off how it went. Start and
 * PlayByBot make the game advance through the driver's RunUntil, while Result and ActorHealths
 * only look at the world as it stands.
 */
#include "tools/drive/LevelRun.h"

#include "engine/base/Strings.h"
#include "game/core/Game.h"
#include "game/level/Level_Controller.h"
#include "game/progress/LevelsSection.h"
#include "game/vehicles/Car.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Earnings.h"
#include "tools/drive/bot/Bot.h"

namespace brumvex {

void LevelRun::Start(Driver& driver, const std::string& scene, int stage, bool unimproved)
{
    constexpr float kLoadTimeout = 30;
    const std::vector<std::string_view> numbers = Split(scene, '_');
    if (numbers.size() != 2 || !ParseInteger(numbers[0]) || !ParseInteger(numbers[1]) || !World::SceneExists(scene))
        throw Error(fmt::format("there is no level '{}'", scene));
    const StageId id{int(*ParseInteger(numbers[0])), int(*ParseInteger(numbers[1])), stage};

    Earnings earnings = Earnings::Before(id);
    // Only the car's improvements are dropped; the won stages are still given.
    if (unimproved) {
        earnings.upgrades = 0;
        earnings.equipment.clear();
    }
    earnings.Give();
    Progress::Levels& levels = Progress::levels();
    levels.LastLoad_Pack = id.pack;
    levels.LastLoad_Level = id.level;
    levels.GetCurrentLevel()->Locked = false;
    // Set after Give(), which may have left the level at another stage.
    levels.GetCurrentLevel()->StageCurrent = stage;

    // The load is over only when this controller is gone and another stands in its place. Without
    // it, a level that was already running would end the wait at once.
    const Ref<Level_Controller> earlier = Level_Controller::Instance();
    Time::SetScale(1);
    Game::LoadLevel(id.pack, id.level);
    if (!driver.RunUntil([&] { return !earlier && Level_Controller::Instance(); }, kLoadTimeout))
        throw Error("the level did not start");
}

void LevelRun::PlayByBot(Driver& driver, float maxSeconds)
{
    if (!Level_Controller::Instance())
        throw Error("no level is running");
    Bot bot;
    // The bot acts before each check, and the run also stops if the level itself goes away.
    driver.RunUntil([&] { return bot.Act(), !Level_Controller::Instance() || Level_Controller::IsRunEnded(); },
                    maxSeconds);
    bot.LetGo();
}

std::string LevelRun::Result()
{
    const Ref<Level_Controller> level = Level_Controller::Instance();
    // "none" stands both for no level and for a run still under way.
    return !level || !Level_Controller::IsRunEnded() ? "none" : level->IsWon() ? "win" : "loss";
}

std::vector<float> LevelRun::ActorHealths()
{
    std::vector<float> healths;
    for (const Ref<Car>& car : World::FindAll<Car>())
        healths.push_back(car->HP_CurrentPoints);
    return healths;
}

} // namespace brumvex
