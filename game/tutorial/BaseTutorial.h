#pragma once

namespace brumvex {

/// A guided tour of the map or the garage.
class BaseTutorial {
public:
    /// One of its steps is running, and the back key does nothing.
    static bool IsActiveTutorial();
};

} // namespace brumvex
