/*
 * Keeps a registry of enumeration types and converts between typed values and their stored form, a
 * type name with a number. Types enter the registry through `EnumType::Of`, and a stored name is
 * looked up there again when the value is read. `MergeEnums` flattens several types into parallel
 * lists of values and labels.
 */
#include "game/core/toolkit/SerializedEnum.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <deque>

namespace brumvex {
namespace {

/// Filled before `main`, and never changed after.
std::deque<EnumType>& KnownTypes()
{
    // A deque keeps its elements in place when it grows at the end, so the references that
    // `Register` returns stay valid.
    static std::deque<EnumType> types;
    return types;
}

} // namespace

const EnumType& EnumType::Register(const std::type_info& id, const EnumInfo& (*info)())
{
    return KnownTypes().emplace_back(EnumType{ReplaceAll(TypeName(id), "::", "+"), info});
}

std::string_view EnumType::SimpleName() const
{
    // The view points into `fullName` and lives no longer than that string.
    return Split(fullName, '+').back();
}

std::string AnyEnum::Name() const
{
    return type ? type->info().NameOf(value) : std::string();
}

void AnyEnum::Expect(const EnumType& expected) const
{
    // Comparing addresses is enough, because `Of` registers a type once and returns that same
    // object afterwards.
    if (type != &expected)
        throw Error(fmt::format("'{}' is no {}", Name(), expected.fullName));
}

const EnumType* SerializedType::GetEnumType(std::string_view enumName)
{
    const auto found = std::ranges::find(KnownTypes(), enumName, &EnumType::fullName);
    return found == KnownTypes().end() ? nullptr : &*found;
}

SerializedEnum SerializedEnum::GenerateBy(AnyEnum value)
{
    return {{value.type ? value.type->fullName : ""}, value.value};
}

AnyEnum SerializedEnum::GetEnum() const
{
    const EnumType* type = serializedType.GetEnumType();
    if (!type)
        throw Error(fmt::format("'{}' names no enumeration", serializedType.strType));
    // The number is passed on unchecked, so it need not belong to a member.
    return {*type, enumValue};
}

MergeEnums::MergeEnums(const std::vector<const EnumType*>& typesEnums)
{
    for (const EnumType* type : typesEnums) {
        const auto declared = type->info().Entries();
        std::vector<EnumInfo::Entry> entries(declared.begin(), declared.end());
        // Compared as unsigned, negative values come last: -1, 0, 3 are listed as 0, 3, -1.
        std::ranges::sort(entries, {}, [](const EnumInfo::Entry& entry) { return unsigned(entry.value); });

        const std::string prefix = ModifyEnumName(type->SimpleName());
        for (const auto& [name, value] : entries) {
            _enumsValues.emplace_back(*type, value);
            _stringEnumElems.push_back(prefix + "_" + name);
        }
    }
}

std::string MergeEnums::ModifyEnumName(std::string_view enumTypeName)
{
    std::string name(enumTypeName);
    // The order matters: "Enum" before "Enums" would leave an "s" behind. "BulletType" becomes
    // "Bullet", which gives labels such as "Bullet_none".
    for (const char* fragment : {"Enums", "Enum", "Types", "types", "Type", "type", "_"})
        name = ReplaceAll(name, fragment, "");
    return name;
}

} // namespace brumvex
