/*
 * Makes object trees from template documents or from other trees. A template's original is built
 * on first use, cached by name and kept on the shelf, where its components do not run.
 * `Instantiate` prepares its tree on the shelf as well and moves it under its parent as the last
 * step, so components first run on a finished object.
 */
#include "engine/scene/Template.h"

#include "engine/base/Services.h"
#include "engine/base/Strings.h"
#include "engine/content/Checks.h"
#include "engine/content/Content.h"
#include "engine/scene/Description.h"
#include "engine/scene/Register.h"
#include "engine/scene/Stage.h"

namespace brumvex {
namespace {

constexpr std::string_view kFolder = "templates";

struct Originals {
    std::unordered_map<std::string, Ref<Object>> byName;
};

/// Copies a tree onto the shelf, where none of its components runs.
class Copier {
public:
    Object& Copy(const Object& original)
    {
        Object& copy = Object::Create(original.Name(), Service<Stage>().Shelf());
        try {
            CopyTree(original, copy);
            // Fields wait until the whole tree exists, since one may refer to an object further
            // on.
            CopyFields();
        } catch (...) {
            DestroyNow(copy);
            throw;
        }
        return copy;
    }

private:
    struct Pair {
        const Component* original;
        Component* copy;
        const TypeInfo* type;
    };

    void CopyTree(const Object& original, Object& copy)
    {
        _copies[&original] = &copy;
        copy.SetTag(original.Tag());
        copy.SetLayer(original.Layer());
        copy.SetActive(original.IsActiveSelf());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());

        for (const Component* component : original.Components()) {
            const ComponentType* type = ComponentType::Of(*component);
            if (!type)
                throw Error(fmt::format("{} cannot be copied: it is not registered", TypeName(typeid(*component))));
            Component& twin = copy.Attach(type->make());
            twin.SetEnabled(component->IsEnabled());
            _copies[component] = &twin;
            // A type without a field description gets its component, but no fields are copied.
            if (type->type)
                _pairs.push_back({component, &twin, &type->type()});
        }
        for (const Object* child : original.Children())
            CopyTree(*child, Object::Create(child->Name(), copy));
    }

    void CopyFields()
    {
        // A target within the copied tree becomes its twin; one outside, or null, stays as it is.
        // If A refers to its child B, the copy of A refers to the copy of B.
        const std::function<Tracked*(Tracked*)> redirect = [this](Tracked* target) {
            const auto copy = _copies.find(target);
            return copy == _copies.end() ? target : copy->second;
        };
        // The cast to `void*` yields the start of the complete object, whatever its base classes.
        for (const Pair& pair : _pairs)
            CopyValue(dynamic_cast<void*>(pair.copy), dynamic_cast<const void*>(pair.original), *pair.type, redirect);
    }

    std::unordered_map<const Tracked*, Tracked*> _copies;
    std::vector<Pair> _pairs;
};

Object& Place(Object& shelved, const Ref<Object>& parent)
{
    // Leaving the shelf is what can make the tree active and so run its components.
    shelved.SetParent(parent ? *parent : Service<Stage>().ActiveScene(), Keep::LocalPose);
    return shelved;
}

void CheckTemplates(Faults& faults)
{
    for (const std::string& name : Content::ListDocuments(kFolder)) {
        faults.Try([&] {
            if (!ReadOr(Content::Document(kFolder, name)["abstract"], false))
                Template(name).Original();
        });
    }
}
REGISTER_CHECK(CheckTemplates)

} // namespace

bool Template::Exists() const
{
    return Content::HasDocument(kFolder, _name);
}

Object& Template::Original() const
{
    if (_name.empty())
        throw Error("Used a template that is not set");
    auto& originals = Service<Originals>().byName;
    // A missing entry is added empty, and an empty or destroyed one is built anew.
    if (const Ref<Object> known = originals[_name])
        return *known;

    const Node description = FlattenDocument(kFolder, _name);
    // "bombs/mine" gives "mine"; without a slash `rfind` returns `npos`, and adding 1 wraps to 0,
    // the whole name.
    Object& original = Object::Create(_name.substr(_name.rfind('/') + 1), Service<Stage>().Shelf());
    BuildObject(original, description);
    // Stored only once the build has succeeded, so a failed one is tried again on the next use.
    originals[_name] = original;
    return original;
}

void Template::Load(const Node& node)
{
    _name = node ? node.Text() : "";
    if (!_name.empty() && !Exists())
        node.Fail(fmt::format("there is no template '{}'", _name));
}

Object& Instantiate(const Object& original, Ref<Object> parent)
{
    return Place(Copier().Copy(original), parent);
}

Object& Instantiate(const Object& original, Vec3 position, Quat rotation, Ref<Object> parent)
{
    Object& copy = Copier().Copy(original);
    // `Place` keeps the local pose, so the world pose is converted first. Under a parent turned by
    // 30 degrees, a wanted 90 about the same axis becomes a local 60.
    copy.SetLocalPosition(parent ? parent->PointToLocal(position) : position);
    copy.SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
    return Place(copy, parent);
}

Object& Instantiate(const Template& original, Ref<Object> parent)
{
    return Instantiate(original.Original(), std::move(parent));
}

Object& Instantiate(const Template& original, Vec3 position, Quat rotation, Ref<Object> parent)
{
    return Instantiate(original.Original(), position, rotation, std::move(parent));
}

Object& InstantiateInactive(const Object& original, Ref<Object> parent)
{
    Object& copy = Copier().Copy(original);
    // Switched off before it leaves the shelf, or its components could run in `Place`.
    copy.SetActive(false);
    return Place(copy, parent);
}

Object& Instantiate(const Node& description, Ref<Object> parent)
{
    const Node flattened = FlattenDescription(description);
    Object& object = Object::Create("Object", Service<Stage>().Shelf());
    BuildObject(object, flattened);
    return Place(object, parent);
}

} // namespace brumvex
