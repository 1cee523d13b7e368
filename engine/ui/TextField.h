#pragma once

#include "engine/ui/Control.h"

namespace brumvex {

class Text;

/// One line to type or paste into. A click gives it the keyboard; Enter, Escape or a click elsewhere takes it away.
class TextField : public Control {
public:
    std::string text;
    int maxLength = 64; ///< Letters
    Ref<Text> label;    ///< Shows the text
    Ref<Text> hint;     ///< Optional: shown while it is empty

    Event<const std::string&> changed; ///< By the player
    Event<const std::string&> submitted;

    FIELDS(TextField, text, maxLength, label, hint)
    METHODS(TextField, Focus)

    void Focus();
    bool HasFocus() const { return _focused; }

    void Prepare() override;

private:
    void OnFrame() override;
    void OnDisable() override { _focused = false; }
    void OnPointerDown(const Pointer&) override { Focus(); }
    void Edit();

    bool _focused = false;
    std::int64_t _focusFrame = 0;
    int _caret = 0; ///< Letters before it
};

} // namespace brumvex
