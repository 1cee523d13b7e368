#include "engine/storage/StoredText.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace brumvex {
namespace {

using reflection::As;

bool IsFloat(const TypeInfo& type)
{
    return *type.id == typeid(float);
}

bool ReadReal(void* value, const TypeInfo& type, std::string_view text)
{
    using Limits = std::numeric_limits<double>;
    if (text != "NaN" && text != "INF" && text != "-INF")
        return type.fromText(value, text);

    const double special = text == "NaN" ? Limits::quiet_NaN() : Limits::infinity() * (text == "INF" ? 1 : -1);
    if (IsFloat(type))
        As<float>(value) = float(special);
    else
        As<double>(value) = special;
    return true;
}

bool EqualButForCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

bool ReadEnum(void* value, const TypeInfo& type, std::string_view text)
{
    if (type.fromText(value, text))
        return true;
    for (const EnumInfo::Entry& entry : type.enumInfo->Entries()) {
        if (EqualButForCase(entry.name, text))
            return type.fromText(value, entry.name);
    }
    return TypeOf<int>().fromText(value, text);
}

} // namespace

std::string ToStoredText(const void* value, const TypeInfo& type)
{
    if (type.kind == TypeInfo::Kind::Real) {
        const double number = IsFloat(type) ? As<float>(value) : As<double>(value);
        if (std::isnan(number))
            return "NaN";
        if (std::isinf(number))
            return number > 0 ? "INF" : "-INF";
    }
    return type.toText(value);
}

bool FromStoredText(void* value, const TypeInfo& type, std::string_view text)
{
    if (*type.id != typeid(std::string))
        text = Trim(text);

    switch (type.kind) {
    case TypeInfo::Kind::Bool: return type.fromText(value, text == "1" ? "true" : text == "0" ? "false" : text);
    case TypeInfo::Kind::Real: return ReadReal(value, type, text);
    case TypeInfo::Kind::Enum: return ReadEnum(value, type, text);
    default: return type.fromText && type.fromText(value, text);
    }
}

} // namespace brumvex
