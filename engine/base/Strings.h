#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Numbers are read and written without a locale; `fmt::format("{}", 2.7f)` gives the shortest form.
namespace brumvex {

// Empty unless the whole text is such a number.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
/// Views into `text`; empty pieces are kept, but an empty text has none.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// `*` stands for any run of characters.
bool MatchesPattern(std::string_view text, std::string_view pattern);

/// A type's name without our namespace: "Pool::Bomb".
std::string TypeName(const std::type_info& type);
/// The same for any name as the linker knows it.
std::string ReadableSymbol(const char* mangled);

} // namespace brumvex
