/*
 * Opens the fonts listed in fonts.yaml on first request and keeps them under their names. The
 * check opens every listed font through the same Get, so a missing or unreadable file shows up
 * there.
 */
#include "engine/ui/text/Fonts.h"

#include "engine/base/Services.h"
#include "engine/content/Checks.h"
#include "engine/content/Content.h"
#include "engine/content/TypeInfo.h"
#include "engine/platform/SystemFonts.h"
#include "engine/ui/text/Font.h"

namespace brumvex {
namespace {

Node FontList()
{
    const auto file = Content::FindFile("fonts.yaml");
    if (!file)
        throw Error("The content has no fonts.yaml");
    return Node::Load(*file);
}

std::filesystem::path FileOf(const Node& entry)
{
    const std::string& name = entry.Required("file").Text();
    // A file in the content wins over an installed one of the same name.
    if (const auto own = Content::FindFile(name))
        return *own;
    if (const auto installed = FindSystemFont(name))
        return *installed;
    entry.Fail(fmt::format("the font {} is missing: install the package {}", name, entry.Required("package").Text()));
}

void CheckFonts(Faults& faults)
{
    const Node list = FontList();
    for (const auto& entry : list.Entries())
        faults.Try([&] { Service<Fonts>().Get(entry.key.Text()); });
}

} // namespace

REGISTER_CHECK(&CheckFonts)

Fonts::Fonts() : _list(FontList()) {}
Fonts::~Fonts() = default;

const Font& Fonts::Get(const std::string& name)
{
    if (const auto open = _open.find(name); open != _open.end())
        return *open->second;
    if (name.empty() && !_list.Entries().empty())
        return Get(_list.Entries().front().key.Text());

    const Node entry = _list.Required(name);
    entry.AllowKeys({"file", "package", "swell", "bold"});
    auto opened = std::make_unique<Font>(FileOf(entry), ReadOr(entry["swell"], 0.0f));
    // Stored before its bold is looked up, so that two fonts naming each other end the recursion.
    // The font itself lives on the heap, so the reference outlasts later insertions.
    Font& font = *(_open[name] = std::move(opened));
    if (const Node bold = entry["bold"])
        font.bold = &Get(bold.Text());
    return font;
}

} // namespace brumvex
