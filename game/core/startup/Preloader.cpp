/*
 * Fills the loading screen from the scene about to load. Most scenes get a fixed title and a state
 * icon; a level gets its title and icon from the level tables together with the saved stage. The
 * background follows the last loaded pack, while the car and the tip are picked at random. The
 * config part creates the car models by id or by chance.
 */
#include "game/core/startup/Preloader.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/EnemiesConfig.h"
#include "game/core/config/TipsConfig.h"
#include "game/core/toolkit/CustomExtensions.h"
#include "game/core/toolkit/DefineConfig.h"
#include "game/core/toolkit/Localize.h"
#include "game/level/LevelsConfig.h"
#include "game/level/MissionsConfig.h"
#include "game/progress/LevelsSection.h"
#include "game/vehicles/CarsData.h"

namespace brumvex {

REGISTER_COMPONENT(Preloader)
DEFINE_CONFIG(PreloaderConfig)

void Preloader::Init(Game::Scenes scene)
{
    const Progress::Levels& levels = Progress::levels();
    const LevelsConfig& design = LevelsConfig::Instance();
    // Hidden first, so each path that does not reach the end of AnnounceLevel leaves it hidden.
    LocationText->Owner().SetActive(false);

    switch (scene) {
    case Game::Scenes::Garage: Announce("GARAGE", GameState::Garage); break;
    case Game::Scenes::Level: AnnounceLevel(levels.LastLoad_Pack, levels.LastLoad_Level); break;
    // Sets the title alone, so the icon stays as the screen's own content has it.
    case Game::Scenes::gator_ufo: LevelText->SetText(Localize("LOCATION 1")); break;
    case Game::Scenes::LaunchPad: Announce("LAUNCHPAD", GameState::LaunchPad); break;
    case Game::Scenes::LevelTutorial: Announce("TUTORIAL", GameState::Map); break;
    case Game::Scenes::Library: Announce("LIBRARY", GameState::Library); break;
    default: Announce("MAP", GameState::Map);
    }

    // The save may name a pack that the tables no longer have.
    const bool isKnownPack = FindBy(design.Packs, &LevelsConfig::LevelsPack::Pack, levels.LastLoad_Pack);
    // Pack 0 stands in for the picture only; AnnounceLevel does its own lookup and falls back to a
    // plain title.
    BackGround->sprite = design.GetBackGroundSpriteByPack(isKnownPack ? levels.LastLoad_Pack : 0);
    CarImg->sprite = CarsData::Instance().GetRandomCarPreloaderIco();
    TipText->SetText(Localize(TipsConfig::Instance().GetRandomTipsKey()));
}

void Preloader::Announce(const char* titleKey, GameState iconState)
{
    LevelText->SetText(Localize(titleKey));
    Ico->sprite = MissionsConfig::Instance().GetIco_Preloader(iconState);
}

void Preloader::AnnounceLevel(int pack, int level)
{
    const auto* design = LevelsConfig::Instance().FindLevel(pack, level);
    // The record is looked up only for a level that the tables have. If either is missing, the
    // title is a plain "LEVEL" with the map icon, and nothing below is dereferenced.
    const auto* record = design ? Progress::levels().GetLevel(pack, level) : nullptr;
    if (!record)
        return Announce("LEVEL", GameState::Map);

    MissionsConfig& missions = MissionsConfig::Instance();
    // The first mission of the stage that the player has reached decides both the icon and whether
    // this is a boss level.
    const auto& mission = design->GetStage(record->StageCurrent, pack).GetMission(0);
    Ico->sprite = missions.GetIco(mission.MissionType);
    // The very first level is announced as the tutorial, with its mission's icon but without a
    // location.
    if (pack == 0 && level == 0)
        return LevelText->SetText(Localize("TUTORIAL"));

    const auto* boss = EnemiesConfig::Instance().GetEnemyByType(mission.BossType);
    // A boss mission whose enemy is not in the table falls through to the numbered title. The
    // level index is printed as it is: level 3 of a pack with the symbol B ends in "B3".
    if (mission.MissionType == MissionType::BossKilled && boss)
        LevelText->SetText(fmt::format("{} {}", Localize("BOSS LEVEL"), Localize(boss->name)));
    else
        LevelText->SetText(fmt::format("{} {}{}", Localize("LEVEL"), missions.GetPackSimbol(pack), level));
    LocationText->SetText(Localize(LevelsConfig::Instance().GetPack(pack)->Name));
    LocationText->Owner().SetActive(true);
}

Object& PreloaderConfig::GetPlayerCar(int id) const
{
    // An id that no entry has leaves this null, and an empty Template then goes to Instantiate,
    // which is where the error comes from.
    const Car* car = id == -1 ? &Random::Pick(PlayerCars) : FindBy(PlayerCars, &Car::ID, id);
    return Instantiate(car ? car->Path : Template());
}

Object& PreloaderConfig::GetEnemyCar() const
{
    return Instantiate(Random::Pick(EnemyCars).Path);
}

} // namespace brumvex
