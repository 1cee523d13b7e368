#include "tools/drive/LevelRun.h"

namespace brumvex {

void LevelRun::PassStartUp(Driver&)
{
    throw std::runtime_error("the game has no levels yet");
}

void LevelRun::Start(Driver&, const std::string&, int)
{
    throw std::runtime_error("the game has no levels yet");
}

void LevelRun::PlayByBot(Driver&, float)
{
    throw std::runtime_error("no level is running");
}

std::string LevelRun::Result()
{
    return "none";
}

std::vector<float> LevelRun::ActorHealths()
{
    return {};
}

} // namespace brumvex
