/*
 * Registers the equipment tab switcher as a component, adding no behaviour.
 */
#include "game/garage/equipment/EquipmentsFunctionalCategories.h"

#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(EquipmentsFunctionalCategories)

} // namespace brumvex
