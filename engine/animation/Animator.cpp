/*
 * Runs state machines that pose objects. A frame service steps the listed animators; each has a
 * player, made when first needed, that holds the current state, the parameters and the clock,
 * while the graph it plays is shared and constant. One step announces the state, takes at most one
 * transition, moves the clock, shows the pose through the rig and then raises timed events.
 * Callbacks may re-enter the player on the way, so it counts its visits to states and drops a
 * step's remaining events once that count has changed.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Register.h"

namespace brumvex {

using Data = AnimatorGraph::Data;

REGISTER_COMPONENT(Animator)

/// Where one animator stands in its graph. Every event, notice and switch that it sets off may call back into it.
class Animator::Player {
public:
    Player(Animator& animator, const Data& data) : graph(data), _animator(animator) { Reset(); }

    const Data& graph;

    const Data::State& State() const { return graph.states[_state]; }
    float Parameter(std::size_t index) const { return _parameters[index]; }
    // Goes on past 1 while a clip repeats or rests: 5 seconds into a length of 2 give 2.5. Without
    // a length it is 1.
    float NormalizedTime() const { return State().length > 0 ? float(_time / State().length) : 1; }

    void SetParameter(std::size_t index, float value)
    {
        if (std::exchange(_parameters[index], value) != value)
            _mayLeave = true;
    }

    void Reset()
    {
        _parameters.clear();
        for (const Data::Parameter& parameter : graph.parameters)
            _parameters.push_back(parameter.initial);
        Switch(0, 0, 0);
        // No exit is reported; the next Advance announces the first state, even if it already was
        // the current one.
        _isAnnounced = false;
        if (_rig)
            _rig->Forget();
    }

    void Enter(std::size_t state, float fade, float normalizedTime)
    {
        const std::string& left = State().name;
        // An exit is reported only if the entry was. The flag is cleared before the callback, so
        // that a state entered from within stateExited is announced there and the Announce below
        // does nothing.
        const bool wasAnnounced = std::exchange(_isAnnounced, false);
        Switch(state, fade, normalizedTime);
        if (wasAnnounced)
            _animator.stateExited.Raise(left);
        if (_animator.IsActiveAndEnabled())
            Announce();
    }

    void Advance(float seconds)
    {
        // Binding reads the rest values, so they are what the objects hold at the first step.
        if (!_rig)
            _rig.emplace(_animator.Owner(), graph.properties);
        Announce();
        // The state that a transition enters still gets this step's seconds.
        if (_mayLeave)
            TakeTransition();

        const Data::State& state = State();
        const double before = _time;
        _time += seconds * _animator.speed * state.speed * (state.speedBy ? _parameters[*state.speedBy] : 1);
        _time = state.loop ? _time : std::max(_time, 0.0);
        _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
        // The clock has already moved, so transitions that wait for a time still fall due. Only
        // running backwards, or a switch, wakes a resting clip.
        if (_isAtRest && _time >= before)
            return;

        _isAtRest = _fadeLeft == 0 && (state.loop ? state.length == 0 : _time >= state.length);
        // Showing the pose can deactivate the animator's own object and so restart it, which
        // RaiseEvents notices by the old count.
        const int visit = _visit;
        ShowPose();
        RaiseEvents(visit);
    }

private:
    void Switch(std::size_t state, float fade, float normalizedTime)
    {
        ++_visit;
        _state = state;
        _time = double(normalizedTime) * State().length;
        _fade = _fadeLeft = _rig ? fade : 0;
        if (_fade > 0)
            _fadeFrom = _rig->Shown();
        // Just below the start, because RaiseEvents excludes its lower bound and would miss an
        // event at the very time of entry.
        _eventsRaisedUpTo = std::nextafter(_time, -1e30);
        _isAtRest = false;
        _mayLeave = true;
    }

    void Announce()
    {
        if (!std::exchange(_isAnnounced, true))
            _animator.stateEntered.Raise(State().name);
    }

    void TakeTransition()
    {
        // Cleared first, because a transition that only waits for its time sets it again, as does
        // the switch in Enter.
        _mayLeave = false;
        for (const Data::Transition& transition : graph.transitions) {
            const auto holds = [this](const Data::Condition& c) { return c.Holds(_parameters[c.parameter]); };
            if (!transition.leaves[_state] || !std::ranges::all_of(transition.conditions, holds))
                continue;
            // Tolerates rounding: with 'after' at 1, 0.99995 is enough.
            if (transition.after && NormalizedTime() < *transition.after - 1e-4f) {
                _mayLeave = true;
                continue;
            }
            // Used up before Enter, so that a trigger set again by a callback is kept.
            for (const Data::Condition& condition : transition.conditions) {
                if (graph.parameters[condition.parameter].isTrigger)
                    _parameters[condition.parameter] = 0;
            }
            Enter(transition.to, transition.fade, 0);
            return;
        }
    }

    void ShowPose()
    {
        const Data::State& state = State();
        const bool wraps = state.loop && state.length > 0;
        // Wraps from below too: with a length of 2, 5 becomes 1 and -0.5 becomes 1.5.
        const float time = float(wraps ? _time - std::floor(_time / state.length) * state.length : _time);

        // A property without a track in this state returns to rest instead of keeping the last
        // state's value.
        _values = _rig->Rest();
        for (const Data::Track& track : state.tracks) {
            Vec4& value = _values[track.property];
            if (track.channels.size() == 1)
                value = Vec4(track.channels[0].Evaluate(time, track.ease));
            for (std::size_t i = 0; track.channels.size() > 1 && i < track.channels.size(); ++i)
                value[int(i)] = track.channels[i].Evaluate(time, track.ease);
        }
        if (_fadeLeft > 0) {
            const float share = SmoothStep(1, 0, _fadeLeft / _fade);
            for (std::size_t i = 0; i < _values.size(); ++i)
                _values[i] = glm::mix(_fadeFrom[i], _values[i], share);
        }
        _rig->Show(_values);
    }

    /// Stops as soon as a callback has moved the animator on from this visit to the state.
    void RaiseEvents(int visit)
    {
        const Data::State& state = State();
        if (visit != _visit || state.events.empty())
            return;
        // Moves on even while events are off, so that turning them on does not raise those passed
        // meanwhile.
        const double from = std::exchange(_eventsRaisedUpTo, _time);
        const double to = _time;
        if (!_animator.raisesEvents)
            return;
        const bool wraps = state.loop && state.length > 0;
        // Starts with the lap that holds the last raised time. With a length of 2, going from 3.5
        // to 4.5 looks at the laps from 2 and 4: events at 1.8 and 0.5 are raised as 3.8 and 4.5.
        for (double lap = wraps ? std::floor(std::max(from, 0.0) / state.length) * state.length : 0; lap <= to;
             lap += state.length) {
            for (const Data::TimedCall& event : state.events) {
                if (visit == _visit && lap + event.time > from && lap + event.time <= to)
                    Call{FindAnimated(_animator.Owner(), event.target.Text(), event.target), event.method}.Invoke();
            }
            // A length of 0 would never move the lap on, and a clip that does not loop has only
            // one.
            if (!wraps)
                return;
        }
    }

    Animator& _animator;
    std::optional<Rig> _rig;
    std::vector<float> _parameters;
    std::vector<Vec4> _values;
    std::vector<Vec4> _fadeFrom;
    std::size_t _state = 0;
    double _time = 0;
    double _eventsRaisedUpTo = 0;
    float _fade = 0;
    float _fadeLeft = 0;
    int _visit = 0;
    bool _isAnnounced = false;
    bool _isAtRest = false;
    bool _mayLeave = true;
};

/// Advances the enabled animators, in the order in which they were enabled.
class Animators : public Tracked {
public:
    Animators()
    {
        Engine::Current().On(Phase::Animate).Add(this, [this] { Advance(Time::Delta(), Time::RealDelta()); });
        // Those enabled later in the frame, as a new scene's are, would be drawn once without their pose.
        Engine::Current().On(Phase::Settle).Add(this, [this] { Advance(0, 0); });
    }

    void Add(Animator& animator)
    {
        // The flag lasts until the sweep in Advance, so an animator disabled and enabled again
        // before that keeps its place and is not listed twice.
        if (!std::exchange(animator._isListed, true))
            _animators.emplace_back(animator);
    }

private:
    /// Without time to pass, only those that are new since the last call.
    void Advance(float gameSeconds, float realSeconds)
    {
        if (realSeconds == 0 && _advanced == _animators.size())
            return;
        // By index, because clips switch on objects that have animators of their own.
        for (std::size_t i = realSeconds == 0 ? _advanced : 0; i < _animators.size(); ++i) {
            Animator* animator = _animators[i].Get();
            Animator::Player* player = animator && animator->IsActiveAndEnabled() ? animator->Playing() : nullptr;
            if (!player)
                continue;
            const float seconds = animator->unscaled || player->graph.unscaled ? realSeconds : gameSeconds;
            if (!Guarded([&] { player->Advance(seconds); }))
                animator->SetEnabled(false);
        }
        std::erase_if(_animators, [](const Ref<Animator>& animator) {
            return !animator || !(animator->_isListed = animator->IsActiveAndEnabled());
        });
        _advanced = _animators.size();
    }

    std::vector<Ref<Animator>> _animators;
    // Entries before this index were listed when the last call ended; those from it on are new.
    std::size_t _advanced = 0;
};

Animator::Animator() = default;

Animator::~Animator() = default;

Animator::Player* Animator::Playing() const
{
    if (!graph.Get())
        return nullptr;
    // Made on demand, so parameters can be set before the object was ever active. A different
    // graph in the field gets a new player, with default parameters and no rig yet.
    if (!_player || &_player->graph != graph.Get())
        _player = std::make_unique<Player>(const_cast<Animator&>(*this), *graph.Get());
    return _player.get();
}

void Animator::SetFloat(std::string_view name, float value)
{
    // Playing() has to come first, as it creates or replaces _player.
    if (const auto index = Playing() ? _player->graph.FindParameter(name) : std::nullopt)
        _player->SetParameter(*index, value);
}

float Animator::GetFloat(std::string_view name) const
{
    const auto index = Playing() ? _player->graph.FindParameter(name) : std::nullopt;
    return index ? _player->Parameter(*index) : 0;
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime)
{
    if (const auto index = Playing() ? _player->graph.FindState(state) : std::nullopt)
        _player->Enter(*index, seconds, normalizedTime);
}

void Animator::Restart()
{
    if (Playing())
        _player->Reset();
}

void Animator::Evaluate()
{
    if (Playing() && Owner().IsActive())
        _player->Advance(0);
}

const std::string& Animator::StateName() const
{
    static const std::string none;
    return Playing() ? _player->State().name : none;
}

bool Animator::HasState(std::string_view state) const
{
    return graph.Get() && graph.Get()->FindState(state);
}

float Animator::NormalizedTime() const
{
    return Playing() ? _player->NormalizedTime() : 0;
}

float Animator::Length(std::string_view state) const
{
    return HasState(state) ? graph.Get()->states[*graph.Get()->FindState(state)].length : 0;
}

std::vector<std::string> Animator::StateNames() const
{
    std::vector<std::string> names;
    if (graph.Get())
        std::ranges::transform(graph.Get()->states, std::back_inserter(names), &Data::State::name);
    return names;
}

void Animator::Verify() const
{
    if (!graph.Get())
        return;
    // Binding alone finds missing objects, components and fields; no pose is shown.
    const Rig rig(Owner(), graph.Get()->properties);
    for (const Data::State& state : graph.Get()->states) {
        for (const Data::TimedCall& event : state.events) {
            if (const Ref<Object> target = FindAnimated(Owner(), event.target.Text(), event.target))
                Call{target, event.method}.Verify();
        }
    }
}

void Animator::OnEnable()
{
    Service<Animators>().Add(*this);
}

void Animator::OnDisable()
{
    // Disabling just the component, on an object that stays active, leaves the state where it is.
    if (!keepState && !Owner().IsActive())
        Restart();
}

} // namespace brumvex
