#pragma once

#include "engine/scene/Component.h"

// Components that multiply, switch off or remove things.

namespace brumvex {

class Particles;

/// Strips its object, and the active ones below it, of whole kinds of components.
class DestroyComponents : public Component {
public:
    /// Scripts are all that neither draws, sounds nor collides: this component too, unless it is spared.
    NESTED_ENUM(Type, None, Scripts, Colliders, Rigidbodys)

    std::vector<Ref<Component>> componentsNoDestroy;
    std::vector<Type> typesToDestroy;

    FIELDS(DestroyComponents, componentsNoDestroy, typesToDestroy)
    METHODS(DestroyComponents, DestroyComponentsByTypes)

    void DestroyComponentsByTypes();
    /// They stop working at once, and go at the end of the frame.
    void DestroyByType(Type type);
};

/// Switches its object off after some physics steps, once in its life.
class DisableAfterFrames : public Component {
public:
    int frames = 10;

    FIELDS(DisableAfterFrames, frames)

    void Disable() { Owner().SetActive(false); }

private:
    void OnStep() override;

    long _steps = 0;
};

/// Fills a grid with copies of its object, on its first frame.
class Cloner : public Component {
public:
    int Height = 1; ///< Along x
    int Width = 1;  ///< Along z
    float Offset = 1;
    bool IsClone = false; ///< It does nothing without this, and clears it before it copies

    FIELDS(Cloner, Height, Width, Offset, IsClone)

private:
    void OnStart() override;
};

/// Removes its object when some particles have ended.
class Particle_DestroyOnEnd : public Component {
public:
    bool destroyFlag = true; ///< Otherwise the object is only switched off
    Ref<Particles> watchedParticles;

    FIELDS(Particle_DestroyOnEnd, destroyFlag, watchedParticles)

private:
    void OnFrame() override;
};

/// Where a piece of scenery joins the next. It serves whoever lays a scene out, and removes itself in play.
class ElemWithSnapPoints : public Component {
public:
    std::vector<Ref<Object>> snapPoints;

    FIELDS(ElemWithSnapPoints, snapPoints)

private:
    void OnCreate() override { DestroyComponent(this); }
};

} // namespace brumvex
