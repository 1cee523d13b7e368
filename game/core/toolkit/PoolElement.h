#pragma once

#include "engine/scene/Component.h"

#include <algorithm>
#include <memory>

namespace brumvex {

class ItemPool;

/// What every pooled component implements. The pool marks it as used; it frees itself, mostly when it is disabled.
class IPoolElement {
public:
    virtual ~IPoolElement() = default;

    virtual bool IsUsing() const { return _isUsing; }
    virtual void SetUse() { _isUsing = true; }
    virtual void SetUnUse()
    {
        _isUsing = false;
        if (_poolsFirstFree)
            *_poolsFirstFree = std::min(*_poolsFirstFree, _place);
    }

private:
    friend class ItemPool;

    bool _isUsing = false;
    /// Where its pool starts looking for a free copy, which a copy freed before that place moves back to it.
    std::shared_ptr<std::size_t> _poolsFirstFree;
    std::size_t _place = 0; ///< In its pool, in the order the copies were made
};

class BasePoolElement : public Component, public IPoolElement {};

/// A pooled effect, free again as soon as it is switched off.
class GFX : public BasePoolElement {
protected:
    void OnDisable() override { SetUnUse(); }
};

} // namespace brumvex
