/*
 * Binds the property paths of a graph to places in live objects and writes the values of a pose
 * there. Bound properties, rest values and shown values share one index, the graph's order of
 * properties. Fields are written straight into the component's memory, while transform parts are
 * gathered in one pose for each object and applied after the other writes, so that absolute and
 * relative tracks combine. Rest values are read while binding.
 */
#include "engine/animation/Rig.h"

#include "engine/base/Strings.h"
#include "engine/scene/Register.h"

namespace brumvex {
namespace {

// The order is that of Pose::Part. Each of the last three combines with the one three places
// before it: 'move' is 3 and goes with 'position' at 0.
constexpr std::array<std::string_view, 6> kPoseParts{"position", "rotation", "scale", "move", "turn", "grow"};

struct Value {
    void* address;
    const TypeInfo* type;
};

// The step is a field's name, or else a map's key as text or a list's index, so '2' is the third
// element. The result is the address of the value itself, not a copy.
std::optional<Value> StepInto(Value value, std::string_view step)
{
    const TypeInfo& type = *value.type;
    if (const FieldInfo* field = type.FindField(value.address, step))
        return Value{field->In(value.address), &field->type()};
    for (std::size_t i = 0; type.size && i < type.size(value.address); ++i) {
        if (step == (type.key ? type.key().toText(type.keyAt(value.address, i)) : std::to_string(i)))
            return Value{type.at(value.address, i), &type.element()};
    }
    return std::nullopt;
}

// How many floats in a row the type holds, since Read and Write copy them with memcpy; 0 for other
// types.
int FloatsIn(const std::type_info& type)
{
    if (type == typeid(Vec4) || type == typeid(Color))
        return 4;
    return type == typeid(Vec3) ? 3 : type == typeid(Vec2) ? 2 : type == typeid(float) ? 1 : 0;
}

} // namespace

Ref<Object> FindAnimated(Object& root, std::string_view path, const Node& user)
{
    // '?Lamp' may be missing and then gives null, where 'Lamp' fails.
    const bool isOptional = path.starts_with('?');
    path.remove_prefix(isOptional ? 1 : 0);
    const Ref<Object> object = path.empty() || path == "." ? root : root.FindDescendant(path);
    if (!object && !isOptional)
        user.Fail(fmt::format("the animator of {} finds no object '{}'", root.Path(), path));
    return object;
}

Rig::Rig(Object& root, std::span<const Node> properties)
{
    for (const Node& name : properties) {
        _properties.push_back(Bind(root, name));
        _rest.push_back(_properties.back().Read());
    }
    _shown = _rest;
}

Rig::Property Rig::Bind(Object& root, const Node& name)
{
    const std::string_view text = name.Text();
    const std::size_t colon = text.find(':');
    const Ref<Object> object = FindAnimated(root, colon == text.npos ? "" : text.substr(0, colon), name);
    if (!object)
        return {};

    // Without a colon, npos + 1 wraps to 0 and the whole text is a property of the animator's own
    // object.
    const std::vector<std::string_view> steps = Split(text.substr(colon + 1), '.');
    if (steps.empty())
        name.Fail("a track needs a property");
    if (steps.size() == 1 && steps[0] == "active")
        return {Property::Kind::Active, object};
    if (const auto part = std::ranges::find(kPoseParts, steps[0]); part != kPoseParts.end())
        return BindPose(*object, Pose::Part(part - kPoseParts.begin()), std::span(steps).subspan(1), name);
    return BindField(*object, steps, name);
}

Rig::Property Rig::BindPose(Object& object, Pose::Part part, std::span<const std::string_view> axis, const Node& name)
{
    // 'y' gives 1. An unknown letter gives npos and a longer word 3, both caught by the check
    // below.
    const std::size_t first = axis.empty() ? 0 : axis[0].size() == 1 ? std::string_view("xyz").find(axis[0]) : 3;
    if (first > 2 || axis.size() > 1)
        name.Fail("an axis is x, y or z");

    const auto known = std::ranges::find_if(_poses, [&](const Pose& pose) { return pose.object == &object; });
    // Properties keep pointers to the pose and into its parts, so _poses has to leave its elements
    // in place when it grows.
    Pose& pose = known != _poses.end() ? *known : _poses.emplace_back();
    pose.object = object;
    pose.parts = {object.LocalPosition(), object.LocalEulerAngles(), object.LocalScale(), kZero, kZero, kOne};

    const int channels = axis.empty() ? 3 : 1;
    // 'move.y' is part 3, axis 1, and so marks the y of position as driven.
    for (int i = 0; i < channels; ++i)
        pose.driven[part % 3][int(first) + i] = true;
    return {Property::Kind::Floats, object, {}, &pose, &pose.parts[part][int(first)], channels};
}

Rig::Property Rig::BindField(Object& object, std::span<const std::string_view> steps, const Node& name)
{
    const ComponentType* type = ComponentType::Find(steps[0]);
    const auto found = std::ranges::find(object.Components(), type, [](Component* c) { return ComponentType::Of(*c); });
    // The '?' excuses a missing component but not an unknown component name.
    if (type && found == object.Components().end() && name.Text().starts_with('?'))
        return {};
    if (!type || found == object.Components().end())
        name.Fail(fmt::format("{} has no component or property '{}'", object.Path(), steps[0]));
    if (steps.size() == 2 && steps[1] == "enabled")
        return {Property::Kind::Enabled, object, *found};

    std::optional<Value> value;
    if (type->type)
        value = Value{dynamic_cast<void*>(*found), &type->type()};
    for (const std::string_view step : steps.subspan(1)) {
        value = value ? StepInto(*value, step) : std::nullopt;
        if (!value)
            name.Fail(fmt::format("the {} of {} has no '{}'", type->name, object.Path(), step));
    }

    // Without a value the id is that of void, which fails the checks below before the address is
    // used.
    const std::type_info& id = value ? *value->type->id : typeid(void);
    if (FloatsIn(id) > 0)
        return {Property::Kind::Floats, object, *found, nullptr, value->address, FloatsIn(id)};
    if (id != typeid(int) && id != typeid(bool))
        name.Fail(fmt::format("'{}' is no number, switch, vector or colour", name.Text()));
    return {id == typeid(int) ? Property::Kind::Integer : Property::Kind::Bool, object, *found, nullptr,
            value->address};
}

void Rig::Show(std::span<const Vec4> values)
{
    const bool writesAll = std::exchange(_isStale, false);
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        // Compares with what was last shown, not with what the object holds, so a value set by
        // other code stays until the track's value changes. The exchange comes first, to keep
        // _shown current even when all are written.
        if (std::exchange(_shown[i], values[i]) != values[i] || writesAll)
            _properties[i].Write(values[i]);
    }
    for (Pose& pose : _poses) {
        if (std::exchange(pose.changed, false) && pose.object)
            pose.Apply();
    }
}

void Rig::Pose::Apply()
{
    // With a bool vector, mix takes only the driven axes from the pose; the others keep what the
    // object has now. A position.y of 2 and a move.y of 0.5 give 2.5.
    if (glm::any(driven[position]))
        object->SetLocalPosition(glm::mix(object->LocalPosition(), parts[position] + parts[move], driven[position]));
    // Rotation is set as a whole; axes without a track keep the angles read while binding.
    if (glm::any(driven[rotation]))
        object->SetLocalRotation(Euler(parts[rotation]) * Euler(parts[turn]));
    if (glm::any(driven[scale]))
        object->SetLocalScale(glm::mix(object->LocalScale(), parts[scale] * parts[grow], driven[scale]));
}

Vec4 Rig::Property::Read() const
{
    Vec4 numbers(0);
    switch (kind) {
    case Kind::Missing: break;
    case Kind::Floats: std::memcpy(&numbers.x, value, sizeof(float) * channels); break;
    case Kind::Integer: numbers.x = float(*static_cast<int*>(value)); break;
    case Kind::Bool: numbers.x = *static_cast<bool*>(value); break;
    case Kind::Active: numbers.x = object->IsActiveSelf(); break;
    case Kind::Enabled: numbers.x = component->IsEnabled(); break;
    }
    return numbers;
}

void Rig::Property::Write(Vec4 numbers) const
{
    // Without its object or component there is nothing left behind the address to write to. Pose
    // and active properties have no component of their own.
    if (!object || (!component && !pose && kind != Kind::Active))
        return;
    // While a fade blends a switch, it is on for as long as either side is.
    const bool isOn = numbers.x > 0;
    switch (kind) {
    case Kind::Missing: break;
    case Kind::Floats: std::memcpy(value, &numbers.x, sizeof(float) * channels); break;
    case Kind::Integer: *static_cast<int*>(value) = RoundToInt(numbers.x); break;
    case Kind::Bool: *static_cast<bool*>(value) = isOn; break;
    case Kind::Active: object->SetActive(isOn); break;
    case Kind::Enabled: component->SetEnabled(isOn); break;
    }
    if (pose)
        pose->changed = true;
}

} // namespace brumvex
