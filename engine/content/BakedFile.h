#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// A block of bytes behind a name for its format and a checksum, for baked data that is used without being parsed.
// Both functions suit any thread.
namespace brumvex {

/// Throws an `Error` if it cannot.
void WriteBakedFile(const std::filesystem::path& file, std::string_view format, std::span<const unsigned char> bytes);
/// Throws a `ContentError` if the file is missing, damaged or of another format.
std::vector<unsigned char> ReadBakedFile(const std::filesystem::path& file, std::string_view format);

} // namespace brumvex
