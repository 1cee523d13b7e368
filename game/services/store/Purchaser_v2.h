#pragma once

#include "game/services/store/ProductType.h"

#include <optional>
#include <string>
#include <string_view>

namespace brumvex {

/// The store: its products, and what each stands for.
class Purchaser_v2 {
public:
    using Type = ProductType;

    /// The first use connects to the store.
    static Purchaser_v2& Instance();

    /// The store's identifier of a product; empty, with a logged error, for `none`.
    static std::string GetSKUbyType(Type type);
    /// `none`, with a logged error, for an unknown identifier.
    static Type GetTypeBySKU(std::string_view id);

    /// How the store itself registers it.
    static bool IsNonConsumableInStore(Type type);
    /// It can be bought only once: the store's non-consumables, and the starter pack.
    static bool IsNonConsumable(Type type);
    static bool IsNonConsumable(std::string_view id);

    /// -1 unless it is one of the seven cars.
    static int GetCarIdByTypeSKU(Type type);
    /// `none` for a car that is not sold.
    static Type GetTypeSKU_byCarID(int carId);

    /// False for a one-time product whose car the player already owns.
    static bool IsNeedOffer(Type type);
};

namespace PurchaseHelper {

/// The car that a product gives, by itself or through its special offer.
std::optional<int> TryGiveRewardCarId(Purchaser_v2::Type type);

} // namespace PurchaseHelper

} // namespace brumvex
