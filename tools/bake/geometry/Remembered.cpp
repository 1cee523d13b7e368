#include "tools/bake/geometry/Remembered.h"

#include <oneapi/tbb/task_arena.h>

#include <future>
#include <map>
#include <mutex>
#include <type_traits>

namespace brumvex::bake {
namespace {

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

/// All of a model, so that two models that differ in anything have different keys.
std::string KeyOf(std::string_view step, const Model& model)
{
    std::string bytes(step);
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
    return bytes;
}

} // namespace

Model Remembered(std::string_view step, Model model, const std::function<void(Model&)>& make)
{
    static std::mutex mutex;
    static std::map<std::string, std::shared_future<Model>> made;

    std::string key = KeyOf(step, model);
    std::promise<Model> promise;
    std::shared_future<Model> known;
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = made.find(key); found != made.end())
            known = found->second;
        else
            made.emplace(std::move(key), promise.get_future().share());
    }
    if (known.valid())
        return known.get();

    // While it waits for its own parallel work, this thread must not take up a job that waits for this model.
    try {
        tbb::this_task_arena::isolate([&] { make(model); });
        promise.set_value(model);
    } catch (...) {
        promise.set_exception(std::current_exception());
        throw;
    }
    return model;
}

} // namespace brumvex::bake
