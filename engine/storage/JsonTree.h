#pragma once

#include "engine/content/Node.h"

namespace brumvex {

/// Reads JSON whose shape is not known beforehand. Texts become quoted scalars, and numbers and booleans plain ones.
/// Throws a `FormatError`.
Node ParseJsonTree(std::string_view text);

} // namespace brumvex
