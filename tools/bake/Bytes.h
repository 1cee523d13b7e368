#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace brumvex::bake {

// What the bake keeps between runs is written as plain bytes, and read back with a check at every step, so that a
// damaged or foreign file is turned away rather than read wrong.

/// A 64-bit print of the bytes, eight at a time: the same bytes give the same print in every run.
std::uint64_t PrintOf(std::string_view bytes);

/// A file's bytes, or nothing if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// A file's bytes as the system maps them, for large files that are read once: they are neither copied nor cleared
/// first. The file may be removed or replaced meanwhile, as the bake does, but not written over.
class MappedFile {
public:
    /// Nothing if it cannot be read.
    static std::optional<MappedFile> Open(const std::filesystem::path& file);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(_start), _size}; }

private:
    MappedFile(void* start, std::size_t size) : _start(start), _size(size) {}

    void* _start = nullptr;
    std::size_t _size = 0;
};

/// Writes the file beside itself first and then moves it into place, so that no reader meets half of it. On failure
/// the answer is false, and the file may be gone.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// The same with the bytes in pieces, one after another.
bool ReplaceFile(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces);

/// The path of a file that is about to be written whole, with the file that was there removed: the file system
/// writes a file out at once when it is written over, and the bake's threads would then wait for the disk in turn.
std::filesystem::path Fresh(const std::filesystem::path& file);

/// Appends plain values as their bytes, and texts with their length before them.
class ByteWriter {
public:
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void Put(const T& value)
    {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }

    void Put(const std::string& text)
    {
        Put(static_cast<std::uint64_t>(text.size()));
        _bytes += text;
    }

    void PutRaw(const void* data, std::size_t size) { _bytes.append(static_cast<const char*>(data), size); }

    std::string& Bytes() { return _bytes; }

private:
    std::string _bytes;
};

/// Reads what a ByteWriter wrote, and throws at the first thing that does not fit.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _bytes(bytes) {}

    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void Get(T& value)
    {
        std::memcpy(&value, Take(sizeof(T)), sizeof(T));
    }

    void Get(std::string& text)
    {
        std::uint64_t size = 0;
        Get(size);
        text.assign(Take(size), size);
    }

    bool AtEnd() const { return _bytes.empty(); }

protected:
    /// The count, if that many things of that size can still follow.
    std::size_t Fitting(std::uint64_t count, std::size_t size) const
    {
        if (count > _bytes.size() / size)
            throw std::runtime_error("too long");
        return count;
    }

    const char* Take(std::uint64_t size)
    {
        if (size > _bytes.size())
            throw std::runtime_error("too short");
        const char* start = _bytes.data();
        _bytes.remove_prefix(size);
        return start;
    }

private:
    std::string_view _bytes;
};

} // namespace brumvex::bake
