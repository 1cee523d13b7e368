#pragma once

#include "engine/base/Event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvex {

class Node;

/// The texts that players read, by key. A language's table is all of `content/text/<language>/*.yaml` together.
class Localisation {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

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
    std::string Get(std::string_view key);

private:
    std::vector<std::string> _languages;
    std::string _language;
    Texts _table;
    std::vector<std::string> _missed;
};

/// The key of a text. As a field it is checked when the content is loaded.
struct TextKey : std::string {
    TextKey(std::string key = {}) : std::string(std::move(key)) {}

    /// In the current language.
    std::string Localised() const { return Localisation::Instance().Get(*this); }

    std::string ToText() const { return *this; }
    static std::optional<TextKey> FromText(std::string_view text) { return TextKey(std::string(text)); }
    void Load(const Node& node);
};

} // namespace brumvex
