#include "engine/ui/Localisation.h"

#include "engine/base/Services.h"
#include "engine/content/Checks.h"
#include "engine/content/Content.h"
#include "engine/content/TypeInfo.h"

namespace brumvex {
namespace {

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

Localisation::Texts ReadTable(const std::string& language)
{
    Localisation::Texts table;
    for (const auto& [key, text] : ReadEntries(language))
        table.emplace(key.Text(), text.Text());
    return table;
}

void CheckTexts(Faults& faults)
{
    std::map<std::string, Localisation::Texts> tables;
    for (const std::string& language : Localisation::Instance().Languages())
        tables[language] = ReadTable(language);

    for (const auto& [language, table] : tables)
        for (const auto& [key, text] : ReadEntries(language)) {
            faults.Require(table.at(key.Text()) == text.Text(), key.Source(),
                           fmt::format("another topic gives '{}' a different text", key.Text()));
            for (const auto& [other, otherTable] : tables)
                faults.Require(otherTable.contains(key.Text()), key.Source(),
                               fmt::format("'{}' is missing in text/{}", key.Text(), other));
        }
}

} // namespace

REGISTER_CHECK(&CheckTexts)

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
    SetLanguage(_languages.front());
}

bool Localisation::SetLanguage(std::string_view code)
{
    if (std::ranges::find(_languages, code) == _languages.end())
        return false;
    if (code != _language) {
        _table = ReadTable(std::string(code));
        _language = code;
        languageChanged.Raise();
    }
    return true;
}

std::string Localisation::Get(std::string_view key)
{
    if (const auto found = _table.find(key); found != _table.end())
        return found->second;
    if (!key.empty() && std::ranges::find(_missed, key) == _missed.end()) {
        _missed.emplace_back(key);
        LogError("There is no text '{}' in text/{}", key, _language);
    }
    return std::string(key);
}

void TextKey::Load(const Node& node)
{
    assign(node ? node.Text() : "");
    if (!empty() && !Localisation::Instance().Has(*this))
        node.Fail(fmt::format("there is no text '{}' in text/{}", c_str(), Localisation::Instance().Language()));
}

} // namespace brumvex
