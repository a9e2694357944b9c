/*
 * Builds a tree of UI images from a skeleton file and changes their sprites by skin. Loading
 * checks the names in the file, and Initialize relies on that to build the joints in file order,
 * parents first. The images keep the order of the joints, so one index serves both. The public
 * methods build the tree themselves when they are called before OnCreate.
 */
#include "engine/anim/SkeletonGraphic.h"

#include <fmt/core.h>

#include "engine/assets/ArtCache.h"
#include "engine/ui/Image.h"

namespace mm {

struct SkeletonJoint {
    std::string name;
    // A joint that comes before it, or none.
    std::string parent;
    // Place, turn and scale are relative to the parent joint.
    vec2 at{0};
    float rot = 0;
    vec2 scale{1};
    bool hidden = false;
    // The picture, its size if not its own, and the point of it that lies on the joint.
    Sprite sprite;
    // When set, it holds for the sprites of skins as well; otherwise the size follows the sprite
    // shown.
    std::optional<vec2> size;
    vec2 pivot{0.5f};
    Color color = kWhite;
    bool additive = false;
};
BOOST_DESCRIBE_STRUCT(SkeletonJoint, (),
                      (name, parent, at, rot, scale, hidden, sprite, size, pivot, color, additive))

struct SkeletonFile {
    // The key of its animations in art/clips.
    std::string clips;
    std::vector<SkeletonJoint> joints;
    // The sprites that each skin puts in place of the joints' own.
    std::map<std::string, std::map<std::string, Sprite>, std::less<>> skins;
};
BOOST_DESCRIBE_STRUCT(SkeletonFile, (), (clips, joints, skins))

struct Skeleton : SkeletonFile {
    static const Skeleton& Load(std::string_view key) { return LoadArt<Skeleton>("skeletons", key); }

    explicit Skeleton(const Json& json) : SkeletonFile(json.As<SkeletonFile>()) {
        // Looks among the first `count` joints only. With body, arm and hand in that order, arm
        // may have body as its parent but not hand or itself, which also rules out cycles.
        const auto requireAmong = [&](const std::string& name, size_t count) {
            const auto isIt = [&](const SkeletonJoint& joint) { return joint.name == name; };
            json.Require(std::any_of(joints.data(), joints.data() + count, isIt),
                         "names the joint \"" + name + "\" before there is one");
        };
        for (size_t i = 0; i < joints.size(); ++i)
            if (!joints[i].parent.empty()) requireAmong(joints[i].parent, i);
        for (const auto& [name, sprites] : skins)
            for (const auto& [joint, sprite] : sprites)
                requireAmong(joint, joints.size());
    }
};

// The base is constructed first and needs the key of the clips, hence two calls; the second finds
// the skeleton in the cache.
SkeletonGraphic::SkeletonGraphic(std::string_view key)
    : ClipPlayer(Skeleton::Load(key).clips), skeleton(Skeleton::Load(key)) {}

void SkeletonGraphic::Initialize() {
    if (!images.empty()) return;
    for (const SkeletonJoint& joint : skeleton.joints) {
        SceneObject& parent = joint.parent.empty() ? Node() : *Node().FindChild(joint.parent);
        SceneObject& object = parent.AddChild(joint.name, !joint.hidden);
        object.SetLocalRotation(Euler(0, 0, joint.rot)).SetLocalScale({joint.scale, 1});
        // Anchored to the parent's pivot, which is where that joint is.
        object.Rect().SetAnchor(parent.Rect().Pivot()).SetPivot(joint.pivot).SetAnchoredPosition(joint.at);
        auto& image = object.Add<Image>();
        image.color = joint.color;
        image.additive = joint.additive;
        images.emplace_back(image);
    }
    SetSkin("");
}

void SkeletonGraphic::SetSkin(std::string_view name) {
    const auto skin = skeleton.skins.find(name);
    // Thrown before anything is changed, so a wrong name leaves the present skin on.
    if (!name.empty() && skin == skeleton.skins.end())
        throw std::out_of_range(fmt::format("\"{}\" has no skin \"{}\"", Node().name, name));
    // Initialize ends by calling SetSkin. Without the test for joints, a skeleton that has none
    // would send the two round each other forever.
    if (images.empty() && !skeleton.joints.empty()) Initialize();
    for (size_t i = 0; i < images.size(); ++i) {
        const SkeletonJoint& joint = skeleton.joints[i];
        // A joint that the skin does not mention goes back to its own sprite, so nothing is left
        // over from the skin before.
        const bool isReplaced = !name.empty() && skin->second.contains(joint.name);
        Image& image = *images[i];
        image.sprite = isReplaced ? skin->second.at(joint.name) : joint.sprite;
        // Without a sprite just the image is off; the object stays, as other joints may hang from
        // it.
        image.SetEnabled(static_cast<bool>(image.sprite));
        image.Rect().SetSizeDelta(joint.size.value_or(image.sprite.Size()));
    }
}

void SkeletonGraphic::SetAnimation(std::string_view name, bool loop) {
    Initialize();
    Play(name);
    SetLooping(loop);
}

void SkeletonGraphic::SetEmptyAnimation() {
    Initialize();
    Rewind();
}

}  // namespace mm
