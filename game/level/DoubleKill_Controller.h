#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <optional>

namespace brumvex {

/// Recognises kills that follow each other closely, and has them shouted, one shout at a time.
class DoubleKill_Controller : public Component {
public:
    float TimeToDoubleKill = 3; ///< Seconds within which the next kill extends the series

    FIELDS(DoubleKill_Controller, TimeToDoubleKill)

    Event<int> onShaut; ///< With the length of the series

    void EnemyDeath();
    bool IsPlayingShauts() const { return _enemyDeathCounter > 1 || !_listShauts.empty(); }

private:
    void OnStart() override;
    void OnStep() override;
    Sequence PlayShauts();

    int _enemyDeathCounter = 0;
    float _timeSinceKill = 0;
    std::optional<int> _pendingSteps; ///< A shout waits a moment, so that one bomb's kills make one shout
    std::deque<int> _listShauts;
};

} // namespace brumvex
