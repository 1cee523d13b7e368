/*
 * Completes an object and its tree from a description. Fill goes from the top down: the layer, the
 * plain keys, the components, then the children, which it fills the same way. References and
 * values to verify are only collected on the way and handled once the whole tree stands, so a
 * reference may name something described later.
 */
#include "engine/base/Strings.h"
#include "engine/scene/Description.h"
#include "engine/scene/Register.h"

namespace brumvex {
namespace {

using ObjectKeys = std::map<std::string, void (*)(Object&, const Node&), std::less<>>;

// A static inside the function exists from its first use, so keys can be registered even while
// other files' statics are being initialised.
ObjectKeys& RegisteredKeys()
{
    static ObjectKeys keys{
        {"name", [](Object& object, const Node& node) { object.SetName(node.Text()); }},
        {"tag", [](Object& object, const Node& node) { object.SetTag(node.Text()); }},
        {"active", [](Object& object, const Node& node) { object.SetActive(node.Bool()); }},
        {"position", [](Object& object, const Node& node) { object.SetLocalPosition(Read<Vec3>(node)); }},
        {"rotation", [](Object& object, const Node& node) { object.SetLocalRotation(Read<Quat>(node)); }},
        {"scale", [](Object& object, const Node& node) { object.SetLocalScale(Read<Vec3>(node)); }},
    };
    return keys;
}

bool IsComponentKey(const std::string& key)
{
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

bool IsRemoval(const Node& node)
{
    return node.IsScalar() && node.Text() == "remove";
}

void SetLayerBelow(Object& object, int layer)
{
    object.SetLayer(layer);
    for (Object* child : object.Children())
        SetLayerBelow(*child, layer);
}

class Builder {
public:
    explicit Builder(Object& root) : _root(root) {}

    void Build(const Node& description)
    {
        Fill(_root, description);
        for (const Reference& reference : _references)
            Resolve(reference);
        // After the references, so that a check sees the pointers already set.
        for (const auto& [value, type] : _toVerify)
            type->verify(value);
    }

private:
    struct Reference {
        Object* holder;
        // Points into the component itself, which must neither move nor die before Resolve.
        void* field;
        const TypeInfo* type;
        Node name;
    };

    void Fill(Object& object, const Node& description)
    {
        // Done before the children are filled, so that a child's own layer overrides the one its
        // parent spreads.
        if (const Node layer = description["layer"]) {
            if (layer.Int() < 0 || layer.Int() > 31)
                layer.Fail("a layer is a number from 0 to 31");
            SetLayerBelow(object, layer.Int());
        }

        for (const auto& [key, value] : description.Entries()) {
            const std::string& name = key.Text();
            if (IsComponentKey(name) || name == "layer" || name == "children" || name == kDeclaredKey)
                continue;
            const auto known = RegisteredKeys().find(name);
            if (known == RegisteredKeys().end())
                key.Fail(fmt::format("unknown key '{}'", name));
            // A known key whose value tests false changes nothing, but an unknown key fails even
            // then.
            if (value)
                known->second(object, value);
        }

        // What a model has brought is completed by the description, not added a second time.
        const std::vector<Component*> given(object.Components().begin(), object.Components().end());
        for (const auto& [key, value] : description.Entries()) {
            if (IsComponentKey(key.Text()) && !IsRemoval(value))
                AddComponent(object, key, value, given);
        }
        AddChildren(object, description["children"]);
    }

    void AddComponent(Object& object, const Node& key, const Node& fields, const std::vector<Component*>& given)
    {
        const std::string name = key.Text().substr(0, key.Text().find('#'));
        const ComponentType* type = ComponentType::Find(name);
        if (!type)
            key.Fail(fmt::format("there is no component '{}'", name));

        // Only a key without a suffix can take over a component that was there before: `Box`
        // completes a given Box, while `Box#2` attaches another.
        const auto same = std::ranges::find(given, type, [](Component* other) { return ComponentType::Of(*other); });
        Component& component = same != given.end() && name == key.Text() ? **same : object.Attach(type->make());
        _keys[&component] = key.Text();

        // `enabled` belongs to every component, so it is taken out before the reader sees the
        // type's own fields.
        Node own = fields;
        if (fields.IsMap() && fields.Has("enabled")) {
            component.SetEnabled(fields["enabled"].Bool());
            own = fields.Without({"enabled"});
        }
        if (!type->type) {
            own.AllowKeys({});
            return;
        }

        NodeReader reader;
        reader.onReference = [&](void* field, const TypeInfo& fieldType, const Node& target) {
            _references.push_back({&object, field, &fieldType, target});
        };
        reader.onVerifiable = [&](const void* value, const TypeInfo& valueType) {
            _toVerify.emplace_back(value, &valueType);
        };
        // The cast gives the address of the whole object, which can differ from that of its
        // Component base.
        reader.Read(own, dynamic_cast<void*>(&component), type->type());
    }

    // A child that does not exist yet is created only if its description has `kDeclaredKey`, so a
    // misspelt name fails instead of making a new object. The list is copied first because
    // creating and destroying children changes it.
    void AddChildren(Object& object, const Node& children)
    {
        const std::vector<Object*> given(object.Children().begin(), object.Children().end());
        for (const auto& [key, description] : children.Entries()) {
            const auto same = std::ranges::find(given, key.Text(), &Object::Name);
            const Ref<Object> existing = same == given.end() ? nullptr : *same;
            if (IsRemoval(description))
                DestroyNow(existing);
            else if (existing || description.Has(kDeclaredKey))
                Fill(existing ? *existing : Object::Create(key.Text(), object), description);
            else
                key.Fail(fmt::format("{} has no child '{}'", object.Name(), key.Text()));
        }
    }

    // Searches from the holder outwards, one parent at a time, and from the root last, so the
    // nearest match wins. For a holder at Arm/Hand, `Finger` is looked for from Hand, then Arm,
    // then the root. The search never climbs above the root.
    Ref<Object> FindNearest(Object& holder, std::string_view path) const
    {
        if (path.empty() || path == ".")
            return holder;
        if (path == ".." || path.starts_with("../")) {
            const Ref<Object> parent = &holder == &_root ? nullptr : holder.Parent();
            // `../Lamp` leaves `Lamp`. A bare `..` has only two characters, so the `min` leaves an
            // empty path, which means the parent itself.
            return parent ? FindNearest(*parent, path.substr(std::min<std::size_t>(3, path.size()))) : parent;
        }

        for (Ref<Object> scope = holder; scope && scope != &_root; scope = scope->Parent()) {
            if (Ref<Object> match = FindFrom(*scope, path))
                return match;
        }
        return FindFrom(_root, path);
    }

    // Tries the path below the scope first, then with the scope's own name as its first part: from
    // Arm, `Arm/Hand` finds the child Hand and `Arm` finds the scope.
    static Ref<Object> FindFrom(Object& scope, std::string_view path)
    {
        if (Ref<Object> below = scope.FindDescendant(path))
            return below;
        const std::size_t slash = path.find('/');
        if (scope.Name() != path.substr(0, slash))
            return {};
        return slash == path.npos ? scope : scope.FindChild(path.substr(slash + 1));
    }

    // `Lamp:Light#2` means the component of Lamp with exactly that key, and `:Light` one on the
    // holder itself. Without a colon the object is tried first, then its components in order, and
    // the first that the field accepts is taken.
    void Resolve(const Reference& reference)
    {
        const std::string_view text = reference.name.Text();
        const std::size_t colon = text.find(':');
        const Ref<Object> object = FindNearest(*reference.holder, text.substr(0, colon));
        if (!object)
            reference.name.Fail(fmt::format("{} finds no object '{}'", reference.holder->Path(), text));

        if (colon == text.npos && reference.type->pointAt(reference.field, object.Get()))
            return;
        for (Component* component : object->Components()) {
            const bool isMeant = colon == text.npos || _keys[component] == text.substr(colon + 1);
            if (isMeant && reference.type->pointAt(reference.field, component))
                return;
        }
        reference.name.Fail(
            fmt::format("'{}' ({}) has no {}", text, object->Path(), TypeName(*reference.type->targetId)));
    }

    Object& _root;
    std::vector<Reference> _references;
    std::vector<std::pair<const void*, const TypeInfo*>> _toVerify;
    // Holds the full key, suffix included, of each component the description mentions.
    std::unordered_map<const Component*, std::string> _keys;
};

} // namespace

// Returns false if the key is taken, and the earlier function stays. Fill skips component keys,
// `layer`, `children` and `kDeclaredKey` before it looks here, so a function registered under one
// of those never runs.
bool RegisterObjectKey(std::string key, void (*apply)(Object&, const Node&))
{
    return RegisteredKeys().emplace(std::move(key), apply).second;
}

// If anything throws, the half-built object is destroyed and the exception passed on, so the
// caller must not use the object afterwards.
void BuildObject(Object& object, const Node& flattened)
{
    try {
        Builder(object).Build(flattened);
    } catch (...) {
        DestroyNow(object);
        throw;
    }
}

} // namespace brumvex
