/*
 * Sends events to two attribution services, which `EventServices` owns and which share the same
 * start-up. `AdjustWrapper` sends only names that have a token in `ServiceSettings`, through
 * `Track`; `AppsFlyerWrapper` passes names and values on unchanged. Each `Init` starts its service
 * with its own key.
 */
#include "game/services/analytics/Attribution.h"

#include "game/services/ServiceSettings.h"

namespace brumvex {
namespace {

void StartAndListen(EventService& service, const std::string& key, const EventValues& about)
{
    // The start-up may run more than once.
    service.noticed.Clear();
    service.noticed.Add(nullptr, [](const std::string& notice) { Log("[Attribution] {}", notice); });
    service.Start(key, about);
}

// Answers whether the name had a token, so that the callers log only what was handed to the
// service.
bool Track(const std::string& name, EventValues values)
{
    const auto& tokens = ServiceSettings::Instance().attributionTokens;
    const auto token = tokens.find(name);
    if (token == tokens.end()) {
        Log("[Attribution] {} is not an event", name);
        return false;
    }
    // `values` is this function's own copy; the token is added to it and replaces an entry of that
    // name.
    values["token"] = token->second;
    EventServices::Instance().attribution->Send(name, values);
    return true;
}

} // namespace

void AdjustWrapper::Init()
{
    StartAndListen(*EventServices::Instance().attribution, ServiceSettings::Instance().attributionKey,
                   {{"environment", "production"}});
    Log("[Attribution] initialization complete");
}

void AdjustWrapper::LogEvent(const std::string& ev)
{
    if (Track(ev, {}))
        Log("[Attribution] {}", ev);
}

void AdjustWrapper::LogRevenues(double price, const std::string& currency, const std::string& transaction,
                                const std::string& sku)
{
    // Values travel as text: a price of 4.99 is sent as "4.99".
    const std::string revenue = fmt::format("{}", price);
    if (Track("Revenue", {{"revenue", revenue}, {"currency", currency}, {"transaction", transaction}, {"sku", sku}}))
        Log("[Attribution] revemues {} currency {}", revenue, currency);
}

void AppsFlyerWrapper::Init()
{
    StartAndListen(*EventServices::Instance().secondAttribution, ServiceSettings::Instance().secondAttributionKey, {});
}

void AppsFlyerWrapper::LogEvent(const std::string& ev, const EventValues& eventValues)
{
    EventServices::Instance().secondAttribution->Send(ev, eventValues);
}

} // namespace brumvex
