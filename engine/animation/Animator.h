#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace brumvex {

class Node;

/// States with their clips, and the transitions between them. As a field it is the name of a document in
/// `content/animators`, or the same written in place; docs/content/animators.md has the format.
class AnimatorGraph {
public:
    struct Data;

    void Load(const Node& node);
    const Data* Get() const { return _data.get(); }

private:
    std::shared_ptr<const Data> _data;
};

/// Plays a graph on its object and those below it. An unknown parameter or state is ignored. Parameters may be set at
/// any time, also while the object is inactive.
class Animator : public Component {
public:
    AnimatorGraph graph;
    float speed = 1;        ///< Multiplies every state's own speed
    bool unscaled = false;  ///< Runs on real time, and so in the pause; a graph can ask for that too
    bool keepState = false; ///< Otherwise deactivation returns it to its first state and default parameters

    bool raisesEvents = true; ///< Off, the events of its states call nothing

    Event<const std::string&> stateEntered; ///< With the state's name
    Event<const std::string&> stateExited;

    FIELDS(Animator, graph, speed, unscaled, keepState)
    METHODS(Animator, TurnOn, TurnOff, Trigger, Restart)

    Animator();
    ~Animator() override;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return int(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Enters a state at once, also the current one, at a share of its length.
    void Play(std::string_view state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }
    void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
    /// Back to the first state and the default parameters.
    void Restart();
    /// Takes the transitions that are due and shows the pose now, instead of later in the frame.
    void Evaluate();

    const std::string& StateName() const;
    bool HasState(std::string_view state) const;
    /// How often the current state's clip has played: 0.5 is half-way.
    float NormalizedTime() const;
    /// Seconds at speed 1; 0 for an unknown state.
    float Length(std::string_view state) const;
    /// The states' names in the order of the graph.
    std::vector<std::string> StateNames() const;

    // For calls from content.
    void TurnOn(const std::string& name) { SetBool(name, true); }
    void TurnOff(const std::string& name) { SetBool(name, false); }
    void Trigger(const std::string& name) { SetTrigger(name); }

    /// Throws a `ContentError` if a track or event names something that is not there.
    void Verify() const;
    int RunOrder() const override { return kEngineOrder; }

private:
    friend class Animators;
    class Player;

    void OnEnable() override;
    void OnDisable() override;
    Player* Playing() const;

    mutable std::unique_ptr<Player> _player;
    bool _isListed = false;
};

} // namespace brumvex
