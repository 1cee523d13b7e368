#include "tools/bake/Bytes.h"

#include <fstream>

namespace brumvex::bake {

namespace fs = std::filesystem;

std::uint64_t PrintOf(std::string_view bytes)
{
    std::uint64_t print = 0xcbf29ce484222325ull;
    for (const char byte : bytes)
        print = (print ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
    return print;
}

std::optional<std::string> ReadWholeFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream ? static_cast<std::streamoff>(stream.tellg()) : -1;
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    stream.seekg(0);
    if (!stream.read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

fs::path Fresh(const fs::path& file)
{
    std::error_code error;
    fs::remove(file, error);
    return file;
}

bool ReplaceFile(const fs::path& file, std::string_view bytes)
{
    const fs::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    std::error_code error;
    if (stream)
        fs::rename(draft, Fresh(file), error);
    if (!stream || error) {
        fs::remove(draft, error);
        return false;
    }
    return true;
}

} // namespace brumvex::bake
