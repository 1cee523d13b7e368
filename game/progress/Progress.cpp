/*
 * Gives the game its saved sections, which live together in one model that is built on first use.
 * One table of sections drives two paths: the model's constructor registers each section for
 * storage and then loads it, and a restore walks the same table to swap in the objects of a
 * snapshot. The accessors dereference whatever object a section's pointer holds at that moment, so
 * a replacement reaches the next caller by itself. Saves go through the model, and the cloud
 * upload is added here.
 */
#include "game/progress/Progress.h"

#include "engine/base/Services.h"
#include "engine/platform/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/Game.h"
#include "game/progress/AutoSave.h"
#include "game/progress/ProgressBase.h"
#include "game/progress/ProgressSnapshot.h"
#include "game/services/cloud/GameCloudSaveWrapper.h"
#include "game/shop/OfferHandlers.h"

namespace brumvex {

REGISTER_XML_NAME(OwnedEquipment, "EquipmentData")
REGISTER_XML_NAME(ProductType, "Type")

namespace {

/// The names and their order are fixed by the saves that exist.
template <class Sections, class Visit>
void ForEachSection(Sections& sections, Visit visit)
{
    // The two strings form the storage key: "Progress+CachedData+_cachedData" in the first slot,
    // "2Progress+CachedData+_cachedData" in slot 2. A section without a line here would stay null,
    // and its accessor would dereference that null.
    visit("Progress+CachedData", "_cachedData", sections.cachedData);
    visit("Progress+IdentifiedGiftBoxesManeger", "_identifiedGiftBoxesManager", sections.identifiedGiftBoxesManager);
    visit("Progress+LibraryProgress", "_libraryProgressManager", sections.libraryProgressManager);
    visit("Progress+RepeatOffers", "_repeatOffers", sections.repeatOffers);
    visit("Progress+SlotsBoxUnlockingManager", "_slotsBoxUnlockingManager", sections.slotsBoxUnlockingManager);
    visit("Progress+Tutorial", "_tutorial", sections.tutorial);
    visit("Progress+Game", "p_game", sections.game);
    visit("Progress+PremiumShop", "p_premShop", sections.premShop);
    visit("Progress+WeeklyMission", "p_weeklyMission", sections.weeklyMission);
    visit("Progress+Cinema", "p_cinema", sections.cinema);
    visit("Progress+Levels", "p_levels", sections.levels);
    visit("Progress+Cars", "p_cars", sections.cars);
    visit("Progress+Drones", "p_drones", sections.drones);
    visit("Progress+Bombs", "p_bombs", sections.bombs);
    visit("Progress+Gadgets", "p_gadgets", sections.gadgets);
    visit("Progress+Equipments", "p_equipments", sections.equipments);
    visit("Progress+Achievements", "p_achievements", sections.achievements);
    visit("Progress+Settings", "p_settings", sections.settings);
    visit("Progress+Analitics", "p_analitics", sections.analitics);
}

struct SaveModel : ProgressBase {
    SaveModel()
    {
        // `section` is taken by reference because the model keeps referring to it: a later load or
        // replacement changes the pointer inside `sections` itself.
        ForEachSection(sections,
                       [this](const char* type, const char* name, auto& section) { Store(type, name, section); });
        LoadAllFields();
        // Not before, or a save could put new sections over those still to be read.
        AutoSave::Start();
    }

    Progress::Snapshot sections;
};

SaveModel& Model()
{
    return Service<SaveModel>();
}

} // namespace

// clang-format off
Progress::CachedData& Progress::cachedData() { return *Model().sections.cachedData; }
Progress::IdentifiedGiftBoxesManeger& Progress::identifiedGiftBoxesManager() { return *Model().sections.identifiedGiftBoxesManager; }
Progress::LibraryProgress& Progress::libraryProgressManager() { return *Model().sections.libraryProgressManager; }
Progress::RepeatOffers& Progress::repeatOffers() { return *Model().sections.repeatOffers; }
Progress::SlotsBoxUnlockingManager& Progress::slotsBoxUnlockingManager() { return *Model().sections.slotsBoxUnlockingManager; }
Progress::Tutorial& Progress::tutorial() { return *Model().sections.tutorial; }
Progress::Game& Progress::game() { return *Model().sections.game; }
Progress::PremiumShop& Progress::premShop() { return *Model().sections.premShop; }
Progress::WeeklyMission& Progress::weeklyMission() { return *Model().sections.weeklyMission; }
Progress::Cinema& Progress::cinema() { return *Model().sections.cinema; }
Progress::Levels& Progress::levels() { return *Model().sections.levels; }
Progress::Cars& Progress::cars() { return *Model().sections.cars; }
Progress::Drones& Progress::drones() { return *Model().sections.drones; }
Progress::Bombs& Progress::bombs() { return *Model().sections.bombs; }
Progress::Gadgets& Progress::gadgets() { return *Model().sections.gadgets; }
Progress::Equipments& Progress::equipments() { return *Model().sections.equipments; }
Progress::Achievements& Progress::achievements() { return *Model().sections.achievements; }
Progress::Settings& Progress::settings() { return *Model().sections.settings; }
Progress::Analitics& Progress::analitics() { return *Model().sections.analitics; }
// clang-format on

void Progress::Save()
{
    Model().Save();
}

// Stays on the device: unlike `SaveField`, it requests no upload.
void Progress::SaveSection(const std::type_info& section)
{
    Model().Save(section);
}

void Progress::SaveField(std::string_view fieldName)
{
    // A failing upload must not cost the save on the device.
    Guarded(GameCloudSaveWrapper::SaveGameSave);
    Model().SaveField(fieldName);
}

void Progress::ReplaceSection(const std::type_info& section, std::shared_ptr<void> object)
{
    // The argument is evaluated first, so the new object is in place before the upload and the
    // write begin. A type that is no section throws there, and then neither happens.
    SaveField(Model().ReplaceSection(section, object));
}

Progress::Snapshot Progress::TakeSnapshot()
{
    // Copies the pointers, not the sections. A later change in place shows in the snapshot too; a
    // later replacement does not.
    return Model().sections;
}

void Progress::Restore(const Snapshot& snapshot)
{
    // Goes to the model directly, since this class's own `ReplaceSection` would upload and write
    // once per section. A null pointer leaves the live section alone.
    ForEachSection(snapshot, []<class Section>(const char*, const char*, const std::shared_ptr<Section>& section) {
        if (section)
            Model().ReplaceSection(typeid(Section), section);
    });
    Save();
    GameCloudSaveWrapper::SaveGameSave();
}

int Progress::curProgressSelected()
{
    return Model().curProgressSelected;
}

void Progress::ChangeProgress(int newProgressIndex)
{
    Model().ChangeProgress(newProgressIndex);

    // Both listen to the sections of the old slot. The start-up runs them again.
    SpecOfferEventUpgradeCarHandler::Stop();
    RepeatOffersHandler::Stop();

    // These are already the new slot's settings. A width or height of 0 or less leaves the screen
    // size alone.
    const Settings::Resolution& resolution = settings().ResolutionDevice;
    if (resolution.width > 0 && resolution.height > 0)
        Screen::RequestSize(resolution.width, resolution.height);
    // The full qualification is needed: inside this class, plain `Game` means the section
    // `Progress::Game`.
    brumvex::Game::LoadScene(brumvex::Game::Scenes::Splash);
}

void Progress::ResetProgress()
{
    // Clearing sets the slot number to 0, which shares its keys with slot 1. If the number were
    // not put back, a reset in slot 3 would send the next save over the first slot.
    const int slot = curProgressSelected();
    (void)DeviceStore().Commit();
    Model().ClearAllFields();
    Model().curProgressSelected = slot;
}

} // namespace brumvex
