/*
 * Plays particle effects by working out each flight afresh instead of moving particles step by
 * step. Emitting stores only a Birth: a time, a seed and the emitter's pose. OnLateFrame advances
 * the clock, emits what is due, drops births that have ended and then applies `whenDone`. The
 * drawing methods ask FlightOf for the state of each birth at the present clock and change nothing
 * in the emitter. Sprites and meshes in the world go through AddQuads and AddMeshes, and the
 * interface calls AddScreenQuads.
 */
#include "engine/render/Particles.h"

#include "engine/render/MeshQueue.h"
#include "engine/render/QuadList.h"
#include "engine/render/Scatter.h"
#include "engine/scene/Register.h"

namespace brumvex {
namespace {

constexpr std::size_t kMostParticles = 1000; ///< For one emitter; the oldest make room
constexpr float kTeleportDistance = 8;       ///< A longer move in one frame leaves no particles along its way

// In the emitter's space, before its rotation and scale are applied.
struct Launch {
    Vec3 position;
    Vec3 direction;
};

/// Each particle's bearing is a golden angle on from the last one's, so that even a small burst has no gaps.
Launch LaunchFrom(const Particles& emitter, std::uint32_t serial, Scatter& scatter)
{
    // The product wraps at 2^32 and is then read as a share of a full turn: serial 1 gives 0.618
    // of a turn, serial 2 gives 0.236. This works only if the serials of successive particles
    // follow one another.
    const float bearing = 2 * kPi * std::ldexp(static_cast<float>(serial * 0x9e3779b9u), -32) + 0.3f * scatter.Signed();
    const Vec3 level(std::cos(bearing), 0, std::sin(bearing));
    // Picks the height evenly, which spreads directions evenly over that band of a sphere. The
    // level part makes up unit length: height 0.6 leaves 0.8. The `max` keeps rounding from
    // putting a negative number under the root.
    const auto tilted = [&](float lowest, float highest) {
        const float height = Lerp(lowest, highest, scatter.Next());
        return level * std::sqrt(std::max(1 - height * height, 0.0f)) + kUp * height;
    };
    const auto alongZ = [](Launch launch) {
        std::swap(launch.position.y, launch.position.z);
        std::swap(launch.direction.y, launch.direction.z);
        return launch;
    };
    const float angle = emitter.angle * kDegToRad;

    switch (emitter.shape) {
    case EmitterShape::Cone:
    case EmitterShape::Jet: {
        // The square root fills the disc evenly: a quarter of the particles start within half the
        // radius. Braces evaluate from left to right, so the position draws its random number
        // before the direction does.
        const Launch jet{level * (emitter.radius * std::sqrt(scatter.Next())), tilted(std::cos(angle), 1)};
        return emitter.shape == EmitterShape::Cone ? alongZ(jet) : jet;
    }
    case EmitterShape::Ring: {
        // Heights run from 0 to the sine of the angle, so an angle of 0 sends them out level.
        const Launch ring{level * emitter.radius, tilted(0, std::sin(angle))};
        return emitter.space == ParticleSpace::Interface ? alongZ(ring) : ring;
    }
    case EmitterShape::Box: {
        const Vec3 inside{scatter.Signed(), scatter.Signed(), scatter.Signed()};
        return {inside * emitter.box / 2.0f, tilted(std::cos(angle), 1)};
    }
    case EmitterShape::Sphere:
    case EmitterShape::Dome: break;
    }
    // The cube root fills the ball evenly: one particle in eight starts within half the radius.
    const Vec3 out = tilted(emitter.shape == EmitterShape::Dome ? 0 : -1, 1);
    return {out * (emitter.radius * std::cbrt(scatter.Next())), out};
}

template <class Action>
void ForEachEmitter(const Particles& top, Action action)
{
    // Inactive objects are visited too, so a call also reaches emitters that are switched off.
    top.Owner().VisitComponents(Inactive::Include, [&](Component& component) {
        if (auto* emitter = ComponentAs<Particles>(&component))
            action(*emitter);
        return false;
    });
}

// The mean of the three axes, without signs: (1, -2, 3) counts as 2.
float UniformScale(const Object& object)
{
    const Vec3 scale = glm::abs(object.WorldScale());
    return (scale.x + scale.y + scale.z) / 3;
}

} // namespace

/// A particle as it is now.
struct Particles::Flight {
    Vec3 position;
    Vec3 velocity;
    float size;
    float angle; ///< Radians
    Vec3 axis;   ///< That a mesh tumbles about
    float flip;  ///< Its width, from -1 to 1
    Color color;
    float glow;
};

REGISTER_COMPONENT(Particles)

void Spread::Load(const Node& node)
{
    const Vec2 ends = Read<Vec2>(node);
    if (ends.x > ends.y)
        node.Fail("the smaller number comes first");
    *this = {ends.x, ends.y};
}

// An emitter that starts again keeps the particles already in flight; Clear removes those.
void Particles::Play()
{
    ForEachEmitter(*this, [](Particles& emitter) {
        if (!emitter._running)
            emitter.Begin();
    });
}

void Particles::Stop()
{
    ForEachEmitter(*this, [](Particles& emitter) { emitter._running = false; });
}

void Particles::Clear()
{
    ForEachEmitter(*this, [](Particles& emitter) { emitter.ForgetBirths(); });
}

void Particles::SetEmitting(bool on)
{
    ForEachEmitter(*this, [on](Particles& emitter) { emitter.emitting = on; });
}

bool Particles::IsPlaying() const
{
    bool playing = false;
    ForEachEmitter(*this, [&](const Particles& emitter) {
        playing |= emitter.IsActiveAndEnabled() && (emitter._running || !emitter.Births().empty());
    });
    return playing;
}

void Particles::Emit(int count)
{
    // Wakes OnLateFrame, without which the clock would stand still and the particles would hang
    // where they were born.
    _played = true;
    if (count <= 0)
        return;
    const Vec3 here = Position();
    const Quat rotation = Owner().Rotation();
    const float scale = UniformScale(Owner());
    for (int made = 0; made < count; ++made)
        Spawn(_clock, here, rotation, scale);
}

int Particles::LiveCount() const
{
    // Births can still hold particles that have ended behind an older one that lives longer. With
    // lives of 3 and 1 seconds, born together, there are two births after 2 seconds but one live
    // particle.
    return std::ranges::count_if(Births(), [&](const Birth& birth) { return _clock - birth.time < LifeOf(birth); });
}

void Particles::OnEnable()
{
    QuadRenderer::OnEnable();
    if (autoPlay)
        Begin();
}

void Particles::OnDisable()
{
    QuadRenderer::OnDisable();
    ForgetBirths();
    _running = false;
    _played = false;
}

// The clock is not set back, since the births still in flight are timed by it. Forgetting the last
// position keeps travel from before the start from emitting anything.
void Particles::Begin()
{
    _running = true;
    _played = true;
    _startTime = _clock + delay;
    _bursts = 0;
    _owed = 0;
    _lastPosition.reset();
}

void Particles::OnLateFrame()
{
    if (!_played)
        return;

    // Emitting here, and not in Play, lets a caller place the effect after it has switched it on.
    const float seconds = unscaled ? Time::RealDelta() : Time::Delta();
    _clock += seconds;
    if (_running && _clock >= _startTime)
        EmitOver(seconds);
    // Trims only from the front and stops at the first live one. Those that ended further back
    // stay until then, and FlightOf leaves them out.
    while (_oldest < _births.size() && _clock - _births[_oldest].time >= LifeOf(_births[_oldest]))
        ++_oldest;
    if (_oldest == _births.size())
        ForgetBirths();

    // An emitter that is to deactivate or destroy its object also waits for the emitters below it;
    // with Stay it goes to sleep on its own.
    if (_running || !_births.empty() || (whenDone != WhenDone::Stay && IsPlaying()))
        return;
    _played = false;
    if (whenDone == WhenDone::Deactivate)
        Owner().SetActive(false);
    else if (whenDone == WhenDone::Destroy)
        Destroy(Owner());
}

void Particles::EmitOver(float seconds)
{
    const double elapsed = _clock - _startTime;
    const bool repeats = loop && duration > 0;
    // A lone burst with no duration and no rate is not endless, so `_running` turns false in the
    // very call that emits it.
    const bool endless = repeats || (duration <= 0 && (rate > 0 || perUnit > 0));
    _running = endless || elapsed < duration;

    const int burstsDue = repeats ? static_cast<int>(elapsed / duration) + 1 : 1;
    // With a duration of 2, a loop at 4.5 seconds is due its third burst. The count moves on even
    // while `emitting` is off, so a burst held back is skipped, not postponed, and several repeats
    // within one frame give one burst.
    const bool bursts = std::exchange(_bursts, burstsDue) < burstsDue;
    // Forgets the position, so that the way travelled while switched off leaves no particles
    // later.
    if (!emitting)
        return _lastPosition.reset();
    if (bursts)
        Emit(burst);

    // Spreading them over the frame's time and way keeps a fast emitter from leaving clumps.
    const Vec3 here = Position();
    const Vec3 before = _lastPosition && Distance(*_lastPosition, here) < kTeleportDistance ? *_lastPosition : here;
    _lastPosition = here;
    // At a rate of 30 and 60 frames per second this adds 0.5 a frame, so a particle appears every
    // second frame. The fraction is carried over.
    _owed += rate * seconds + perUnit * Distance(before, here);
    const int count = static_cast<int>(_owed);
    _owed -= count;
    if (count <= 0)
        return;
    const Quat rotation = Owner().Rotation();
    const float scale = UniformScale(Owner());
    for (int made = 1; made <= count; ++made) {
        // Four particles get shares of 0.25, 0.5, 0.75 and 1, the last one being here and now.
        // Birth times rise within the batch, as the trimming from the front expects.
        const float share = static_cast<float>(made) / count;
        Spawn(_clock - seconds * (1 - share), Lerp(before, here, share), rotation, scale);
    }
}

void Particles::Spawn(double time, Vec3 position, Quat rotation, float scale)
{
    if (_births.size() - _oldest == kMostParticles)
        ++_oldest;
    // Before the vector would have to grow, the ended births at its front are erased. That keeps
    // the capacity, so new memory is taken only when there are none to erase.
    if (_births.size() == _births.capacity()) {
        _births.erase(_births.begin(), _births.begin() + std::ptrdiff_t(_oldest));
        _oldest = 0;
    }
    // Emitters that share an object differ by their sizes.
    const std::uint32_t seed = Scatter::Mix(Owner().Id() + std::bit_cast<std::uint32_t>(size.max)) + _serial++;
    // The serial is added after the mixing, so successive seeds of an emitter differ by one, as
    // the bearings in LaunchFrom need.
    _births.push_back({time, seed, position, rotation, scale});
}

void Particles::ForgetBirths()
{
    _births.clear();
    _oldest = 0;
}

float Particles::LifeOf(const Birth& birth) const
{
    // The inverted seed starts a separate random sequence, so the life can be found without
    // disturbing the draws in FlightOf.
    return life.At(Scatter(~birth.seed).Next());
}

// The number of random draws depends on the emitter's settings and not on the age, so a particle
// gets the same numbers at every frame. A draw that came and went with age would make it flicker.
std::optional<Particles::Flight> Particles::FlightOf(const Birth& birth) const
{
    const auto age = static_cast<float>(_clock - birth.time);
    const float along = age / LifeOf(birth);
    // Written as a negation to catch NaN as well: age 0 over life 0 ends here.
    if (!(along < 1))
        return std::nullopt;

    // World keeps the pose at birth and Local takes the present one. Interface leaves out place
    // and scale, as AddScreenQuads supplies them. The replaced origin has no seed or time, so
    // those must come from `birth`.
    Birth origin = birth;
    if (space == ParticleSpace::Local)
        origin = {0, 0, Position(), Owner().Rotation(), UniformScale(Owner())};
    else if (space == ParticleSpace::Interface)
        origin = {0, 0, kZero, Owner().Rotation(), 1};

    // The exact path under drag and gravity.
    const bool dragged = drag > 0.01f;
    // Speed decays exponentially, and `coasted` is the time without drag that would cover the same
    // way. With drag 2 and age 1, `kept` is 0.135, `coasted` 0.432 and the fall 0.284 times
    // gravity instead of 0.5. Drag near zero takes the plain formulas, which avoids dividing by
    // it.
    const float kept = std::exp(-drag * age);
    const float coasted = dragged ? (1 - kept) / drag : age;
    const float fallen = gravity * (dragged ? (age - coasted) / drag : age * age / 2);

    Scatter scatter(birth.seed);
    const Launch launch = LaunchFrom(*this, birth.seed, scatter);
    const Vec3 launchVelocity = launch.direction * speed.At(scatter.Next());
    Quat frame = origin.rotation;
    if (orbit != 0)
        frame *= AngleAxis(orbit * age, space == ParticleSpace::Interface ? kForward : kUp);
    // The fall is subtracted after turning, so gravity pulls straight down however the emitter is
    // tilted.
    Vec3 offset = frame * (launch.position + launchVelocity * coasted) - kUp * fallen;
    Vec3 velocity = frame * launchVelocity * kept - kUp * (gravity * coasted);

    // Measured before scaling: a floor of 0.5 at scale 2 lies 1 unit below the origin. Only the
    // height is held, so a landed particle can still slide until drag stops it.
    const bool landed = floor >= 0 && offset.y < -floor;
    if (landed) {
        offset.y = -floor;
        velocity.y = 0;
    }

    const Color own = palette.empty() ? kWhite : palette[static_cast<int>(scatter.Next() * palette.size())];
    // With a floor, the spin follows `coasted` and so slows down with drag. The random factor
    // gives each particle its own pace of flutter and its own starting phase.
    return Flight{
        .position = origin.position + offset * origin.scale,
        .velocity = velocity * origin.scale,
        .size = size.At(scatter.Next()) * sizes.Evaluate(along) * origin.scale,
        .angle = (rotation.At(scatter.Next()) + spin.At(scatter.Next()) * (floor >= 0 ? coasted : age)) * kDegToRad,
        .axis = scatter.Direction(),
        .flip = flutter > 0 ? std::cos(2 * kPi * (flutter * age + 1) * (0.5f + scatter.Next())) : 1,
        .color = color * own * colors.Evaluate(along),
        .glow = glow.Evaluate(along),
    };
}

void Particles::AddQuad(QuadList& quads, const Flight& flight, const Viewpoint& view) const
{
    const Vec3 planeRight = flat ? kRight : view.right;
    const Vec3 planeUp = flat ? kForward : view.up;
    // Angle 0 points up in the plane and 90° points right. The quad's other axis is (top.y,
    // -top.x), at right angles to it.
    Vec2 top(std::sin(flight.angle), std::cos(flight.angle));
    float length = flight.size;
    // Stretching replaces the particle's own angle. Size 0.2, seen at 5 units/s with a stretch of
    // 0.1, becomes 0.7 long. A velocity straight along the view has no direction in the plane and
    // cannot be normalized, so it keeps the angle.
    if (const Vec2 seen(Dot(flight.velocity, planeRight), Dot(flight.velocity, planeUp));
        stretch > 0 && seen != Vec2(0)) {
        top = glm::normalize(seen);
        length += glm::length(seen) * stretch;
    }
    quads.Add(sprite, flight.position, (planeRight * top.y - planeUp * top.x) * (flight.size * flight.flip / 2),
              (planeRight * top.x + planeUp * top.y) * (length / 2), flight.color, flight.glow);
}

void Particles::AddQuads(QuadList& quads, const Viewpoint& view) const
{
    if (mesh || space == ParticleSpace::Interface)
        return;
    for (const Birth& birth : Births()) {
        if (const auto flight = FlightOf(birth))
            AddQuad(quads, *flight, view);
    }
}

void Particles::AddScreenQuads(QuadList& quads, Vec2 origin, float pixelsPerUnit, const Color& tint) const
{
    for (const Birth& birth : Births()) {
        if (auto flight = FlightOf(birth)) {
            // With 100 pixels to a unit and origin (400, 300), a particle at (0.5, 1) lands at
            // (450, 400). Velocity is scaled as well, so that stretch keeps its proportion to
            // size.
            flight->position = Vec3(origin + Vec2(flight->position) * pixelsPerUnit, 0);
            flight->velocity *= pixelsPerUnit;
            flight->size *= pixelsPerUnit;
            flight->color = flight->color * tint;
            AddQuad(quads, *flight, Viewpoint());
        }
    }
}

void Particles::AddMeshes(MeshQueue& queue) const
{
    if (!mesh || space == ParticleSpace::Interface)
        return;
    for (const Birth& birth : Births()) {
        if (const auto flight = FlightOf(birth)) {
            const Mat4 pose = glm::rotate(glm::translate(Mat4(1), flight->position), flight->angle, flight->axis);
            // Particles would stretch the shadow map over all the ground that they reach.
            queue.Add(mesh, glm::scale(pose, Vec3(flight->size)),
                      {.color = flight->color,
                       .flash = flight->color.WithAlpha(flight->glow),
                       .shadowCasting = ShadowCasting::Off,
                       .receiveShadows = false,
                       .outline = false});
        }
    }
}

} // namespace brumvex
