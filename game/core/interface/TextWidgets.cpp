/*
 * Keeps labels and the widgets around them in step with their text. A label raises an event at
 * every change, and the width component listens to it and resizes its widget a frame later. The
 * others rewrite a label after a delay, fill labels from the language table by key, or open the
 * link under a click.
 */
#include "game/core/interface/TextWidgets.h"

#include "engine/base/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "game/core/toolkit/GameFuncs.h"

namespace brumvex {

REGISTER_COMPONENT(ItemWithTextUI)
REGISTER_COMPONENT(CustomTextComponent)
REGISTER_COMPONENT(ChangeLayoutElementWidthByTextContent)
REGISTER_COMPONENT(ChangeCharInLocalization)
REGISTER_COMPONENT(Localization_RichText)
REGISTER_COMPONENT(OpenHyperlinks)

namespace {

/// The length that a UTF-8 text has in 16-bit units.
int LengthInUnits(std::string_view text)
{
    int units = 0;
    for (const unsigned char byte : text) {
        // A byte of the form 10xxxxxx continues a character and adds nothing. A lead byte from
        // 0xF0 up starts a four-byte character, which takes two 16-bit units; so C3 A9 counts 1
        // and F0 9F 98 80 counts 2.
        const bool continues = (byte & 0xC0) == 0x80;
        units += continues ? 0 : byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace

void ItemWithTextUI::SetSprite(Sprite sprite)
{
    ico->sprite = std::move(sprite);
}

void ItemWithTextUI::SetText(std::string text)
{
    if (txt)
        txt->SetText(std::move(text));
}

void CustomTextComponent::SetText(std::string value)
{
    // The text is stored before the event, so a listener that reads the label sees the new one.
    Text::SetText(std::move(value));
    onChanage.Raise(text);
}

void ChangeLayoutElementWidthByTextContent::ChangeWidthByTextLength(int textLength)
{
    // With the default values, 2 characters give 100 + 80 = 180, and 3 give 220, cut to 200. If
    // maxWidth is below startWidth, startWidth wins.
    const int width = startWidth + textLength * additionWidthByOneCharacter;
    layoutElement->minSize.x = float(std::max(startWidth, std::min(width, maxWidth)));
}

void ChangeLayoutElementWidthByTextContent::OnCreate()
{
    txt->onChanage.Add(this, &ChangeLayoutElementWidthByTextContent::OnChanageText);
    // The label may already have its text by now, and no event would come for that.
    OnChanageText(txt->text);
}

void ChangeLayoutElementWidthByTextContent::OnChanageText(const std::string& text)
{
    const int length = LengthInUnits(text);
    // The length is captured by value, so the delayed call does not depend on the string still
    // existing.
    GameFuncs::DoActionAfterOneFrame(WhileAlive(this, [this, length] { ChangeWidthByTextLength(length); }));
}

std::string ChangeCharInLocalization::ReplaceString(std::string text) const
{
    for (const auto& [doChange, changeOn] : replaceStrOtStr) {
        // An empty search text has no defined place to match, so it is refused before ReplaceAll
        // sees it.
        if (doChange.empty())
            throw Error("The text to replace is empty");
        text = ReplaceAll(text, doChange, changeOn);
    }
    return text;
}

Sequence ChangeCharInLocalization::ReplaceLater()
{
    co_await RealSeconds(TimeDelay);
    // The text is read after the wait, so whatever was written to the label in the meantime is
    // what gets replaced.
    txtToReplace->SetText(ReplaceString(txtToReplace->text));
}

void Localization_RichText::RefreshLanguageLables()
{
    const Localisation::Texts& table = Localisation::Instance().Table();
    for (const auto& [key, richText] : texts) {
        const auto found = table.find(key);
        if (found == table.end())
            LogError("No text for {}, DB COUNT {}", key, table.size());
        richText->SetText(found == table.end() ? "???" : found->second.text);
    }
}

void OpenHyperlinks::OnPointerClick(const Pointer& pointer)
{
    if (const std::optional<std::string> address = pRichText->LinkAt(pointer.position))
        OpenUrl(*address);
}

} // namespace brumvex
