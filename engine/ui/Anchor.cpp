#include "engine/ui/Anchor.h"

#include "engine/content/Node.h"

#include <map>

namespace brumvex {

void Anchor::Load(const Node& node)
{
    static const std::map<std::string, Anchor> kNamed{{"top-left", At(0, 1)},
                                                      {"top", At(0.5f, 1)},
                                                      {"top-right", At(1, 1)},
                                                      {"left", At(0, 0.5f)},
                                                      {"center", At(0.5f, 0.5f)},
                                                      {"right", At(1, 0.5f)},
                                                      {"bottom-left", At(0, 0)},
                                                      {"bottom", At(0.5f, 0)},
                                                      {"bottom-right", At(1, 0)},
                                                      {"fill", Fill()},
                                                      {"fill-top", {{0, 1}, {1, 1}}},
                                                      {"fill-bottom", {{0, 0}, {1, 0}}},
                                                      {"fill-left", {{0, 0}, {0, 1}}},
                                                      {"fill-right", {{1, 0}, {1, 1}}},
                                                      {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
                                                      {"fill-y", {{0.5f, 0}, {0.5f, 1}}}};

    if (node.IsScalar()) {
        const auto named = kNamed.find(node.Text());
        if (named == kNamed.end())
            node.Fail(fmt::format("'{}' is no anchor: try center, left, top-right, fill or fill-top", node.Text()));
        *this = named->second;
        return;
    }
    const auto items = node.Items();
    if (items.size() != 2 && items.size() != 4)
        node.Fail("an anchor is a name, [x, y] or [left, bottom, right, top]");
    min = {items[0].Float(), items[1].Float()};
    max = items.size() == 2 ? min : Vec2(items[2].Float(), items[3].Float());
}

void Insets::Load(const Node& node)
{
    const auto items = node.IsScalar() ? std::span(&node, 1) : node.Items();
    if (items.size() != 1 && items.size() != 2 && items.size() != 4)
        node.Fail("expected one number, [x, y] or [left, top, right, bottom]");
    const auto side = [&](std::size_t index) { return items[index % items.size()].Float(); };
    *this = {side(0), side(1), side(2), side(3)};
}

} // namespace brumvex
