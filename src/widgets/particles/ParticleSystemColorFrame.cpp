/*
 * Tints a UI effect by index, with the effect and its list of colours on one new object.
 */
#include "widgets/particles/ParticleSystemColorFrame.h"

#include "engine/particles/UIParticle.h"
#include "widgets/theme/Theme.h"

namespace mm {

void ParticleSystemStartColor::SetFrame(int index) {
    // For an index without a colour Picked gives null, and the start colour stays.
    if (const Color* color = Picked(colors, index)) System().SetStartColor(*color);
}

theme::Piece<ParticleSystemStartColor> AddTintedEffect(SceneObject& parent, std::string_view effect,
                                                       std::span<const Color> colors) {
    auto holder = theme::Group(parent, "Effect").Floating();
    AddUiEffect(holder, effect);
    auto& frames = holder.Add<ParticleSystemStartColor>();
    // The colours are copied, so the caller's span may end after this call.
    frames.colors.assign(colors.begin(), colors.end());
    return frames;
}

}  // namespace mm
