#include "tools/bake/geometry/Remembered.h"

#include <fmt/format.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <sstream>
#include <type_traits>

namespace brumvex::bake {
namespace {

namespace fs = std::filesystem;

template <typename T>
    requires std::is_trivially_copyable_v<T>
void Append(std::string& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

void Append(std::string& bytes, const std::string& text)
{
    Append(bytes, text.size());
    bytes += text;
}

/// All of a model, so that two models that differ in anything have different bytes.
void Append(std::string& bytes, const Model& model)
{
    Append(bytes, model.nodes.size());
    for (const ModelNode& node : model.nodes) {
        Append(bytes, node.name);
        Append(bytes, node.frame);
        Append(bytes, node.parent);
    }
    Append(bytes, model.surfaces.size());
    for (const Surface& surface : model.surfaces) {
        Append(bytes, surface.material);
        Append(bytes, surface.node);
        Append(bytes, surface.shaded);
        Append(bytes, surface.triangles.size());
        bytes.append(reinterpret_cast<const char*>(surface.triangles.data()), surface.triangles.size() * sizeof(Triangle));
    }
}

/// Reads what Append wrote, and throws at the first thing that does not fit.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    template <typename T>
        requires std::is_trivially_copyable_v<T>
    void Get(T& value)
    {
        std::memcpy(&value, Take(sizeof(T)), sizeof(T));
    }

    void Get(std::string& text)
    {
        size_t size = 0;
        Get(size);
        text.assign(Take(size), size);
    }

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
            Get(count);
            surface.triangles.resize(Fitting(count, sizeof(Triangle)));
            std::memcpy(surface.triangles.data(), Take(count * sizeof(Triangle)), count * sizeof(Triangle));
        }
    }

    bool AtEnd() const { return _bytes.empty(); }

private:
    size_t Fitting(size_t count, size_t size) const
    {
        if (count > _bytes.size() / size)
            throw std::runtime_error("too long");
        return count;
    }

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

/// Two different hashes of the key: the name of its file, and a check that the file is its own.
std::pair<std::uint64_t, std::uint64_t> PrintsOf(std::string_view key)
{
    std::uint64_t first = 0xcbf29ce484222325ull, second = std::hash<std::string_view>()(key);
    for (const char byte : key)
        first = (first ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
    return {first, second};
}

struct Store {
    std::mutex mutex;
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
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream read;
    read << stream.rdbuf();
    const std::string bytes = std::move(read).str();
    try {
        Reader reader(bytes);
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
    std::string bytes;
    Append(bytes, store.version);
    Append(bytes, check);
    Append(bytes, model);
    const fs::path draft = file.string() + ".new";
    std::ofstream(draft, std::ios::binary) << bytes;
    std::error_code error;
    fs::rename(draft, file, error);
    if (error)
        fs::remove(draft, error);
}

} // namespace

void RememberIn(const fs::path& folder, std::string version)
{
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    std::error_code error;
    fs::create_directories(folder, error);
    store.folder = error || version.empty() ? fs::path() : folder;
    store.version = std::move(version);
}

Model Remembered(std::string_view step, Model model, const std::function<void(Model&)>& make)
{
    Store& store = TheStore();
    std::string key(step);
    Append(key, model);
    std::promise<Model> promise;
    std::shared_future<Model> known;
    {
        const std::scoped_lock lock(store.mutex);
        if (const auto found = store.made.find(key); found != store.made.end())
            known = found->second;
        else
            store.made.emplace(key, promise.get_future().share());
    }
    if (known.valid()) {
        if (known.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return known.get();
        // Another level is making it. Waiting would hold up this thread, and the levels begin all at once.
        make(model);
        return model;
    }

    const auto [name, check] = PrintsOf(key);
    const fs::path file = store.folder.empty() ? fs::path() : store.folder / fmt::format("{:016x}", name);
    try {
        if (std::optional<Model> kept = file.empty() ? std::nullopt : Recall(store, file, check)) {
            promise.set_value(*kept);
            return *std::move(kept);
        }
        make(model);
        promise.set_value(model);
    } catch (...) {
        promise.set_exception(std::current_exception());
        throw;
    }
    if (!file.empty())
        Keep(store, file, check, model);
    return model;
}

} // namespace brumvex::bake
