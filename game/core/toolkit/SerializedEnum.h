#pragma once

#include "engine/base/Enum.h"
#include "engine/content/Fields.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace brumvex {

/// An enumeration as a value. It can be found by name once some code has used it.
struct EnumType {
    std::string fullName; ///< Nested names are joined by "+": "GameConstants+StarEnum"
    const EnumInfo& (*info)();

    template <NamedEnum T>
    static const EnumType& Of()
    {
        static const EnumType& type = Register(typeid(T), &EnumInfoOf<T>);
        (void)kKnownFromStart<T>;
        return type;
    }

    /// "StarEnum"
    std::string_view SimpleName() const;

private:
    static const EnumType& Register(const std::type_info& id, const EnumInfo& (*info)());

    template <class T>
    static inline const bool kKnownFromStart = (Of<T>(), true);
};

/// A value of any enumeration: `if (reward.Is<ResourcesType>()) Add(reward.As<ResourcesType>())`.
struct AnyEnum {
    const EnumType* type = nullptr;
    int value = 0; ///< Need not be one that the type defines

    AnyEnum() = default;
    AnyEnum(const EnumType& ofType, int number) : type(&ofType), value(number) {}
    template <NamedEnum T>
    AnyEnum(T member) : AnyEnum(EnumType::Of<T>(), int(member))
    {}

    template <NamedEnum T>
    bool Is() const
    {
        return type == &EnumType::Of<T>();
    }
    /// An `Error` if it is of another enumeration.
    template <NamedEnum T>
    T As() const
    {
        Expect(EnumType::Of<T>());
        return T(value);
    }

    /// The member's name, or its number.
    std::string Name() const;
    bool operator==(const AnyEnum&) const = default;

private:
    void Expect(const EnumType& expected) const;
};

struct SerializedType {
    std::string strType; ///< An `EnumType::fullName`

    FIELDS(SerializedType, strType)

    /// Null if no enumeration has that name.
    static const EnumType* GetEnumType(std::string_view enumName);
    const EnumType* GetEnumType() const { return GetEnumType(strType); }
    bool operator==(const SerializedType&) const = default;
};

/// The stored form of an `AnyEnum`.
struct SerializedEnum {
    SerializedType serializedType;
    int enumValue = 0;

    FIELDS(SerializedEnum, serializedType, enumValue)

    static SerializedEnum GenerateBy(AnyEnum value);
    /// An `Error` if it names no enumeration.
    AnyEnum GetEnum() const;
    bool operator==(const SerializedEnum&) const = default;
};

/// The values of several enumerations in one list, each with a label such as "Resources_Ruby".
class MergeEnums {
public:
    explicit MergeEnums(const std::vector<const EnumType*>& typesEnums);

    const std::vector<AnyEnum>& EnumsValues() const { return _enumsValues; }
    const std::vector<std::string>& StringEnumElems() const { return _stringEnumElems; }
    AnyEnum GetEnumByIndex(int index) const { return _enumsValues.at(index); }

    /// The short form of a type's name that starts its labels.
    static std::string ModifyEnumName(std::string_view enumTypeName);

private:
    std::vector<AnyEnum> _enumsValues;
    std::vector<std::string> _stringEnumElems;
};

} // namespace brumvex
