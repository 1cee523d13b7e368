#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// The place from which 3D sounds are heard. Of several, the one enabled last listens; with none, sounds are heard from
/// where the last one was.
class SoundListener : public Component {
public:
    float weight = 1;   ///< How much of the 3D sounds it hears, 0..1
    Ref<Object> facing; ///< Whose right is the right ear; the world's without one, so that a car can turn under it

    FIELDS(SoundListener, weight, facing)

    /// Empty if none is enabled.
    static Ref<SoundListener> Current();

    int RunOrder() const override { return kEngineOrder; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace brumvex
