#pragma once

#include "engine/base/Log.h"

namespace brumvex {

/// An XML or JSON text is malformed or does not fit its type. The message names the place.
class FormatError : public Error {
public:
    using Error::Error;
};

} // namespace brumvex
