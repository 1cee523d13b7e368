#pragma once

#include "engine/content/Fields.h"
#include "engine/content/Node.h"
#include "engine/scene/Object.h"

#include <vector>

namespace brumvex {

/// A call that content has wired up, to one of the METHODS of an object's components, or to the object's own
/// `SetActive`. In YAML: `Pause.ResumePress` or `Hint.SetActive(false)`; the object is found like any reference, and
/// without one (`Boom`) it is the caller's own. A method that is not there is a fault when the content loads.
struct Call {
    Ref<Object> target;
    Node text;

    FIELDS(Call, target, text)

    /// Does nothing if the target is gone.
    void Invoke() const;
    /// Throws a `ContentError` unless the target can take the call.
    void Verify() const;

    /// Splits what was written into the reference and the rest.
    static Node Rewrite(const Node& written);
};

/// A field for one call or a list of them: `onClick: [Shop.Hide, Map.Show]`.
struct Calls : std::vector<Call> {
    void Invoke() const;

    static Node Rewrite(const Node& written);
};

} // namespace brumvex
