#pragma once

#include "engine/animation/Animator.h"

#include <map>

namespace brumvex {

/// One look of an animated object: a bool of its animator.
struct AnimState {
    std::string parameter; ///< Empty for the neutral look

    void Do(Animator& animator, bool state) const
    {
        if (!parameter.empty())
            animator.SetBool(parameter, state);
    }
};

inline const AnimState NoneAnimState;

/// Keeps at most one of an animator's bools on. Content gives the animator, and the owner the states:
/// `StatesController<Look> look{{{Look::Passive, NoneAnimState}, {Look::Active, {"is_ACTIVE"}}}};`
template <class TStatesEnum>
class StatesController {
public:
    Ref<Animator> animator;
    TStatesEnum CurrentState{};

    FIELDS(StatesController, animator)

    explicit StatesController(std::map<TStatesEnum, AnimState> animStates) : _animStates(std::move(animStates)) {}

    void DoState(TStatesEnum state)
    {
        CurrentState = state;
        for (const auto& [other, look] : _animStates)
            look.Do(*animator, false);
        _animStates.at(state).Do(*animator, true);
    }

private:
    std::map<TStatesEnum, AnimState> _animStates;
};

} // namespace brumvex
