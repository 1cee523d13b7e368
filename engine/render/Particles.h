#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Drawable.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <span>
#include <vector>

namespace brumvex {

/// A number that differs from one particle to the next. In content: `2`, or `[1, 3]`.
struct Spread {
    float min = 0;
    float max = min;

    float At(float share) const { return min + (max - min) * share; }
    void Load(const Node& node);
};

/// Where particles start, and which way they fly, in the emitter's space.
ENUM(EmitterShape,
     Cone,   ///< From a disc, along +z, spread by `angle`
     Jet,    ///< The same along +y: a fountain or a fire
     Sphere, ///< From inside a ball, outwards
     Dome,   ///< The upper half of that
     Ring,   ///< From a level circle, outwards, raised by up to `angle`
     Box     ///< From inside `box`, along +y, spread by `angle`
)

ENUM(ParticleSpace,
     World,    ///< They stay behind when the emitter moves
     Local,    ///< They move with it
     Interface ///< Cameras leave them out, and the interface draws them in the x-y plane
)

ENUM(WhenDone, Stay, Deactivate, Destroy)

/// Emits sprites or meshes of one kind; an effect of several kinds has an emitter on each of its children.
/// A particle's whole flight follows from its birth, so none costs anything until it is drawn, and none takes from the
/// game's random numbers. docs/content/effects.md has examples.
class Particles : public QuadRenderer {
public:
    // When
    int burst = 0;                      ///< Emitted at once at the start, and at every repeat
    float rate = 0;                     ///< Emitted per second
    float perUnit = 0;                  ///< Emitted per unit that the emitter travels
    float duration = 0;                 ///< Seconds for which it emits; at 0, a rate goes on until it is stopped
    bool loop = false;                  ///< Repeats after the duration
    float delay = 0;                    ///< Seconds before it starts
    bool autoPlay = true;               ///< Plays whenever it is enabled
    bool emitting = true;               ///< Off holds back new particles while it plays on
    bool unscaled = false;              ///< Runs in real time, also in a pause
    WhenDone whenDone = WhenDone::Stay; ///< What becomes of the object when it and those below it have ended

    // Where
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 15; ///< Degrees
    Vec3 box{1, 1, 1};
    ParticleSpace space = ParticleSpace::World;

    // Flight. The object's scale scales all of it.
    Spread life{1};    ///< Seconds
    Spread speed{0};   ///< Units/s
    float gravity = 0; ///< Units/s² downwards; smoke has less than 0
    float drag = 0;    ///< Per second
    float orbit = 0;   ///< Degrees/s around the emitter's y axis (in the interface, around its centre)
    float floor = -1;  ///< If not negative, they come to rest this far below where they were emitted

    // Look
    Sprite sprite;
    Mesh mesh;                        ///< Drawn instead of a sprite, lit and tumbling
    Spread size{1};                   ///< Units across; for a mesh, its scale
    Curve sizes = Curve::Constant(1); ///< Multiplies the size over a life
    Color color{1, 1, 1, 1};          ///< Multiplies all other colours
    Gradient colors;                  ///< Over a life
    std::vector<Color> palette;       ///< Each particle takes one of these
    Curve glow = Curve::Constant(0);  ///< Over a life, from 0 (covers what lies behind) to 1 (adds its light)
    Spread rotation{0};               ///< Degrees
    Spread spin{0};                   ///< Degrees/s
    float stretch = 0;                ///< Points along its flight, longer by this many seconds of it
    float flutter = 0;                ///< Flips per second, like confetti
    bool flat = false;                ///< Lies level instead of facing the camera

    FIELDS(Particles, burst, rate, perUnit, duration, loop, delay, autoPlay, emitting, unscaled, whenDone, shape,
           radius, angle, box, space, life, speed, gravity, drag, orbit, floor, sprite, mesh, size, sizes, color,
           colors, palette, glow, rotation, spin, stretch, flutter, flat)

    METHODS(Particles, Play, Stop, Clear, SetEmitting, Emit)

    /// These five act on this emitter and on all below it.
    void Play(); ///< Starts from the beginning, unless it is still emitting
    void Stop(); ///< Ends the emission; what flies lives on
    void Clear();
    void SetEmitting(bool on);
    bool IsPlaying() const; ///< It still emits, or particles still live

    /// Emits so many now, playing or not.
    void Emit(int count);

    int LiveCount() const;

    void AddQuads(QuadList& quads, const Viewpoint& view) const override;
    void AddMeshes(MeshQueue& queue) const override;

    /// For the interface: adds the particles around a pixel, with so many pixels to a unit.
    void AddScreenQuads(QuadList& quads, Vec2 origin, float pixelsPerUnit, const Color& tint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    struct Birth {
        double time;
        std::uint32_t seed;
        Vec3 position; ///< The emitter's pose then
        Quat rotation;
        float scale;
    };
    struct Flight;

    void Begin();
    void EmitOver(float seconds);
    /// With the emitter's turn and scale then.
    void Spawn(double time, Vec3 position, Quat rotation, float scale);
    float LifeOf(const Birth& birth) const;
    std::optional<Flight> FlightOf(const Birth& birth) const;
    void AddQuad(QuadList& quads, const Flight& flight, const Viewpoint& view) const;
    std::span<const Birth> Births() const { return std::span(_births).subspan(_oldest); }
    void ForgetBirths();

    /// Oldest first, from `_oldest` on. The room of those that have ended is reused, so an effect that is shown again
    /// and again takes no more memory.
    std::vector<Birth> _births;
    std::size_t _oldest = 0;
    double _clock = 0;
    bool _running = false;
    bool _played = false;  ///< Since it was enabled or last done
    double _startTime = 0; ///< On its clock, with the delay
    int _bursts = 0;       ///< Since it started
    float _owed = 0;       ///< A fraction of a particle
    std::optional<Vec3> _lastPosition;
    std::uint32_t _serial = 0;
};

} // namespace brumvex
