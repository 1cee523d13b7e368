/*
 * Works out how each object's mesh looks and hands it to the queue. AddMeshes places the mesh
 * once, starts from the renderer's own fields, folds in the enabled Tints from its object up to
 * the root, and queues every slot with the resulting style. Tint also keeps a timed hit flash,
 * which is computed from the clock when asked for, so nothing has to update it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshQueue.h"
#include "engine/scene/Register.h"

namespace brumvex {
namespace {

constexpr std::string_view kOffsetProperty = "Offset_X";
constexpr std::string_view kDamageProperty = "damageRate";
constexpr std::string_view kColorProperty = "_Color";

Color Stronger(const Color& a, const Color& b)
{
    return b.a > a.a ? b : a;
}

} // namespace

REGISTER_COMPONENT(MeshRenderer)
REGISTER_COMPONENT(Tint)

Material MeshRenderer::GetMaterial(int slot) const
{
    // A negative slot becomes a huge index, so it fails both range checks and gives `material`.
    const auto index = static_cast<std::size_t>(slot);
    if (index < materials.size() && materials[index])
        return materials[index];
    // The slot's own replacement has gone first; then comes the one for all slots, then the
    // mesh's. Past the mesh's slots the result may be empty.
    return material || index >= mesh.Materials().size() ? material : mesh.Materials()[index];
}

void MeshRenderer::SetMaterial(int slot, Material replacement)
{
    if (slot < 0)
        throw Error("A material slot cannot be negative.");
    // Setting slot 2 of an empty list makes three entries; 0 and 1 stay empty, which GetMaterial
    // takes as not set.
    materials.resize(std::max<std::size_t>(materials.size(), slot + 1));
    materials[slot] = std::move(replacement);
}

float MeshRenderer::GetFloat(std::string_view property) const
{
    if (property == kOffsetProperty)
        return offsetX;
    // Other floats live in the red channel of a colour, as SetFloat stores them; one that was
    // never set reads 0.
    return property == kDamageProperty ? damageRate : GetColor(property).r;
}

void MeshRenderer::SetFloat(std::string_view property, float value)
{
    if (property == kOffsetProperty)
        offsetX = value;
    else if (property == kDamageProperty)
        damageRate = value;
    else
        SetColor(property, {value, 0, 0, 0});
}

Color MeshRenderer::GetColor(std::string_view property) const
{
    if (property == kColorProperty)
        return color;
    const auto found = _otherProperties.find(property);
    return found == _otherProperties.end() ? kClear : found->second;
}

void MeshRenderer::SetColor(std::string_view property, const Color& value)
{
    (property == kColorProperty ? color : _otherProperties[std::string(property)]) = value;
}

Bounds MeshRenderer::WorldBounds() const
{
    return Transformed(mesh.LocalBounds(), Owner().WorldMatrix());
}

void MeshRenderer::AddMeshes(MeshQueue& queue) const
{
    const auto placement = queue.Place(mesh.LocalBounds(), Owner().WorldMatrix());
    if (!placement)
        return;

    MeshQueue::Style style{color, flash, Repeat(offsetX, 1), damageRate, shadowCasting, receiveShadows, outline};
    Material forAll;
    // Colours multiply on the way up, so alpha 0.5 here and 0.5 on a parent give 0.25. The
    // material is overwritten instead, so the Tint nearest the root wins.
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        const Ref<Tint> tint = object->Get<Tint>();
        if (!tint || !tint->IsEnabled())
            continue;
        style.color = style.color * tint->color;
        style.flash = Stronger(style.flash, tint->CurrentFlash());
        style.outline &= tint->outline;
        if (tint->material)
            forAll = tint->material;
    }
    // The chosen Material may be a temporary, but the queue keeps the address of its surface. That
    // stays valid because the material library holds the same Data.
    for (int slot = 0; slot < std::ssize(mesh.Materials()); ++slot)
        queue.Add(mesh.GetGeometry(slot), (forAll ? forAll : GetMaterial(slot)).GetSurface(), *placement, style);
}

void Tint::Flash(Object& object, const Color& color, float seconds)
{
    // Keeps _hitSeconds above zero, since CurrentFlash divides by it.
    if (seconds <= 0)
        return;
    Tint& tint = object.GetOrAdd<Tint>();
    tint._hitColor = color;
    tint._hitSeconds = seconds;
    tint._hitEnds = Time::Now() + seconds;
}

Color Tint::CurrentFlash() const
{
    // With 0.06 of 0.15 seconds left this is 0.4, so a hit of alpha 0.8 shows at 0.32. Once the
    // time is over it stays 0 and `flash` is returned.
    const float left = Clamp01(static_cast<float>(_hitEnds - Time::Now()) / _hitSeconds);
    return Stronger(flash, _hitColor.WithAlpha(_hitColor.a * left));
}

} // namespace brumvex
