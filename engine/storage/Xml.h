#pragma once

#include "engine/content/TypeInfo.h"
#include "engine/storage/FormatError.h"

#include <string>
#include <string_view>

// XML for any type with FIELDS, and for lists and plain values. The root and list items are named after their type,
// without its enclosing types; a field is an element of its name; enumerations go by name; an empty optional is left
// out. Numbers read back exactly, whatever the locale. Maps and references have no XML form.
namespace brumvex {

std::string WriteXml(const void* value, const TypeInfo& type);
/// Unknown elements are ignored, fields without an element keep their value, and lists are replaced. The entities of a
/// document type are never expanded. After a `FormatError` the value may be half read.
void ReadXml(std::string_view text, void* value, const TypeInfo& type);

template <class T>
std::string ToXml(const T& value)
{
    return WriteXml(&value, TypeOf<T>());
}

/// Throws a `FormatError`.
template <class T>
T FromXml(std::string_view text)
{
    T value{};
    ReadXml(text, &value, TypeOf<T>());
    return value;
}

bool RegisterXmlName(const std::type_info& type, std::string name);

} // namespace brumvex

/// For a type that stored data knows by another name than the code does.
#define REGISTER_XML_NAME(Type, name) BRUMVEX_AT_START(::brumvex::RegisterXmlName(typeid(Type), name))
