#include "game/devtools/overlay/Console.h"

#include "engine/scene/Register.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace brumvex {

REGISTER_COMPONENT(Console)

void Console::AddText(const std::string& addText)
{
    text->SetText("\n" + text->text + addText);
    _hasNewText = true;
}

void Console::ClearText()
{
    text->SetText("");
}

void Console::OnLateFrame()
{
    // Not in AddText: a line can be logged in the middle of laying out the interface.
    if (std::exchange(_hasNewText, false))
        view->SetVerticalPosition(0);
}

} // namespace brumvex
