/*
 * Changes how meshes are drawn: materials, texture offset, alpha, shadows and a shader property.
 * Some components adjust their renderer every frame, while the shadow switch and the move to the
 * parent act once per call.
 */
#include "game/core/behaviours/Surfaces.h"

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"

namespace brumvex {

REGISTER_COMPONENT(OffsetTexture)
REGISTER_COMPONENT(RandomizerAlphaRange)
REGISTER_COMPONENT(DisablerShadow)
REGISTER_COMPONENT(MoveToParentMesh)
REGISTER_COMPONENT(tarsk_getScreenPose)

void MeshRendererHelper::AddMaterial(MeshRenderer& meshRenderer, Material material)
{
    // The new material must land behind the mesh's slots. With three slots and a list of one, two
    // default materials are filled in and the new one gets index 3. The maximum keeps a longer
    // list from being cut.
    std::vector<Material>& materials = meshRenderer.materials;
    materials.resize(std::max(materials.size(), meshRenderer.mesh.Materials().size()));
    materials.push_back(std::move(material));
}

void OffsetTexture::OnFrame()
{
    if (mesh && _isActive)
        mesh->offsetX += speed * _percent;
}

void RandomizerAlphaRange::OnCreate()
{
    _renderer = Get<MeshRenderer>();
    // Alpha and target start equal, so the first frame already draws a new target.
    _renderer->color.a = _randomAlpha = minAlpha;
}

void RandomizerAlphaRange::OnFrame()
{
    float& alpha = _renderer->color.a;
    alpha = MoveTowards(alpha, _randomAlpha, speedChange * Time::Delta());
    // The exact comparison relies on MoveTowards ending on the target itself, not beside it.
    if (alpha == _randomAlpha)
        _randomAlpha = Random::Range(minAlpha, maxAlpha);
}

void DisablerShadow::DisableAllShadow()
{
    for (const Ref<MeshRenderer>& renderer : Owner().GetAllInChildren<MeshRenderer>()) {
        renderer->shadowCasting = shadowCastingMode;
        renderer->receiveShadows = receiveShadows;
    }
}

void MoveToParentMesh::Do()
{
    // The object needs a mesh renderer and a parent before this is called.
    const MeshRenderer& own = *Get<MeshRenderer>();
    Object& parent = *Owner().Parent();
    // Asked before GetOrAdd, after which the parent has a renderer in either case.
    const bool hadRenderer = bool(parent.Get<MeshRenderer>());
    MeshRenderer& heir = parent.GetOrAdd<MeshRenderer>();
    if (!heir.mesh)
        heir.mesh = own.mesh;
    // A parent that had a renderer keeps its materials and shadow settings, and takes at most the
    // mesh.
    if (!hadRenderer) {
        heir.material = own.material;
        heir.materials = own.materials;
        heir.shadowCasting = own.shadowCasting;
        heir.receiveShadows = own.receiveShadows;
    }
    // Comes last, because `own` refers to a renderer on this object, and this component goes with
    // it.
    DestroyNow(Owner());
}

void tarsk_getScreenPose::OnFrame()
{
    // Without a main camera the property keeps its last value.
    if (const Ref<Camera> camera = Camera::Main()) {
        const Vec3 point = camera->WorldToViewportPoint(Position());
        ShaderProperty<Vec4>(material, "_objectScreenPosition").SetValue({point.x, point.y, 0, 0});
    }
}

} // namespace brumvex
