#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class ScrollView;
class Text;

/// The overlay's window of log lines. It stays through scene changes, and shows the newest line.
class Console : public Component {
public:
    Ref<Text> text;
    Ref<ScrollView> view;

    FIELDS(Console, text, view)

    void Toggle() { Owner().SetActive(!Owner().IsActiveSelf()); }
    void AddText(const std::string& addText);
    void ClearText();

private:
    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void OnLateFrame() override;

    bool _hasNewText = false;
};

} // namespace brumvex
