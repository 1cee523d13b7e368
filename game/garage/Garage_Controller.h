#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// The garage scene's entry.
class Garage_Controller : public Component {
public:
    NESTED_ENUM(ContentType, Garage, TestRoom)

    Event<> onShowGarage; ///< The garage is on top of the states again

    /// Empty outside the garage.
    static Ref<Garage_Controller> Instance();
    /// Without a garage, requests for it lead to the map, and the buttons that would lead there are hidden.
    static bool IsAvailable();

    /// Switches between the garage and its test room.
    void ShowContent(ContentType content);
    void HideUpgradeCarModal();
    void ReInitMarkers();
};

} // namespace brumvex
