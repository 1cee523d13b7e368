/*
 * Bundles the saved sections as shared pointers, so that the live model, a snapshot and a restore
 * can hand the same objects around without copying them. The live model keeps one such value and
 * stores each section as its own entry. Replacing a pointer in one copy leaves the other copies as
 * they were.
 */
#pragma once

#include "engine/content/Fields.h"
#include "game/progress/AnaliticsSection.h"
#include "game/progress/CarsSection.h"
#include "game/progress/CinemaSection.h"
#include "game/progress/EquipmentsSection.h"
#include "game/progress/GameSection.h"
#include "game/progress/GiftBoxSections.h"
#include "game/progress/LegacySections.h"
#include "game/progress/LevelsSection.h"
#include "game/progress/LibrarySection.h"
#include "game/progress/OfferSections.h"
#include "game/progress/PremiumShopSection.h"
#include "game/progress/SettingsSection.h"
#include "game/progress/TutorialSection.h"
#include "game/progress/WeeklyMissionSection.h"

#include <memory>

namespace brumvex {

/// All sections as one value, to be written as XML or JSON, or restored. One that was read may lack some.
struct Progress::Snapshot {
    // Null where the section is absent; a restore then keeps the live one.
    std::shared_ptr<CachedData> cachedData;
    std::shared_ptr<IdentifiedGiftBoxesManeger> identifiedGiftBoxesManager;
    std::shared_ptr<LibraryProgress> libraryProgressManager;
    std::shared_ptr<RepeatOffers> repeatOffers;
    std::shared_ptr<SlotsBoxUnlockingManager> slotsBoxUnlockingManager;
    std::shared_ptr<Tutorial> tutorial;
    std::shared_ptr<Game> game;
    std::shared_ptr<PremiumShop> premShop;
    std::shared_ptr<WeeklyMission> weeklyMission;
    std::shared_ptr<Cinema> cinema;
    std::shared_ptr<Levels> levels;
    std::shared_ptr<Cars> cars;
    std::shared_ptr<Drones> drones;
    std::shared_ptr<Bombs> bombs;
    std::shared_ptr<Gadgets> gadgets;
    std::shared_ptr<Equipments> equipments;
    std::shared_ptr<Achievements> achievements;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Analitics> analitics;

    // A new section needs its name here, a line in `ForEachSection` and an accessor. The entries
    // in the device's store follow `ForEachSection`, not this list.
    FIELDS(Snapshot, cachedData, identifiedGiftBoxesManager, libraryProgressManager, repeatOffers,
           slotsBoxUnlockingManager, tutorial, game, premShop, weeklyMission, cinema, levels, cars, drones, bombs,
           gadgets, equipments, achievements, settings, analitics)
};

} // namespace brumvex
