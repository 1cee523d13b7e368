#pragma once

#include "engine/scene/Template.h"
#include "game/core/Game.h"
#include "game/core/toolkit/AbstractConfig.h"

namespace brumvex {

class Image;
class Text;

/// The loading screen: what comes next, over a picture of the place, with a car and a tip.
class Preloader : public Component {
public:
    Ref<Text> LevelText;    ///< The title
    Ref<Text> LocationText; ///< The pack's name; shown only for a numbered level
    Ref<Text> TipText;
    Ref<Image> Ico;
    Ref<Image> BackGround;
    Ref<Image> CarImg;

    FIELDS(Preloader, LevelText, LocationText, TipText, Ico, BackGround, CarImg)

    void Init(Game::Scenes scene);
    void Destroy() { brumvex::Destroy(Owner()); }

private:
    /// Not on its first frame, so that it is never drawn empty.
    void OnCreate() override { Init(Game::Instance().loadingScene); }
    void Announce(const char* titleKey, GameState iconState);
    void AnnounceLevel(int pack, int level);
};

/// Models that a loading screen can show.
struct PreloaderConfig : AbstractConfig<PreloaderConfig> {
    static constexpr const char* kTableName = "Preloader_Config";

    struct Car {
        Template Path;
        int ID = 0;

        FIELDS(Car, Path, ID)
    };

    std::vector<Car> PlayerCars;
    std::vector<Car> EnemyCars;
    Template LaunchPad_Path;

    FIELDS(PreloaderConfig, PlayerCars, EnemyCars, LaunchPad_Path)

    // Each makes a copy, or is an `Error`.

    /// A random one for -1.
    Object& GetPlayerCar(int id) const;
    Object& GetEnemyCar() const;
    Object& GetLaunchPad() const { return Instantiate(LaunchPad_Path); }
};

} // namespace brumvex
