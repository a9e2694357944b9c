#pragma once

#include "engine/particles/Effect.h"
#include "engine/scene/Component.h"

namespace mm {

// Dresses the model or the effect on its object in one of a body's skins. A skin that it lacks throws.
class UnitGraphicSkin : public Component {
public:
    // Everything on and below the object.
    static void Dress(const SceneObject& object, int index);

    virtual void SetSkin(int index) = 0;
};

class UnitGraphicSkinnedMeshRenderer final : public UnitGraphicSkin {
public:
    void SetSkin(int index) override;
};

// These have an entry for each skin, or with `isRange` two, between which each particle picks.
class UnitGraphicSkinParticleStartColor final : public UnitGraphicSkin {
public:
    std::vector<Color> colors;
    bool isRange = false;

    void SetSkin(int index) override;
};

class UnitGraphicSkinParticleColorLifetime final : public UnitGraphicSkin {
public:
    std::vector<Gradient> colors;
    bool isRange = false;

    void SetSkin(int index) override;
};

}  // namespace mm
