#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Time.h"
#include "game/level/EnemyGenerator.h"
#include "game/level/Level_Controller.h"
#include "game/vehicles/Car_Enemy.h"
#include "game/vehicles/Car_Player.h"
#include "tools/drive/Driver.h"

#include <sstream>

namespace brumvex {

/// A pack of enemies hunting the player's car in the first level, with the waves stopped. The player's car cannot die.
/// Unless it is to drive and fight back, it stands, and neither can the pack die, so that it keeps chasing, biting and
/// jostling round it.
class Hunt {
public:
    static constexpr float kRadius = 30; ///< Of the search for ground to place a hunter on
    static constexpr Vec3 kLift{0, 0.6f, 0};

    enum class Player { Stands, Drives };

    explicit Hunt(int hunters, std::uint64_t seed = 1, Player player = Player::Stands)
        : _driver(DriverOptions{.seed = seed}, _output), _stands(player == Player::Stands)
    {
        // The kinds of the first levels' waves, taken in turn.
        constexpr Pool::Enemy kHunters[] = {Pool::Enemy::enemy_01_01, Pool::Enemy::enemy_01_02,
                                            Pool::Enemy::enemy_01_03, Pool::Enemy::enemy_02_01};
        _driver.Execute("level 1_1");
        _driver.Execute("wait 5");
        const Ref<Level_Controller> level = Level_Controller::Instance();
        level->Enemy_Generator->SetEndGame();
        _player = level->Player;
        const Vec3 centre = _player->Position();
        for (int hunter = 0; hunter < hunters; ++hunter) {
            const float radius = 10.0f + float(hunter % 4) * 4;
            const Quat turn = AngleAxis(360.0f * float(hunter) / float(hunters), kUp);
            // The player starts near the edge of the world, and a ring round it would reach past that edge.
            const Vec3 spot = centre + turn * Vec3(0, 0, radius);
            _pack.push_back(level->Enemy_Generator->CreateEnemyByType(kHunters[hunter % std::size(kHunters)],
                                                      Navigation::NearestPoint(spot, kRadius).value_or(spot) + kLift,
                                                      turn));
        }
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
    std::ostringstream _output;
    Driver _driver;
    Ref<Car_Player> _player;
    std::vector<Ref<Car_Enemy>> _pack;
    bool _stands;
};

} // namespace brumvex
