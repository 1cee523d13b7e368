/*
 * Hashes bytes, reads whole files by copying or mapping them, and replaces files by way of a
 * draft. Readers report failure as nullopt and ReplaceFile as false, which leaves the caller to
 * decide what a failure means. Fresh unlinks a name before it is written again, so a mapping of
 * the old file keeps its old bytes.
 */
#include "tools/bake/Bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>

namespace brumvex::bake {

namespace fs = std::filesystem;

std::uint64_t PrintOf(std::string_view bytes)
{
    // Four lanes side by side, each taking a word at a time, so that no lane waits long on its own last step.
    constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
    const auto mix = [](std::uint64_t lane, std::uint64_t word) { return std::rotl((lane ^ word) * kMultiplier, 29); };
    std::array<std::uint64_t, 4> lanes{0xcbf29ce484222325ull, 0x100000001b3ull, 0x84222325cbf29ce4ull, bytes.size()};
    size_t at = 0;
    for (; at + 32 <= bytes.size(); at += 32) {
        for (size_t lane = 0; lane < lanes.size(); ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at + lane * 8, 8);
            lanes[lane] = mix(lanes[lane], word);
        }
    }
    // Fewer than 32 bytes are left here, so at most four words, one for each lane. Of 45 bytes, 13
    // remain: lane 0 takes 8 and lane 1 takes 5, padded with zeros. The length seeds both the last
    // lane and the print, so that such padding does not count the same as real zeros.
    for (size_t lane = 0; at < bytes.size(); at += 8, ++lane) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min<size_t>(8, bytes.size() - at));
        lanes[lane] = mix(lanes[lane], word);
    }
    // Each lane is folded into the next, and the last one stirred so that every bit of it counts.
    std::uint64_t print = bytes.size() * kMultiplier;
    for (const std::uint64_t lane : lanes)
        print = mix(print, lane);
    print = (print ^ (print >> 33)) * 0xff51afd7ed558ccdull;
    print = (print ^ (print >> 33)) * 0xc4ceb9fe1a85ec53ull;
    return print ^ (print >> 33);
}

std::optional<std::string> ReadWholeFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream ? static_cast<std::streamoff>(stream.tellg()) : -1;
    if (size < 0)
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    stream.seekg(0);
    // This also fails if the file has shrunk since its size was taken. An empty file succeeds and
    // gives an empty string.
    if (!stream.read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

std::optional<MappedFile> MappedFile::Open(const fs::path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    void* start = nullptr;
    const bool sized = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    const auto size = sized ? static_cast<size_t>(status.st_size) : 0;
    // mmap refuses a length of zero, so an empty file keeps a null start, which the destructor
    // skips. The mapping stays valid after the descriptor is closed.
    if (sized && size > 0)
        start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
    ::close(descriptor);
    if (!sized || start == MAP_FAILED)
        return std::nullopt;
    // An empty file maps nothing, and has no bytes to give.
    return MappedFile(start, size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : _start(std::exchange(other._start, nullptr)), _size(std::exchange(other._size, 0))
{}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    // The mapping held until now passes to the other object, whose destructor unmaps it.
    std::swap(_start, other._start);
    std::swap(_size, other._size);
    return *this;
}

MappedFile::~MappedFile()
{
    if (_start)
        ::munmap(_start, _size);
}

fs::path Fresh(const fs::path& file)
{
    // The error is dropped, so a file that does not exist is no failure.
    std::error_code error;
    fs::remove(file, error);
    return file;
}

bool ReplaceFile(const fs::path& file, std::string_view bytes)
{
    // The braces choose the overload that takes a list; without them this function would call
    // itself without end.
    return ReplaceFile(file, {bytes});
}

bool ReplaceFile(const fs::path& file, std::initializer_list<std::string_view> pieces)
{
    const fs::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    for (const std::string_view bytes : pieces)
        stream << bytes;
    // Closing writes out what is still buffered, so a full disk shows in the stream's state before
    // the old file is removed.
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
