/*
 * Loads the texts of one language into a table and answers lookups by key, with a plural form
 * where a count is given. The constructor reads the list of languages, demands a plural rule for
 * each and switches to the first; SetLanguage replaces table, rule and code together and then
 * tells the listeners. A registered check reads all the languages and compares their keys. Both
 * ways go through ReadEntries and ReadText, so a text is judged alike in the check and in the
 * game.
 */
#include "engine/ui/Localisation.h"

#include "engine/base/Services.h"
#include "engine/content/Checks.h"
#include "engine/content/Content.h"
#include "engine/content/TypeInfo.h"

#include <cstdlib>

namespace brumvex {
namespace {

/// English and German: "1 car", and "0 cars", "2 cars", "21 cars".
Plural OneOrOther(long long count)
{
    return std::llabs(count) == 1 ? Plural::One : Plural::Other;
}

/// Russian: 1, 21, 101 take one form, 2 to 4 and 22 to 24 another, and 0, 5 to 20, 25 to 30 and 111 a third.
Plural OneFewMany(long long count)
{
    // The last two digits decide, whatever the sign: 111 leaves 11, which One excludes, and so
    // ends up as Many.
    const long long tens = std::llabs(count) % 100;
    const long long units = tens % 10;
    if (units == 1 && tens != 11)
        return Plural::One;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return Plural::Few;
    return Plural::Many;
}

struct LanguageRule {
    std::string_view language;
    PluralRule rule;
};

const std::vector<LanguageRule>& Rules()
{
    // Each list of categories ends with the form used when there is no count, as ReadText takes
    // the last one. The rules are static, so pointers from PluralRuleOf stay valid.
    static const std::vector<LanguageRule> rules{
        {"en", {{Plural::One, Plural::Other}, &OneOrOther}},
        {"de", {{Plural::One, Plural::Other}, &OneOrOther}},
        {"ru", {{Plural::One, Plural::Few, Plural::Many}, &OneFewMany}},
    };
    return rules;
}

// Indexed by the value of a Plural, so the two must keep the same order.
constexpr std::string_view kPluralNames[] = {"one", "few", "many", "other"};

std::string CategoryList(const PluralRule& rule)
{
    std::string list;
    for (const Plural category : rule.categories)
        list += fmt::format("{}{}", list.empty() ? "" : ", ", PluralName(category));
    return list;
}

const PluralRule& RequireRule(const std::string& language, const Node& where)
{
    const PluralRule* rule = PluralRuleOf(language);
    // This relies on Fail throwing, as the pointer is followed right after.
    if (!rule)
        where.Fail(fmt::format("the game knows no plural rule for the language '{}'", language));
    return *rule;
}

/// A text as it is written: a single form, or a map of the forms for each plural category of the language.
LocalText ReadText(const Node& written, const PluralRule& rule, const std::string& language)
{
    // Without forms, a lookup with a count gets this one text whatever the count.
    if (!written.IsMap())
        return {written.Text(), {}};
    LocalText read;
    for (const auto& [name, form] : written.Entries()) {
        const auto category = std::ranges::find(rule.categories, name.Text(), &PluralName);
        if (category == rule.categories.end())
            name.Fail(fmt::format("a text of text/{} has forms for {}, and none for '{}'", language, CategoryList(rule),
                                  name.Text()));
        read.forms.emplace(*category, form.Text());
    }
    // Together with the test above, this makes the forms match the categories of the rule exactly,
    // neither more nor fewer.
    for (const Plural category : rule.categories)
        if (!read.forms.contains(category))
            written.Fail(fmt::format("this text has no form for '{}' (text/{} has forms for {})", PluralName(category),
                                     language, CategoryList(rule)));
    // For a lookup without a count: 'other' in English, 'many' in Russian.
    read.text = read.forms.at(rule.categories.back());
    return read;
}

/// Every key and text of a language, topic by topic.
std::vector<Node::Entry> ReadEntries(const std::string& language)
{
    const std::string folder = "text/" + language;
    std::vector<Node::Entry> entries;
    for (const std::string& topic : Content::ListFiles(folder, ".yaml")) {
        const Node texts = Content::Document(folder, topic);
        std::ranges::copy(texts.Entries(), std::back_inserter(entries));
    }
    return entries;
}

/// A text that is badly written is left out, as a logged error, so that the others still show.
Localisation::Texts ReadTable(const std::string& language, const PluralRule& rule)
{
    Localisation::Texts table;
    for (const auto& [key, text] : ReadEntries(language)) {
        try {
            // If two topics give the same key, emplace keeps the first.
            table.emplace(key.Text(), ReadText(text, rule, language));
        } catch (const ContentError& fault) {
            LogError("{}", fault.what());
        }
    }
    return table;
}

void CheckTexts(Faults& faults)
{
    struct Written {
        Node key;
        LocalText text;
    };
    const Node list = Content::Document("text", "languages");
    std::map<std::string, std::vector<Written>> languages;
    std::map<std::string, Localisation::Texts> tables;
    for (const std::string& language : Localisation::Instance().Languages()) {
        const PluralRule& rule = RequireRule(language, list);
        Localisation::Texts& table = tables[language];
        // Each text on its own, so that one badly written text hides none of the others.
        for (const auto& [key, text] : ReadEntries(language))
            faults.Try([&] {
                Written written{key, ReadText(text, rule, language)};
                // The table keeps the first text of a key, while the list keeps repeats too, for
                // the comparison below.
                table.emplace(key.Text(), written.text);
                languages[language].push_back(std::move(written));
            });
    }

    // Starts only when all the tables are filled, as each key is looked up in every one of them. A
    // key may be repeated if its text is the same.
    for (const auto& [language, texts] : languages)
        for (const auto& [key, text] : texts) {
            const LocalText& first = tables[language].at(key.Text());
            faults.Require(first.text == text.text && first.forms == text.forms, key.Source(),
                           fmt::format("another topic gives '{}' a different text", key.Text()));
            for (const auto& [other, otherTable] : tables)
                faults.Require(otherTable.contains(key.Text()), key.Source(),
                               fmt::format("'{}' is missing in text/{}", key.Text(), other));
        }
}

} // namespace

REGISTER_CHECK(&CheckTexts)

const PluralRule* PluralRuleOf(std::string_view language)
{
    const auto found = std::ranges::find(Rules(), language, &LanguageRule::language);
    return found == Rules().end() ? nullptr : &found->rule;
}

std::string_view PluralName(Plural category)
{
    return kPluralNames[static_cast<std::size_t>(category)];
}

Localisation& Localisation::Instance()
{
    return Service<Localisation>();
}

Localisation::Localisation()
{
    const Node list = Content::Document("text", "languages");
    Read(list, _languages);
    if (_languages.empty())
        list.Fail("there must be at least one language");
    // SetLanguage follows the rule's pointer without a test, which holds because each listed
    // language is checked here.
    for (const std::string& language : _languages)
        RequireRule(language, list);
    SetLanguage(_languages.front());
}

bool Localisation::SetLanguage(std::string_view code)
{
    if (std::ranges::find(_languages, code) == _languages.end())
        return false;
    // Choosing the current language again reloads nothing and tells nobody. Otherwise the event
    // comes last, so that listeners already find the new texts.
    if (code != _language) {
        const PluralRule* rule = PluralRuleOf(code);
        _table = ReadTable(std::string(code), *rule);
        _rule = rule;
        _language = code;
        languageChanged.Raise();
    }
    return true;
}

// The pointer leads into `_table`, so it must not be kept across a change of language.
const LocalText* Localisation::Find(std::string_view key)
{
    if (const auto found = _table.find(key); found != _table.end())
        return &found->second;
    // A missing key is logged once, however often it is asked for.
    if (!key.empty() && std::ranges::find(_missed, key) == _missed.end()) {
        _missed.emplace_back(key);
        LogError("There is no text '{}' in text/{}", key, _language);
    }
    return nullptr;
}

std::string Localisation::Get(std::string_view key)
{
    const LocalText* text = Find(key);
    // A missing text shows as its key.
    return text ? text->text : std::string(key);
}

std::string Localisation::Get(std::string_view key, long long count)
{
    const LocalText* text = Find(key);
    if (!text)
        return std::string(key);
    // In Russian a count of 3 picks Few. A text written as a single form has no entry here and
    // falls back on `text`.
    const auto form = text->forms.find(_rule->categoryOf(count));
    return form != text->forms.end() ? form->second : text->text;
}

void TextKey::Load(const Node& node)
{
    assign(node ? node.Text() : "");
    // Asks the current language alone; CheckTexts compares it with the others.
    if (!empty() && !Localisation::Instance().Has(*this))
        node.Fail(fmt::format("there is no text '{}' in text/{}", c_str(), Localisation::Instance().Language()));
}

} // namespace brumvex
