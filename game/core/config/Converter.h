#pragma once

#include "game/core/config/CollectibleType.h"
#include "game/core/config/GarageKinds.h"
#include "game/core/config/Resources.h"
#include "game/garage/equipment/EquipmentType.h"

#include <optional>

/// Between the enumerations that name the same thing in different places. A value without a partner is an `Error`,
/// or nothing for the `Try` forms.
namespace brumvex::Converter {

EquipmentFilterType ConvertEquipmentTypeToFilterType(EquipmentType equipmentType);
EquipmentType ConvertFilterTypeToEquipmentType(EquipmentFilterType filterType);

GarageLibraryVisualizeType ConvertEquipmentTypeToLibraryVisualizeType(EquipmentType equipmentType);
EquipmentType ConvertLibraryVisualizeTypeToEquipmentType(GarageLibraryVisualizeType libraryVisualizeType);

std::optional<CollectibleType> TryConvertResourceTypeToCollectibleType(ResourcesType resourcesType);
std::optional<ResourcesType> TryConvertCollectibleTypeToResourceType(CollectibleType collectibleType);

} // namespace brumvex::Converter
