#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace brumvex {

class Image;

/// An icon with a text beside it.
class ItemWithTextUI : public Component {
public:
    Ref<Image> ico;
    Ref<Text> txt; ///< Optional

    FIELDS(ItemWithTextUI, ico, txt)

    void SetSprite(Sprite sprite);
    void SetText(std::string text);
};

/// A label that reports every `SetText`, changed or not.
class CustomTextComponent : public Text {
public:
    Event<const std::string&> onChanage;

    void SetText(std::string value) override;
};

/// Widens a widget with the length of a label's text, one frame after each change.
class ChangeLayoutElementWidthByTextContent : public Component {
public:
    Ref<CustomTextComponent> txt;
    Ref<Widget> layoutElement; ///< Its minimum width is set
    int startWidth = 100;
    int maxWidth = 200;
    int additionWidthByOneCharacter = 40;

    FIELDS(ChangeLayoutElementWidthByTextContent, txt, layoutElement, startWidth, maxWidth, additionWidthByOneCharacter)

    void ChangeWidthByTextLength(int textLength);

private:
    void OnCreate() override;
    void OnChanageText(const std::string& text);
};

/// Replaces pieces of a label's text a moment after it is enabled.
class ChangeCharInLocalization : public Component {
public:
    struct ReplaceStrOnStr {
        std::string doChange;
        std::string changeOn;

        FIELDS(ReplaceStrOnStr, doChange, changeOn)
    };

    std::vector<ReplaceStrOnStr> replaceStrOtStr; ///< Each works on the result of the one before
    float TimeDelay = 0;                          ///< Real seconds
    Ref<Text> txtToReplace;

    FIELDS(ChangeCharInLocalization, replaceStrOtStr, TimeDelay, txtToReplace)

    std::string ReplaceString(std::string text) const;

private:
    void OnEnable() override { StartSequence(ReplaceLater()); }
    Sequence ReplaceLater();
};

/// Fills labels from the current language on its first frame.
class Localization_RichText : public Component {
public:
    struct TextAndKey {
        std::string key;
        Ref<Text> richText;

        FIELDS(TextAndKey, key, richText)
    };

    std::vector<TextAndKey> texts;

    FIELDS(Localization_RichText, texts)

    void RefreshLanguageLables();

private:
    void OnStart() override { RefreshLanguageLables(); }
};

/// Opens the address of a label's link when it is clicked.
class OpenHyperlinks : public Component, public PointerHandler {
public:
    Ref<Text> pRichText;

    FIELDS(OpenHyperlinks, pRichText)

private:
    void OnPointerClick(const Pointer& pointer) override;
};

} // namespace brumvex
