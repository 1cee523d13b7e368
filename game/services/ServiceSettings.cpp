/*
 * Joins the configured server and a document's path into an address.
 */
#include "game/services/ServiceSettings.h"

#include "game/core/toolkit/DefineConfig.h"

namespace brumvex {

DEFINE_CONFIG(ServiceSettings)
DEFINE_CONFIG(SCRAllSKAdNetworkItems)

std::string ServiceSettings::DocumentAddress(std::string_view path) const
{
    // Callers get an empty string when there is no server.
    return configServer.empty() ? "" : fmt::format("{}/admin/project/getconfig/{}", configServer, path);
}

} // namespace brumvex
