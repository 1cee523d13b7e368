/*
 * Draws small SVG sheets held in strings and checks the names, borders, pixels and fault lines
 * that come out.
 */
#include "engine/content/Node.h"
#include "tools/bake/art/Drawing.h"

#include <gmock/gmock.h>

namespace brumvex::bake {
namespace {

std::vector<Drawing> Draw(const std::string& inside)
{
    return DrawSprites({"art/icons/set.svg", "<svg viewBox='0 0 10 10'>\n" + inside + "</svg>"},
                       {"art/shared.svg", "<svg><style>.hot { fill: #f00 }</style></svg>"});
}

TEST(Art, DrawsEachSymbolAloneWithTheSharedStyles)
{
    const auto drawings =
        Draw("<symbol id='a' data-border='1 2 3 4'><rect class='hot' width='5' height='10' opacity='.5'/></symbol>"
             "<symbol id='b' viewBox='0 0 4 2' data-scale='1'/>");
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[0].name, "icons/a");
    // The given 1 2 3 4 comes out doubled, with the second and fourth swapped.
    EXPECT_THAT(drawings[0].border, testing::ElementsAre(2, 8, 6, 4));
    EXPECT_EQ(drawings[0].pixels[0], 255) << "alpha is straight";
    // Half of 255 is 127.5; red stays 255 because it is not multiplied by alpha.
    EXPECT_NEAR(drawings[0].pixels[3], 128, 1);
    // 4 by 2 pixels at scale 1, four bytes each, all zero since the symbol is empty.
    EXPECT_EQ(drawings[1].pixels, std::vector<std::uint8_t>(4 * 2 * 4));
}

TEST(Art, ReportsFaultsWithTheirLine)
{
    for (const char* fault :
         {"<g></h>", "<symbol/>", "<rect fill='url(#nothing)'/>", "<symbol id='a' data-border='5'/>",
          "<symbol id='a' viewBox='0 0 0 0'/>", "<symbol id='a' data-scale='big'/>"})
        EXPECT_THAT([&] { Draw(fault); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("set.svg:2: ")))
            << fault;
}

} // namespace
} // namespace brumvex::bake
