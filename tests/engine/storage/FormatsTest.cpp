/*
 * Checks that structs with declared fields survive a trip through XML and JSON, that the written
 * text keeps its stored form, and how reading treats unknown, missing and unsuitable input. The
 * tests share one Cart, which combines numbers, an enum, an optional, a date and lists. Its
 * equality operator compares all members, so one comparison covers a whole round trip.
 */
#include "engine/base/DateTime.h"
#include "engine/storage/Json.h"
#include "engine/storage/Xml.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace brumvex {
namespace {

using testing::HasSubstr;
using testing::Not;

// The gap before 7 makes a stored value distinguishable from a position in the list.
ENUM(Fuel, Petrol, Steam = 7)

struct Wheel {
    float wear = 0;

    FIELDS(Wheel, wear)
    bool operator==(const Wheel&) const = default;
};

struct Cart {
    // Not zero, so a field that kept its default can be told from one that was reset.
    int speed = 3;
    bool parked = false;
    Fuel fuel = Fuel::Petrol;
    std::string name;
    std::optional<std::string> owner;
    DateTime built;
    std::vector<Wheel> wheels;
    std::vector<int> laps;

    FIELDS(Cart, speed, parked, fuel, name, owner, built, wheels, laps)
    bool operator==(const Cart&) const = default;
};

TEST(Formats, AwkwardValuesComeBackExactly)
{
    using Limits = std::numeric_limits<float>;
    // These are texts that a reader may easily alter: an empty one, which in owner must not become
    // an absent one, blanks alone, and markup with line ends and Cyrillic letters.
    for (const std::string name : {"", "  ", "<a & \"b\">\r\n\tЖук "}) {
        // 99 has no name in Fuel and must come back even when enums are written as names. The
        // floats need enough digits to be restored to the same bits.
        const Cart cart{.speed = std::numeric_limits<int>::min(),
                        .parked = true,
                        .fuel = Fuel(99),
                        .name = name,
                        .owner = name,
                        .built = DateTime::FromDate(2026, 3, 1) + TimeSpan{1},
                        .wheels = {{0.1f}, {1 / 3.f}, {Limits::max()}, {Limits::min()}, {-Limits::infinity()}},
                        .laps = {1, -2}};
        EXPECT_EQ(FromXml<Cart>(ToXml(cart)), cart) << ToXml(cart);
        EXPECT_EQ(FromJson<Cart>(ToJson(cart)), cart) << ToJson(cart);
        EXPECT_EQ(FromJson<Cart>(ToJson(cart, JsonEnums::AsNames)), cart);
    }
    // NaN is unequal to itself, so the comparison used above cannot check it.
    EXPECT_TRUE(std::isnan(FromXml<Wheel>(ToXml(Wheel{NAN})).wear));
    EXPECT_TRUE(std::isnan(FromJson<Wheel>(ToJson(Wheel{NAN})).wear));
}

TEST(Formats, WriteTheStoredForms)
{
    const Cart cart{.fuel = Fuel::Steam, .name = "Bo", .wheels = {{0.1f}}, .laps = {4}};
    EXPECT_THAT(ToXml(cart), HasSubstr("?><Cart xmlns:xsd="));
    // The unset owner is left out here but written as null in JSON, and the enum appears by name
    // here but as a number there.
    EXPECT_THAT(ToXml(cart), HasSubstr("><speed>3</speed><parked>false</parked><fuel>Steam</fuel><name>Bo</name>"
                                       "<built>0001-01-01T00:00:00</built><wheels><Wheel><wear>0.1</wear></Wheel>"
                                       "</wheels><laps><int>4</int></laps></Cart>"));
    EXPECT_EQ(ToJson(cart), R"({"speed":3,"parked":false,"fuel":7,"name":"Bo","owner":null,)"
                            R"("built":"0001-01-01T00:00:00","wheels":[{"wear":0.1}],"laps":[4]})");
}

TEST(Formats, IgnoreWhatIsUnknownAndKeepWhatIsMissing)
{
    // Speed stays 3 whether it is missing, as in the XML, or null, as in the JSON. Reading is
    // lenient where nothing is lost: 1 counts as true, "5" and 6.0 as whole numbers.
    const Cart expected{.parked = true, .fuel = Fuel::Steam, .laps = {5, 6}};
    EXPECT_EQ(
        FromXml<Cart>("<?xml version='1.0' encoding='utf-16'?>\n<Cart>\n <horn><x/></horn> <parked>1</parked>\n"
                      " <laps>\n <int> 5 </int>\n <int>6</int>\n </laps><wheels> </wheels><fuel>Steam</fuel></Cart>"),
        expected);
    EXPECT_EQ(FromJson<Cart>(R"({"horn": [{}], "speed": null, "parked": 1, "laps": ["5", 6.0], "fuel": "steam"})"),
              expected);
}

TEST(Formats, RefuseWhatDoesNotFit)
{
    // A number must fit its field: 3.5 is not whole and 99999999999 exceeds an int.
    for (const char* xml : {"", "rubbish", "<Cart><speed>3</speed>", "<Wheel/>", "<Cart><speed>3.5</speed></Cart>",
                            "<Cart><speed>99999999999</speed></Cart>", "<Cart><fuel>Coal</fuel></Cart>",
                            "<Cart><built>soon</built></Cart>"})
        EXPECT_THROW(FromXml<Cart>(xml), FormatError) << xml;

    // Nested deeply enough to exhaust the stack of a parser that recurses without a bound.
    const std::string deep = R"({"speed":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"a":1})";
    for (const std::string json : {"", "<html>", "[]", R"({"speed": 1.5})", R"({"speed": 1e999})", R"({"laps": 1})",
                                   R"({"laps": [null]})", R"({"name": {}})", deep.c_str()})
        EXPECT_THROW(FromJson<Cart>(json), FormatError) << json.substr(0, 40);
}

TEST(Formats, EntitiesOfADocumentTypeAreNotExpanded)
{
    // The document type itself is accepted; just the entity's text must stay out of the name.
    const auto cart = FromXml<Cart>("<!DOCTYPE Cart [<!ENTITY x 'boom'>]><Cart><name>&x;</name></Cart>");
    EXPECT_THAT(cart.name, Not(HasSubstr("boom")));
}

} // namespace
} // namespace brumvex
