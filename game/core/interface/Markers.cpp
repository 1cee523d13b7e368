/*
 * Writes the count of a number badge as digits; 0 appears as "0", since only `SetStateMarker`
 * hides the badge.
 */
#include "game/core/interface/Markers.h"

#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

namespace brumvex {

REGISTER_COMPONENT(BaseMarkerController)
REGISTER_COMPONENT(PanelMarkerController)
REGISTER_COMPONENT(NewMarkerController)
REGISTER_COMPONENT(NumberMarker)

void NumberMarker::SetNumber(int number)
{
    txtNumber->SetText(std::to_string(number));
}

} // namespace brumvex
