#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Model.h"

#include <map>
#include <string>
#include <vector>

namespace brumvex {

ENUM(ShadowCasting, Off, On, TwoSided, ShadowsOnly)

/// Draws a mesh at its object. Its fields are this object's own material properties, which animators can drive.
class MeshRenderer : public Drawable {
public:
    Mesh mesh;
    Material material;               ///< If set, replaces the material of every slot
    std::vector<Material> materials; ///< Those that are set replace the material of their slot
    Color color{1, 1, 1, 1};         ///< Multiplies the surface; with alpha below 1 it is see-through
    Color flash{1, 1, 1, 0};         ///< Covers the surface, as much as its alpha says
    float offsetX = 0;               ///< "Offset_X": moves the stripes of a track or belt; 1 is one stripe
    float damageRate = 0;            ///< "damageRate": turns a shield to its second colour, 0 to 1

    /// These three can only take away what the material asks for.
    ShadowCasting shadowCasting = ShadowCasting::On;
    bool receiveShadows = true;
    bool outline = true;

    FIELDS(MeshRenderer, mesh, material, materials, color, flash, offsetX, damageRate, shadowCasting, receiveShadows,
           outline)

    /// The material that a slot is drawn with.
    Material GetMaterial(int slot = 0) const;
    void SetMaterial(int slot, Material replacement);

    /// Properties by name. "Offset_X", "damageRate" and "_Color" are the fields above; any other is only kept.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);

    Bounds WorldBounds() const;

    void AddMeshes(MeshQueue& queue) const override;

private:
    std::map<std::string, Color, std::less<>> _otherProperties;
};

/// Colours all the meshes on and below its object at once: a whole car that flashes, darkens or fades.
class Tint : public Component {
public:
    Color color{1, 1, 1, 1}; ///< As in MeshRenderer
    Color flash{1, 1, 1, 0};
    Material material;   ///< If set, all are drawn with it
    bool outline = true; ///< Off takes their outline away

    FIELDS(Tint, color, flash, material, outline)

    /// Lights up an object that was hit, fading over `seconds` of game time. Adds a Tint if it has none.
    static void Flash(Object& object, const Color& color = {1, 1, 1, 0.8f}, float seconds = 0.15f);

    /// `flash`, or the fading one of a hit.
    Color CurrentFlash() const;

private:
    Color _hitColor{};
    double _hitEnds = 0;
    float _hitSeconds = 1;
};

} // namespace brumvex
