#pragma once

#include "engine/base/Event.h"
#include "engine/content/Fields.h"
#include "game/garage/equipment/EquipmentType.h"
#include "game/progress/CarsSection.h"
#include "game/progress/OwnedEquipment.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"

#include <set>
#include <vector>

namespace brumvex {

/// The inventory. It does not know where an item is mounted: the cars' slots do.
struct Progress::Equipments {
    using EquipmentData = OwnedEquipment;
    using Items = Selection<EquipmentData>;

    int _maxId = 0; ///< The next item's progress id; none is used twice
    Records<EquipmentData> _elems;

    FIELDS(Equipments, _maxId, _elems)

    /// Raised for every added item. It outlasts a replacement of the section.
    static Event<EquipmentData&>& onAdded();

    /// Gives the item its progress id, marks it as new and counts it in the library.
    EquipmentData& Add(EquipmentData item);
    EquipmentData& Add(EquipmentType type, int configId, int tier = 1);
    /// False, adding nothing, if an item of that design is owned.
    bool TryAddUnique(EquipmentData item);
    bool TryAddUnique(EquipmentType type, int configId);
    /// Leaves the slots that hold it alone.
    void Remove(const EquipmentData& item);
    void UnSetMarkerNewFromAllByEquipmentType(EquipmentType type);

    bool IsExist(EquipmentType type, int configId) const { return GetElemBy(type, configId) != nullptr; }
    bool IsExist(int progressId) const { return GetElemBy(progressId) != nullptr; }
    // Null if there is none.
    EquipmentData* GetElemBy(int progressId) const;
    EquipmentData* GetElemBy(EquipmentType type, int configId) const;

    const Records<EquipmentData>& GetAllElems() const { return _elems; }
    std::vector<EquipmentData*> GetUniqueElems() const;
    Items GetElemsBy(EquipmentType type) const;
    Items GetElemsByTier(EquipmentType type, int tier) const;
    Items GetElemsByConfigId(EquipmentType type, int configId) const;
    Items GetElemsBy(EquipmentType type, int configId, int tier) const;

    static Items FilterBy(const Items& items, std::set<EquipmentType> types);
    static Items FilterBy(const Items& items, EquipmentType type);
    static Items FilterByIsEquippedToCar(const Items& items, const Cars::Car& car);
    static Items FilterByIsUnEquippedToCar(const Items& items, const Cars::Car& car);
    static Items FilterByIsUnEquippedToCars(const Items& items);
};

} // namespace brumvex
