/*
 * Creates the persistent objects that carry single-instance components, and raises the quit event
 * once.
 */
#include "game/core/toolkit/Singletons.h"

#include "engine/base/Strings.h"

#include <cctype>

namespace brumvex {
namespace {

std::string ObjectNameFor(const Component& component)
{
    std::string name = TypeName(typeid(component));
    name.front() = char(std::tolower(name.front()));
    return "_" + name;
}

} // namespace

void AttachToPersistentObject(std::unique_ptr<Component> component, const char* name)
{
    // The name is worked out before the component is moved away, as it comes from the component's
    // dynamic type.
    Object& object = Object::Create(name ? name : ObjectNameFor(*component));
    object.KeepAcrossScenes();
    object.Attach(std::move(component));
}

void ApplicationQuitChecker::OnQuit()
{
    // Quitting and destruction both lead here; only the first call finds the flag unset.
    if (!std::exchange(_isQuited, true))
        onQuit.Raise();
}

} // namespace brumvex
