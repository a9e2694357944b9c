#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/ClipPlayer.h"

namespace mm {

class Image;
struct Skeleton;

// A flat puppet in the UI: images on named joints, with skins and one track of named animations.
class SkeletonGraphic : public ClipPlayer {
public:
    // By the key of a file in art/skeletons.
    explicit SkeletonGraphic(std::string_view key);

    // Throws for a skin that the skeleton lacks. The empty name is the plain one.
    void SetSkin(std::string_view name);
    // Replaces what is on the track and shows its first pose at once.
    void SetAnimation(std::string_view name, bool loop);
    // Back to the rest pose.
    void SetEmptyAnimation();

protected:
    void OnCreate() override { Initialize(); }

private:
    // Makes the joints and their images below its object, when that is first needed.
    void Initialize();

    const Skeleton& skeleton;
    // One for each of the skeleton's joints.
    std::vector<Ref<Image>> images;
};

}  // namespace mm
