#include "tools/bake/Packing.h"

#include "engine/base/Parallel.h"
#include "tools/bake/Bytes.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace brumvex::bake {
namespace {

constexpr size_t kWindow = 32 << 10; ///< How far back deflate looks for what repeats
constexpr size_t kLeastBlock = 4 << 10;
constexpr size_t kMostBlock = 256 << 10;
constexpr int kCutBits = 14; ///< A block ends where this many bits of the rolling hash are 0: every 16 KiB or so
constexpr int kLevel = 5;    ///< Packs the scenery within a thousandth of level 6, in three quarters of the time

/// Numbers that look random, for the rolling hash.
constexpr std::array<std::uint64_t, 256> kGear = [] {
    std::array<std::uint64_t, 256> gear{};
    std::uint64_t state = 0x9e3779b97f4a7c15ull;
    for (std::uint64_t& number : gear) {
        state += 0x9e3779b97f4a7c15ull;
        std::uint64_t mixed = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9ull;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebull;
        number = mixed ^ (mixed >> 31);
    }
    return gear;
}();

/// Where blocks end: where the bytes themselves say, so that after a change the same bytes are cut the same way again.
std::vector<size_t> BlockEnds(std::string_view bytes)
{
    std::vector<size_t> ends;
    std::uint64_t hash = 0;
    size_t start = 0;
    for (size_t at = 0; at < bytes.size(); ++at) {
        hash = (hash << 1) + kGear[static_cast<unsigned char>(bytes[at])];
        const size_t length = at + 1 - start;
        if ((length >= kLeastBlock && (hash >> (64 - kCutBits)) == 0) || length == kMostBlock) {
            ends.push_back(at + 1);
            start = at + 1;
            hash = 0;
        }
    }
    if (ends.empty() || ends.back() != bytes.size())
        ends.push_back(bytes.size());
    return ends;
}

std::string Deflated(std::string_view primer, std::string_view block, bool last)
{
    z_stream stream{};
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("cannot pack");
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending(&stream, &deflateEnd);
    if (!primer.empty())
        deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(primer.data()), static_cast<uInt>(primer.size()));
    std::string out(deflateBound(&stream, static_cast<uLong>(block.size())) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
    stream.avail_in = static_cast<uInt>(block.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH) != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0 ||
        stream.avail_out == 0)
        throw std::runtime_error("cannot pack");
    out.resize(stream.total_out);
    return out;
}

} // namespace

std::string Packed(std::string_view bytes, Repacking* repacking)
{
    // Deflate's window reaches 32 KiB back, so a block primed with that much of what came before it packs as well as
    // one long stream would, and the blocks can be packed at once. Each but the last ends on a byte, flushed, and
    // together they make one stream, the same whatever threads pack them. A block packs the same whenever it and
    // what primes it are the same, so such blocks can be taken from the file packed last time.
    const std::vector<size_t> ends = BlockEnds(bytes);
    const size_t blocks = ends.size();
    std::vector<std::uint64_t> prints(blocks), keys(blocks);
    std::vector<uLong> checks(blocks);
    const auto startOf = [&](size_t index) { return index == 0 ? size_t(0) : ends[index - 1]; };
    ParallelFor(blocks, [&](size_t index) {
        const std::string_view block = bytes.substr(startOf(index), ends[index] - startOf(index));
        prints[index] = PrintOf(block);
        checks[index] = crc32(0, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(block.size()));
    });
    // A block's key tells its bytes, the bytes that prime it (all of the blocks that they lie in) and whether it is
    // the last.
    for (size_t index = 0; index < blocks; ++index) {
        std::uint64_t key = (0xcbf29ce484222325ull ^ (index + 1 == blocks)) * 0x100000001b3ull;
        for (size_t before = index + 1; before-- > 0;) {
            key = (key ^ prints[before]) * 0x100000001b3ull;
            key = (key ^ (ends[before] - startOf(before))) * 0x100000001b3ull;
            if (startOf(index) - startOf(before) >= kWindow)
                break;
        }
        keys[index] = key;
    }

    std::unordered_map<std::uint64_t, std::string_view> kept;
    if (repacking && !repacking->last.keys.empty()) {
        size_t at = kGzipHeader.size();
        for (size_t index = 0; index < repacking->last.keys.size(); ++index) {
            const std::uint64_t size = repacking->last.sizes[index];
            if (at + size > repacking->lastFile.size())
                break;
            kept.emplace(repacking->last.keys[index], std::string_view(repacking->lastFile).substr(at, size));
            at += size;
        }
    }
    std::vector<std::string> packed(blocks);
    std::vector<std::string_view> taken(blocks);
    ParallelFor(blocks, [&](size_t index) {
        if (const auto found = kept.find(keys[index]); found != kept.end()) {
            taken[index] = found->second;
            return;
        }
        const size_t start = startOf(index);
        const size_t primed = std::min(start, kWindow);
        packed[index] = Deflated(bytes.substr(start - primed, primed), bytes.substr(start, ends[index] - start),
                                 index + 1 == blocks);
        taken[index] = packed[index];
    });

    // gzip's header (no name, no time, from Unix), the stream, and the check and length of what it holds.
    std::string file(kGzipHeader);
    uLong check = crc32(0, nullptr, 0);
    if (repacking)
        repacking->made = {};
    for (size_t index = 0; index < blocks; ++index) {
        file += taken[index];
        check = crc32_combine(check, checks[index], static_cast<z_off_t>(ends[index] - startOf(index)));
        if (repacking) {
            repacking->made.keys.push_back(keys[index]);
            repacking->made.sizes.push_back(taken[index].size());
        }
    }
    for (const std::uint32_t word : {static_cast<std::uint32_t>(check), static_cast<std::uint32_t>(bytes.size())})
        for (int shift = 0; shift < 32; shift += 8)
            file += static_cast<char>((word >> shift) & 0xff);
    if (repacking)
        repacking->madePrint = PrintOf(file);
    return file;
}

void WritePacked(std::string_view bytes, const std::filesystem::path& file, Repacking* repacking)
{
    // Packed first: what it takes from the last file may be the very file that is about to be written anew.
    const std::string packed = Packed(bytes, repacking);
    std::ofstream stream(Fresh(file), std::ios::binary);
    stream << packed;
    stream.close();
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace brumvex::bake
