/*
 * Turns a LevelCache into bytes and back, so that BakeLevel can take unchanged light and ground
 * from the last bake. EncodeLevelCache writes the magic, the baker's print and the fields that are
 * known before the scenery is packed; SaveLevelCache puts the rest behind them, and LoadLevelCache
 * reads it all in that same order. The bytes hold no field names, so Writer and Reader have to
 * change together. A failed check or an exception while reading gives no cache, which leads to a
 * full bake.
 */
#include "tools/bake/levels/LevelCache.h"

#include "tools/bake/Bytes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace brumvex::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "brumvex level cache 9\n";

constexpr size_t kMostNarrow = 0x10000; ///< Corners of a primitive whose indices fit 16 bits

/// A triangle's corners are kept without their normals, which scenery does not store.
constexpr size_t kStoredTriangle = 3 * (sizeof(Vec3) + sizeof(Rgb));

// Declaring a Put here hides those of ByteWriter, which is why they are brought in by name. The
// overload for vectors picks the Put that suits its elements, so that a Model is written by way of
// its surfaces.
class Writer : public ByteWriter {
public:
    using ByteWriter::Put;

    template <typename T>
    void Put(const std::vector<T>& values)
    {
        Put(static_cast<std::uint64_t>(values.size()));
        // Trivially copyable elements go out as one block of memory, just as this build lays them
        // out.
        if constexpr (std::is_trivially_copyable_v<T>)
            PutRaw(values.data(), values.size() * sizeof(T));
        else
            for (const T& value : values)
                Put(value);
    }

    void Put(const Surface& surface)
    {
        Put(surface.material);
        Put(surface.node);
        Put(surface.shaded);
        Put(static_cast<std::uint64_t>(surface.triangles.size()));
        // Without the normals a corner cannot be copied as a whole Vertex, so the reader has to
        // step through position and colour in the same order.
        for (const Triangle& triangle : surface.triangles) {
            for (const Vertex& corner : triangle) {
                Put(corner.position);
                Put(corner.color);
            }
        }
    }

    void Put(const Model& model) { Put(model.surfaces); }

    /// Most primitives have few enough corners for their indices to be kept in 16 bits, as their files keep them.
    void Put(const ReadyPrimitive& primitive)
    {
        Put(primitive.key);
        Put(primitive.positions);
        Put(primitive.colors);
        // The highest index is one less than the number of corners: 65536 corners need indices up
        // to 65535, which still fit, and 65537 do not. The flag tells the reader which width
        // follows.
        const std::uint8_t narrow = primitive.positions.size() <= kMostNarrow ? 1 : 0;
        Put(narrow);
        if (narrow)
            Put(std::vector<std::uint16_t>(primitive.indices.begin(), primitive.indices.end()));
        else
            Put(primitive.indices);
    }

    void Put(const GroundSquare& square)
    {
        Put(square.at.first);
        Put(square.at.second);
        Put(square.reach);
        Put(square.places);
        Put(square.merged);
    }
};

class Reader : public ByteReader {
public:
    using ByteReader::ByteReader;
    using ByteReader::Get;

    template <typename T>
    void Get(std::vector<T>& values)
    {
        std::uint64_t count = 0;
        Get(count);
        if constexpr (std::is_trivially_copyable_v<T>) {
            // The count comes from the file, so it goes through Fitting, with the size of an
            // element, before it makes room or is multiplied into a length.
            values.resize(Fitting(count, sizeof(T)));
            std::memcpy(values.data(), Take(count * sizeof(T)), count * sizeof(T));
        } else {
            // Each takes a byte at least.
            values.resize(Fitting(count, 1));
            for (T& value : values)
                Get(value);
        }
    }

    void Get(Surface& surface)
    {
        Get(surface.material);
        Get(surface.node);
        Get(surface.shaded);
        std::uint64_t count = 0;
        Get(count);
        // The new corners keep their default normals, as only position and colour are filled in
        // below.
        surface.triangles.resize(Fitting(count, kStoredTriangle));
        const char* stored = Take(count * kStoredTriangle);
        for (Triangle& triangle : surface.triangles) {
            for (Vertex& corner : triangle) {
                std::memcpy(&corner.position, stored, sizeof(Vec3));
                std::memcpy(&corner.color, stored + sizeof(Vec3), sizeof(Rgb));
                stored += sizeof(Vec3) + sizeof(Rgb);
            }
        }
    }

    void Get(Model& model) { Get(model.surfaces); }

    void Get(ReadyPrimitive& primitive)
    {
        Get(primitive.key);
        Get(primitive.positions);
        Get(primitive.colors);
        std::uint8_t narrow = 0;
        Get(narrow);
        if (narrow > 1)
            throw std::runtime_error("not a primitive");
        if (narrow == 1) {
            std::vector<std::uint16_t> indices;
            Get(indices);
            primitive.indices.assign(indices.begin(), indices.end());
        } else {
            Get(primitive.indices);
        }
        // Colours run parallel to positions, and each index has to name a corner. LoadLevelCache
        // catches the exception and drops the whole cache.
        if (primitive.colors.size() != primitive.positions.size() ||
            std::ranges::any_of(primitive.indices, [&](std::uint32_t at) { return at >= primitive.positions.size(); }))
            throw std::runtime_error("not a primitive");
    }

    void Get(GroundSquare& square)
    {
        Get(square.at.first);
        Get(square.at.second);
        Get(square.reach);
        Get(square.places);
        Get(square.merged);
    }
};

} // namespace

std::optional<LevelCache> LoadLevelCache(const fs::path& file)
{
    const std::optional<MappedFile> mapped = MappedFile::Open(file);
    // An empty print could not tell one build from another, so nothing is taken from a cache then.
    if (!mapped || !mapped->Bytes().starts_with(kMagic) || BakerPrint().empty())
        return std::nullopt;

    try {
        Reader reader(mapped->Bytes().substr(kMagic.size()));
        std::string baker;
        LevelCache cache;
        reader.Get(baker);
        // Compared before the rest is read, since another build may lay it out differently. The
        // key is left for BakeLevel to compare, because the paths and the encoded primitives are
        // of use even when it has changed.
        if (baker != BakerPrint())
            return std::nullopt;
        reader.Get(cache.key);
        reader.Get(cache.placing);
        reader.Get(cache.prints);
        reader.Get(cache.props);
        reader.Get(cache.ground);
        reader.Get(cache.paths);
        reader.Get(cache.pathsFile);
        reader.Get(cache.written);
        reader.Get(cache.packed.keys);
        reader.Get(cache.packed.sizes);
        reader.Get(cache.encoded);
        // Relit finds a lit model by the index of its print, so these lists need the same length.
        // Bytes left over mean that the file does not follow this order.
        if (!reader.AtEnd() || cache.props.size() != cache.prints.size() ||
            cache.packed.keys.size() != cache.packed.sizes.size())
            return std::nullopt;
        return cache;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string EncodeLevelCache(const LevelCache& cache)
{
    // Nearly all of it is the triangles, whose room is taken at once rather than grown into.
    size_t triangles = 0;
    for (const Model& model : cache.props)
        triangles += model.TriangleCount();
    for (const GroundSquare& square : cache.ground)
        for (const Surface& surface : square.merged)
            triangles += surface.triangles.size();
    Writer writer;
    writer.Bytes() = kMagic;
    // The extra 1 << 20 bytes are for all that is not triangles; the string still grows if they do
    // not suffice.
    writer.Bytes().reserve(triangles * kStoredTriangle + (1 << 20));
    writer.Put(BakerPrint());
    writer.Put(cache.key);
    writer.Put(cache.placing);
    writer.Put(cache.prints);
    writer.Put(cache.props);
    writer.Put(cache.ground);
    writer.Put(cache.paths);
    writer.Put(cache.pathsFile);
    return std::move(writer.Bytes());
}

// `encoded` has to come from EncodeLevelCache, as both pieces are read back as one run of bytes.
// BakeLevel has it made on another thread during WriteScenery, which yields the other three
// values.
void SaveLevelCache(std::string encoded, std::uint64_t written, const PackedBlocks& packed,
                    const std::vector<ReadyPrimitive>& primitives, const fs::path& file)
{
    // The rest is written after what was encoded before, not appended to it, which would copy it all.
    Writer writer;
    writer.Put(written);
    writer.Put(packed.keys);
    writer.Put(packed.sizes);
    writer.Put(primitives);
    if (!ReplaceFile(file, {encoded, writer.Bytes()}))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

void SaveLevelCache(const LevelCache& cache, const fs::path& file)
{
    SaveLevelCache(EncodeLevelCache(cache), cache.written, cache.packed, cache.encoded, file);
}

std::uint64_t FilePrint(const fs::path& file)
{
    // A deleted navigation mesh gives 0, which differs from the print that was kept for it, so
    // that WriteCollision builds it again.
    const std::optional<std::string> bytes = ReadWholeFile(file);
    return bytes ? PrintOf(*bytes) : 0;
}

} // namespace brumvex::bake
