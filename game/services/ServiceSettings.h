#pragma once

#include "engine/base/DateTime.h"
#include "engine/content/Fields.h"
#include "game/core/toolkit/AbstractConfig.h"

#include <map>
#include <string>
#include <vector>

namespace brumvex {

/// The addresses and keys of the outside services. With an empty address nothing is asked, and the built-in data or the
/// device's clock applies at once.
struct ServiceSettings : AbstractConfig<ServiceSettings> {
    std::string configServer;    ///< Scheme and host: "https://example.org"
    std::string TimeServer;      ///< The whole address of the time endpoint
    std::string secondClockHost; ///< Scheme and host, for `ServerTime`
    float documentTimeout = 3;   ///< Seconds
    float timeTimeout = 5;

    // Until the configuration server says otherwise.
    std::string LinkToNewGame;
    DateTime TimeToStartMoveProgress;

    // The local providers need none of these keys.
    std::string adsKey;
    std::string analyticsKey;
    std::string attributionKey;
    std::string secondAttributionKey;
    std::map<std::string, std::string> attributionTokens; ///< By the event's name

    FIELDS(ServiceSettings, configServer, TimeServer, secondClockHost, documentTimeout, timeTimeout, LinkToNewGame,
           TimeToStartMoveProgress, adsKey, analyticsKey, attributionKey, secondAttributionKey, attributionTokens)

    /// The address of a document on the configuration server; empty without one.
    std::string DocumentAddress(std::string_view path) const;
};

/// The identifiers of the ad networks, for whoever packages the game.
struct SCRAllSKAdNetworkItems : AbstractConfig<SCRAllSKAdNetworkItems> {
    static constexpr const char* kTableName = "Config/CNFAllSKAdNetworkItems";

    std::vector<std::string> items;

    FIELDS(SCRAllSKAdNetworkItems, items)
};

} // namespace brumvex
