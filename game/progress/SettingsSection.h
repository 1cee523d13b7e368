#pragma once

#include "engine/content/Fields.h"
#include "game/progress/Progress.h"

#include <optional>
#include <string>

namespace brumvex {

/// The player's choices.
struct Progress::Settings {
    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 0;

        FIELDS(Resolution, width, height, refreshRate)
    };

    bool ShowGDPRads = false;  ///< The consent form was answered
    std::string GDPRads = "1"; ///< The answer: "1" or "0"
    bool ShowCloudWindow = false;
    bool IsMusic = true;
    float musicVolume = 1; ///< 0..1
    bool IsSound = true;
    float soundVolume = 1;  ///< 0..1
    int TypeControll = 1;   ///< Control scheme 1 or 2
    bool LoginToGP = false; ///< Only carried along
    bool ShadowOn = true;
    bool OutlineOn = true;
    bool firstPurhase = false;         ///< The first purchase was reported
    int LevelQuality = 1;              ///< 0..2
    Resolution ResolutionDevice;       ///< Noted at every start
    std::optional<std::string> idUser; ///< On the save server

    FIELDS(Settings, ShowGDPRads, GDPRads, ShowCloudWindow, IsMusic, musicVolume, IsSound, soundVolume, TypeControll,
           LoginToGP, ShadowOn, OutlineOn, firstPurhase, LevelQuality, ResolutionDevice, idUser)
};

} // namespace brumvex
