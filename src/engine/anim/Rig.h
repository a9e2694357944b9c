#pragma once

#include <array>
#include <vector>

#include "engine/anim/ClipSet.h"
#include "engine/scene/SceneObject.h"

namespace mm {

class Camera;
class CanvasGroup;
class Graphic;
class ModelRenderer;
class SpriteRenderer;

// The objects that the clips of a set move, and the pose in which it found them: their rest pose.
// A name that the tree lacks is passed over, so that bodies of different build can share clips.
class Rig {
public:
    Rig(const ClipSet& set, SceneObject& root);

    // Keeps the present pose as the one that Pose blends from.
    void HoldPose();
    // Puts the objects `weight` of the way from the held pose to the clip's; with no clip, to the rest pose.
    void Pose(const Clip* clip, float time, float weight = 1);

private:
    using Values = std::array<float, kChannelCount>;

    struct Bone {
        Ref<SceneObject> object;
        std::bitset<kChannelCount> channels;
        // What its alpha and its field of view belong to.
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<ModelRenderer> model;
        Ref<SpriteRenderer> sprite;
        Ref<Camera> camera;
        Values rest{};
        Values held{};
        Values now{};
    };

    static Values Measure(const Bone& bone);
    static void Blend(Bone& bone, float weight);
    static void Apply(const Bone& bone);
    static void ApplyAlpha(const Bone& bone);

    std::vector<Bone> bones;
};

}  // namespace mm
