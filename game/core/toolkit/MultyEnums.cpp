/*
 * Reads `Type.Member` text against the allowed enumerations in their order. The first one whose
 * full or simple name matches decides, so an unknown member fails there and later types are not
 * tried.
 */
#include "game/core/toolkit/MultyEnums.h"

#include "engine/base/Strings.h"
#include "engine/content/Node.h"

namespace brumvex::MultyEnums {

SerializedEnum ReadChoice(const Node& node, std::initializer_list<const EnumType*> allowed)
{
    const std::vector<std::string_view> parts = Split(node.Text(), '.');
    std::string choices;
    for (const EnumType* type : allowed) {
        choices += fmt::format(" {}.*", type->SimpleName());
        if (parts.size() != 2 || (parts[0] != type->fullName && parts[0] != type->SimpleName()))
            continue;
        if (const std::optional<int> member = type->info().ValueOf(parts[1]))
            return {{type->fullName}, *member};
        // A number needs no defined member, only to fit an int: `StarEnum.99` gives 99.
        if (const auto number = ParseInteger(parts[1]); number && std::in_range<int>(*number))
            return {{type->fullName}, int(*number)};
        node.Fail(fmt::format("{} has no member '{}'", type->fullName, parts[1]));
    }
    node.Fail(fmt::format("'{}' is none of:{}", node.Text(), choices));
}

} // namespace brumvex::MultyEnums
