#include "engine/storage/Xml.h"

#include "engine/storage/StoredText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace brumvex {
namespace {

using Kind = TypeInfo::Kind;

/// Filled before `main`, and constant from then on.
std::unordered_map<std::type_index, std::string>& RegisteredNames()
{
    static std::unordered_map<std::type_index, std::string> names{{typeid(bool), "boolean"},
                                                                  {typeid(std::string), "string"}};
    return names;
}

std::string ElementName(const TypeInfo& type)
{
    if (const auto registered = RegisteredNames().find(*type.id); registered != RegisteredNames().end())
        return registered->second;
    if (type.kind == Kind::Optional)
        return ElementName(type.element());
    if (type.kind == Kind::List)
        return "ArrayOf" + ElementName(type.element());

    std::string name = type.Name();
    name.erase(std::min(name.find('<'), name.size()));
    name.erase(0, name.rfind(':') + 1);
    std::erase(name, ' ');
    return name;
}

class Writer {
public:
    void Append(pugi::xml_node parent, const std::string& name, const void* value, const TypeInfo& type)
    {
        if (type.kind != Kind::Optional)
            Fill(parent.append_child(name.c_str()), value, type);
        else if (type.size(value) > 0)
            Append(parent, name, type.at(value, 0), type.element());
    }

private:
    void Fill(pugi::xml_node element, const void* value, const TypeInfo& type)
    {
        if (type.kind == Kind::Record) {
            for (const FieldInfo& field : type.fields(value))
                Append(element, field.name, field.In(value), field.type());
        } else if (type.kind == Kind::List) {
            const TypeInfo& item = type.element();
            for (std::size_t index = 0; index < type.size(value); ++index)
                Append(element, ItemName(item), type.at(value, index), item);
        } else if (type.toText) {
            element.text().set(ToStoredText(value, type).c_str());
        } else {
            throw FormatError(fmt::format("{} has no XML form", type.Name()));
        }
    }

    const std::string& ItemName(const TypeInfo& type)
    {
        std::string& name = _itemNames[&type];
        if (name.empty())
            name = ElementName(type);
        return name;
    }

    std::unordered_map<const TypeInfo*, std::string> _itemNames; ///< Working out a type's name is slow
};

struct TextSink : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

std::vector<pugi::xml_node> ElementsIn(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent) {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    }
    return elements;
}

void ReadElement(pugi::xml_node element, void* value, const TypeInfo& type)
{
    if (type.kind == Kind::Record) {
        for (const pugi::xml_node child : element) {
            if (const FieldInfo* field = type.FindField(value, child.name()))
                ReadElement(child, field->In(value), field->type());
        }
    } else if (type.kind == Kind::List) {
        const std::vector<pugi::xml_node> items = ElementsIn(element);
        if (!type.resize(value, items.size()))
            throw FormatError(fmt::format("{}: expected {} items", element.path(), type.size(value)));
        for (std::size_t index = 0; index < items.size(); ++index)
            ReadElement(items[index], type.at(value, index), type.element());
    } else if (type.kind == Kind::Optional) {
        const bool absent = element.attribute("xsi:nil").as_bool();
        type.resize(value, absent ? 0 : 1);
        if (!absent)
            ReadElement(element, type.at(value, 0), type.element());
    } else if (!FromStoredText(value, type, element.text().get())) {
        throw FormatError(fmt::format("{}: '{:.40}' is no {}", element.path(), element.text().get(), type.Name()));
    }
}

} // namespace

bool RegisterXmlName(const std::type_info& type, std::string name)
{
    return RegisteredNames().emplace(type, std::move(name)).second;
}

std::string WriteXml(const void* value, const TypeInfo& type)
{
    pugi::xml_document document;
    Writer().Append(document, ElementName(type), value, type);
    document.document_element().append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    document.document_element().append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";

    TextSink sink;
    document.save(sink, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(sink.text);
}

void ReadXml(std::string_view text, void* value, const TypeInfo& type)
{
    // Line ends and texts of nothing but blanks are left as they were written.
    constexpr unsigned kOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8);
    if (!parsed)
        throw FormatError(fmt::format("Malformed XML at byte {}: {}", parsed.offset, parsed.description()));

    const pugi::xml_node root = document.document_element();
    if (root.name() != ElementName(type))
        throw FormatError(fmt::format("Expected <{}>, found <{:.40}>", ElementName(type), root.name()));
    ReadElement(root, value, type);
}

} // namespace brumvex
