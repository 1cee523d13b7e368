#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// The sun: it shines along its object's forward axis. The one enabled last counts. A scene without one is lit by a
/// sun with these values, turned by kDefaultRotation.
class Light : public Component {
public:
    static constexpr Vec3 kDefaultRotation{50, -60, 0};
    static constexpr Color kDefaultColor{1, 0.94f, 0.82f, 1};

    Color color = kDefaultColor;
    float intensity = 1; ///< Baked scenery looks as it was baked at 1, and dims with less
    bool shadows = true;
    float shadowStrength = 1;

    FIELDS(Light, color, intensity, shadows, shadowStrength)

    static Ref<Light> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

ENUM(AmbientMode,
     Gradient, ///< From the ground's colour below to the sky's above
     Flat      ///< The sky's colour from all sides
)

/// The light that comes from everywhere.
struct Ambient {
    AmbientMode mode = AmbientMode::Gradient;
    Color sky{0.66f, 0.72f, 0.86f, 1};
    Color ground{0.48f, 0.44f, 0.46f, 1};

    FIELDS(Ambient, mode, sky, ground)
};

/// What shows behind everything.
struct Sky {
    Color top{0.25f, 0.55f, 0.95f, 1};
    Color horizon{0.75f, 0.89f, 1, 1};
    Color bottom{0.55f, 0.68f, 0.82f, 1};
    Color clouds{0, 0, 0, 0}; ///< Soft patches of this colour, as strong as its alpha: a nebula, or haze
    int stars = 0;            ///< How many, all round; 3000 make a rich night

    FIELDS(Sky, top, horizon, bottom, clouds, stars)
};

struct Fog {
    Color color{0.75f, 0.89f, 1, 1};
    float start = 0; ///< Units from the camera
    float end = 0;   ///< Nothing shows beyond this. There is no fog unless it is past `start`.

    FIELDS(Fog, color, start, end)
};

/// A scene's ambient light, sky and fog. The one enabled last counts.
class Environment : public Component {
public:
    Ambient ambient;
    Sky sky;
    Fog fog;

    FIELDS(Environment, ambient, sky, fog)

    /// The one that counts, to read or change. Without one, the defaults above are drawn.
    static Ref<Environment> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace brumvex
