#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "widgets/theme/Piece.h"

namespace mm {

// Switches the look of the particle system on its object by an index, such as a rarity. An index without a
// look changes nothing.
class ParticleSystemColorFrame : public Component {
public:
    virtual void SetFrame(int index) = 0;

protected:
    ParticleSystem& System() const { return Node().Get<ParticleSystem>(); }
};

class ParticleSystemStartColor final : public ParticleSystemColorFrame {
public:
    std::vector<Color> colors;

    void SetFrame(int index) override;
};

// An effect of art/effects in the UI whose frames are the colours. It plays whenever it is enabled.
theme::Piece<ParticleSystemStartColor> AddTintedEffect(SceneObject& parent, std::string_view effect,
                                                       std::span<const Color> colors = theme::kRarityColors);

}  // namespace mm
