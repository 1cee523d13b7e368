/*
 * Finds which event is current and by how much it scales each kind of resource. The progress
 * stores only the id of the current event, and the config turns that into a position or a pointer
 * on demand. The order of the list matters: OnUpgradeCar() moves on to events that stand later in
 * it and never back.
 */
#include "game/rewards/EventsDeficitSurplusConfig.h"

#include "game/core/toolkit/DefineConfig.h"
#include "game/progress/CarsSection.h"
#include "game/progress/GameSection.h"

#include <algorithm>

namespace brumvex {

DEFINE_CONFIG(EventsDeficitSurplusConfig)

using Balance = EventsDeficitSurplusConfig::EventDeficitSurplus;

std::vector<Balance::TypeWeightAndKoef> Balance::GenerateTypes()
{
    std::vector<TypeWeightAndKoef> factors;
    for (const TypeWeight type : EnumValues<TypeWeight>()) {
        if (type != TypeWeight::none)
            factors.push_back({.typeWeight = type});
    }
    return factors;
}

float Balance::GetKoefByTypeWeight(TypeWeight typeWeight) const
{
    const auto factor = std::ranges::find(typeWeightAndKoefs, typeWeight, &TypeWeightAndKoef::typeWeight);
    // A factor of 1 leaves a product unchanged, so callers can multiply without asking whether the
    // kind is listed.
    return factor != typeWeightAndKoefs.end() ? factor->koef : 1;
}

int EventsDeficitSurplusConfig::GetIndexEventsDeficitSurplusById(int id) const
{
    const auto event = std::ranges::find(eventsDeficitSurplus, id, &Balance::id);
    // The first match wins, which is why Check() insists on unique ids.
    return event != eventsDeficitSurplus.end() ? int(event - eventsDeficitSurplus.begin()) : -1;
}

const Balance* EventsDeficitSurplusConfig::GetEventsDeficitSurplusById(int id) const
{
    const int index = GetIndexEventsDeficitSurplusById(id);
    // Points into the config's own list, so it holds only until that list changes.
    return index >= 0 ? &eventsDeficitSurplus[index] : nullptr;
}

const Balance* EventsDeficitSurplusConfig::GetEventBy(Balance::EventType eventType, int carId, int lvlId) const
{
    for (const Balance& event : eventsDeficitSurplus) {
        // The level must match exactly; an event for level 3 is not found for level 4.
        if (event.eventType == eventType && event.carId == carId && event.onUpgCarLvl == lvlId)
            return &event;
    }
    return nullptr;
}

int EventsDeficitSurplusConfig::GetIndexCurrentEventsDeficitSurplus() const
{
    return GetIndexEventsDeficitSurplusById(Progress::game().currentDeficitSuplusId);
}

const Balance& EventsDeficitSurplusConfig::GetCurrentEventsDeficitSurplus() const
{
    const Balance* current = GetEventsDeficitSurplusById(Progress::game().currentDeficitSuplusId);
    // The fallback is a default event, whose generated factors are all 1.
    return current ? *current : _defEventsDeficitSurplus;
}

void EventsDeficitSurplusConfig::Check(Faults& faults) const
{
    for (const Balance& event : eventsDeficitSurplus) {
        // The lookup returns the first event with this id. Of two events that share an id, the
        // later one gets the other's address and is reported.
        faults.Require(GetEventsDeficitSurplusById(event.id) == &event && event.id <= maxId, event.source,
                       "an event needs an id of its own, no higher than maxId");
        faults.Require(CarsData::Instance().FindCar(event.carId), event.source, "carId names no car");
    }
}

void EventsDeficitSurplusManager::OnUpgradeCar(int carId)
{
    const EventsDeficitSurplusConfig& config = EventsDeficitSurplusConfig::Instance();
    const Progress::Cars::Car* car = Progress::cars().ReturnCar(carId);
    // Reads the level the car has now, so the upgrade must already be recorded when this is
    // called. A car that is not found leads to no event.
    const Balance* event =
        car ? config.GetEventBy(Balance::EventType::UpgCar, carId, car->ActiveLevel_Upgrade) : nullptr;
    // Positions are compared, not ids. With no current event the left side is -1, so even the
    // event at position 0 can begin; with position 2 current, an event at 1 changes nothing.
    if (event && config.GetIndexCurrentEventsDeficitSurplus() < config.GetIndexEventsDeficitSurplusById(event->id))
        Progress::game().currentDeficitSuplusId = event->id;
}

} // namespace brumvex
