/*
 * Poses a tree of objects from clips. The constructor finds each target's object and measures its
 * rest pose. Pose starts every bone from that rest pose, lays the clip's tracks over it, blends
 * towards the held pose and writes the channels that the set moves to the objects. Call HoldPose
 * before a fade begins, or the blend starts from an older pose.
 */
#include "engine/anim/Rig.h"

#include <span>

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace mm {
namespace {

bool IsRotation(size_t channel) {
    return channel >= kRotationX && channel < kScaleX;
}

// A UI object moves against its anchors, so that a clip suits every screen.
vec3 PositionOf(const SceneObject& object) {
    const vec3 position = object.LocalPosition();
    return object.FindRect() ? vec3(object.FindRect()->AnchoredPosition(), position.z) : position;
}

}  // namespace

Rig::Rig(const ClipSet& set, SceneObject& root) {
    for (const ClipSet::Target& target : set.targets) {
        // Added before the lookup, since tracks refer to bones by the index of their target. A
        // missing object leaves an empty bone in its slot.
        Bone& bone = bones.emplace_back();
        SceneObject* object = target.name.empty() ? &root : root.FindChild(target.name);
        if (!object) continue;
        bone = {object,
                target.channels,
                object->Find<CanvasGroup>(),
                object->Find<Graphic>(),
                object->Find<ModelRenderer>(),
                object->Find<SpriteRenderer>(),
                object->Find<Camera>()};
        bone.rest = bone.held = bone.now = Measure(bone);
    }
}

// The values follow the order of Channel. Alpha is taken from the first of group, graphic, model
// and sprite that exists, and ApplyAlpha has to try them in the same order.
Rig::Values Rig::Measure(const Bone& bone) {
    const vec3 position = PositionOf(*bone.object);
    const vec3 angles = EulerAngles(bone.object->LocalRotation());
    const vec3 scale = bone.object->LocalScale();
    const float alpha = bone.group     ? bone.group->alpha
                        : bone.graphic ? bone.graphic->color.a
                        : bone.model   ? bone.model->Parameters().tint.a
                        : bone.sprite  ? bone.sprite->color.a
                                       : 1;
    return {position.x, position.y,
            position.z, angles.x,
            angles.y,   angles.z,
            scale.x,    scale.y,
            scale.z,    bone.object->IsActive() ? 1.0f : 0.0f,
            alpha,      bone.camera ? bone.camera->fieldOfView : 0};
}

void Rig::HoldPose() {
    for (Bone& bone : bones)
        bone.held = bone.now;
}

void Rig::Pose(const Clip* clip, float time, float weight) {
    for (Bone& bone : bones)
        bone.now = bone.rest;
    for (const Clip::Track& track : clip ? std::span(clip->tracks) : std::span<const Clip::Track>()) {
        float& value = bones[track.target].now[track.channel];
        const float keyed = track.Evaluate(time);
        // The switch, alpha and field of view are replaced even by a clip that is not absolute.
        // For the rest, a scale of 2 keyed 1.5 gives 3, and a position of 10 keyed 5 gives 15.
        if (clip->absolute || track.channel >= kActive)
            value = keyed;
        else
            value = track.channel >= kScaleX ? value * keyed : value + keyed;
    }
    for (Bone& bone : bones) {
        if (weight < 1) Blend(bone, weight);
        if (bone.object) Apply(bone);
    }
}

// The result stays in `now`, so a HoldPose in mid-fade keeps the mixed pose. A rotation held at
// 350 with the clip at 10 differs by 340, taken as -20; at weight 0.25 that gives 10 - 15 = -5.
void Rig::Blend(Bone& bone, float weight) {
    for (size_t channel = 0; channel < kChannelCount; ++channel) {
        // A part of the way would count as on, so the switch takes the clip's value at once.
        if (channel == kActive) continue;
        const float back = bone.held[channel] - bone.now[channel];
        // After a full turn an object does not unwind.
        bone.now[channel] += (IsRotation(channel) ? std::remainder(back, 360.0f) : back) * (1 - weight);
    }
}

void Rig::Apply(const Bone& bone) {
    SceneObject& object = *bone.object;
    // Vectors are written whole: if a clip moves just x, then y and z are set too, from the rest
    // pose.
    const auto moves = [&](size_t x) {
        return bone.channels[x] || bone.channels[x + 1] || bone.channels[x + 2];
    };
    const auto vector = [&](size_t x) { return vec3(bone.now[x], bone.now[x + 1], bone.now[x + 2]); };
    if (moves(kPositionX)) {
        if (RectTransform* rect = object.FindRect())
            rect->SetAnchoredPosition(vector(kPositionX));
        else
            object.SetLocalPosition(vector(kPositionX));
    }
    if (moves(kRotationX)) object.SetLocalRotation(Euler(vector(kRotationX)));
    if (moves(kScaleX)) object.SetLocalScale(vector(kScaleX));
    if (bone.channels[kAlpha]) ApplyAlpha(bone);
    if (bone.channels[kFieldOfView] && bone.camera) bone.camera->fieldOfView = bone.now[kFieldOfView];
    if (bone.channels[kActive]) object.SetActive(bone.now[kActive] != 0);
}

void Rig::ApplyAlpha(const Bone& bone) {
    const float alpha = Clamp01(bone.now[kAlpha]);
    if (bone.group)
        bone.group->alpha = alpha;
    else if (bone.graphic)
        bone.graphic->color.a = alpha;
    else if (bone.model)
        bone.model->SetColor("_Color", {vec3(bone.model->Parameters().tint), alpha});
    else if (bone.sprite)
        bone.sprite->color.a = alpha;
}

}  // namespace mm
