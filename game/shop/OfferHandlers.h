#pragma once

namespace brumvex {

/// Keeps one offer of the repeating cycle in the shop.
namespace RepeatOffersHandler {

bool IsRunned();
/// An `Error` while it runs.
void Run();
void Stop();

} // namespace RepeatOffersHandler

/// Offers a car's cards when it reaches certain upgrade levels.
namespace SpecOfferEventUpgradeCarHandler {

bool IsRunned();
/// An `Error` while it runs.
void Run();
void Stop();

} // namespace SpecOfferEventUpgradeCarHandler

} // namespace brumvex
