/*
 * Turns the nodes of recipes and layouts into numbers, flags, points, sizes and colours. Number
 * hands its text to Sum, a recursive parser that reads from left to right; names met there or in
 * Colors go through Lookup to the value's Scope, and what they stand for is read by the same
 * methods. Values and scopes refer to scopes by plain pointer, so a scope must outlive what reads
 * through it. A count of lookups travels along and ends names that lead back to themselves.
 */
#include "tools/bake/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace brumvex::bake {
namespace {

constexpr int kMostLookups = 32;
constexpr float kLargestNumber = 1e5f;

std::optional<Rgb> FromHex(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    unsigned bits = 0;
    if (text.size() != 6 || std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end())
        return std::nullopt;
    // 'ff8000' is taken apart into 255, 128 and 0, which become about 1, 0.5 and 0.
    return FromSrgb(Vec3(bits >> 16, (bits >> 8) & 0xff, bits & 0xff) / 255.f);
}

} // namespace

/// Works out + - * / and brackets over numbers, names, and the functions sin, cos (of degrees) and abs.
class Value::Sum {
public:
    Sum(const Value& value, std::string_view text) : _value(value), _rest(text) {}

    float Result()
    {
        const float result = Terms();
        // Negated so that NaN, as from 0/0, fails too. Text left over, such as the 'r' of '2r',
        // also ends here.
        if (!_rest.empty() || !(std::abs(result) <= kLargestNumber))
            Fail();
        return result;
    }

private:
    [[noreturn]] void Fail() const { _value.Fail(fmt::format("'{}' is not a usable number", _value.Text())); }

    bool Take(char sign)
    {
        // Spaces go even if the sign is not there, so Operand can look at the first character
        // afterwards. If nothing but spaces is left, the search gives npos, which min cuts to the
        // length.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        const bool there = _rest.starts_with(sign);
        _rest.remove_prefix(there ? 1 : 0);
        return there;
    }

    // Works from the left, so '5-2-1' is 2; Factors binds tighter, so '1+2*3' is 7.
    float Terms()
    {
        for (float result = Factors();;) {
            if (Take('+'))
                result += Factors();
            else if (Take('-'))
                result -= Factors();
            else
                return result;
        }
    }

    float Factors()
    {
        for (float result = Operand();;) {
            if (Take('*'))
                result *= Operand();
            else if (Take('/'))
                result /= Operand();
            else
                return result;
        }
    }

    float Operand()
    {
        if (Take('-'))
            return -Operand();
        if (Take('(')) {
            const float result = Terms();
            if (!Take(')'))
                Fail();
            return result;
        }
        // Words are caught before from_chars, which would read 'inf' and 'nan' as numbers.
        if (!_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest[0])))
            return Named();

        float number = 0;
        const auto [end, error] = std::from_chars(_rest.begin(), _rest.end(), number);
        if (error != std::errc())
            Fail();
        _rest = {end, _rest.end()};
        return number;
    }

    // A function takes just the next operand, so 'sin 30*2' is sin(30) times 2, which is 1. A
    // parameter is worked out whole first: with 'r' as '1+2', '2*r' is 6, not 4.
    float Named()
    {
        const std::string_view name(_rest.begin(), std::ranges::find_if_not(_rest, [](unsigned char letter) {
                                        return std::isalnum(letter) || letter == '_';
                                    }));
        _rest.remove_prefix(name.size());
        if (name == "sin")
            return std::sin(glm::radians(Operand()));
        if (name == "cos")
            return std::cos(glm::radians(Operand()));
        if (name == "abs")
            return std::abs(Operand());
        if (const Value named = _value.Lookup(name))
            return named.Number();
        _value.Fail(fmt::format("there is no parameter '{}'", name));
    }

    const Value& _value;
    std::string_view _rest;
};

Keys operator+(Keys first, const Keys& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Compares where the contents lie, not what they say, and follows no names.
bool Value::Is(const Value& other) const
{
    if (_node.IsMap() && other._node.IsMap())
        return _node.Entries().data() == other._node.Entries().data();
    return _node.IsList() && other._node.IsList() && _node.Items().data() == other._node.Items().data();
}

std::vector<std::pair<std::string, Value>> Value::Entries() const
{
    std::vector<std::pair<std::string, Value>> entries;
    for (const auto& [key, value] : _node.Entries()) {
        // An unquoted # starts a comment, which leaves a colour empty.
        if (!value)
            key.Fail(fmt::format("'{}' has no value", key.Text()));
        entries.emplace_back(key.Text(), Value(value, _names));
    }
    return entries;
}

void Value::Allow(const Keys& keys) const
{
    for (const auto& [key, value] : _node.Entries())
        if (std::ranges::find(keys, key.Text()) == keys.end())
            key.Fail(fmt::format("unknown key '{}'; here there can be: {}", key.Text(), fmt::join(keys, ", ")));
}

bool Value::IsList() const
{
    return Resolved()._node.IsList();
}

bool Value::IsListOfLists() const
{
    return IsList() && !Items().empty() && Items()[0].IsList();
}

std::vector<Value> Value::Items(size_t fewest) const
{
    const Value list = Resolved();
    // Each item starts as a copy of the list and keeps its scope and lookup count: the items of a
    // named list are read with the names in force where it was defined, and a list of colours that
    // contains its own name still meets the limit.
    std::vector<Value> items(list._node.Items().size(), list);
    for (size_t i = 0; i < items.size(); ++i)
        items[i]._node = list._node.Items()[i];
    if (items.size() < fewest)
        Fail(fmt::format("expected a list of at least {}", fewest));
    return items;
}

std::vector<Value> Value::OneOrMore() const
{
    // Asks the node itself, so a name that stands for a list stays one value here. An empty list
    // fails.
    return !*this ? std::vector<Value>() : _node.IsList() ? Items(1) : std::vector{*this};
}

std::string Value::Choice(const Keys& options) const
{
    const std::string text = Text(options[0]);
    if (std::ranges::find(options, text) == options.end())
        Fail(fmt::format("'{}' is none of: {}", text, fmt::join(options, ", ")));
    return text;
}

bool Value::IsFlag() const
{
    const Node node = Resolved()._node;
    return node.IsScalar() && (node.Text() == "true" || node.Text() == "false");
}

bool Value::Flag(bool fallback) const
{
    // The words come before the sum, which would take 'true' for a parameter. With 'n' as 3, 'n-2'
    // gives true.
    return !*this ? fallback : IsFlag() ? Resolved()._node.Bool() : Number() > 0;
}

float Value::Number() const
{
    return Sum(*this, _node.Text()).Result();
}

float Value::Length(float fallback, float least) const
{
    if (*this && Number() < least)
        Fail(fmt::format("this must be at least {}", least));
    return Number(fallback);
}

int Value::Integer(int fallback, int least, int most) const
{
    // Rounded before the range is tested, so 2.6 passes where 3 is the least. Sum keeps the number
    // within 1e5, so the cast cannot overflow.
    const int number = *this ? static_cast<int>(std::round(Number())) : fallback;
    if (*this && (number < least || number > most))
        Fail(fmt::format("expected a whole number from {} to {}", least, most));
    return number;
}

std::vector<float> Value::Numbers(size_t fewest, size_t most) const
{
    if (!IsList() || Items().size() < fewest || Items().size() > most)
        Fail(fewest == most ? fmt::format("expected a list of {} numbers", most)
                            : fmt::format("expected a list of {} to {} numbers", fewest, most));
    std::vector<float> numbers;
    for (const Value& item : Items())
        numbers.push_back(item.Number());
    return numbers;
}

Vec2 Value::Range(Vec2 fallback) const
{
    return !*this ? fallback : IsList() ? Point() : Vec2(Number());
}

Vec2 Value::Point() const
{
    const std::vector<float> numbers = Numbers(2, 2);
    return {numbers[0], numbers[1]};
}

Polygon Value::Points(size_t fewest) const
{
    Polygon points;
    for (const Value& item : Items(fewest)) {
        if (!points.empty() && item.Point() == points.back())
            item.Fail("this point repeats the one before it");
        points.push_back(item.Point());
    }
    return points;
}

Vec3 Value::Vector() const
{
    const std::vector<float> numbers = Numbers(3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Vec3 Value::Size() const
{
    const Vec3 size = IsList() ? Vector() : Vec3(Number());
    if (std::min({size.x, size.y, size.z}) <= 0)
        Fail("a size must be above 0");
    return size;
}

// A list strings the stops of its items together in order: two from one item and one from the next
// make three. A name in scope wins over the same text read as hexadecimal digits.
Gradient Value::Colors() const
{
    Gradient gradient;
    if (_node.IsList()) {
        for (const Value& item : Items(1))
            std::ranges::copy(item.Colors().stops, std::back_inserter(gradient.stops));
        return gradient;
    }

    const std::string& text = _node.Text();
    const size_t star = text.find('*');
    const std::string name = text.substr(0, text.find_first_of(" *"));
    if (const Value named = Lookup(name))
        gradient = named.Colors();
    else if (const auto color = FromHex(name))
        gradient.stops = {*color};
    else
        Fail(fmt::format("there is no colour '{}'", name));

    // All after the first star is one sum, so 'rust*2*0.4' tones by 0.8. A tone inside the named
    // colour has been applied by now.
    if (star != std::string::npos)
        for (Rgb& stop : gradient.stops)
            stop = Toned(stop, Sum(*this, std::string_view(text).substr(star + 1)).Result());
    return gradient;
}

Value Value::Lookup(std::string_view name) const
{
    // With 'a' as 'b' and 'b' as 'a', the count climbs by one at each step until this throws, so
    // the recursion ends.
    if (_lookups > kMostLookups)
        Fail(fmt::format("'{}' is defined by itself", name));
    Value named = _names ? _names->Find(name) : Value();
    named._lookups = _lookups + 1;
    return named;
}

Value Value::Resolved() const
{
    // Follows a text just when the whole of it is a name; '2*r' comes back as it is, for Number to
    // work out.
    const Value named = _node.IsScalar() ? Lookup(_node.Text()) : Value();
    return named ? named.Resolved() : *this;
}

// Names inside the values are looked up when they are read, not now, so the order of the keys does
// not matter. A name already in this scope is replaced.
void Scope::Define(const Value& map)
{
    for (const auto& [name, value] : map.Entries())
        _values[name] = value;
}

void Scope::Set(const std::string& name, float number)
{
    // fmt writes the shortest text that reads back as the same float, so the way through text
    // loses nothing.
    _values[name] = Value(Node::MakeScalar(fmt::format("{}", number)));
}

void Scope::Adopt(const Scope& other)
{
    for (const auto& [name, value] : other._values)
        _values[name] = value;
}

Value Scope::Find(std::string_view name) const
{
    const auto found = _values.find(name);
    return found != _values.end() ? found->second : _outer ? _outer->Find(name) : Value();
}

} // namespace brumvex::bake
