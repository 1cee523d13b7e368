#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

namespace brumvex {

template <class T>
class Selection;

/// Everything that is saved of a player, in sections that the game changes in place. It is loaded on first use, and
/// saved after each scene load, when the game pauses or resumes, and when it quits.
///
/// Ask for a section at the moment of use: a restore, a reset or another slot replaces it. The old object stays valid
/// for whoever still holds it, but is no longer saved.
class Progress {
public:
    // Each group is defined in the header named beside it.
    struct Game; // GameSection.h
    struct DailyBonusArr;
    struct Levels;          // LevelsSection.h
    struct Cars;            // CarsSection.h
    struct Equipments;      // EquipmentsSection.h
    struct PremiumShop;     // PremiumShopSection.h
    struct WeeklyMission;   // WeeklyMissionSection.h
    struct Cinema;          // CinemaSection.h
    struct Tutorial;        // TutorialSection.h
    struct Settings;        // SettingsSection.h
    struct Analitics;       // AnaliticsSection.h
    struct LibraryProgress; // LibrarySection.h
    struct ItemProgress;
    struct IdentifiedGiftBoxesManeger; // GiftBoxSections.h
    struct GiftBox;
    struct SlotsBoxUnlockingManager;
    struct SlotBoxUnlocking;
    struct CachedData; // OfferSections.h
    struct RepeatOffers;
    struct Achievements; // LegacySections.h
    struct AbstractGadget;
    struct Drones;
    struct Bombs;
    struct Gadgets;

    static CachedData& cachedData();
    static IdentifiedGiftBoxesManeger& identifiedGiftBoxesManager();
    static LibraryProgress& libraryProgressManager();
    static RepeatOffers& repeatOffers();
    static SlotsBoxUnlockingManager& slotsBoxUnlockingManager();
    static Tutorial& tutorial();
    static Game& game();
    static PremiumShop& premShop();
    static WeeklyMission& weeklyMission();
    static Cinema& cinema();
    static Levels& levels();
    static Cars& cars();
    static Drones& drones();
    static Bombs& bombs();
    static Gadgets& gadgets();
    static Equipments& equipments();
    static Achievements& achievements();
    static Settings& settings();
    static Analitics& analitics();

    /// The held boxes that lie in no slot.
    static Selection<GiftBox> GetNotUnlockingBoxes();
    static Selection<GiftBox> FilterNotUnlockingBoxes(const Selection<GiftBox>& giftBoxes);

    /// Writes all sections to the disk, all or none. A failure is logged and leaves the last save whole.
    static void Save();
    /// The same for one section.
    template <class Section>
    static void Save()
    {
        SaveSection(typeid(Section));
    }
    /// Uploads the saved game, then writes the one section stored under that name, such as "p_game".
    static void SaveField(std::string_view fieldName);

    /// Puts a new object in the place of one section, uploads the saved game and writes that section.
    template <class Section>
    static void Replace(Section section)
    {
        ReplaceSection(typeid(Section), std::make_shared<Section>(std::move(section)));
    }

    /// All sections as one value (ProgressSnapshot.h).
    struct Snapshot;
    /// Shares the live sections.
    static Snapshot TakeSnapshot();
    /// Replaces every section that the snapshot has, then writes once and uploads once.
    static void Restore(const Snapshot& snapshot);

    /// The save slot. Every launch begins on the first, which is 0 or 1.
    static int curProgressSelected();
    /// Saves, loads another slot and runs the start-up again.
    static void ChangeProgress(int newProgressIndex);
    /// Makes every section of this slot new. They reach the disk with the next save.
    static void ResetProgress();

private:
    static void SaveSection(const std::type_info& section);
    static void ReplaceSection(const std::type_info& section, std::shared_ptr<void> object);
};

} // namespace brumvex
