#pragma once

#include <string_view>

#include "engine/anim/SkeletonGraphic.h"

namespace mm::SkeletonPlayback {

// Plays the animation once, from the rest pose, in place of whatever was playing.
inline void PlayAnimation(SkeletonGraphic& skeleton, std::string_view anim) {
    skeleton.SetEmptyAnimation();
    skeleton.SetAnimation(anim, false);
}

}  // namespace mm::SkeletonPlayback
