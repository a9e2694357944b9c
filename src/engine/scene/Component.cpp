/*
 * Moves a component through its lifecycle: each step checks the flags first, so repeating it does
 * nothing, and the callbacks run inside Guarded.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/World.h"

namespace mm {

Component::~Component() {
    liveSpan.End();
}

void Component::SetEnabled(bool value) {
    if (enabled != value) CountTreeChange();
    enabled = value;
    EnableOrDisableIfDue();
}

void Component::DestroyComponent() {
    Shared<World>().doomedComponents.emplace_back(this);
}

void Component::CreateIfDue() {
    if (created || ended || !node->IsActiveInHierarchy()) return;
    created = true;
    Guarded([this] { OnCreate(); });
}

void Component::EnableOrDisableIfDue() {
    const bool live = created && enabled && !ended && node->IsActiveInHierarchy();
    if (live == IsLive()) return;
    if (live) {
        // The span begins before OnEnable, because Listen ties subscriptions to it.
        liveSpan = Lifetime::Begin();
        Shared<World>().awaitingStart.emplace_back(this, liveSpan);
        Guarded([this] { OnEnable(); });
    } else {
        liveSpan.End();
        Guarded([this] { OnDisable(); });
    }
}

void Component::End() {
    // Setting the flag first makes the component count as not live, so OnDisable runs before
    // OnDestroy; a second call returns here.
    if (std::exchange(ended, true)) return;
    EnableOrDisableIfDue();
    CancelTasks();
    if (created) Guarded([this] { OnDestroy(); });
}

}  // namespace mm
