#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"

#include <vector>

namespace brumvex {

/// A screen, panel or modal that can own the input.
ENUM(GameState, None, Splash, Lobby, Level, Results, Pause, Garage, Map, TestRoom, Credits, Settings, DailyBonus,
     WeeklyMissions, Cinema, PremiumShop, LaunchPad, FollowUs, Cinematics, Unboxing, Cars, SlotsBoxUnlocking = 21,
     Merge = 28, Briffing = 50, ConcentForm, NoBombsEquiped, Exit = 60, CarsSlots = 62, Library, UpgradeCarModal = 100,
     PickingBoxModal, UnlockingBoxModal)

/// The stack of game states. The toolkit uses it directly; the rest of the game goes through `Game`.
class GameStates {
public:
    bool isPause = false;            ///< A level's pause panel is open
    Event<GameState> onChangedState; ///< With the current state, after every `Add` and `Remove`, changed or not
    Event<GameState> onCheckState;   ///< After that, and after `RemoveLast`

    static GameStates& Instance();

    GameState Current() const { return _entries.empty() ? GameState::None : _entries.back().state; }
    /// What was current when the top was pushed.
    GameState Previous() const { return _entries.empty() ? GameState::None : _entries.back().previous; }

    /// Pushes it unless it is the top already.
    void Add(GameState state);
    /// Takes out the lowest entry of that state.
    void Remove(GameState state);
    /// Pops the top, but never the only entry.
    void RemoveLast();
    void Clear() { _entries.clear(); }
    void Check() const { onCheckState.Raise(Current()); }

private:
    struct Entry {
        GameState state;
        GameState previous;
    };

    void Announce() const;

    std::vector<Entry> _entries;
};

} // namespace brumvex
