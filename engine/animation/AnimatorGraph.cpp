/*
 * Reads animator graphs from YAML nodes into the index-based data that players run on. Loading
 * first merges a graph over those it extends, then reads parameters, states and transitions in
 * that order, because names are turned into indices on the way and a name has to be listed before
 * it can be found. Graphs loaded by name are kept in a service and shared, while one written in
 * place is read anew at each load. Bad content is reported through the node that holds it.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/base/Services.h"
#include "engine/base/Strings.h"
#include "engine/content/Checks.h"
#include "engine/content/Content.h"
#include "engine/content/TypeInfo.h"
#include "engine/scene/Calls.h"

namespace brumvex {
namespace {

using Data = AnimatorGraph::Data;

constexpr std::string_view kFolder = "animators";
constexpr int kMaxExtensionDepth = 16;

struct NamedGraphs {
    std::unordered_map<std::string, std::shared_ptr<const Data>> byName;
};

template <class Named>
std::optional<std::size_t> IndexByName(const std::vector<Named>& list, std::string_view name)
{
    // With a duplicate name the first entry wins; among parameters, bools come before triggers and
    // numbers.
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional(std::size_t(found - list.begin()));
}

std::span<const Node> OneOrMany(const Node& node)
{
    // For a scalar the span points at the node itself, so the caller has to keep that node alive
    // while it loops.
    return node.IsScalar() ? std::span(&node, 1) : node.Items();
}

Node WithBaseMergedIn(const Node& graph, int depth = 0)
{
    const Node base = graph["extends"];
    if (!base)
        return graph;
    // A cycle would recurse for ever; a graph that still extends another at depth 17 is taken for
    // one.
    if (depth > kMaxExtensionDepth)
        base.Fail("animators extend each other in a cycle");
    const Node document =
        Content::ExpandDocument(Content::Document(kFolder, base.Text(), base.Source()), graph["with"]);
    // The nearest graph wins, as each level is laid over its merged base. The two keys are dropped
    // because GraphReader does not allow them.
    return WithBaseMergedIn(document, depth + 1).OverriddenBy(graph.Without({"extends", "with"}));
}

bool IsSwitch(const Node& value)
{
    return value.IsScalar() && (value.Text() == "true" || value.Text() == "false");
}

// One float for each channel: 'true' gives 1 alone, a colour starting with '#' gives four, and [1,
// 2, 3] gives three.
std::vector<float> ReadChannels(const Node& value)
{
    if (IsSwitch(value))
        return {value.Bool() ? 1.0f : 0.0f};
    if (value.IsScalar() && value.Text().starts_with('#')) {
        const Color color = Read<Color>(value);
        return {color.r, color.g, color.b, color.a};
    }
    std::vector<float> channels;
    std::ranges::transform(OneOrMany(value), std::back_inserter(channels), &Node::Float);
    if (channels.empty() || channels.size() > 4)
        value.Fail("expected one to four numbers, a switch or a colour");
    return channels;
}

class GraphReader {
public:
    explicit GraphReader(const Node& written)
    {
        const Node graph = WithBaseMergedIn(written);
        // 'abstract' is allowed but not used here: it can come in from a base, and CheckAnimators
        // looks for it in the document itself.
        graph.AllowKeys({"abstract", "unscaled", "bools", "triggers", "numbers", "states", "transitions"});
        _data.unscaled = ReadOr(graph["unscaled"], false);
        for (const Node& name : graph["bools"].Items())
            _data.parameters.push_back({name.Text()});
        for (const Node& name : graph["triggers"].Items())
            _data.parameters.push_back({name.Text(), true});
        for (const auto& [name, initial] : graph["numbers"].Entries())
            _data.parameters.push_back({name.Text(), false, initial.Float()});

        // States need the parameters for 'speedBy'. The first state listed is where a player
        // starts.
        for (const auto& [name, state] : graph["states"].Entries())
            _data.states.push_back(ReadState(name.Text(), state));
        if (_data.states.empty())
            graph.Fail("an animator needs a state");
        // Transitions need the complete list of states, both for the names and for the size of
        // leaves.
        for (const Node& transition : graph["transitions"].Items())
            _data.transitions.push_back(ReadTransition(transition));
    }

    std::shared_ptr<const Data> Take() { return std::make_shared<const Data>(std::move(_data)); }

private:
    Data::State ReadState(const std::string& name, const Node& node)
    {
        node.AllowKeys({"length", "loop", "speed", "speedBy", "ease", "tracks", "events"});
        Data::State state{name, 0, ReadOr(node["loop"], false), ReadOr(node["speed"], 1.0f)};
        if (const Node parameter = node["speedBy"])
            state.speedBy = ParameterNamed(parameter.Text(), parameter);

        const Curve::Ease written = ReadOr(node["ease"], Curve::Ease::inOut);
        for (const auto& [property, keys] : node["tracks"].Entries()) {
            state.tracks.push_back(ReadTrack(property, keys, written));
            // The first channel speaks for all, as ReadTrack gives them keys at the same times.
            state.length = std::max(state.length, state.tracks.back().channels.front().EndTime());
        }
        for (const auto& [time, calls] : node["events"].Entries()) {
            for (const Node& call : OneOrMany(calls)) {
                const Node parts = Call::Rewrite(call);
                state.events.push_back({time.Float(), parts.Items()[0], parts.Items()[1]});
            }
            state.length = std::max(state.length, time.Float());
        }
        // Stable, so calls at the same time keep their written order.
        std::ranges::stable_sort(state.events, {}, &Data::TimedCall::time);
        // A written length overrides the derived one, which is the latest key or event: keys up to
        // 1.5 and an event at 2 give 2.
        state.length = ReadOr(node["length"], state.length);
        return state;
    }

    Data::Track ReadTrack(const Node& property, const Node& keys, Curve::Ease ease)
    {
        const auto known = std::ranges::find(_data.properties, property.Text(), &Node::Text);
        // For a new property this is the size of the list, which is the index that the push below
        // gives it. Tracks in other states then reuse it.
        Data::Track track{std::size_t(known - _data.properties.begin()), {}, ease};
        if (known == _data.properties.end())
            _data.properties.push_back(property);

        // Sorts the keys by time, whatever their order in the document; of two equal times the
        // later entry counts.
        std::map<float, std::vector<float>> values;
        if (!keys.IsMap())
            values[0] = ReadChannels(keys);
        for (const auto& [time, value] : keys.IsMap() ? keys.Entries() : std::span<const Node::Entry>()) {
            values[time.Float()] = ReadChannels(value);
            if (IsSwitch(value))
                track.ease = Curve::Ease::step;
        }
        if (values.empty())
            keys.Fail("a track needs a value");

        for (const auto& [time, channels] : values)
            track.channels.resize(std::max(track.channels.size(), channels.size()));
        for (const auto& [time, channels] : values) {
            if (channels.size() != 1 && channels.size() != track.channels.size())
                keys.Fail("the values of one track differ in length");
            // A lone number spreads over all channels: {0: 0, 1: [1, 2, 3]} starts from 0, 0, 0.
            for (std::size_t i = 0; i < track.channels.size(); ++i)
                track.channels[i].keys.push_back({time, channels[channels.size() == 1 ? 0 : i]});
        }
        return track;
    }

    Data::Transition ReadTransition(const Node& node) const
    {
        node.AllowKeys({"from", "to", "when", "after", "fade"});
        Data::Transition transition;
        transition.to = StateNamed(node.Required("to"));
        transition.after = Read<std::optional<float>>(node["after"]);
        transition.fade = ReadOr(node["fade"], 0.0f);

        const Node from = node["from"];
        const bool fromAny = from.IsScalar() && from.Text() == "any";
        // Without 'from', all states but the target can be left, or a condition that stays true
        // would enter it again and again; 'any' includes the target. With states a, b, c and 'to'
        // c, that is 1, 1, 0 against 1, 1, 1.
        transition.leaves.assign(_data.states.size(), !from || fromAny);
        if (!from)
            transition.leaves[transition.to] = false;
        for (const Node& state : fromAny ? std::span<const Node>() : OneOrMany(from))
            transition.leaves[StateNamed(state)] = true;

        const Node when = node["when"];
        for (const Node& condition : OneOrMany(when))
            transition.conditions.push_back(ReadCondition(condition));
        // With neither, the transition would be due at once in any state it can leave.
        if (transition.conditions.empty() && !transition.after)
            node.Fail("a transition needs 'when' or 'after'");
        return transition;
    }

    Data::Condition ReadCondition(const Node& node) const
    {
        using Test = Data::Condition::Test;
        static const std::map<std::string_view, Test> kTests{
            {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Greater}, {"<", Test::Less}};

        const std::vector<std::string_view> words = Split(node.Text(), ' ');
        // A bare name holds for anything but 0, so it also serves numbers: 'speed' holds at 0.5,
        // 'not speed' only at 0.
        if (words.size() == 1)
            return {ParameterNamed(words[0], node), Test::NotEqual, 0};
        if (words.size() == 2 && words[0] == "not")
            return {ParameterNamed(words[1], node), Test::Equal, 0};
        if (words.size() != 3 || !kTests.contains(words[1]) || !ParseFloat(words[2]))
            node.Fail("a condition is 'name', 'not name', or a comparison such as 'name > 2'");
        return {ParameterNamed(words[0], node), kTests.at(words[1]), *ParseFloat(words[2])};
    }

    std::size_t ParameterNamed(std::string_view name, const Node& user) const
    {
        const std::optional<std::size_t> index = _data.FindParameter(name);
        if (!index)
            user.Fail(fmt::format("'{}' is not among the bools, triggers or numbers", name));
        return *index;
    }

    std::size_t StateNamed(const Node& name) const
    {
        const std::optional<std::size_t> index = _data.FindState(name.Text());
        if (!index)
            name.Fail(fmt::format("there is no state '{}'", name.Text()));
        return *index;
    }

    Data _data;
};

void CheckAnimators(Faults& faults)
{
    for (const std::string& name : Content::ListDocuments(kFolder)) {
        faults.Try([&] {
            // Read from the document before merging, so a graph is not skipped because its base is
            // abstract.
            if (!ReadOr(Content::Document(kFolder, name)["abstract"], false))
                AnimatorGraph().Load(Node::MakeScalar(name));
        });
    }
}
REGISTER_CHECK(CheckAnimators)

} // namespace

bool Data::Condition::Holds(float actual) const
{
    switch (test) {
    case Test::Equal: return actual == value;
    case Test::NotEqual: return actual != value;
    case Test::Greater: return actual > value;
    case Test::Less: return actual < value;
    }
    return false;
}

std::optional<std::size_t> Data::FindParameter(std::string_view name) const
{
    return IndexByName(parameters, name);
}

std::optional<std::size_t> Data::FindState(std::string_view name) const
{
    return IndexByName(states, name);
}

void AnimatorGraph::Load(const Node& node)
{
    if (!node.IsScalar()) {
        // A missing node leaves no graph, and the animator then plays nothing.
        _data = node ? GraphReader(node).Take() : nullptr;
        return;
    }
    // If reading throws, the entry stays empty and the next load tries again. Sharing one Data
    // also keeps its address the same, by which Playing() tells whether the graph has changed.
    std::shared_ptr<const Data>& named = Service<NamedGraphs>().byName[node.Text()];
    if (!named)
        named = GraphReader(Content::ExpandDocument(Content::Document(kFolder, node.Text(), node.Source()))).Take();
    _data = named;
}

} // namespace brumvex
