#pragma once

namespace brumvex {

/// Base of a design table that exists once: `struct TipsConfig : AbstractConfig<TipsConfig>` is read from
/// `tables/TipsConfig.yaml`, or from the name in its own `kTableName`. Its .cpp says `DEFINE_CONFIG(TipsConfig)`.
template <class T>
struct AbstractConfig {
    static const char* const kTableName;

    /// Read on first use. A missing or faulty table throws a `ContentError`, and is tried again the next time.
    static T& Instance();
};

} // namespace brumvex
