#pragma once

#include "engine/base/Event.h"
#include "engine/content/Fields.h"
#include "game/progress/Progress.h"
#include "game/progress/Records.h"
#include "game/tutorial/TutorialConfig.h"

namespace brumvex {

/// Which tutorials of the map and the garage are done.
struct Progress::Tutorial {
    struct Pattern {
        Event<> onCompleted;

        TutorialConfig::Pattern::Type type{};
        /// True at first, so that a tutorial added later spares those who already play. The first level opens them all.
        bool isComplete = true;

        FIELDS(Pattern, type, isComplete)

        void Complete()
        {
            isComplete = true;
            onCompleted.Raise();
        }
    };

    Records<Pattern> patterns;

    FIELDS(Tutorial, patterns)

    bool IsCompleted() const { return !patterns.Find(&Pattern::isComplete, false); }
    /// Null if there is none.
    Pattern* FindBy(TutorialConfig::Pattern::Type type) const { return patterns.Find(&Pattern::type, type); }
    bool IsExist(TutorialConfig::Pattern::Type type) const { return FindBy(type) != nullptr; }
};

} // namespace brumvex
