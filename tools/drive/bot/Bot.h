#pragma once

#include "engine/platform/Input.h"
#include "tools/drive/bot/Goals.h"

#include <deque>
#include <set>

namespace brumvex {

class Car_Player;

/// Plays a level. It may look at anything, but touches only the player's keys.
class Bot {
public:
    /// Once a frame.
    void Act();
    /// Releases whatever it holds.
    void LetGo() { Hold({}); }

private:
    struct Controls {
        bool left = false;
        bool right = false;
        bool turbo = false;
        bool bomb = false;
    };

    /// Both sides' health at one moment of a fight.
    struct Moment {
        int frame = 0;
        float health = 0;
        float preyHealth = 0;
    };

    void Reconsider(Level_Controller& level);
    void Remember(const Car_Player& car);
    /// Whether, as both bars have gone lately, its prey runs out of health before it does, with some to spare.
    bool IsWinningTheFight(const Car_Player& car) const;
    Vec3 Waypoint(const Car_Player& car) const;
    Controls Steer(const Car_Player& car, float turn, float distance);
    void WatchProgress(const Car_Player& car);
    void Hold(Controls controls);

    Goal _goal;
    Ref<Object> _shunned;
    std::set<Key> _held;
    Controls _last;
    int _frame = 0;
    int _goalSince = 0;
    std::deque<Moment> _fight; ///< Since it took on its goal, over the last moments
    Vec3 _lastPlace = kZero;
    int _lastMoved = 0;
    int _backingFrames = 0; ///< Left of a manoeuvre that frees the car
    int _escapes = 0; ///< Every other one backs up; the rest turn hard under turbo, to slip out along what pins it
    bool IsDashing() const { return _backingFrames > 0 && _escapes % 2 == 0; }
};

} // namespace brumvex
