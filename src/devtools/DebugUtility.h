#pragma once

#include "engine/scene/Component.h"

namespace mm::DebugUtility {

inline constexpr const char* kDeveloperKey = "k_isDeveloper";

// The first answer of a launch stands for all of it.
bool IsDeveloper();

// Adds a panel to the host's object in developer mode; otherwise gives null.
template <class Panel>
Panel* AttachDebug(const Component& host) {
    return IsDeveloper() ? &host.Node().Add<Panel>() : nullptr;
}

}  // namespace mm::DebugUtility
