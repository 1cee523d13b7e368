#pragma once

#include "engine/content/Node.h"
#include "engine/scene/Component.h"

#include <deque>
#include <vector>

namespace brumvex {

/// The properties that one animator's tracks name, found on its objects. Each is written as up to four numbers.
class Rig {
public:
    /// Throws a `ContentError` for a property that is not there.
    Rig(Object& root, std::span<const Node> properties);

    /// What the properties were when the rig was made.
    const std::vector<Vec4>& Rest() const { return _rest; }
    /// What was last shown.
    const std::vector<Vec4>& Shown() const { return _shown; }

    /// Writes those that differ from what was last shown, so that code may set what no clip is moving.
    void Show(std::span<const Vec4> values);
    /// The next `Show` writes all.
    void Forget() { _isStale = true; }

private:
    /// Several tracks can drive one object's pose, so they meet here first.
    struct Pose {
        enum Part { position, rotation, scale, move, turn, grow, Count };

        Ref<Object> object;
        std::array<Vec3, Count> parts;
        std::array<glm::bvec3, 3> driven{}; ///< The axes of position, rotation and scale
        bool changed = false;

        void Apply();
    };

    struct Property {
        enum class Kind { Missing, Floats, Integer, Bool, Active, Enabled };

        Kind kind = Kind::Missing;
        Ref<Object> object;
        Ref<Component> component;
        Pose* pose = nullptr;
        void* value = nullptr;
        int channels = 1;

        Vec4 Read() const;
        void Write(Vec4 numbers) const;
    };

    Property Bind(Object& root, const Node& name);
    Property BindPose(Object& object, Pose::Part part, std::span<const std::string_view> axis, const Node& name);
    static Property BindField(Object& object, std::span<const std::string_view> steps, const Node& name);

    std::deque<Pose> _poses;
    std::vector<Property> _properties;
    std::vector<Vec4> _rest;
    std::vector<Vec4> _shown;
    bool _isStale = true;
};

/// The object that a track or an event names: `root` for "" and ".", else its nearest descendant of that path. Empty
/// for a missing one whose path begins with `?`; any other missing one is a `ContentError` at `user`.
Ref<Object> FindAnimated(Object& root, std::string_view path, const Node& user);

} // namespace brumvex
