/*
 * Strips, copies, switches off or destroys objects. Stripping gives each component one kind by
 * dynamic casts and removes those of the wanted kind that are not spared. The others work from
 * their start, step or frame callbacks on their own object.
 */
#include "game/core/behaviours/Lifetimes.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/sound/SoundEmitter.h"
#include "engine/ui/Widget.h"

namespace brumvex {

REGISTER_COMPONENT(DestroyComponents)
REGISTER_COMPONENT(DisableAfterFrames)
REGISTER_COMPONENT(Cloner)
REGISTER_COMPONENT(Particle_DestroyOnEnd)
REGISTER_COMPONENT(ElemWithSnapPoints)

namespace {

// True if the component is, or derives from, at least one of the kinds.
template <class... Kinds>
bool IsOneOf(const Component& component)
{
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

DestroyComponents::Type KindOf(const Component& component)
{
    using enum DestroyComponents::Type;
    if (IsOneOf<Collider>(component))
        return Colliders;
    if (IsOneOf<Body>(component))
        return Rigidbodys;
    // Scripts are what remains after every other test, so a kind missing from this list is
    // stripped along with them.
    const bool shows = IsOneOf<Drawable, Tint, Animator, Camera, Light, Widget, WidgetPart, SoundEmitter>(component);
    return shows ? None : Scripts;
}

} // namespace

void DestroyComponents::DestroyComponentsByTypes()
{
    for (const Type type : typesToDestroy)
        DestroyByType(type);
}

void DestroyComponents::DestroyByType(Type type)
{
    // KindOf also answers None for what draws or sounds, so without this return a None in the list
    // would strip all of that.
    if (type == Type::None)
        return;
    for (const Ref<Component>& component : Owner().GetAllInChildren<Component>()) {
        if (!component || KindOf(*component) != type || std::ranges::count(componentsNoDestroy, component))
            continue;
        // Removal waits for the end of the frame; until then sequences and callbacks would go on
        // running.
        component->StopSequences();
        component->SetEnabled(false);
        DestroyComponent(component);
    }
}

void DisableAfterFrames::OnStep()
{
    // The count runs on past the limit, so an object that is switched on again stays on. With
    // frames at 10 the tenth step switches it off; 0 does not match, as the first step already
    // counts 1.
    if (++_steps == frames)
        Disable();
}

void Cloner::OnStart()
{
    // Cleared before the copying, so that the copies do not start grids of their own.
    if (!std::exchange(IsClone, false))
        return;
    for (int row = 0; row < Height; ++row) {
        // The object itself fills cell (0, 0), so row 0 starts at column 1: Height 2 and Width 3
        // make five copies.
        for (int column = row == 0 ? 1 : 0; column < Width; ++column)
            Instantiate(Owner(), Position() + Vec3(row, 0, column) * Offset, Owner().Rotation());
    }
}

void Particle_DestroyOnEnd::OnFrame()
{
    // Whatever is not playing counts as ended, so the particles must be playing by the first frame
    // here.
    if (!watchedParticles || watchedParticles->IsPlaying())
        return;
    if (destroyFlag)
        Destroy(Owner());
    else
        Owner().SetActive(false);
}

} // namespace brumvex
