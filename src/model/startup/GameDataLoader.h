#pragma once

#include "engine/scene/Component.h"

namespace mm {

// One of the things that the loading screen waits for.
class GameDataLoader : public Component {
public:
    // Called once.
    virtual void StartLoading() = 0;
    // From 0 to 1, which means finished.
    virtual float GetProgress() = 0;
    // The first scene may begin to load. That can be so before the loader has finished.
    virtual bool CanLoadScene() const = 0;
};

}  // namespace mm
