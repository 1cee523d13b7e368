/*
 * Works out a default dollar price for each product from its tier. The check wants exactly one row
 * per product, while the lookup adds a row for a product that has none.
 */
#include "game/shop/PremiumShop_DefaultPriceConfig.h"

#include "game/core/toolkit/DefineConfig.h"
#include "game/core/toolkit/TableRules.h"

namespace brumvex {

DEFINE_CONFIG(PremiumShop_DefaultPriceConfig)

using DefaultPrice = PremiumShop_DefaultPriceConfig::DefaultPremiumItemPrice;

// Tier 1 gives 0.99 and tier 5 gives 4.99.
float DefaultPrice::Price() const
{
    return float(tier - 0.01);
}

std::string DefaultPrice::StrPrice() const
{
    return fmt::format("USD {}", Price());
}

// Adding a row may move the others, so do not keep an earlier result across calls.
const DefaultPrice& PremiumShop_DefaultPriceConfig::GetDefaultPremiumItemPriceByType(ProductType type)
{
    const DefaultPrice* price = FindBy(defaultPremiumItemPrices, &DefaultPrice::type, type);
    return price ? *price : defaultPremiumItemPrices.emplace_back(DefaultPrice{.type = type});
}

void PremiumShop_DefaultPriceConfig::Check(Faults& faults) const
{
    RequireUnique(faults, defaultPremiumItemPrices, &DefaultPrice::type, "the product");
    for (const ProductType product : EnumValues<ProductType>()) {
        faults.Require(product == ProductType::none || FindBy(defaultPremiumItemPrices, &DefaultPrice::type, product),
                       source, fmt::format("{} has no price", EnumName(product)));
    }
    // A tier of 0 would give a price of -0.01.
    for (const DefaultPrice& price : defaultPremiumItemPrices)
        faults.Require(price.tier >= 1, price.source, "tiers begin at 1");
}

} // namespace brumvex
