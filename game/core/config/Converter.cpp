/*
 * Translates between enumerations in two ways. Equipment kinds share one table, searched by the
 * column that holds the given value, so both directions read the same row and a value without a
 * row throws. Resources and collectibles are matched by the text of their names, and a name
 * without a match gives an empty result.
 */
#include "game/core/config/Converter.h"

#include "game/core/toolkit/CustomExtensions.h"

namespace brumvex::Converter {
namespace {

struct Partners {
    EquipmentType equipment;
    EquipmentFilterType filter;
    GarageLibraryVisualizeType library;
};

// A value may stand only once in its column, or the way back becomes ambiguous. A new kind of
// equipment needs a row here. The library's Enemy has none, so converting it to equipment throws.
constexpr Partners kEquipment[] = {
    {EquipmentType::None, EquipmentFilterType::None, GarageLibraryVisualizeType::None},
    {EquipmentType::Bomb, EquipmentFilterType::Bombs, GarageLibraryVisualizeType::Bomb},
    {EquipmentType::Drone, EquipmentFilterType::Drones, GarageLibraryVisualizeType::Drone},
    {EquipmentType::Gadget, EquipmentFilterType::Gadgets, GarageLibraryVisualizeType::Gadget},
    {EquipmentType::Ram, EquipmentFilterType::Rams, GarageLibraryVisualizeType::Ram},
    {EquipmentType::Turret, EquipmentFilterType::Turrets, GarageLibraryVisualizeType::Turret},
};

// The member pointer chooses the key column, and its type must match the value's. Searching the
// filter column for Bombs finds the row whose equipment is Bomb.
template <class Kind>
const Partners& PartnersOf(Kind Partners::*column, Kind kind)
{
    if (const Partners* row = FindBy(kEquipment, column, kind))
        return *row;
    // None does not end up here, since it has a row of its own.
    throw Error(EnumName(kind) + " is no kind of equipment");
}

} // namespace

EquipmentFilterType ConvertEquipmentTypeToFilterType(EquipmentType equipmentType)
{
    return PartnersOf(&Partners::equipment, equipmentType).filter;
}

EquipmentType ConvertFilterTypeToEquipmentType(EquipmentFilterType filterType)
{
    return PartnersOf(&Partners::filter, filterType).equipment;
}

GarageLibraryVisualizeType ConvertEquipmentTypeToLibraryVisualizeType(EquipmentType equipmentType)
{
    return PartnersOf(&Partners::equipment, equipmentType).library;
}

EquipmentType ConvertLibraryVisualizeTypeToEquipmentType(GarageLibraryVisualizeType libraryVisualizeType)
{
    return PartnersOf(&Partners::library, libraryVisualizeType).equipment;
}

// A resource and its pickup have the same name.

std::optional<CollectibleType> TryConvertResourceTypeToCollectibleType(ResourcesType resourcesType)
{
    // Names are compared, not numbers, so the two enumerations may be numbered differently.
    // Renaming a value on one side alone still compiles, but its conversion then comes back empty.
    return EnumFromName<CollectibleType>(EnumName(resourcesType));
}

std::optional<ResourcesType> TryConvertCollectibleTypeToResourceType(CollectibleType collectibleType)
{
    return EnumFromName<ResourcesType>(EnumName(collectibleType));
}

} // namespace brumvex::Converter
