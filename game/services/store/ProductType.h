#pragma once

#include "engine/base/Enum.h"

namespace brumvex {

/// Everything that is sold for real money; the game knows it as `Purchaser_v2::Type`. A name that ends in `_discount`
/// is the cheaper twin of the one without.
// clang-format off
ENUM(ProductType, none,
     Rubies1, Rubies2, Rubies3, Rubies4, Rubies5, Energycell, Electronics, Alloy, Chems, Key_Gold, Key_Silver,
     Card_Gator, Card_Harvester, Card_Scarab, Card_Bus, Card_Bigfoot, Card_Ironclad, Card_Megalodon, Card_Archiver,
     Card_Berserker, Card_Steamer, Card_Compactor,
     Car_Megalodon, Car_Compactor, Ram_Dragonbreathe, Turret_Megablaster, Drone_Swarm, Bomb_Blackhole,
     VIP, Starter_Pack, Mega_Pack, Car_Harvester, Extra_Pack,
     VIP_discount, Starter_Pack_discount, Mega_Pack_discount, Car_Harvester_discount, Extra_Pack_discount,
     gadgets_pack, gadgets_pack_discount, keys_pack, keys_pack_discount,
     harvester_pack = 100, scarab_Pack, bus_pack, bigfoot_pack, ironclad_pack, megalodon_pack, archiver_pack,
     berserker_pack, steamer_pack, compactor_pack, gator_pack, hubert_pack, max_pack, bigrig_pack, donut_pack,
     harvester_pack_discount = 200, scarab_pack_discount, bus_pack_discount, bigfoot_pack_discount,
     ironclad_pack_discount, megalodon_pack_discount, archiver_pack_discount, berserker_pack_discount,
     steamer_pack_discount, compactor_pack_discount, gator_pack_discount, hubert_pack_discount, max_pack_discount,
     bigrig_pack_discount, donut_pack_discount,
     megalodon_carpack = 300, compactor_carpack, hubert_carpack, donut_carpack, bigrig_carpack, max_carpack,
     harvester_carpack,
     megalodon_carpack_discount = 400, compactor_carpack_discount,
     road_repair_2_11 = 500, road_repair_2_6, road_repair_1_9, road_repair_2_16, road_repair_1_20, road_repair_3_15,
     Car_Hubert = 1000, Car_Bigrig, Car_Donut, Car_Max,
     Card_Hubert = 2000, Card_Max, Card_Bigrig, Card_Donut)
// clang-format on

} // namespace brumvex
