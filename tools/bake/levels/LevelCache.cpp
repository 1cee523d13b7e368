#include "tools/bake/levels/LevelCache.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace brumvex::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "brumvex level cache 4\n";

/// A triangle's corners are kept without their normals, which scenery does not store.
constexpr size_t kStoredTriangle = 3 * (sizeof(Vec3) + sizeof(Rgb));

/// Appends plain values as their bytes.
class Writer {
public:
    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void Put(const T& value)
    {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }

    template <typename T>
    void Put(const std::vector<T>& values)
    {
        Put(static_cast<std::uint64_t>(values.size()));
        if constexpr (std::is_trivially_copyable_v<T>)
            _bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
        else
            for (const T& value : values)
                Put(value);
    }

    void Put(const std::string& text)
    {
        Put(static_cast<std::uint64_t>(text.size()));
        _bytes += text;
    }

    void Put(const Surface& surface)
    {
        Put(surface.material);
        Put(surface.node);
        Put(surface.shaded);
        Put(static_cast<std::uint64_t>(surface.triangles.size()));
        for (const Triangle& triangle : surface.triangles) {
            for (const Vertex& corner : triangle) {
                Put(corner.position);
                Put(corner.color);
            }
        }
    }

    void Put(const Model& model) { Put(model.surfaces); }

    void Put(const GroundSquare& square)
    {
        Put(square.at.first);
        Put(square.at.second);
        Put(square.reach);
        Put(square.places);
        Put(square.merged);
    }

    std::string& Bytes() { return _bytes; }

private:
    std::string _bytes;
};

/// Reads what a Writer wrote, and throws at the first thing that does not fit.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void Get(T& value)
    {
        std::memcpy(&value, Take(sizeof(T)), sizeof(T));
    }

    template <typename T>
    void Get(std::vector<T>& values)
    {
        std::uint64_t count = 0;
        Get(count);
        if (count > _bytes.size())
            throw std::runtime_error("too long");
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (count > _bytes.size() / sizeof(T))
                throw std::runtime_error("too long");
            values.resize(count);
            std::memcpy(values.data(), Take(count * sizeof(T)), count * sizeof(T));
        } else {
            values.resize(count);
            for (T& value : values)
                Get(value);
        }
    }

    void Get(std::string& text)
    {
        std::uint64_t size = 0;
        Get(size);
        if (size > _bytes.size())
            throw std::runtime_error("too long");
        text.assign(Take(size), size);
    }

    void Get(Surface& surface)
    {
        Get(surface.material);
        Get(surface.node);
        Get(surface.shaded);
        std::uint64_t count = 0;
        Get(count);
        if (count > _bytes.size() / kStoredTriangle)
            throw std::runtime_error("too long");
        surface.triangles.resize(count);
        for (Triangle& triangle : surface.triangles) {
            for (Vertex& corner : triangle) {
                Get(corner.position);
                Get(corner.color);
            }
        }
    }

    void Get(Model& model) { Get(model.surfaces); }

    void Get(GroundSquare& square)
    {
        Get(square.at.first);
        Get(square.at.second);
        Get(square.reach);
        Get(square.places);
        Get(square.merged);
    }

    bool AtEnd() const { return _bytes.empty(); }

private:
    const char* Take(size_t size)
    {
        if (size > _bytes.size())
            throw std::runtime_error("too short");
        const char* start = _bytes.data();
        _bytes.remove_prefix(size);
        return start;
    }

    std::string_view _bytes;
};

} // namespace

std::optional<LevelCache> LoadLevelCache(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream read;
    read << stream.rdbuf();
    const std::string bytes = std::move(read).str();
    if (!bytes.starts_with(kMagic) || BakerPrint().empty())
        return std::nullopt;

    try {
        Reader reader(std::string_view(bytes).substr(kMagic.size()));
        std::string baker;
        LevelCache cache;
        reader.Get(baker);
        if (baker != BakerPrint())
            return std::nullopt;
        reader.Get(cache.key);
        reader.Get(cache.placing);
        reader.Get(cache.prints);
        reader.Get(cache.props);
        reader.Get(cache.ground);
        reader.Get(cache.written);
        if (!reader.AtEnd() || cache.props.size() != cache.prints.size())
            return std::nullopt;
        return cache;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string EncodeLevelCache(const LevelCache& cache)
{
    Writer writer;
    writer.Bytes() = kMagic;
    writer.Put(BakerPrint());
    writer.Put(cache.key);
    writer.Put(cache.placing);
    writer.Put(cache.prints);
    writer.Put(cache.props);
    writer.Put(cache.ground);
    return std::move(writer.Bytes());
}

void SaveLevelCache(std::string encoded, std::uint64_t written, const fs::path& file)
{
    encoded.append(reinterpret_cast<const char*>(&written), sizeof(written));
    const fs::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << encoded;
    stream.close();
    if (!stream)
        throw std::runtime_error(fmt::format("cannot write {}", draft.string()));
    fs::rename(draft, file);
}

void SaveLevelCache(const LevelCache& cache, const fs::path& file)
{
    SaveLevelCache(EncodeLevelCache(cache), cache.written, file);
}

std::uint64_t FilePrint(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return 0;
    std::ostringstream read;
    read << stream.rdbuf();
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : std::move(read).str())
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
    return hash;
}

} // namespace brumvex::bake
