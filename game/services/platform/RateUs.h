#pragma once

#include "game/core/interface/Panels.h"

namespace brumvex {

/// The platform's own request for a rating.
namespace WrapperForNewAndroidRateUs {
void Show();
} // namespace WrapperForNewAndroidRateUs

/// The game's own request for a rating.
class RateUsPanel : public AnimPanel {};

/// Offers to fetch a level's content before it is played.
class PaneDownloadAddressables : public AnimPanel {
public:
    void Show(std::vector<int> groups, Action afterDownload);
    using AnimPanel::Show;
};

} // namespace brumvex
