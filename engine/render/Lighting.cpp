/*
 * Tracks which light and which environment count. Enabling puts a component at the back of its
 * type's list, disabling takes it out from wherever it stands, and the current one is the back.
 */
#include "engine/render/Lighting.h"

#include "engine/base/Services.h"
#include "engine/scene/Register.h"

namespace brumvex {
namespace {

/// The enabled components of a type of which the latest counts.
template <class T>
struct Candidates {
    // Enable A, then B, and B counts; disable B, and A counts again. With none enabled this is
    // null.
    Ref<T> Latest() const { return enabled.empty() ? nullptr : enabled.back(); }

    std::vector<T*> enabled;
};

} // namespace

REGISTER_COMPONENT(Light)
REGISTER_COMPONENT(Environment)

Ref<Light> Light::Current()
{
    return Service<Candidates<Light>>().Latest();
}

void Light::OnEnable()
{
    Service<Candidates<Light>>().enabled.push_back(this);
}

void Light::OnDisable()
{
    std::erase(Service<Candidates<Light>>().enabled, this);
}

Ref<Environment> Environment::Current()
{
    return Service<Candidates<Environment>>().Latest();
}

void Environment::OnEnable()
{
    Service<Candidates<Environment>>().enabled.push_back(this);
}

void Environment::OnDisable()
{
    std::erase(Service<Candidates<Environment>>().enabled, this);
}

} // namespace brumvex
