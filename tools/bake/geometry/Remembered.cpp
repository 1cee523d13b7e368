/*
 * Looks up finished models by the step and the model they start from, and makes only what it
 * cannot find. Remembered writes both into one key, tries the futures in memory, then the folder,
 * and then calls `make`. The promise hands the result to other threads, and Keep hands it to later
 * runs. The mutex guards the map, but Remembered reads the folder and version without it, so
 * RememberIn has to come first.
 */
#include "tools/bake/geometry/Remembered.h"

#include "tools/bake/Bytes.h"

#include <fmt/format.h>

#include <chrono>
#include <cstring>
#include <future>
#include <map>
#include <mutex>

namespace brumvex::bake {
namespace {

namespace fs = std::filesystem;

/// All of a model, so that two models that differ in anything have different bytes.
class Writer : public ByteWriter {
public:
    using ByteWriter::Put;

    // Each list is preceded by its count, so that the end of one cannot pass for the start of the
    // next. Reader must get the same fields in the same order.
    void Put(const Model& model)
    {
        Put(model.nodes.size());
        for (const ModelNode& node : model.nodes) {
            Put(node.name);
            Put(node.frame);
            Put(node.parent);
        }
        Put(model.surfaces.size());
        for (const Surface& surface : model.surfaces) {
            Put(surface.material);
            Put(surface.node);
            Put(surface.shaded);
            Put(surface.inked);
            Put(surface.triangles.size());
            // Raw memory, so a kept file suits only builds with the same layout of Triangle.
            PutRaw(surface.triangles.data(), surface.triangles.size() * sizeof(Triangle));
        }
    }
};

class Reader : public ByteReader {
public:
    using ByteReader::ByteReader;
    using ByteReader::Get;

    void Get(Model& model)
    {
        size_t count = 0;
        Get(count);
        model.nodes.resize(Fitting(count, 1));
        for (ModelNode& node : model.nodes) {
            Get(node.name);
            Get(node.frame);
            Get(node.parent);
        }
        Get(count);
        model.surfaces.resize(Fitting(count, 1));
        for (Surface& surface : model.surfaces) {
            Get(surface.material);
            Get(surface.node);
            Get(surface.shaded);
            Get(surface.inked);
            Get(count);
            surface.triangles.resize(Fitting(count, sizeof(Triangle)));
            std::memcpy(surface.triangles.data(), Take(count * sizeof(Triangle)), count * sizeof(Triangle));
        }
    }
};

/// Two different hashes of the key: the name of its file, and a check that the file is its own.
std::pair<std::uint64_t, std::uint64_t> PrintsOf(std::string_view key)
{
    // std::hash may differ between standard libraries; a check that no longer matches only means
    // making the model again.
    return {PrintOf(key), std::hash<std::string_view>()(key)};
}

struct Store {
    std::mutex mutex;
    // By the whole key, so clashing hashes cannot mix up models here. An entry appears before its
    // model is ready.
    std::map<std::string, std::shared_future<Model>> made;
    fs::path folder;
    std::string version;
};

Store& TheStore()
{
    static Store store;
    return store;
}

std::optional<Model> Recall(const Store& store, const fs::path& file, std::uint64_t check)
{
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes)
        return std::nullopt;
    // An exception while reading counts as having no file, and the model is made afresh.
    try {
        Reader reader(*bytes);
        std::string version;
        std::uint64_t kept = 0;
        Model model;
        reader.Get(version);
        reader.Get(kept);
        reader.Get(model);
        if (version == store.version && kept == check && reader.AtEnd())
            return model;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void Keep(const Store& store, const fs::path& file, std::uint64_t check, const Model& model)
{
    // The order in which Recall reads: version, check, model.
    Writer writer;
    writer.Put(store.version);
    writer.Put(check);
    writer.Put(model);
    ReplaceFile(file, writer.Bytes()); // A model that cannot be kept is only made again next time
}

} // namespace

void RememberIn(const fs::path& folder, std::string version)
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    std::error_code error;
    fs::create_directories(folder, error);
    // An empty folder turns keeping off, which is also what a failed creation or an empty version
    // leads to.
    store.folder = error || version.empty() ? fs::path() : folder;
    store.version = std::move(version);
}

Model Remembered(std::string_view step, Model model, const std::function<void(Model&)>& make)
{
    Store& store = TheStore();
    Writer writer;
    writer.Bytes() = step;
    writer.Put(model);
    std::string key = std::move(writer.Bytes());
    std::promise<Model> promise;
    std::shared_future<Model> known;
    {
        // Search and insertion share one lock, so exactly one caller finds no entry and becomes
        // the maker.
        const std::scoped_lock lock(store.mutex);
        if (const auto found = store.made.find(key); found != store.made.end())
            known = found->second;
        else
            store.made.emplace(key, promise.get_future().share());
    }
    if (known.valid()) {
        // Only polls, without waiting. If the maker failed, get() throws its exception again.
        if (known.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return known.get();
        // Another level is making it. Waiting would hold up this thread, and the levels begin all at once.
        make(model);
        return model;
    }

    const auto [name, check] = PrintsOf(key);
    // The hash as sixteen hexadecimal digits, padded with zeros: 255 becomes 00000000000000ff.
    const fs::path file = store.folder.empty() ? fs::path() : store.folder / fmt::format("{:016x}", name);
    try {
        if (std::optional<Model> kept = file.empty() ? std::nullopt : Recall(store, file, check)) {
            promise.set_value(*kept);
            return *std::move(kept);
        }
        make(model);
        // Before Keep, so that other threads can have the model without waiting for the disk.
        promise.set_value(model);
    } catch (...) {
        // The entry stays in the map, so later calls with this key get this same exception rather
        // than one about a broken promise.
        promise.set_exception(std::current_exception());
        throw;
    }
    if (!file.empty())
        Keep(store, file, check, model);
    return model;
}

} // namespace brumvex::bake
