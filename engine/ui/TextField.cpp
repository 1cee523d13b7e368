/*
 * Turns keys, clicks and pasted text into edits of one line of UTF-8. In a frame with focus,
 * OnFrame first looks for a reason to give it up, then edits, then submits on Enter, so that the
 * event carries the letters just typed. Prepare copies the text and caret to the label. The caret
 * counts letters, not bytes, so Edit works on a decoded copy.
 */
#include "engine/ui/TextField.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Markup.h"

namespace brumvex {
namespace {

constexpr int kBlinkFrames = 30;

} // namespace

REGISTER_COMPONENT(TextField)

void TextField::Focus()
{
    _focused = IsUsable();
    _focusFrame = Time::FrameCount();
    _caret = static_cast<int>(DecodeUtf8(text).size());
}

void TextField::Prepare()
{
    // Counted from the moment of focus: shown for frames 0 to 29, hidden for 30 to 59, and so on.
    const bool blinkOn = (Time::FrameCount() - _focusFrame) / kBlinkFrames % 2 == 0;
    label->text = text;
    label->ShowCaret(_focused && blinkOn ? _caret : -1);
    if (hint)
        hint->SetEnabled(text.empty());
}

void TextField::OnFrame()
{
    if (!_focused)
        return;
    // The press that gave focus this frame must not take it away again.
    const bool clickedElsewhere = Input::MousePressed() && _focusFrame != Time::FrameCount();
    if (clickedElsewhere || Input::Pressed(Key::Escape) || !IsUsable() || !GetWidget().IsShown()) {
        _focused = false;
        return;
    }

    Edit();
    if (Input::Pressed(Key::Enter)) {
        _focused = false;
        submitted.Raise(text);
    }
}

void TextField::Edit()
{
    std::u32string letters = DecodeUtf8(text);
    const int length = static_cast<int>(letters.size());
    _caret += int{Input::Typed(Key::Right)} - int{Input::Typed(Key::Left)};
    // The clamp also brings the caret back when the text was shortened from outside.
    _caret = Input::Typed(Key::Home) ? 0 : Input::Typed(Key::End) ? length : std::clamp(_caret, 0, length);

    if (Input::Typed(Key::Backspace) && _caret > 0)
        letters.erase(--_caret, 1);
    if (Input::Typed(Key::Delete))
        letters.erase(_caret, 1);

    const bool pastes = Input::Typed(Key::V) && (Input::Held(Key::LeftControl) || Input::Held(Key::RightControl));
    for (const char32_t letter : DecodeUtf8(pastes ? ClipboardText() : Input::TypedText()))
        if (letter >= ' ' && std::ssize(letters) < maxLength)
            letters.insert(_caret++, 1, letter);

    if (std::string edited = EncodeUtf8(letters); edited != text) {
        text = std::move(edited);
        changed.Raise(text);
    }
}

} // namespace brumvex
