#pragma once

#include "engine/base/Enum.h"

namespace brumvex {

/// What a daily bonus or a cinema panel gives.
ENUM(DailyBonusType, Ruby = 0, Alloy, Chems, Electronics, Energycell, GiftBox_Golden = 10, GiftBox_Silver,
     GiftBox_Basic, GiftBox_Platinum, GiftBox_Big, GiftBox_Rocket, Key_Golden = 20, Key_Silver, Car = 30, Drone, Bomb,
     Gadget, Ram, Turret, TicketUpgrade_Car = 40)

} // namespace brumvex
