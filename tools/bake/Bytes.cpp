#include "tools/bake/Bytes.h"

#include <fstream>
#include <sstream>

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
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream read;
    read << stream.rdbuf();
    return std::move(read).str();
}

bool ReplaceFile(const fs::path& file, std::string_view bytes)
{
    const fs::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();
    std::error_code error;
    if (stream)
        fs::rename(draft, file, error);
    if (!stream || error) {
        fs::remove(draft, error);
        return false;
    }
    return true;
}

} // namespace brumvex::bake
