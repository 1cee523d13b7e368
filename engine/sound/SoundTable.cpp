/*
 * Reads the event files into one map by path, checks the rules of each event as it loads, and
 * gives the parameters their numbers. Sound paths in content are looked up here while they load,
 * so a misspelt one fails at its own place. Opening the sound files themselves is left to Check,
 * which runs with the registered content checks.
 */
#include "engine/sound/SoundTable.h"

#include "engine/base/Services.h"
#include "engine/content/Content.h"
#include "engine/content/TypeInfo.h"
#include "engine/sound/SoundFile.h"

#include <set>

namespace brumvex {

REGISTER_CHECK([](Faults& faults) { Service<SoundTable>().Check(faults); })

void SoundPath::Load(const Node& node)
{
    _path = node ? node.Text() : std::string();
    if (!IsEmpty() && !Service<SoundTable>().Find(*this))
        node.Fail(fmt::format("there is no sound event '{}'", _path));
}

// Brings the short forms into the full one: a.wav and [a.wav] both become {files: [a.wav]}, while
// a map passes unchanged.
Node SoundEvent::Layer::Rewrite(const Node& node)
{
    if (node.IsMap())
        return node;
    const Node list = node.IsList() ? node : Node::MakeList({node}, node.Source());
    return Node::MakeMap({{Node::MakeScalar("files", node.Source()), list}}, node.Source());
}

// Squaring makes the sound drop quickly at first and gently towards the end: with near 2 and far
// 10, a distance of 6 gives a nearness of 0.5 and a volume of 0.25.
float SoundEvent::Range::VolumeAt(float distance) const
{
    const float nearness = 1 - InverseLerp(near, far, distance);
    return nearness * nearness;
}

// The sound system relies on these rules without checking again: it picks from each layer's files,
// and at the limit takes the first rival, which exists only because the limit is above 0.
void SoundEvent::AfterLoad(const Node& node)
{
    const auto require = [&](bool rule, std::string_view message) {
        if (!rule)
            node.Fail(message);
    };
    const auto requireParameters = [&](const SoundCurves& curves) {
        for (const auto& [name, curve] : curves)
            require(parameters.contains(name), fmt::format("the event has no parameter '{}'", name));
    };
    require(!layers.empty(), "an event needs a layer");
    require(limit > 0 && pitch > 0 && volume >= 0, "limit and pitch must be above 0, and volume not below");
    require(!range || (range->near > 0 && range->near < range->far), "a range needs 0 < near < far");
    requireParameters(pitchBy);
    for (const Layer& layer : layers) {
        require(!layer.files.empty(), "a layer needs a file");
        requireParameters(layer.volumeBy);
    }
    for (const auto& [name, parameter] : parameters) {
        require(parameter.min <= parameter.initial && parameter.initial <= parameter.max,
                fmt::format("'{}' needs min <= initial <= max", name));
    }
}

SoundParameterId SoundEvent::FindParameter(std::string_view name) const
{
    const auto found = parameters.find(std::string(name));
    return found == parameters.end() ? SoundParameterId() : found->second.id;
}

SoundTable::SoundTable()
{
    constexpr std::string_view kFolder = "sounds/events";
    std::map<std::string, SoundParameterId> ids;
    for (const std::string& file : Content::ListFiles(kFolder, ".yaml")) {
        const Node document = Content::Document(kFolder, file);
        for (const auto& [key, description] : document.Entries()) {
            if (!key.Text().starts_with("event:/"))
                key.Fail("an event's path begins with 'event:/'");
            // A second event of the same path is not inserted, so the entry is still the first one
            // and the message can say where that stands.
            const auto [entry, isNew] = _events.emplace(key.Text(), Read<SoundEvent>(description));
            SoundEvent& event = entry->second;
            if (!isNew)
                key.Fail(fmt::format("the event is already defined at {}", event.source.ToText()));
            event.path = key.Text();
            // A name has the same number in all events, so one id works for each of them. The
            // first name gets 1 and the next new one 2; 0 is left for the empty id.
            for (auto& [name, parameter] : event.parameters)
                parameter.id = ids.try_emplace(name, SoundParameterId{int(ids.size()) + 1}).first->second;
        }
    }
}

const SoundEvent* SoundTable::Find(const SoundPath& path) const
{
    const auto found = _events.find(path.ToText());
    return found == _events.end() ? nullptr : &found->second;
}

void SoundTable::Check(Faults& faults) const
{
    for (const auto& [path, event] : _events) {
        // One set for all layers and their alternatives, since any of them may be picked. Lengths
        // of 2 and 2 s leave one entry and pass; 2 and 2.5 s leave two and fail.
        std::set<float> lengths;
        for (const SoundEvent::Layer& layer : event.layers) {
            for (const std::string& name : layer.files) {
                try {
                    lengths.insert(SoundFile::Open(Content::FindFile(name).value_or(name)).Seconds());
                } catch (const std::runtime_error& error) {
                    // An unreadable file adds a fault but no length, and the check goes on to the
                    // next.
                    faults.Add(event.source, error.what());
                }
            }
        }
        faults.Require(!event.loop || lengths.size() <= 1, event.source, "the files of a loop must be equally long");
    }
}

} // namespace brumvex
