#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/content/Checks.h"
#include "engine/sound/SoundPath.h"

#include <map>

namespace brumvex {

ENUM(SoundBus, Music, Music_Overlay, SFX, UI)

/// A number that the game sets on a playing event.
struct SoundParameter {
    float min = 0;
    float max = 1;
    float initial = 0;
    SoundParameterId id; ///< Given by the table

    FIELDS(SoundParameter, min, max, initial)
};

/// Curves over parameters, by the parameters' names. Their values are multiplied.
using SoundCurves = std::map<std::string, Curve>;

/// What a path stands for: which files play, how loud, how far, how often at once, and what the parameters do to them.
struct SoundEvent {
    /// In YAML also just a file, or a list of files.
    struct Layer {
        std::vector<std::string> files; ///< One is picked at each start
        SoundCurves volumeBy;

        FIELDS(Layer, files, volumeBy)
        static Node Rewrite(const Node& node);
    };

    /// A 3D sound is at full volume up to `near` units from the listener, and fades to nothing at `far`.
    struct Range {
        float near = 0;
        float far = 0;

        FIELDS(Range, near, far)
        float VolumeAt(float distance) const;
    };

    std::vector<Layer> layers; ///< They play in step
    SoundBus bus = SoundBus::SFX;
    float volume = 1;
    float pitch = 1;
    float pitchSpread = 0;      ///< Each start is up to so many semitones higher or lower
    bool loop = false;          ///< A 3D loop starts at a random point, so that several do not sound as one
    std::optional<Range> range; ///< Without one it is 2D
    int limit = 4;              ///< How many sound at once. Of loops, the loudest do
    bool steal = true;          ///< At the limit a new one replaces the oldest; otherwise it does not start
    float gap = 0.04f;          ///< Seconds after one start in which no other starts, loops aside
    float fadeOut = 0.08f;      ///< Seconds that a stopped sound takes to die away
    std::map<std::string, SoundParameter> parameters;
    SoundCurves pitchBy;

    std::string path; ///< Given by the table
    Where source;

    FIELDS(SoundEvent, layers, bus, volume, pitch, pitchSpread, loop, range, limit, steal, gap, fadeOut, parameters,
           pitchBy)
    void AfterLoad(const Node& node);

    /// Empty if it has none of that name.
    SoundParameterId FindParameter(std::string_view name) const;
};

/// Every event, read from the files in sounds/events. A faulty file throws a `ContentError`.
class SoundTable {
public:
    SoundTable();

    /// Null if there is none.
    const SoundEvent* Find(const SoundPath& path) const;

    /// Every file must be readable, and the layers of a loop equally long.
    void Check(Faults& faults) const;

private:
    std::map<std::string, SoundEvent> _events;
};

} // namespace brumvex
