#pragma once

#include <utility>

#include "engine/core/Log.h"

namespace mm {

// Undoes something on every way out of a scope, the cancellation of a task included.
template <class F>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(F undo) : undo(std::move(undo)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() {
        if (armed) Guarded(undo);
    }

    void Dismiss() { armed = false; }

private:
    F undo;
    bool armed = true;
};

}  // namespace mm
