#pragma once

#include "engine/render/MeshRenderer.h"

// Components and handles that change how a mesh is drawn.

namespace brumvex {

/// One named property of a renderer's surface, as a float, an int, a `Color` or a `Vec4`.
template <class T>
class ShaderProperty {
public:
    ShaderProperty() = default;
    ShaderProperty(Ref<MeshRenderer> renderer, std::string propertyName)
        : _renderer(std::move(renderer)), _name(std::move(propertyName))
    {}

    T Value() const
    {
        if constexpr (std::is_arithmetic_v<T>)
            return T(_renderer->GetFloat(_name));
        else if constexpr (std::is_same_v<T, Vec4>)
            return _renderer->GetColor(_name).ToVec4();
        else
            return _renderer->GetColor(_name);
    }

    void SetValue(T value) const
    {
        if constexpr (std::is_arithmetic_v<T>)
            _renderer->SetFloat(_name, float(value));
        else
            _renderer->SetColor(_name, {value.r, value.g, value.b, value.a});
    }

private:
    Ref<MeshRenderer> _renderer;
    std::string _name;
};

namespace MeshRendererHelper {

/// Appends to the renderer's own list, which first is filled up to the mesh's slots.
void AddMaterial(MeshRenderer& meshRenderer, Material material);

} // namespace MeshRendererHelper

/// Runs the stripes of a track or a belt.
class OffsetTexture : public Component {
public:
    Ref<MeshRenderer> mesh;
    float speed = 0.05f; ///< Stripes per frame

    FIELDS(OffsetTexture, mesh, speed)
    METHODS(OffsetTexture, IsActive, SetPercent)

    /// Enabling it switches it on again.
    void IsActive(bool isActive) { _isActive = isActive; }
    /// A factor on the speed.
    void SetPercent(float percent) { _percent = percent; }

private:
    void OnEnable() override { _isActive = true; }
    void OnFrame() override;

    float _percent = 1;
    bool _isActive = false;
};

/// Makes the mesh on its object flicker between random alphas.
class RandomizerAlphaRange : public Component {
public:
    float minAlpha = 0.1f;
    float maxAlpha = 0.9f;
    float speedChange = 1; ///< Alpha per second

    FIELDS(RandomizerAlphaRange, minAlpha, maxAlpha, speedChange)

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<MeshRenderer> _renderer;
    float _randomAlpha = 0;
};

/// Sets how all meshes on and below its object take part in shadows.
class DisablerShadow : public Component {
public:
    ShadowCasting shadowCastingMode = ShadowCasting::Off;
    bool receiveShadows = false;

    FIELDS(DisablerShadow, shadowCastingMode, receiveShadows)
    METHODS(DisablerShadow, DisableAllShadow)

    void DisableAllShadow();
};

/// Hands its mesh to its parent, unless that has one, and destroys its own object.
class MoveToParentMesh : public Component {
public:
    METHODS(MoveToParentMesh, Do)

    void Do();
};

/// Tells a surface where on the screen its object is, from (0, 0) to (1, 1).
class tarsk_getScreenPose : public Component {
public:
    Ref<MeshRenderer> material;

    FIELDS(tarsk_getScreenPose, material)

private:
    void OnFrame() override;
};

} // namespace brumvex
