/*
 * Converts values to JSON and back by walking their TypeInfo, with records, lists, maps and
 * optionals handled by recursion. Reading fills the value in place and carries a path such as
 * $.items[2].name for the error message. Read returns false if the JSON has the wrong shape, and
 * ReadOrFail turns that into a FormatError; the two call each other for nested values.
 */
#include "engine/storage/Json.h"

#include "engine/base/Strings.h"
#include "engine/storage/StoredText.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace brumvex {
namespace {

using Json = nlohmann::ordered_json;
using Kind = TypeInfo::Kind;

/// Going through the text keeps a float as short as it prints: 0.1, not 0.10000000149.
Json RealToJson(const std::string& text)
{
    // Infinity and NaN have no JSON number, and the library would write them as null, so they are
    // kept as text.
    const std::optional<double> number = ParseDouble(text);
    return number && std::isfinite(*number) ? Json(*number) : Json(text);
}

Json Write(const void* value, const TypeInfo& type, JsonEnums enums)
{
    Json json;
    switch (type.kind) {
    case Kind::Bool: return reflection::As<bool>(value);
    case Kind::Integer: return ParseInteger(type.toText(value)).value();
    case Kind::Real: return RealToJson(ToStoredText(value, type));
    case Kind::Text: return type.toText(value);
    case Kind::Enum: return enums == JsonEnums::AsNames ? Json(type.toText(value)) : Json(reflection::As<int>(value));
    case Kind::Optional: return type.size(value) > 0 ? Write(type.at(value, 0), type.element(), enums) : Json();
    case Kind::Record:
        json = Json::object();
        for (const FieldInfo& field : type.fields(value))
            json[field.name] = Write(field.In(value), field.type(), enums);
        return json;
    case Kind::List:
        json = Json::array();
        for (std::size_t index = 0; index < type.size(value); ++index)
            json.push_back(Write(type.at(value, index), type.element(), enums));
        return json;
    case Kind::Map:
        json = Json::object();
        for (std::size_t index = 0; index < type.size(value); ++index)
            json[type.key().toText(type.keyAt(value, index))] = Write(type.at(value, index), type.element(), enums);
        return json;
    default: throw FormatError(fmt::format("{} has no JSON form", type.Name()));
    }
}

// Replies come from outside: the unordered form is read, because it never copies a deeply nested value.
using Reply = nlohmann::json;

// Gives the text that FromStoredText parses: a string without its quotes, and anything else as
// JSON writes it, so that 5 and "5" read alike.
std::string PlainText(const Reply& json, const TypeInfo& type)
{
    if (json.is_string())
        return json.get<std::string>();
    // dump would give "3.0", with a fraction that an integer's text does not have.
    if (json.is_number_float() && type.kind == Kind::Integer)
        return fmt::format("{}", json.get<double>()); // 3.0 becomes "3"
    return json.dump();
}

bool Read(const Reply& json, void* value, const TypeInfo& type, const std::string& path);

void ReadOrFail(const Reply& json, void* value, const TypeInfo& type, const std::string& path)
{
    if (!Read(json, value, type, path))
        throw FormatError(fmt::format("{}: this {} is no {}", path, json.type_name(), type.Name()));
}

bool Read(const Reply& json, void* value, const TypeInfo& type, const std::string& path)
{
    switch (type.kind) {
    case Kind::Optional:
        // Room for the element is made before it is read. The path stays the same, because an
        // optional adds no level to the JSON.
        type.resize(value, json.is_null() ? 0 : 1);
        return json.is_null() || Read(json, type.at(value, 0), type.element(), path);
    case Kind::Record:
        if (!json.is_object())
            return false;
        for (const FieldInfo& field : type.fields(value)) {
            const auto entry = json.find(field.name);
            // This also holds for an optional field: null leaves it as it is. The case above
            // empties an optional only as a list item, a map value or the whole text.
            if (entry != json.end() && !entry->is_null())
                ReadOrFail(*entry, field.In(value), field.type(), path + '.' + field.name);
        }
        return true;
    case Kind::List:
        // The list gets its final size first, so the items are read straight into their places. A
        // refused size counts as a wrong shape.
        if (!json.is_array() || !type.resize(value, json.size()))
            return false;
        for (std::size_t index = 0; index < json.size(); ++index)
            ReadOrFail(json[index], type.at(value, index), type.element(), fmt::format("{}[{}]", path, index));
        return true;
    case Kind::Map:
        if (!json.is_object())
            return false;
        type.resize(value, 0);
        for (const auto& [key, item] : json.items()) {
            // The key arrives as text, and insert returns the place for its value, or null if it
            // does not take the key, which fails the whole map.
            void* inserted = type.insert(value, key);
            if (!inserted)
                return false;
            ReadOrFail(item, inserted, type.element(), path + '.' + key);
        }
        return true;
    // Objects, arrays and null never fit a plain value, so [1, null] fails for a list of integers
    // but not for one of optional integers.
    default: return json.is_primitive() && !json.is_null() && FromStoredText(value, type, PlainText(json, type));
    }
}

} // namespace

std::string WriteJson(const void* value, const TypeInfo& type, JsonEnums enums)
{
    // Text that is not valid UTF-8 gets replacement characters; by default the library would
    // throw.
    return Write(value, type, enums).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadJson(std::string_view text, void* value, const TypeInfo& type)
{
    Reply json;
    try {
        json = Reply::parse(text);
    } catch (const Reply::exception& exception) {
        // The library's message may quote the input, so it is cut to 200 characters.
        throw FormatError(fmt::format("Malformed JSON: {:.200}", exception.what()));
    }
    ReadOrFail(json, value, type, "$");
}

} // namespace brumvex
