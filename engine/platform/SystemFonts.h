#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace brumvex {

/// The installed font file of that name, "Roboto-Black.ttf", if there is one.
std::optional<std::filesystem::path> FindSystemFont(std::string_view fileName);

} // namespace brumvex
