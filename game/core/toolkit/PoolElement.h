#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

/// What every pooled component implements. The pool marks it as used; it frees itself, mostly when it is disabled.
class IPoolElement {
public:
    virtual ~IPoolElement() = default;

    virtual bool IsUsing() const { return _isUsing; }
    virtual void SetUse() { _isUsing = true; }
    virtual void SetUnUse() { _isUsing = false; }

private:
    bool _isUsing = false;
};

class BasePoolElement : public Component, public IPoolElement {};

/// A pooled effect, free again as soon as it is switched off.
class GFX : public BasePoolElement {
protected:
    void OnDisable() override { SetUnUse(); }
};

} // namespace brumvex
