/*
 * Loads named surfaces on first use and shares them. Named looks in the library first, then among
 * the documents, and keeps what it reads, so all materials of one name point at one Data. Equality
 * compares that pointer, and MeshQueue groups draws by the address of the surface inside it.
 */
#include "engine/render/Material.h"

#include "engine/base/Services.h"
#include "engine/content/Checks.h"
#include "engine/content/Content.h"
#include "engine/content/TypeInfo.h"

#include <map>

namespace brumvex {

struct Material::Data {
    std::string name;
    Surface surface;
};

namespace {

constexpr std::string_view kFolder = "materials";

struct MaterialLibrary {
    std::map<std::string, std::shared_ptr<const Material::Data>, std::less<>> loaded;
};

const Material::Data& OrEmpty(const std::shared_ptr<const Material::Data>& data)
{
    // One static instance, so that the returned references stay valid and all empty materials give
    // the same surface address.
    static const Material::Data empty;
    return data ? *data : empty;
}

void CheckMaterials(Faults& faults)
{
    for (const std::string& name : Content::ListDocuments(kFolder))
        faults.Try([&] { Material::Named(name); });
}

REGISTER_CHECK(&CheckMaterials)

} // namespace

Material Material::Named(std::string_view name)
{
    Material material;
    auto& loaded = Service<MaterialLibrary>().loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) {
        material._data = known->second;
    } else if (Exists(name)) {
        const auto surface = Read<Surface>(Content::Expand(Content::Document(kFolder, name)));
        material._data = std::make_shared<Data>(std::string(name), surface);
        // Reached only if reading did not throw, so a broken document is not kept and the next
        // call reads it again.
        loaded.emplace(name, material._data);
    } else if (!name.empty()) {
        LogError("There is no material \"{}\".", name);
    }
    return material;
}

bool Material::Exists(std::string_view name)
{
    return !name.empty() && Content::FindDocument(kFolder, name).has_value();
}

void Material::Load(const Node& node)
{
    const std::string name = node ? node.Text() : "";
    // An unknown name in content fails here, before Named would merely log it and give the empty
    // material.
    if (!name.empty() && !Exists(name))
        node.Fail(fmt::format("there is no material \"{}\"", name));
    *this = Named(name);
}

const std::string& Material::Name() const
{
    return OrEmpty(_data).name;
}

const Surface& Material::GetSurface() const
{
    return OrEmpty(_data).surface;
}

} // namespace brumvex
