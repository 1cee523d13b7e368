/*
 * Feeds `AnalyticsManager` from two sides: inventory additions go out as category events, and
 * names passed in from scenes go out as named events.
 */
#include "game/services/analytics/AnalyticsHandler.h"

#include "engine/scene/Register.h"
#include "game/garage/equipment/EquipmentsManager.h"
#include "game/progress/EquipmentsSection.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace brumvex {

REGISTER_COMPONENT(FA_eventsSell)

void AnalyticsHandler::OnCreate()
{
    Progress::Equipments::onAdded().Add(this, [](const Progress::Equipments::EquipmentData& item) {
        // An item without a known design is not reported.
        if (const AbstractEquipment* design = EquipmentsManager::GetAbstractEquipmentBy(item)) {
            // A design named "Ram" at tier 2 gives "Ram_TIER_2".
            const std::string label = fmt::format("{}_TIER_{}", design->Name, item.tier);
            AnalyticsManager::LogEvent("equipments", EnumName(item.type), label);
        }
    });
}

void FA_eventsSell::Event(const std::string& eventName)
{
    AnalyticsManager::LogEventFA(eventName);
}

} // namespace brumvex
