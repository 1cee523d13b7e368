/*
 * Keeps the track list private and hands it out as a read-only span.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/sound/SoundPath.h"
#include "game/core/toolkit/AbstractConfig.h"

#include <span>
#include <vector>

namespace brumvex {

/// The tracks that a level may play.
class MusicsConfig : public AbstractConfig<MusicsConfig> {
public:
    struct Data {
        SoundPath refSound;
        FIELDS(Data, refSound)
    };

    FIELDS(MusicsConfig, _datas)

    std::span<const Data> Datas() const { return _datas; }

private:
    // A span from `Datas` points into this vector and dangles once it reallocates.
    std::vector<Data> _datas;
};

} // namespace brumvex
