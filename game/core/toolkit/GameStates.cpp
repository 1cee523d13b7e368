/*
 * Keeps the stack of game states and raises its events after the stack has changed, so listeners
 * see the new top.
 */
#include "game/core/toolkit/GameStates.h"

#include "engine/base/Services.h"

#include <algorithm>

namespace brumvex {

GameStates& GameStates::Instance()
{
    return Service<GameStates>();
}

void GameStates::Add(GameState state)
{
    // The empty test lets `None` be pushed as the first entry, though `Current()` already reports
    // it.
    if (_entries.empty() || state != Current())
        _entries.push_back({state, Current()});
    Announce();
}

void GameStates::Remove(GameState state)
{
    // Entries above keep their recorded `previous`, even if it names the removed state.
    if (const auto found = std::ranges::find(_entries, state, &Entry::state); found != _entries.end())
        _entries.erase(found);
    Announce();
}

void GameStates::RemoveLast()
{
    if (_entries.size() > 1)
        _entries.pop_back();
    Check();
}

void GameStates::Announce() const
{
    onChangedState.Raise(Current());
    Check();
}

} // namespace brumvex
