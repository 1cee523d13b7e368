#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Curve.h"
#include "engine/content/Node.h"

#include <optional>
#include <vector>

namespace brumvex {

/// A graph as read from YAML, shared by all animators that play it. Things refer to each other by index.
struct AnimatorGraph::Data {
    struct Parameter {
        std::string name;
        bool isTrigger = false;
        float initial = 0;
    };

    struct Track {
        std::size_t property = 0;
        std::vector<Curve> channels; ///< One for each component of the value; a single one serves all
        Curve::Ease ease = Curve::Ease::inOut;
    };

    struct TimedCall {
        float time = 0;
        Node target; ///< A path below the animator's object, or "."
        Node method;
    };

    struct State {
        std::string name;
        float length = 0;
        bool loop = false;
        float speed = 1;
        std::optional<std::size_t> speedBy;
        std::vector<Track> tracks;
        std::vector<TimedCall> events; ///< In order of time
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Greater, Less };
        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;

        bool Holds(float actual) const;
    };

    struct Transition {
        std::vector<bool> leaves; ///< For each state, whether this transition can leave it
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> after;
        float fade = 0;
    };

    bool unscaled = false;
    std::vector<Parameter> parameters;
    std::vector<Node> properties; ///< The tracks' names, each once
    std::vector<State> states;    ///< Never empty
    std::vector<Transition> transitions;

    std::optional<std::size_t> FindParameter(std::string_view name) const;
    std::optional<std::size_t> FindState(std::string_view name) const;
};

} // namespace brumvex
