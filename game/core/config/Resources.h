#pragma once

#include "engine/base/Enum.h"
#include "engine/content/Fields.h"

#include <array>
#include <span>

namespace brumvex {

/// What the player collects and spends. Rubies are the premium currency.
ENUM(ResourcesType, Ruby, Alloy, Chem, Electronic, Energycell)

/// What opens a gift box at once.
ENUM(Keys, Golden, Silver, None)

/// An amount of each resource: the player's wallet, or a price.
class IResourceManage {
public:
    virtual ~IResourceManage() = default;

    virtual int GetResourceByType(ResourcesType resourceType) const = 0;
    virtual void SetResourceByType(ResourcesType resourceType, int newValue) = 0;
};

struct Prices : IResourceManage {
    /// In the order in which prices are shown and tested.
    static constexpr std::array ResourcesTypes{ResourcesType::Alloy, ResourcesType::Chem, ResourcesType::Electronic,
                                               ResourcesType::Energycell, ResourcesType::Ruby};

    int Ruby = 100;
    int Alloy = 0;
    int Chems = 0;
    int Energycell = 0;
    int Electronics = 0;

    FIELDS(Prices, Ruby, Alloy, Chems, Energycell, Electronics)

    int GetResourceByType(ResourcesType resourceType) const override;
    void SetResourceByType(ResourcesType resourceType, int newValue) override;
};

/// Whether `atBase`, what the player has, covers `forCheck`, what is asked.
namespace ResourcesChecker {

bool IsEnough(const IResourceManage& atBase, const IResourceManage& forCheck, ResourcesType resourcesType);
bool IsEnough(const IResourceManage& atBase, const IResourceManage& forCheck,
              std::span<const ResourcesType> resourcesTypes = Prices::ResourcesTypes);

} // namespace ResourcesChecker

} // namespace brumvex
