/*
 * Checks the way of a text from markup through line breaking to the screen, and the choice of its
 * wording by language and count. Markup and Paragraph are tested directly, links and language
 * changes on a live screen. The Localisation and font tests write their own content files and do
 * so before the first use of the service that reads them, since loading happens there. Bad content
 * is checked twice over: as lines from CheckContent and as what the running game returns, logs or
 * throws.
 */
#include "engine/ui/Text.h"
#include "engine/content/Checks.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Paragraph.h"
#include "tests/engine/ui/TestScreen.h"

#include <gmock/gmock.h>

namespace brumvex {
namespace {

using namespace testing;

TEST(Markup, TakesTagsAndLeavesWhatIsNone)
{
    // Unknown tags and tags with a bad value stay in the text as written. A closing tag without an
    // opening one vanishes, and each byte that is not valid UTF-8 becomes one U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><color=#ff0000>b</color><size=150%>c</size><s>d</s>", "abcd"},
        {"1 < 2 <3 <what> <color=nonsense> <size=>", "1 < 2 <3 <what> <color=nonsense> <size=>"},
        {"</color>я<br>\xff\xd0", "я\n\uFFFD\uFFFD"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(Markup::Parse(text, 20).ToString(), plain);

    const auto letters =
        Markup::Parse("<color=#ff0000><size=30>a<color=\"white\">b</color>c</size></color>d", 20).letters;
    // Closing a tag brings back the one around it: c is red again after the white b, with scale 30
    // / 20 = 1.5. Outside all tags d has no colour of its own.
    EXPECT_EQ(letters[1].color, kWhite);
    EXPECT_EQ(letters[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(letters[2].scale, 1.5f);
    EXPECT_FALSE(letters[3].color);
}

TEST(Paragraph, ShrinksRatherThanSplitAWord)
{
    TestEngine engine;
    const Paragraph::Style style{&Service<Fonts>().Get(""), 30};
    const auto word = Markup::Plain("Einstellungen");
    // Set keeps the size it is given and splits a word that is too wide; Fit below shrinks the
    // font instead.
    EXPECT_GT(Paragraph::Set(word, style, 120).lines.size(), 1u);

    const auto fitted = Paragraph::Fit(word, style, {120, 200}, 10);
    EXPECT_EQ(fitted.lines.size(), 1u);
    // The lower bound makes sure that the word shrinks no further than it has to.
    EXPECT_THAT(fitted.extent.x, AllOf(Gt(110), Le(120)));
    // At the smallest allowed size, 28, a line is still higher than 20. Fit returns its paragraph
    // all the same, and Fits tells that it is too big.
    EXPECT_FALSE(Paragraph::Fit(word, style, {120, 20}, 28).Fits({120, 20}));
}

TEST(Paragraph, GivesAShortLastWordCompanyWithoutAddingALine)
{
    TestEngine engine;
    const Paragraph::Style style{&Service<Fonts>().Get(""), 26};
    const auto question = Markup::Plain("Your car is wrecked. Patch it up and jump back in?");
    // Just wide enough for all but the last word.
    const float width =
        Paragraph::Set(Markup::Plain("Your car is wrecked. Patch it up and jump back"), style).extent.x + 1;
    const Paragraph plain = Paragraph::Set(question, style, width);
    ASSERT_EQ(plain.lines.size(), 2u);
    ASSERT_TRUE(plain.LeavesAWordAlone(question));

    // The height of 500 leaves plenty of room, so only the lonely "in?" gives a reason to break
    // the lines elsewhere.
    const Paragraph fitted = Paragraph::Fit(question, style, {width, 500}, 10);
    EXPECT_EQ(fitted.lines.size(), 2u);
    EXPECT_EQ(fitted.fontSize, 26) << "nothing shrinks for it";
    EXPECT_FALSE(fitted.LeavesAWordAlone(question));
    EXPECT_GT(fitted.lines.back().width, fitted.lines.front().width / 2);

    // A line that the text itself breaks is meant.
    const auto broken = Markup::Plain("Your car is wrecked. Patch it up and jump back\nin?");
    EXPECT_FALSE(Paragraph::Set(broken, style, width).LeavesAWordAlone(broken));
}

TEST(Text, FindsTheLinkUnderThePointer)
{
    TestScreen screen("Terms: {Text: {text: 'WWWWW<link=\"https://example.org\">WWWWW</link>'}}");
    auto& text = screen.Get<Text>("Terms");
    // The ten letters are centred, so the link is the right half: 20 to the right hits it, 20 to
    // the left meets plain text, and 40 up is off the line.
    EXPECT_EQ(text.LinkAt(kMiddle + Vec2(20, 0)), "https://example.org");
    EXPECT_FALSE(text.LinkAt(kMiddle - Vec2(20, 0)));
    EXPECT_FALSE(text.LinkAt(kMiddle + Vec2(20, 40)));
}

TEST(Text, FollowsTheLanguageEvenWhileInactive)
{
    TestScreen screen("Shut: {extends: ui/button, with: {key: CLOSE}}");
    screen["Shut"].SetActive(false);
    // An unknown language is refused with false.
    EXPECT_FALSE(Localisation::Instance().SetLanguage("xx"));
    EXPECT_TRUE(Localisation::Instance().SetLanguage("de"));
    screen["Shut"].SetActive(true);

    // No frame runs after the button comes back, so its caption must already be German by then.
    const auto elements = VisibleElements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].text, "SCHLIESSEN");
    EXPECT_TRUE(elements[0].clickable);
    EXPECT_TRUE(FindClickTarget("SCHLIESSEN").pixel);
}

TEST(Localisation, ReportsMissingTexts)
{
    TestEngine engine;
    engine.WriteContent("text/en/zz.yaml", "OK: Fine\nLONELY: Hello");
    engine.WriteContent("templates/zz.yaml", "Text:\n  key: NOWHERE");
    // IsSupersetOf lets the check report other lines as well, since these files can break more
    // than one rule.
    EXPECT_THAT(CheckContent().Lines(), IsSupersetOf({HasSubstr("zz.yaml:1: another topic gives 'OK'"),
                                                      HasSubstr("zz.yaml:2: 'LONELY' is missing in text/ru"),
                                                      HasSubstr("zz.yaml:2: there is no text 'NOWHERE'")}));
    // A missing text shows its own key, and the error log names it.
    EXPECT_EQ(Localisation::Instance().Get("NOWHERE"), "NOWHERE");
    EXPECT_THAT(engine.TakeErrors(), Contains(HasSubstr("NOWHERE")));
}

TEST(Localisation, PicksTheFormOfACountByTheRuleOfTheLanguage)
{
    TestEngine engine;
    // OLD has no forms and must come out the same for every count. The star stays in what Get
    // returns; putting the number in is not its work.
    engine.WriteContent("text/en/zz.yaml", "CRATES: {one: '* crate', other: '* crates'}\nOLD: '* crates'");
    engine.WriteContent("text/de/zz.yaml", "CRATES: {one: '* Kiste', other: '* Kisten'}\nOLD: '* Kisten'");
    engine.WriteContent("text/ru/zz.yaml", "CRATES:\n  one: '* ящик'\n  few: '* ящика'\n  many: '* ящиков'\n"
                                           "OLD: '* ящиков'");
    struct Case {
        long long count;
        const char* en;
        const char* de;
        const char* ru;
    };
    // Russian goes by the last digits: 21 and 101 take "one", 22 and 1024 take "few", but 11 to 14
    // take "many", also in 111 and 112. A negative count takes the form of its absolute value.
    const Case cases[] = {
        {0, "crates", "Kisten", "ящиков"},   {1, "crate", "Kiste", "ящик"},       {2, "crates", "Kisten", "ящика"},
        {5, "crates", "Kisten", "ящиков"},   {11, "crates", "Kisten", "ящиков"},  {12, "crates", "Kisten", "ящиков"},
        {14, "crates", "Kisten", "ящиков"},  {21, "crates", "Kisten", "ящик"},    {22, "crates", "Kisten", "ящика"},
        {25, "crates", "Kisten", "ящиков"},  {101, "crates", "Kisten", "ящик"},   {111, "crates", "Kisten", "ящиков"},
        {112, "crates", "Kisten", "ящиков"}, {1024, "crates", "Kisten", "ящика"}, {-1, "crate", "Kiste", "ящик"},
    };
    Localisation& texts = Localisation::Instance();
    // Without a count the general form is used, which is "other" in English and German and "many"
    // in Russian.
    for (const auto& [language, general] : {std::pair{"en", "* crates"}, {"de", "* Kisten"}, {"ru", "* ящиков"}}) {
        ASSERT_TRUE(texts.SetLanguage(language));
        EXPECT_EQ(texts.Get("CRATES"), general) << language;
        for (const Case& test : cases) {
            const std::string word = language == std::string("en")   ? test.en
                                     : language == std::string("de") ? test.de
                                                                     : test.ru;
            EXPECT_EQ(texts.Get("CRATES", test.count), "* " + word) << language << " " << test.count;
            EXPECT_EQ(texts.Get("OLD", test.count), general) << language << " " << test.count;
        }
    }
    EXPECT_EQ(texts.Get("NOWHERE", 2), "NOWHERE");
    // ElementsAre allows exactly one error, so none of the counted lookups above may have logged
    // anything.
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("NOWHERE")));
    EXPECT_THAT(CheckContent().Lines(), Not(Contains(HasSubstr("zz.yaml"))));
}

TEST(Localisation, ReportsCountedTextsWhoseFormsAreNotThoseOfTheLanguage)
{
    TestEngine engine;
    engine.WriteContent("text/en/zz.yaml",
                        "LACKS: {one: a}\nSTRANGE: {one: a, few: b, other: c}\nGOOD: {one: a, other: b}");
    engine.WriteContent("text/de/zz.yaml", "LACKS: x\nSTRANGE: x\nGOOD: {one: a, other: b}");
    engine.WriteContent("text/ru/zz.yaml",
                        "LACKS: x\nGOOD: {one: a, few: b, many: c}\nSTRANGE:\n  one: a\n  few: b\n  other: c");
    EXPECT_THAT(CheckContent().Lines(),
                IsSupersetOf({HasSubstr("en/zz.yaml:1: this text has no form for 'other'"),
                              HasSubstr("en/zz.yaml:2: a text of text/en has forms for one, other, and none for 'few'"),
                              HasSubstr("ru/zz.yaml:6: a text of text/ru has forms for one, few, many, and none for "
                                        "'other'")}));
    // GOOD has other forms in Russian than in English, which must not make it count as missing.
    EXPECT_THAT(CheckContent().Lines(), Not(Contains(HasSubstr("'GOOD' is missing"))));
    // The game leaves a badly written text out, and says so, rather than stop.
    EXPECT_EQ(Localisation::Instance().Get("GOOD", 1), "a");
    EXPECT_THAT(engine.TakeErrors(), Contains(HasSubstr("zz.yaml:1: this text has no form for 'other'")));
}

TEST(Localisation, WantsAPluralRuleForEveryLanguage)
{
    TestEngine engine;
    engine.WriteContent("text/languages.yaml", "[en, xx]");
    // The first call loads the languages, so it has to happen inside the lambda for the matcher to
    // catch the exception.
    EXPECT_THAT([] { Localisation::Instance(); },
                ThrowsMessage<ContentError>(HasSubstr("no plural rule for the language 'xx'")));
}

TEST(Fonts, NameThePackageOfAMissingFile)
{
    TestEngine engine;
    engine.WriteContent("fonts.yaml", "display: {file: Nothing.ttf, package: fonts-nothing}");
    EXPECT_THAT([] { Service<Fonts>().Get(""); },
                ThrowsMessage<ContentError>(HasSubstr("install the package fonts-nothing")));
}

} // namespace
} // namespace brumvex
