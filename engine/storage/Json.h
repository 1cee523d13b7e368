#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/storage/FormatError.h"

#include <string>
#include <string_view>

// JSON for any type with FIELDS, and for lists, maps and plain values. A record is an object with its fields in order,
// and an empty optional is null.
namespace brumvex {

/// How enumerations are written. Both forms are read.
enum class JsonEnums { AsNumbers, AsNames };

/// On one line.
std::string WriteJson(const void* value, const TypeInfo& type, JsonEnums enums);
/// Unknown keys are ignored, fields that are absent or null keep their value, and lists and maps are replaced. A number
/// may come in quotes, and a text as a number. After a `FormatError` the value may be half read.
void ReadJson(std::string_view text, void* value, const TypeInfo& type);

template <class T>
std::string ToJson(const T& value, JsonEnums enums = JsonEnums::AsNumbers)
{
    return WriteJson(&value, TypeOf<T>(), enums);
}

/// Throws a `FormatError`.
template <class T>
T FromJson(std::string_view text)
{
    T value{};
    ReadJson(text, &value, TypeOf<T>());
    return value;
}

} // namespace brumvex
