/*
 * Stores a block of bytes behind one heading line that joins the format's name to a checksum of 16
 * hex digits. Reading rebuilds that heading from the bytes it found and compares the whole line,
 * so one comparison catches both another format and changed content.
 */
#include "engine/content/BakedFile.h"

#include "engine/content/Node.h"

#include <fstream>

namespace brumvex {
namespace {

std::string HeadingOf(std::string_view format, std::span<const unsigned char> bytes)
{
    // FNV-1a.
    std::uint64_t checksum = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes)
        checksum = (checksum ^ byte) * 0x100000001b3;
    return fmt::format("{} {:016x}", format, checksum);
}

} // namespace

void WriteBakedFile(const std::filesystem::path& file, std::string_view format, std::span<const unsigned char> bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << HeadingOf(format, bytes) << '\n';
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushing brings out errors that buffering would hide until the destructor, which cannot
    // report them. A file that failed to open also ends up here.
    if (!out.flush())
        throw Error(fmt::format("cannot write {}", file.string()));
}

std::vector<unsigned char> ReadBakedFile(const std::filesystem::path& file, std::string_view format)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ContentError(Where::InFile(file), "cannot be read");
    std::string heading;
    std::getline(in, heading);
    std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
    if (heading != HeadingOf(format, bytes))
        throw ContentError(Where::InFile(file), fmt::format("is damaged, or is no {}", format));
    return bytes;
}

} // namespace brumvex
