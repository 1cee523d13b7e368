#pragma once

#include "game/services/analytics/EventService.h"

// Two services that learn where players come from and what they spend.

namespace brumvex {

/// The first takes only the events that `ServiceSettings` has a token for.
namespace AdjustWrapper {

void Init();
void LogEvent(const std::string& ev);
void LogRevenues(double price, const std::string& currency, const std::string& transaction, const std::string& sku);

} // namespace AdjustWrapper

/// The second takes any.
namespace AppsFlyerWrapper {

void Init();
void LogEvent(const std::string& ev, const EventValues& eventValues);

} // namespace AppsFlyerWrapper

} // namespace brumvex
