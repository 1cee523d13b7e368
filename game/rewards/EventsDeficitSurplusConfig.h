#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "game/core/config/WeightedProbabilityConfig.h"
#include "game/core/toolkit/AbstractConfig.h"

#include <vector>

namespace brumvex {

class Faults;

/// Stretches of the game in which some resources are made more plentiful or more scarce. One event is current at a
/// time; it scales the counts in gift boxes and the drop chances in levels.
struct EventsDeficitSurplusConfig : AbstractConfig<EventsDeficitSurplusConfig> {
    struct EventDeficitSurplus {
        NESTED_ENUM(EventType, none = -1, UpgCar = 0)

        struct TypeWeightAndKoef {
            TypeWeight typeWeight{};
            float koef = 1;

            FIELDS(TypeWeightAndKoef, typeWeight, koef)
        };

        int id = -1;
        EventType eventType = EventType::UpgCar;
        int carId = 0;
        int onUpgCarLvl = 0; ///< The upgrade level of that car at which it begins
        std::vector<TypeWeightAndKoef> typeWeightAndKoefs = GenerateTypes();
        Where source;

        FIELDS(EventDeficitSurplus, id, eventType, carId, onUpgCarLvl, typeWeightAndKoefs)

        /// Every kind, with factor 1.
        static std::vector<TypeWeightAndKoef> GenerateTypes();
        /// 1 for a kind that is not listed.
        float GetKoefByTypeWeight(TypeWeight typeWeight) const;
    };

    int maxId = 0;                                         ///< The last id given to an event
    std::vector<EventDeficitSurplus> eventsDeficitSurplus; ///< In the order in which they can become current

    FIELDS(EventsDeficitSurplusConfig, maxId, eventsDeficitSurplus)

    // These give -1 or null if there is none.
    int GetIndexEventsDeficitSurplusById(int id) const;
    const EventDeficitSurplus* GetEventsDeficitSurplusById(int id) const;
    const EventDeficitSurplus* GetEventBy(EventDeficitSurplus::EventType eventType, int carId, int lvlId) const;
    int GetIndexCurrentEventsDeficitSurplus() const;

    /// One that changes nothing while no event is current.
    const EventDeficitSurplus& GetCurrentEventsDeficitSurplus() const;

    void Check(Faults& faults) const;

private:
    EventDeficitSurplus _defEventsDeficitSurplus;
};

namespace EventsDeficitSurplusManager {

/// Makes the event of that car's upgrade level current, unless a later one already is.
void OnUpgradeCar(int carId);

} // namespace EventsDeficitSurplusManager
} // namespace brumvex
