#pragma once

#include "engine/scene/Object.h"

#include <string>

namespace brumvex {

class Node;

/// Names an object tree in `content/templates` from which copies are made. As a field it is written as that name,
/// "bombs/mine", which must exist; the tree itself is built on first use.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// False for the empty name.
    explicit operator bool() const { return !_name.empty(); }
    bool Exists() const;

    /// The original, whose components never run. Read it, or change it for all later copies.
    Object& Original() const;
    template <class T>
    Ref<T> Get() const
    {
        return Original().Get<T>();
    }

    void Load(const Node& node);
    bool operator==(const Template&) const = default;

private:
    std::string _name;
};

// A copy has the original's name, listed fields and local pose; references within the original point within the copy.
// If it is active, its components are created and enabled inside the call, when it already has its parent and pose.

Object& Instantiate(const Object& original, Ref<Object> parent = {});
Object& Instantiate(const Object& original, Vec3 position, Quat rotation = kNoRotation, Ref<Object> parent = {});
Object& Instantiate(const Template& original, Ref<Object> parent = {});
Object& Instantiate(const Template& original, Vec3 position, Quat rotation = kNoRotation, Ref<Object> parent = {});
/// A copy that is switched off, so that it can be set up before any of its components runs.
Object& InstantiateInactive(const Object& original, Ref<Object> parent = {});
/// Builds an object from a description in the form of a template.
Object& Instantiate(const Node& description, Ref<Object> parent = {});

} // namespace brumvex
