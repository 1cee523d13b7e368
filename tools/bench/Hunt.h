#pragma once

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/Game.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "tools/bench/Ring.h"
#include "tools/drive/Driver.h"

#include <sstream>

namespace brumvex {

/// A pack of enemies hunting the player's car, with the waves stopped: in the playground, an open arena made for the
/// driving AI, or in the first level. The player's car cannot die. Unless it is to drive and fight back, it stands, and
/// neither can the pack die, so that it keeps chasing, biting and jostling round it.
class Hunt {
public:
    enum class Player { Stands, Drives };
    enum class Arena { Playground, FirstLevel };

    explicit Hunt(int hunters, std::uint64_t seed = 1, Player player = Player::Stands,
                  Arena arena = Arena::Playground)
        : _driver(DriverOptions{.seed = seed}, _output), _stands(player == Player::Stands)
    {
        // The kinds of the first levels' waves.
        constexpr Pool::Enemy kHunters[] = {Pool::Enemy::enemy_01_01, Pool::Enemy::enemy_01_02,
                                            Pool::Enemy::enemy_01_03, Pool::Enemy::enemy_02_01};
        _driver.Execute("level 1_1");
        _driver.Execute("wait 5");
        if (arena == Arena::Playground)
            EnterPlayground();
        const Ref<Level_Controller> level = Level_Controller::Instance();
        level->Enemy_Generator->SetEndGame();
        _player = level->Player;
        _pack = Ring{10, 4}.Place(*level->Enemy_Generator, _player->Position(), kHunters, hunters);
        for (int frame = 0; frame < 2 * Time::kFramesPerSecond; ++frame)
            RunFrame();
    }

    void RunFrame()
    {
        if (_player) {
            _player->HP_CurrentPoints = _player->HP_StartPoints;
            if (_stands)
                _player->SetCanGo(false);
        }
        for (const Ref<Car_Enemy>& hunter : _pack) {
            if (hunter && _stands)
                hunter->HP_CurrentPoints = hunter->HP_StartPoints;
        }
        _driver.RunFrame();
    }

    Driver& Drive() { return _driver; }
    const Ref<Car_Player>& Player() const { return _player; }

private:
    /// Leaves the first level for the playground, loaded as a level is, over the first level's design.
    void EnterPlayground()
    {
        constexpr float kLoadTimeout = 30;
        const Ref<Level_Controller> earlier = Level_Controller::Instance();
        Game::LoadScene("playground", GameState::Level);
        World::AddScene("HUD_v1");
        World::AddScene("Level_System");
        if (!_driver.RunUntil(
                [&] { return Level_Controller::Instance() && Level_Controller::Instance() != earlier; }, kLoadTimeout))
            throw Error("the playground did not start as a level");
        _driver.Execute("wait 5");
    }

    std::ostringstream _output;
    Driver _driver;
    Ref<Car_Player> _player;
    std::vector<Ref<Car_Enemy>> _pack;
    bool _stands;
};

} // namespace brumvex
