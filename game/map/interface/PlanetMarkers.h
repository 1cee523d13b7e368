#pragma once

#include "engine/scene/Component.h"

#include <vector>

// The buildings on the planet, each with its attention badge.

namespace brumvex {

/// The cinema building, the camera's place in front of it, and its badge.
class Map_Cinema_Marker : public Component {
public:
    Ref<Object> Marker;
    Ref<Object> PointToRotate;
    Ref<Object> CinemaOnGO;

    FIELDS(Map_Cinema_Marker, Marker, PointToRotate, CinemaOnGO)

    void TryEnableCinema();
    void ReInitMarket();
    bool IsHaveMarker();
    void SetMarkerState(bool on);

private:
    void OnCreate() override { TryEnableCinema(); }
    void OnFrame() override;

    bool _isHaveMarker = false;
    int _counter = 0;
    bool _isUnlocked = false;
};

/// The library building and its badge.
class Map_LibraryMarker : public Component {
public:
    Ref<Object> Marker;
    Ref<Object> btn;

    FIELDS(Map_LibraryMarker, Marker, btn)

    void ReInitMarker();

private:
    void OnCreate() override;
};

/// The rocket building, its badge and the camera's place in front of it.
class Map_RocketButton : public Component {
public:
    Ref<Object> Marker;
    Ref<Object> mapRocketTransform;

    FIELDS(Map_RocketButton, Marker, mapRocketTransform)

    void ReInitMarker();

private:
    void OnCreate() override;
};

/// The rocket on the planet: whole until it is destroyed, then in pieces until it is rebuilt.
class Map_LaunchPad : public Component {
public:
    struct Part {
        int id = 0;
        Ref<Object> partGO;

        FIELDS(Part, id, partGO)
    };

    Ref<Object> destroyedRocketGO;
    Ref<Object> restoredRocketGO;
    std::vector<Part> parts;

    FIELDS(Map_LaunchPad, destroyedRocketGO, restoredRocketGO, parts)

    /// Null if there is none.
    const Part* GetPartByID(int id) const;

private:
    void OnEnable() override;
};

} // namespace brumvex
