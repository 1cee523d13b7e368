#pragma once

#include "engine/base/Event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvex {

class Node;

/// The kinds of count whose words a language tells apart: "1 car", "2 cars". In a text file they are written
/// `one`, `few`, `many` and `other`.
enum class Plural { One, Few, Many, Other };

/// How a language picks the form of a text for a count.
struct PluralRule {
    /// The categories that each counted text of the language has a form for. The last is the general one, which
    /// the text shows where no count is given.
    std::vector<Plural> categories;
    Plural (*categoryOf)(long long count) = nullptr;
};

/// The rule of a language by its code, or null for a language the game has no rule for.
const PluralRule* PluralRuleOf(std::string_view language);
std::string_view PluralName(Plural category);

/// One text of a language: a single form, or, for a text that holds a count, one form for each plural category.
struct LocalText {
    std::string text;                    ///< The only form, or the general one
    std::map<Plural, std::string> forms; ///< Empty for a text of a single form
};

/// The texts that players read, by key. A language's table is all of `content/text/<language>/*.yaml` together.
/// A text that holds a count may give one form for each plural category of its language:
/// `CARS: {one: "* car", other: "* cars"}`.
class Localisation {
public:
    using Texts = std::map<std::string, LocalText, std::less<>>;

    /// Raised after the language has changed. Each `Text` with a key follows by itself.
    Event<> languageChanged;

    static Localisation& Instance();
    Localisation();

    /// The codes in content/text/languages.yaml: "en", "de", "ru". The game starts in the first.
    const std::vector<std::string>& Languages() const { return _languages; }
    const std::string& Language() const { return _language; }
    /// False, and no change, for an unknown code. The choice is not saved.
    bool SetLanguage(std::string_view code);

    /// The current language's table.
    const Texts& Table() const { return _table; }
    bool Has(std::string_view key) const { return _table.contains(key); }
    /// An empty key gives an empty text. A missing one gives the key itself, and is a logged error the first time.
    /// A counted text gives its general form.
    std::string Get(std::string_view key);
    /// The form that the current language's rule picks for the count; a text of a single form is the same for all.
    /// The count is not put into the text: that is for the caller, who knows how it is written.
    std::string Get(std::string_view key, long long count);

private:
    const LocalText* Find(std::string_view key);

    std::vector<std::string> _languages;
    std::string _language;
    const PluralRule* _rule = nullptr;
    Texts _table;
    std::vector<std::string> _missed;
};

/// The key of a text. As a field it is checked when the content is loaded.
struct TextKey : std::string {
    TextKey(std::string key = {}) : std::string(std::move(key)) {}

    /// In the current language.
    std::string Localised() const { return Localisation::Instance().Get(*this); }
    /// In the current language, in the form for the count.
    std::string Localised(long long count) const { return Localisation::Instance().Get(*this, count); }

    std::string ToText() const { return *this; }
    static std::optional<TextKey> FromText(std::string_view text) { return TextKey(std::string(text)); }
    void Load(const Node& node);
};

} // namespace brumvex
